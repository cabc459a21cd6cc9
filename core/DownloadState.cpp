/*
 * Stores a download state as a case name with a payload object, and sorts the reported connections
 * into a network class. Writing and reading share one table of names, so they cannot drift apart.
 * Only the downloading case puts anything into its payload.
 */
#include "core/DownloadState.h"

#include "core/Json.h"

namespace zavelo
{

namespace
{
// These texts are the stored form, so renaming one makes earlier data unreadable. A new kind needs
// its own entry: without one, to_json() matches nothing and leaves its output untouched.
constexpr std::array<std::pair<DownloadState::Kind, std::string_view>, 5> caseNames{{
    {DownloadState::Kind::queued, "queued"},
    {DownloadState::Kind::downloading, "downloading"},
    {DownloadState::Kind::waitingForWiFi, "waitingForWiFi"},
    {DownloadState::Kind::downloaded, "downloaded"},
    {DownloadState::Kind::failed, "failed"},
}};
}

void to_json(Json &json, const DownloadState &state)
{
    for (const auto &[kind, name] : caseNames) {
        if (kind != state.kind)
            continue;
        Json payload = Json::object();
        if (kind == DownloadState::Kind::downloading)
            payload["progress"] = json::write(state.progress);
        json = json::keyedCase(name, std::move(payload));
    }
}

void from_json(const Json &json, DownloadState &state)
{
    std::array<std::string_view, caseNames.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = caseNames[i].second;
    const auto [name, payload] = json::keyedCase(json, names);
    for (const auto &[kind, caseName] : caseNames) {
        if (caseName != name)
            continue;
        // Building a fresh state puts progress back to 0, so a reused object does not carry an old
        // fraction into another case.
        state = DownloadState{kind};
        if (kind == DownloadState::Kind::downloading)
            state.progress = json::require<double>(payload, "progress");
    }
}

DownloadNetwork classifyDownloadNetwork(bool reachable, bool overWiFi, bool overEthernet, bool overCellular)
{
    if (!reachable)
        return DownloadNetwork::none;
    if (overCellular && !overWiFi && !overEthernet)
        return DownloadNetwork::cellularOnly;
    return DownloadNetwork::unrestricted;
}

} // namespace zavelo
