#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// The header of a live TV channel over its backdrop: which of its rows show, and how the channel is named, for
// what the header holds and how much room it was given. An absent optional reads as undefined in QML.

namespace zavelo::ui
{

struct ChannelHeaderContent {
    Q_GADGET
    QML_VALUE_TYPE(channelHeaderContent)
    Q_PROPERTY(QVariant channelLine READ channelLineValue)
    Q_PROPERTY(QVariant title READ titleValue)
    Q_PROPERTY(QVariant metadata READ metadataValue)
    Q_PROPERTY(QVariant overview READ overviewValue)
    Q_PROPERTY(QVariant upNextLabel READ upNextLabelValue)
    Q_PROPERTY(QVariant upNext READ upNextValue)
public:
    /// The channel's name as text, for when there is no logo or no room for it.
    std::optional<QString> channelLine;
    /// The programme on now.
    std::optional<QString> title;
    std::optional<QString> metadata;
    std::optional<QString> overview;
    std::optional<QString> upNextLabel;
    std::optional<QString> upNext;

    QVariant channelLineValue() const;
    QVariant titleValue() const;
    QVariant metadataValue() const;
    QVariant overviewValue() const;
    QVariant upNextLabelValue() const;
    QVariant upNextValue() const;

    friend bool operator==(const ChannelHeaderContent &, const ChannelHeaderContent &) = default;
};

namespace ChannelHeaderFitNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ChannelHeaderFit)
/// How much of the header fits: everything (a two-line overview), a one-line overview, or a one-line overview
/// with the channel named by its text even when it has a logo.
enum class ChannelHeaderFit { Full, ShortOverview, NameAsText };
Q_ENUM_NS(ChannelHeaderFit)
} // namespace ChannelHeaderFitNamespace
using ChannelHeaderFitNamespace::ChannelHeaderFit;

namespace ChannelIdentityNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ChannelIdentity)
/// The header's first line: nothing, the logo, or the channel's name, either on its own line or standing in the
/// logo's box so that the rows below keep their place when a logo comes later.
enum class ChannelIdentity { None, Logo, Name, NameInLogoBox };
Q_ENUM_NS(ChannelIdentity)
} // namespace ChannelIdentityNamespace
using ChannelIdentityNamespace::ChannelIdentity;

/// The rows a header shows, top to bottom.
struct ChannelHeaderRows {
    Q_GADGET
    QML_VALUE_TYPE(channelHeaderRows)
    Q_PROPERTY(zavelo::ui::ChannelIdentityNamespace::ChannelIdentity identity MEMBER identity)
    Q_PROPERTY(bool nameUnderLogo MEMBER nameUnderLogo)
    Q_PROPERTY(bool title MEMBER title)
    Q_PROPERTY(bool metadata MEMBER metadata)
    Q_PROPERTY(int overviewLines MEMBER overviewLines)
    Q_PROPERTY(bool upNext MEMBER upNext)
public:
    ChannelIdentity identity = ChannelIdentity::None;
    /// The channel's name as its own row under a logo, when there is no programme title to follow the logo.
    bool nameUnderLogo = false;
    bool title = false;
    bool metadata = false;
    /// 0 without an overview.
    int overviewLines = 0;
    bool upNext = false;

    friend bool operator==(const ChannelHeaderRows &, const ChannelHeaderRows &) = default;
};

/// The channel header's rules, for QML and C++.
class ChannelHeaderRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A record from its six fields; undefined stands for an absent optional.
    Q_INVOKABLE static zavelo::ui::ChannelHeaderContent content(const QVariant &channelLine,
                                                                const QVariant &title,
                                                                const QVariant &metadata,
                                                                const QVariant &overview,
                                                                const QVariant &upNextLabel,
                                                                const QVariant &upNext);
    Q_INVOKABLE static zavelo::ui::ChannelHeaderRows rows(const zavelo::ui::ChannelHeaderContent &content,
                                                          bool hasLogo,
                                                          zavelo::ui::ChannelHeaderFitNamespace::ChannelHeaderFit fit);
};

} // namespace zavelo::ui
