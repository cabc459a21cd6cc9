#pragma once

#include "core/Item.h"
#include "core/async/CancelToken.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/library/GenreRowsModel.h"
#include "screens/library/GridFlags.h"
#include "screens/library/GridStates.h"
#include "screens/library/ItemRowsModel.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>

namespace zavelo
{

/// A library's index lists: its collections and its genres, with the pictures of the genre tiles, read a few at a
/// time after the genres came in.
///
/// Main thread only. Every answer is checked against the index generation it started under and changes nothing
/// once a new read or `stop` moved it on.
class LibraryIndexes final : public QObject
{
    Q_OBJECT

public:
    using ListLoad = GridStates::ListLoad;

    LibraryIndexes(QString libraryID, std::shared_ptr<MediaLibrary> service, QObject *parent = nullptr);

    /// Reads both lists again; ends when both answers came.
    Task<> load();
    /// Starts reading the genre tiles' pictures not read yet, unless a reader of the current lists runs.
    void loadArtwork();
    Task<> awaitArtwork();
    /// Drops the reads running: their answers change nothing.
    void stop();
    /// Drops the pictures' reader; the lists' reads go on.
    void cancelArtwork();

    ItemRowsModel *collectionList() const;
    GenreRowsModel *genreList() const;
    ListLoad collectionsLoad() const;
    ListLoad genresLoad() const;
    bool collectionsFailed() const;
    bool genresFailed() const;
    /// Both lists were read at least once.
    bool loaded() const;
    IndexLists lists() const;

Q_SIGNALS:
    void collectionsChanged();
    void genresChanged();
    void collectionsLoadChanged();
    void genresLoadChanged();
    void collectionsFailedChanged();
    void genresFailedChanged();
    /// A list came in: the views it offers may have changed.
    void listRead();
    /// The server refused the sign-in.
    void refused();

private:
    struct ArtworkReader {
        Task<> task;
        bool cancelled = false;
    };
    struct GenreArtworkAnswer {
        QString genreID;
        std::optional<QList<ArtworkRef>> artwork;
        std::optional<ZaveloError> failure;
    };

    static Task<> runLoadCollections(QPointer<LibraryIndexes> self, qint64 generation);
    static Task<> runLoadGenres(QPointer<LibraryIndexes> self, qint64 generation);
    static Task<> runReadArtwork(QPointer<LibraryIndexes> self, QList<QString> genreIDs, qint64 generation);
    static Task<GenreArtworkAnswer>
    askGenreArtwork(std::shared_ptr<MediaLibrary> service, QString libraryID, QString genreID);
    /// True when the failure is to be shown; a refused sign-in is handled here and not shown.
    bool handleFailure(const ZaveloError &error, qint64 generation, const CancelToken &cancel);
    void refuse();
    void applyGenres(QList<Genre> genres);
    void applyGenreArtwork(const QString &genreID, const QList<ArtworkRef> &artwork);

    void setCollections(const QList<Item> &collections);
    void setGenres(const QList<Genre> &genres);
    void setCollectionsLoad(ListLoad load);
    void setGenresLoad(ListLoad load);
    void setCollectionsFailed(bool failed);
    void setGenresFailed(bool failed);

    const QString m_libraryID;
    const std::shared_ptr<MediaLibrary> m_service;
    ItemRowsModel *m_collections;
    GenreRowsModel *m_genres;
    ListLoad m_collectionsLoad = ListLoad::unloaded;
    ListLoad m_genresLoad = ListLoad::unloaded;
    bool m_collectionsFailed = false;
    bool m_genresFailed = false;
    qint64 m_generation = 0;
    /// The genres whose pictures came in.
    QSet<QString> m_artworkRead;
    std::optional<ArtworkReader> m_artwork;
    /// The index generation the pictures' reader started under.
    qint64 m_artworkGeneration = 0;
};

} // namespace zavelo
