/*
 * Works out where focus and scrolling go in the television channel grid, with functions that keep
 * no state. Scroll targets are found by cutting both sections into rows again, so the column count
 * passed in has to match the grid on screen. Focus requests are answered from the load state and
 * the listed ids.
 */
#include "screens/livetv/LiveTVFocus.h"

#include <algorithm>

namespace zavelo::LiveTVFocus
{

QList<ChannelRow> rows(const QList<Channel> &channels, int columns)
{
    // A width of 0 would never advance the loop below.
    const qsizetype width = std::max(columns, 1);
    QList<ChannelRow> cut;
    for (qsizetype start = 0; start < channels.size(); start += width) {
        const QList<Channel> slice = channels.mid(start, width);
        // Seven channels in three columns give rows of 3, 3 and 1, the last with 2 fillers.
        cut.append({slice.first().id, slice, int(width - slice.size())});
    }
    return cut;
}

std::optional<QString>
scrollTarget(const QString &channelID, const QList<Channel> &favourites, const QList<Channel> &others, int columns)
{
    const std::pair<const QList<Channel> *, QString> sections[] = {{&favourites, favouritesSection},
                                                                   {&others, allSection}};
    // Favourites are searched first, so a channel found in both sections scrolls to its place
    // there.
    for (const auto &[channels, section] : sections) {
        const QList<ChannelRow> sectionRows = rows(*channels, columns);
        for (qsizetype index = 0; index < sectionRows.size(); ++index) {
            const ChannelRow &row = sectionRows.at(index);
            if (std::any_of(row.channels.cbegin(), row.channels.cend(), [&](const Channel &channel) {
                    return channel.id == channelID;
                }))
                return index == 0 ? section : rowPrefix + row.id;
        }
    }
    return std::nullopt;
}

Placement placeFocus(const std::optional<ui::ContentFocusRequest> &request,
                     bool loaded,
                     const QStringList &channelIDs,
                     bool unreachable,
                     const std::optional<QString> &lastFocus)
{
    if (!request || !loaded)
        return {};
    if (*request == ui::ContentFocusRequest::Resume) {
        if (lastFocus && channelIDs.contains(*lastFocus))
            return {lastFocus, true};
        // The request ends even though no card can take focus, so it does not linger and fire
        // later.
        return {std::nullopt, true};
    }
    // Listed channels win over the notice, even while the server is unreachable.
    if (!channelIDs.isEmpty())
        return {channelIDs.first(), true};
    if (unreachable)
        return {noticeKey, true};
    return {};
}

} // namespace zavelo::LiveTVFocus
