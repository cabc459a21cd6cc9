#pragma once

#include "core/JsonFwd.h"

namespace zavelo
{

/// Where one offline download stands.
struct DownloadState {
    enum class Kind { queued, downloading, waitingForWiFi, downloaded, failed };

    Kind kind = Kind::queued;
    /// The fraction received, 0 to 1; meaningful only while `downloading`.
    double progress = 0;

    static DownloadState queued()
    {
        return {Kind::queued};
    }
    static DownloadState downloading(double progress)
    {
        return {Kind::downloading, progress};
    }
    static DownloadState waitingForWiFi()
    {
        return {Kind::waitingForWiFi};
    }
    static DownloadState downloaded()
    {
        return {Kind::downloaded};
    }
    static DownloadState failed()
    {
        return {Kind::failed};
    }

    /// Same case, and while downloading the same progress (so a NaN progress never equals itself).
    friend bool operator==(const DownloadState &a, const DownloadState &b)
    {
        return a.kind == b.kind && (a.kind != Kind::downloading || a.progress == b.progress);
    }
};

void to_json(Json &json, const DownloadState &state);
void from_json(const Json &json, DownloadState &state);

/// The usable network as the application reports it to the download engine.
enum class DownloadNetwork { none, cellularOnly, unrestricted };

/// Cellular alone is restricted; cellular beside Wi-Fi or wired Ethernet, or a reachable network that names none of
/// the three, is not.
DownloadNetwork classifyDownloadNetwork(bool reachable, bool overWiFi, bool overEthernet, bool overCellular);

} // namespace zavelo
