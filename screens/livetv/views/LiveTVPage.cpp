/*
 * Decides what the live TV page shows and supplies its fixed texts, without keeping any state.
 * Sorts arrive as indexes into allChannelSorts, and those outside the table are answered with
 * false or an empty title.
 */
#include "screens/livetv/views/LiveTVPage.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

int LiveTVPageRules::content(bool loaded, int channelCount, bool unreachable, const ui::ZaveloLayout &layout)
{
    if (!loaded)
        return int(LiveTVPageContent::Loading);
    // The count is tested before the failure flag matters: 40 channels with unreachable set still
    // give a list or grid, and only an empty list gives the unreachable panel.
    if (channelCount <= 0)
        return int(unreachable ? LiveTVPageContent::Unreachable : LiveTVPageContent::NothingHere);
    return int(layout.widthClass == ui::ZaveloLayout::WidthClass::wide ? LiveTVPageContent::Grid
                                                                       : LiveTVPageContent::List);
}

bool LiveTVPageRules::showsSort(bool loaded, int channelCount)
{
    return loaded && channelCount > 0;
}

bool LiveTVPageRules::sortActive(int sort)
{
    // The range tests must stay in front, as the subscript is evaluated only when both hold.
    return sort >= 0 && sort < int(allChannelSorts.size()) && allChannelSorts[sort] != ChannelSort::guideFirst;
}

QString LiveTVPageRules::sortTitle(int sort)
{
    if (sort < 0 || sort >= int(allChannelSorts.size()))
        return {};
    return LiveTVCopy::sortTitle(allChannelSorts[sort]);
}

QStringList LiveTVPageRules::sortTitles()
{
    QStringList titles;
    for (const ChannelSort sort : allChannelSorts)
        titles.append(LiveTVCopy::sortTitle(sort));
    return titles;
}

QString LiveTVPageRules::sortLabel()
{
    return QStringLiteral("Sort");
}

QString LiveTVPageRules::title()
{
    return QStringLiteral("Live TV");
}

QString LiveTVPageRules::favourites()
{
    return QStringLiteral("Favourites");
}

QString LiveTVPageRules::allChannels()
{
    return QStringLiteral("All Channels");
}

QString LiveTVPageRules::nothingHere()
{
    return QStringLiteral("Nothing here.");
}

} // namespace zavelo
