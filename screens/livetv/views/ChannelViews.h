#pragma once

#include "ui/components/ChannelContent.h"
#include "ui/components/ChannelHeaderRules.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The live TV texts and pictures for the channel views, from a channel as the list models give it.
class ChannelViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What the card or row shows of the channel at `now`; an empty record for a value that is no channel.
    Q_INVOKABLE static zavelo::ui::ChannelContent content(const QVariant &channel, const QDateTime &now);
    /// What the channel's header shows at `now`, with what comes next, in this computer's time zone and locale; an
    /// empty record for a value that is no channel.
    Q_INVOKABLE static zavelo::ui::ChannelHeaderContent headerContent(const QVariant &channel, const QDateTime &now);
    /// The item whose picture is the channel's logo; undefined without a logo.
    Q_INVOKABLE static QVariant logoItem(const QVariant &channel);
    /// The item whose backdrop shows behind the channel's header: its programme on air at `now`; undefined when
    /// nothing is on.
    Q_INVOKABLE static QVariant programmeItem(const QVariant &channel, const QDateTime &now);
    /// The context-menu action that flips a channel's favourite: "Add to Favourites" or "Remove from Favourites".
    Q_INVOKABLE static QString favouriteAction(bool isFavorite);
    /// The channel's number and name as one line, for accessible names.
    Q_INVOKABLE static QString label(const QVariant &channel);
    /// The channel's id; empty for a value that is no channel.
    Q_INVOKABLE static QString channelID(const QVariant &channel);
};

} // namespace zavelo
