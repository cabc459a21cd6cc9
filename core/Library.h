#pragma once

#include "core/Artwork.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// What a server library holds. `other` keeps the server's own word for a kind we do not know.
class LibraryKind
{
public:
    enum class Kind { other, movies, shows, homeVideos, musicVideos, liveTV };

    /// An `other` kind with empty text, so that records holding a kind can be built empty.
    LibraryKind() = default;

    static LibraryKind other(QString text)
    {
        return LibraryKind(Kind::other, std::move(text));
    }
    static LibraryKind movies()
    {
        return LibraryKind(Kind::movies);
    }
    static LibraryKind shows()
    {
        return LibraryKind(Kind::shows);
    }
    static LibraryKind homeVideos()
    {
        return LibraryKind(Kind::homeVideos);
    }
    static LibraryKind musicVideos()
    {
        return LibraryKind(Kind::musicVideos);
    }
    static LibraryKind liveTV()
    {
        return LibraryKind(Kind::liveTV);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// The server's text of an `other` kind; empty for every known kind.
    const QString &text() const
    {
        return m_text;
    }

    bool isMoviesOrShows() const
    {
        return m_kind == Kind::movies || m_kind == Kind::shows;
    }
    /// Libraries of titles to play on demand: the ones Home shows and downloads are filed under.
    bool isVideo() const
    {
        return isMoviesOrShows() || m_kind == Kind::homeVideos || m_kind == Kind::musicVideos;
    }

    friend bool operator==(const LibraryKind &, const LibraryKind &) = default;

private:
    explicit LibraryKind(Kind kind, QString text = {})
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }

    Kind m_kind = Kind::other;
    QString m_text;
};

/// A server library (a user view).
struct Library {
    QString id;
    QString name;
    LibraryKind kind;

    friend bool operator==(const Library &, const Library &) = default;
};

/// A genre of a library, with pictures of its titles (newest first) for its tile.
struct Genre {
    /// Pictures in a mosaic tile.
    static constexpr qsizetype mosaicCount = 4;

    QString id;
    QString name;
    QList<ArtworkRef> artwork;

    /// A mosaic of four pictures when there are enough, otherwise a single picture (or none): never two or three.
    QList<ArtworkRef> mosaicArtwork() const;

    friend bool operator==(const Genre &, const Genre &) = default;
};

/// One page of a list that the server hands out in pages.
template<class T>
struct Page {
    QList<T> items;
    /// Index of the first element of this page within the whole list.
    qint64 startIndex = 0;
    /// Length of the whole list, as the server reported it.
    qint64 totalCount = 0;

    friend bool operator==(const Page &, const Page &) = default;
};

} // namespace zavelo
