/*
 * Holds the sidebar's decisions on entries, focus and header as functions without state. The QML
 * singleton forwards its focus and header questions to the plain functions, so both callers get
 * the same answers. The request converters carry an optional value across QML, where an invalid
 * variant stands for none.
 */
#include "ui/components/NavigationSidebarRules.h"

#include "ui/components/LockupRules.h"

namespace zavelo::ui
{

std::optional<ContentFocusRequest> contentFocusRequest(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // The numbers follow the enum's order: 0 is First and 1 is Resume.
    return ContentFocusRequest(value.toInt());
}

QVariant contentFocusRequestValue(const std::optional<ContentFocusRequest> &request)
{
    return request ? QVariant::fromValue(*request) : QVariant();
}

QStringList SidebarEntryFocus::focusable(const QList<LibraryDestination> &entries, bool hasFocus)
{
    QStringList selected;
    QStringList all;
    for (const LibraryDestination &entry : entries) {
        all.append(entry.id);
        if (entry.selected)
            selected.append(entry.id);
    }
    // Falling back to the full list keeps the sidebar reachable when no entry is selected.
    return !hasFocus && !selected.isEmpty() ? selected : all;
}

bool SidebarHeader::shows(qsizetype destinationCount)
{
    // The added 1 is the account entry: 6 destinations make 7 and show the header, 7 make 8 and
    // hide it.
    return destinationCount + 1 <= entryLimit;
}

double SidebarHeader::leadingPadding(const ZaveloTheme &theme, bool expanded)
{
    if (!expanded)
        return 0;
    // Half the column's spare width centres the mark: an inset of 10, a column of 40 and a drawn
    // mark of 30 give 15.
    return theme.itemInsets.leading
        + (theme.sidebarGlyphColumn - LockupRules::geometry(theme.lockupHeight).markWidth()) / 2;
}

LibraryDestination
NavigationSidebarRules::destination(const QString &id, const QString &title, ZaveloSymbol symbol, bool selected)
{
    return {id, title, symbol, selected};
}

QList<LibraryDestination> NavigationSidebarRules::entries(const QList<LibraryDestination> &destinations, bool accountSelected)
{
    QList<LibraryDestination> entries = destinations;
    // Appended last, so the account entry stays below the caller's destinations, whose order is
    // kept.
    entries.append({accountId, QStringLiteral("Account"), ZaveloSymbol::Account, accountSelected});
    return entries;
}

QStringList NavigationSidebarRules::focusable(const QList<LibraryDestination> &entries, bool hasFocus)
{
    return SidebarEntryFocus::focusable(entries, hasFocus);
}

InteractionState NavigationSidebarRules::selectedState(bool selected)
{
    return {.selected = selected};
}

bool NavigationSidebarRules::showsHeader(int destinationCount)
{
    return SidebarHeader::shows(destinationCount);
}

double NavigationSidebarRules::headerLeadingPadding(const ZaveloTheme &theme, bool expanded)
{
    return SidebarHeader::leadingPadding(theme, expanded);
}

} // namespace zavelo::ui
