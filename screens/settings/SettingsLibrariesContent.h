#pragma once

#include "core/Library.h"
#include "screens/ZaveloPlatform.h"
#include "screens/home/HomePages.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// One switch of the libraries page.
struct SettingsLibraryRow {
    QString id;
    /// The library's name; "Live TV" for the live TV library, whatever the server calls it.
    QString name;
    bool isOn = false;
    bool canToggle = true;

    friend bool operator==(const SettingsLibraryRow &, const SettingsLibraryRow &) = default;
};

/// The browse and home models' library state at one moment: what the libraries page is drawn from.
struct SettingsLibrariesState {
    struct Entry {
        Library library;
        /// Shown in the sidebar (in `sidebar`) or on Home (in `home`).
        bool isOn = false;
    };

    /// The libraries the sidebar can show, live TV among them when it is offered, in the saved sidebar order.
    QList<Entry> sidebar;
    /// The libraries Home can show, in the saved Home order.
    QList<Entry> home;
    /// Video libraries shown in the sidebar; live TV does not count.
    qsizetype shownVideoLibraries = 0;
    /// The server offers at least one video library.
    bool offersVideoLibraries = false;
    HomePages::Phase homePhase = HomePages::Phase::loading;
};

/// What the libraries page shows: both switch lists, the texts around them, a one-line summary and the page's
/// state. The settings screen shows the summary beside its entry to that page.
struct SettingsLibrariesContent {
    enum class State { loaded, loading, unreachable, noLibraries };

    QString title;
    QString shownHeader;
    QString homeHeader;
    QString shownFooter;
    QString homeFooter;
    QList<SettingsLibraryRow> shown;
    QList<SettingsLibraryRow> onHome;
    /// "2 of 3 shown".
    QString summary;
    State state = State::loading;

    /// Both families show their places in a sidebar; the shown footer says how rows move on each.
    static SettingsLibrariesContent build(const SettingsLibrariesState &state, ZaveloPlatform platform);
    static QString shownFooterText(ZaveloPlatform platform, bool offersVideoLibraries);

    friend bool operator==(const SettingsLibrariesContent &, const SettingsLibrariesContent &) = default;
};

/// The moves a row offers to assistive technology: -1 unless it is first, then +1 unless it is last; none for an
/// identifier no row has. The first row with the identifier decides.
QList<int> moveOffsets(const QString &id, const QList<SettingsLibraryRow> &rows);

} // namespace zavelo
