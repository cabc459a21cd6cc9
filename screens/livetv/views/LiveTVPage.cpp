#include "screens/livetv/views/LiveTVPage.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

LiveTVPageContent
LiveTVPage::content(bool loaded, int channelCount, bool unreachable, ui::ZaveloLayout::WidthClass width)
{
    if (!loaded)
        return LiveTVPageContent::Loading;
    if (channelCount <= 0)
        return unreachable ? LiveTVPageContent::Unreachable : LiveTVPageContent::NothingHere;
    return width == ui::ZaveloLayout::WidthClass::wide ? LiveTVPageContent::Grid : LiveTVPageContent::List;
}

bool LiveTVPage::showsSort(bool loaded, int channelCount)
{
    return loaded && channelCount > 0;
}

bool LiveTVPage::sortActive(ChannelSort sort)
{
    return sort != ChannelSort::guideFirst;
}

int LiveTVPageRules::content(bool loaded, int channelCount, bool unreachable, const ui::ZaveloLayout &layout) const
{
    return int(LiveTVPage::content(loaded, channelCount, unreachable, layout.widthClass));
}

bool LiveTVPageRules::showsSort(bool loaded, int channelCount) const
{
    return LiveTVPage::showsSort(loaded, channelCount);
}

bool LiveTVPageRules::sortActive(int sort) const
{
    return sort >= 0 && sort < int(allChannelSorts.size()) && LiveTVPage::sortActive(allChannelSorts[sort]);
}

QString LiveTVPageRules::sortTitle(int sort) const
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
    return LiveTVCopy::sort;
}

QString LiveTVPageRules::title()
{
    return LiveTVCopy::title;
}

QString LiveTVPageRules::favourites()
{
    return LiveTVCopy::favourites;
}

QString LiveTVPageRules::allChannels()
{
    return LiveTVCopy::allChannels;
}

QString LiveTVPageRules::nothingHere()
{
    return QStringLiteral("Nothing here.");
}

} // namespace zavelo
