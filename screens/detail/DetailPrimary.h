#pragma once

#include "core/Item.h"
#include "playback/session/PlaybackState.h"

#include <QObject>
#include <QString>

namespace zavelo
{

/// What a title page's main button does: play an item (resuming or from the beginning) or say why it cannot.
class DetailPrimary
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString reason READ reason)

public:
    enum class Kind { play, unplayable };
    Q_ENUM(Kind)

    DetailPrimary() = default;

    static DetailPrimary play(QString title, Item item, PlaybackStartMode mode)
    {
        DetailPrimary primary;
        primary.m_kind = Kind::play;
        primary.m_title = std::move(title);
        primary.m_item = std::move(item);
        primary.m_mode = mode;
        return primary;
    }
    static DetailPrimary unplayable(QString reason)
    {
        DetailPrimary primary;
        primary.m_kind = Kind::unplayable;
        primary.m_reason = std::move(reason);
        return primary;
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// The button's title of `play`.
    QString title() const
    {
        return m_title;
    }
    /// The item `play` plays.
    const Item &item() const
    {
        return m_item;
    }
    PlaybackStartMode mode() const
    {
        return m_mode;
    }
    /// The text of `unplayable`.
    QString reason() const
    {
        return m_reason;
    }

    friend bool operator==(const DetailPrimary &, const DetailPrimary &) = default;

private:
    Kind m_kind = Kind::play;
    QString m_title;
    Item m_item;
    PlaybackStartMode m_mode = PlaybackStartMode::resume;
    QString m_reason;
};

} // namespace zavelo
