#include "screens/settings/SettingsLibrariesContent.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool isLiveTV(const Library &library)
{
    return library.kind.kind() == LibraryKind::Kind::liveTV;
}

QString rowName(const Library &library)
{
    return isLiveTV(library) ? QStringLiteral("Live TV") : library.name;
}

SettingsLibrariesContent::State contentState(const SettingsLibrariesState &state, bool hasRows)
{
    using State = SettingsLibrariesContent::State;
    if (hasRows)
        return state.offersVideoLibraries ? State::loaded : State::noLibraries;
    switch (state.homePhase) {
    case HomePages::Phase::noLibraries:
        return State::noLibraries;
    case HomePages::Phase::unreachable:
        return State::unreachable;
    case HomePages::Phase::loading:
    case HomePages::Phase::shelves:
    case HomePages::Phase::empty:
        return State::loading;
    }
    return State::loading;
}

} // namespace

QString SettingsLibrariesContent::shownFooterText(ZaveloPlatform platform, bool offersVideoLibraries)
{
    if (!offersVideoLibraries)
        return {};
    // The desktop family draws its places as the window's sidebar on this desktop, where there is no tab bar.
    if (platform == ZaveloPlatform::Desktop)
        return QStringLiteral(
            "One library always stays shown. The sidebar follows this order. Downloads appears in "
            "the sidebar while something is downloaded.");
    return QStringLiteral("One library always stays shown.")
        + QStringLiteral(" The sidebar follows this order. Press and hold a row to move it.");
}

SettingsLibrariesContent SettingsLibrariesContent::build(const SettingsLibrariesState &state, ZaveloPlatform platform)
{
    SettingsLibrariesContent content;
    content.title = QStringLiteral("Libraries");
    content.shownHeader = QStringLiteral("Shown");
    content.homeHeader = QStringLiteral("On Home");
    content.shownFooter = shownFooterText(platform, state.offersVideoLibraries);
    content.homeFooter = QStringLiteral("Home's shelves follow this order. A library off Home stays in the sidebar.");

    qsizetype on = 0;
    for (const auto &entry : state.sidebar) {
        // The last shown video library cannot be switched off; live TV always can.
        const bool locked = entry.isOn && !isLiveTV(entry.library) && state.shownVideoLibraries < 2;
        content.shown.append({entry.library.id, rowName(entry.library), entry.isOn, !locked});
        if (entry.isOn)
            ++on;
    }
    if (state.offersVideoLibraries) {
        for (const auto &entry : state.home)
            content.onHome.append({entry.library.id, rowName(entry.library), entry.isOn, true});
    }
    content.summary = QStringLiteral("%1 of %2 shown").arg(on).arg(content.shown.size());
    content.state = contentState(state, !content.shown.isEmpty());
    return content;
}

QList<int> moveOffsets(const QString &id, const QList<SettingsLibraryRow> &rows)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&id](const SettingsLibraryRow &row) {
        return row.id == id;
    });
    if (found == rows.end())
        return {};
    QList<int> offsets;
    if (found != rows.begin())
        offsets.append(-1);
    if (std::next(found) != rows.end())
        offsets.append(1);
    return offsets;
}

} // namespace zavelo
