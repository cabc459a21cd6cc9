#include "ui/components/ChannelHeaderRules.h"

#include "ui/components/OptionalText.h"

namespace zavelo::ui
{

namespace
{

QVariant valueOf(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

QVariant ChannelHeaderContent::channelLineValue() const
{
    return valueOf(channelLine);
}

QVariant ChannelHeaderContent::titleValue() const
{
    return valueOf(title);
}

QVariant ChannelHeaderContent::metadataValue() const
{
    return valueOf(metadata);
}

QVariant ChannelHeaderContent::overviewValue() const
{
    return valueOf(overview);
}

QVariant ChannelHeaderContent::upNextLabelValue() const
{
    return valueOf(upNextLabel);
}

QVariant ChannelHeaderContent::upNextValue() const
{
    return valueOf(upNext);
}

ChannelHeaderContent ChannelHeaderRules::content(const QVariant &channelLine,
                                                 const QVariant &title,
                                                 const QVariant &metadata,
                                                 const QVariant &overview,
                                                 const QVariant &upNextLabel,
                                                 const QVariant &upNext)
{
    return {optionalText(channelLine),
            optionalText(title),
            optionalText(metadata),
            optionalText(overview),
            optionalText(upNextLabel),
            optionalText(upNext)};
}

ChannelHeaderRows ChannelHeaderRules::rows(const ChannelHeaderContent &content, bool hasLogo, ChannelHeaderFit fit)
{
    ChannelHeaderRows rows;
    const bool hasName = content.channelLine.has_value();
    if (fit == ChannelHeaderFit::NameAsText && hasName)
        rows.identity = ChannelIdentity::Name;
    else if (hasLogo)
        rows.identity = ChannelIdentity::Logo;
    else if (hasName)
        rows.identity = ChannelIdentity::NameInLogoBox;
    rows.nameUnderLogo = hasLogo && fit != ChannelHeaderFit::NameAsText && !content.title && hasName;
    rows.title = content.title.has_value();
    rows.metadata = content.metadata.has_value();
    if (content.overview)
        rows.overviewLines = fit == ChannelHeaderFit::Full ? 2 : 1;
    rows.upNext = content.upNext.has_value();
    return rows;
}

} // namespace zavelo::ui
