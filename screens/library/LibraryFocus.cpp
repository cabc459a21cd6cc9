/*
 * Decides which element of the library page takes focus, working on string keys and snapshots of
 * the page; nothing here moves focus itself. defaultTarget() and LibraryResume::target() work out
 * the two candidate keys that RequestInputs carries to applyRequest(). landOnGrid() covers the
 * first arrival of items and step() covers Up and Down. Only landOnGrid() changes something of the
 * caller's, its landed flag.
 */
#include "screens/library/LibraryFocus.h"

#include "screens/library/LibraryPageTexts.h"

#include <cstdint>
#include <limits>

namespace zavelo::LibraryFocus
{

QString viewKey(LibraryView view)
{
    // The key carries the view's label, not its number, and LibraryResume::target() matches that
    // label against the offered pills.
    return viewPrefix + LibraryPageTexts::viewTitle(int(view));
}

std::optional<qint64> gridSlot(const QString &key)
{
    if (!key.startsWith(gridPrefix))
        return std::nullopt;
    // QString's own conversion forgives surrounding spaces; a key is the number and nothing else.
    QStringView digits = QStringView(key).mid(gridPrefix.size());
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    // The negative range reaches one further: 9223372036854775808 is accepted with a minus sign
    // and refused without one.
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    std::uint64_t value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        const auto next = std::uint64_t(digit.unicode() - u'0');
        // Tested before multiplying, so value * 10 + next can neither pass the limit nor wrap
        // around.
        if (value > (limit - next) / 10)
            return std::nullopt;
        value = value * 10 + next;
    }
    if (!negative)
        return qint64(value);
    // The magnitude of the lowest value does not fit in qint64, so that value is returned directly
    // instead of being negated.
    return value == limit ? std::numeric_limits<qint64>::min() : -qint64(value);
}

std::optional<QString> defaultTarget(const Contents &contents)
{
    if (contents.librarySource && contents.view == LibraryView::collections)
        return contents.firstCollection ? std::optional(collectionPrefix + *contents.firstCollection) : std::nullopt;
    if (contents.librarySource && contents.view == LibraryView::categories)
        return contents.firstGenre ? std::optional(genrePrefix + *contents.firstGenre) : std::nullopt;
    return contents.slotCount > 0 ? std::optional(gridPrefix + QStringLiteral("0")) : std::nullopt;
}

Outcome applyRequest(const std::optional<ui::ContentFocusRequest> &request, const RequestInputs &inputs)
{
    if (!request)
        return {};
    // Handled before the page's state, so a resume finishes even while the page loads or when it
    // has no target.
    if (*request == ui::ContentFocusRequest::Resume)
        return {inputs.resumeTarget.has_value(), inputs.resumeTarget, true};
    switch (inputs.visibleState) {
    case GridStates::State::loading:
        return {};
    case GridStates::State::grid:
        return {true, inputs.defaultTarget, true};
    case GridStates::State::empty:
        return {true, inputs.offersShowAll ? showAllKey : viewKey(LibraryView::browse), true};
    case GridStates::State::unreachable:
        return {true, noticeKey, true};
    }
    return {};
}

std::optional<QString> landOnGrid(bool &landed,
                                  GridStates::State state,
                                  bool librarySource,
                                  const std::optional<QString> &defaultTarget,
                                  const std::optional<QString> &focused)
{
    if (landed || state != GridStates::State::grid)
        return std::nullopt;
    // Set before the checks below, so a page that declines to move focus has still used up its one
    // landing.
    landed = true;
    if (librarySource || !defaultTarget)
        return std::nullopt;
    if (!focused || *focused == controlsKey || focused->startsWith(viewPrefix))
        return defaultTarget;
    return std::nullopt;
}

std::optional<QString>
step(const QStringList &heading, const std::optional<QString> &contentEntry, const QString &focused, bool down)
{
    // -1 means that focus is outside the heading, which is taken as the content. With the heading
    // "controls", "view-A", Up from "grid-0" gives "view-A", then "controls", then nothing.
    const qsizetype at = heading.indexOf(focused);
    if (down) {
        if (at < 0)
            return std::nullopt;
        return at + 1 < heading.size() ? std::optional(heading.at(at + 1)) : contentEntry;
    }
    if (at == 0 || heading.isEmpty())
        return std::nullopt;
    return at > 0 ? heading.at(at - 1) : heading.last();
}

} // namespace zavelo::LibraryFocus

namespace zavelo::LibraryResume
{

using namespace LibraryFocus;

std::optional<QString> target(const QString &lastFocus, const std::optional<QString> &lastItemID, const Page &page)
{
    const auto keepIf = [&](bool holds) {
        return holds ? std::optional(lastFocus) : std::nullopt;
    };
    if (lastFocus == controlsKey)
        return keepIf(page.showsSort);
    if (lastFocus.startsWith(viewPrefix))
        return keepIf(page.pills.contains(lastFocus.mid(viewPrefix.size())));
    // The heading's keys are settled above because they do not depend on the grid; the tiles and
    // slots below count only while it shows.
    if (!page.isGrid)
        return std::nullopt;
    if (lastFocus.startsWith(collectionPrefix))
        return keepIf(page.layout == Page::Layout::collections
                      && page.collectionIDs.contains(lastFocus.mid(collectionPrefix.size())));
    if (lastFocus.startsWith(genrePrefix))
        return keepIf(page.layout == Page::Layout::categories
                      && page.genreIDs.contains(lastFocus.mid(genrePrefix.size())));
    if (page.layout != Page::Layout::posters)
        return std::nullopt;
    const auto slot = gridSlot(lastFocus);
    if (!slot || *slot < 0 || *slot >= page.slotItemIDs.size())
        return std::nullopt;
    // Without a remembered item the slot number alone has to do.
    if (!lastItemID)
        return lastFocus;
    // A slot that is not read yet holds no id, so it cannot equal the remembered one.
    return keepIf(page.slotItemIDs.at(*slot) == lastItemID);
}

} // namespace zavelo::LibraryResume
