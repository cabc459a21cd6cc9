#pragma once

#include "core/Artwork.h"
#include "core/Item.h"
#include "core/async/Task.h"
#include "artwork/ArtworkStore.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// An item's preferred picture from the artwork store, drawn from the store's own decoded image (no second copy).
/// While it is in a window it pins the slot and loads the picture; it gives the pin back and stops waiting when it
/// leaves the window, is destroyed, or comes to want another picture (its load identity changes). A delegate that
/// a view destroys when it scrolls away so stops waiting at once, and the request is aborted when no one else
/// waits for it. The picture fills the item, cropped to keep its aspect ratio; it is decoded no wider than
/// `pictureWidth` at the window's device pixel ratio, and the item lets go of it when it leaves the window. With a
/// `radius` the picture is drawn inside rounded corners.
class ArtworkImage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::ArtworkStore *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// An Item, as the models give it.
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged REQUIRED)
    /// Kind names in preference order: "primary", "backdrop", "thumb", "logo", "avatar".
    Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged REQUIRED)
    /// The width in points to load the picture at (the item's own width is its layout size).
    Q_PROPERTY(int pictureWidth READ pictureWidth WRITE setPictureWidth NOTIFY pictureWidthChanged REQUIRED)
    /// Part of the pin's identity: a new salt pins and loads again, for a picture whose source changed under the
    /// same reference (a copy on the device found or lost).
    Q_PROPERTY(QString pinSalt READ pinSalt WRITE setPinSalt NOTIFY pinSaltChanged)
    /// The picture's corners, in points; square by default.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)
    /// The decoded picture's size in pixels, zero while there is none: what a view needs to keep its proportions.
    /// A `size` in QML, which has no whole-number size type.
    Q_PROPERTY(QSizeF pictureSize READ pictureSize NOTIFY pictureSizeChanged)

public:
    explicit ArtworkImage(QQuickItem *parent = nullptr);
    ~ArtworkImage() override;

    ArtworkStore *store() const;
    void setStore(ArtworkStore *store);
    QVariant item() const;
    void setItem(const QVariant &item);
    QStringList kinds() const;
    void setKinds(const QStringList &kinds);
    int pictureWidth() const;
    void setPictureWidth(int width);
    QString pinSalt() const;
    void setPinSalt(const QString &salt);
    double radius() const;
    void setRadius(double radius);
    bool hasPicture() const;
    QSizeF pictureSize() const;

Q_SIGNALS:
    void storeChanged();
    void itemChanged();
    void kindsChanged();
    void pictureWidthChanged();
    void pinSaltChanged();
    void radiusChanged();
    void hasPictureChanged();
    void pictureSizeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    /// What the item is pinning and loading.
    struct Pin {
        QString loadID;
        std::optional<ArtworkRef> ref;
        QPointer<ArtworkSlot> slot;
        std::optional<Task<>> load;
    };

    QList<ArtworkKind> artworkKinds() const;
    /// Pins and loads what the item wants now, after giving back what it pinned before.
    void repin();
    /// Asks the store again for the pinned picture when it is still on its way.
    void askAgain();
    void unpin();
    void showSlotImage();

    QPointer<ArtworkStore> m_store;
    Item m_item;
    QVariant m_itemValue;
    QStringList m_kinds;
    int m_pictureWidth = 0;
    QString m_pinSalt;
    double m_radius = 0;
    std::optional<Pin> m_pin;
    /// The picture drawn; shares the slot's data.
    QImage m_image;
    bool m_imageChanged = false;
};

} // namespace zavelo
