#pragma once

#include <QImage>
#include <QObject>
#include <optional>

namespace zavelo
{

class ArtworkStore;

/// The decoded picture of one artwork reference, and what the store needs to keep its budgets. Only `image` is
/// observed.
class ArtworkSlot : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<QImage> &image() const
    {
        return m_image;
    }
    /// The width asked for when the current picture was stored (not its pixel width).
    qint64 width() const
    {
        return m_width;
    }
    /// Decoded pixels of the current picture.
    qint64 cost() const
    {
        return m_cost;
    }
    bool large() const
    {
        return m_large;
    }
    qint64 lastUsed() const
    {
        return m_lastUsed;
    }
    /// How many views keep the picture on screen; a pinned picture is never dropped.
    qint64 uses() const
    {
        return m_uses;
    }
    /// A view that shows the picture raises the count; it gives it back with ArtworkStore::release().
    void pin()
    {
        ++m_uses;
    }

Q_SIGNALS:
    void imageChanged();

private:
    friend class ArtworkStore;

    /// Keeps the value always; tells the views only when it is another picture (or none).
    void setImage(std::optional<QImage> image);

    std::optional<QImage> m_image;
    qint64 m_width = 0;
    qint64 m_cost = 0;
    bool m_large = false;
    qint64 m_lastUsed = 0;
    qint64 m_uses = 0;
};

} // namespace zavelo
