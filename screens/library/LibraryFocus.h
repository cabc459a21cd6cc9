#pragma once

#include "core/LibraryPreference.h"
#include "screens/library/GridStates.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where focus goes on the television library page. Every focusable element has a key: "controls", "view-<label>"
// for a view pill, "showAll", "notice", "grid-<slot>" for a poster or folder row, "collection-<id>" and
// "genre-<id>" for the tiles of those views.

namespace zavelo::LibraryFocus
{

inline const QString controlsKey = QStringLiteral("controls");
inline const QString showAllKey = QStringLiteral("showAll");
inline const QString noticeKey = QStringLiteral("notice");
inline const QString viewPrefix = QStringLiteral("view-");
inline const QString gridPrefix = QStringLiteral("grid-");
inline const QString collectionPrefix = QStringLiteral("collection-");
inline const QString genrePrefix = QStringLiteral("genre-");

QString viewKey(LibraryView view);

/// The slot a "grid-" key names: a base-10 number with an optional sign. Anything else, or a number past 64
/// bits, names none.
std::optional<qint64> gridSlot(const QString &key);

/// What the page lists, as far as the default focus goes.
struct Contents {
    bool librarySource = false;
    LibraryView view = LibraryView::browse;
    std::optional<QString> firstCollection;
    std::optional<QString> firstGenre;
    qint64 slotCount = 0;
};

/// The first tile of the collections or categories view, else the first slot.
std::optional<QString> defaultTarget(const Contents &contents);

/// What the page shows as a request from the root arrives or waits.
struct RequestInputs {
    GridStates::State visibleState = GridStates::State::loading;
    /// An empty page under the unwatched filter offers "Show All".
    bool offersShowAll = false;
    std::optional<QString> defaultTarget;
    /// Where a resume lands: the remembered key while it still names something on the page.
    std::optional<QString> resumeTarget;
};

struct Outcome {
    /// Focus moves, to `focus` (none clears it).
    bool moves = false;
    std::optional<QString> focus;
    /// The request is done with and goes back to none.
    bool finished = false;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

/// A request for the first item waits while the page loads; one to resume is done with at once, moving focus only
/// to a remembered key that still holds.
Outcome applyRequest(const std::optional<ui::ContentFocusRequest> &request, const RequestInputs &inputs);

/// Where focus moves when items first arrive: a collection, genre or folder page goes to its first item while focus
/// is nowhere, on the controls or on a pill; a library page waits for the root's request. Marks `landed`, so it
/// happens once.
std::optional<QString> landOnGrid(bool &landed,
                                  GridStates::State state,
                                  bool librarySource,
                                  const std::optional<QString> &defaultTarget,
                                  const std::optional<QString> &focused);

/// Where Up or Down goes that no control took. `heading` lists the heading's keys from the top (the controls, the
/// current view's pill, the failure notice, each while shown); Down walks them and then into the content at
/// `contentEntry`, Up walks them back, and Up from the content's top goes to the heading's last key.
std::optional<QString>
step(const QStringList &heading, const std::optional<QString> &contentEntry, const QString &focused, bool down);

} // namespace zavelo::LibraryFocus

namespace zavelo::LibraryResume
{

/// What the page shows now, to check a remembered key against.
struct Page {
    enum class Layout { posters, collections, categories };

    Layout layout = Layout::posters;
    bool isGrid = false;
    /// The offered views' labels, in order; empty unless the page is a library's.
    QStringList pills;
    bool showsSort = false;
    QStringList collectionIDs;
    QStringList genreIDs;
    /// Each slot's item id, none where its page is not read.
    QList<std::optional<QString>> slotItemIDs;

    friend bool operator==(const Page &, const Page &) = default;
};

/// `lastFocus` when it still names an element of `page`, and for a slot, when the slot still holds `lastItemID`;
/// never another element.
std::optional<QString> target(const QString &lastFocus, const std::optional<QString> &lastItemID, const Page &page);

} // namespace zavelo::LibraryResume
