#pragma once

#include "ui/components/ChannelContent.h"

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
    Q_INVOKABLE zavelo::ui::ChannelContent content(const QVariant &channel, const QDateTime &now) const;
    /// The item whose picture is the channel's logo; undefined without a logo.
    Q_INVOKABLE QVariant logoItem(const QVariant &channel) const;
    /// "Add to Favourites" or "Remove from Favourites".
    Q_INVOKABLE QString favouriteAction(bool isFavorite) const;
    /// The channel's number and name as one line, for accessible names.
    Q_INVOKABLE QString label(const QVariant &channel) const;
};

} // namespace zavelo
