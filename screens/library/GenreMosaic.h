#pragma once

#include "core/Artwork.h"
#include "core/async/Task.h"
#include "artwork/ArtworkStore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// Which of a genre tile's pictures it shows, by position: all of them once every one is in memory; otherwise
/// none until the tile's loads have ended, then the first present one alone (or none). So a mosaic shows only
/// whole, and a tile whose loads left gaps falls back to one picture.
QList<qsizetype> genreTilePictures(const QList<bool> &present, bool settled);

/// The pictures of a genre tile while the tile exists: it pins every mosaic picture in the artwork store, loads
/// them all at 400 points, and is `settled` when every load has ended. Going away, or getting other references,
/// it stops loading and gives back exactly the pins it took.
class GenreMosaic : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zavelo::ArtworkStore *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// ArtworkRef values, the genre's mosaic.
    Q_PROPERTY(QVariantList references READ references WRITE setReferences NOTIFY referencesChanged REQUIRED)
    Q_PROPERTY(bool settled READ settled NOTIFY shownChanged)
    /// Positions of the references whose pictures the tile shows.
    Q_PROPERTY(QVariantList shown READ shown NOTIFY shownChanged)
    /// Four stand-in items, one per mosaic position, whose picture is that reference's (none past the last).
    Q_PROPERTY(QVariantList pictureItems READ pictureItems NOTIFY referencesChanged)
    /// The artwork kind names of those positions.
    Q_PROPERTY(QStringList pictureKinds READ pictureKinds NOTIFY referencesChanged)

public:
    /// The width the tile's pictures are read at.
    static constexpr qint64 pictureWidth = 400;

    explicit GenreMosaic(QObject *parent = nullptr);
    ~GenreMosaic() override;

    ArtworkStore *store() const;
    void setStore(ArtworkStore *store);
    QVariantList references() const;
    void setReferences(const QVariantList &references);
    bool settled() const;
    QVariantList shown() const;
    QVariantList pictureItems() const;
    QStringList pictureKinds() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void storeChanged();
    void referencesChanged();
    void shownChanged();

private:
    static Task<> runLoads(QPointer<GenreMosaic> self, QPointer<ArtworkStore> store, QList<ArtworkRef> refs);

    void pin();
    void unpin();
    void updateShown();

    QPointer<ArtworkStore> m_store;
    QList<ArtworkRef> m_references;
    /// The references pinned now, and the store they are pinned in.
    QList<ArtworkRef> m_pinned;
    QPointer<ArtworkStore> m_pinnedStore;
    std::optional<Task<>> m_loads;
    bool m_complete = false;
    bool m_settled = false;
    QList<qsizetype> m_shown;
};

} // namespace zavelo
