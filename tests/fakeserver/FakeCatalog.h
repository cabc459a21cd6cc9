#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// Ids of the items the catalog starts with, 32 hexadecimal digits as Jellyfin writes them.
namespace catalogid
{
inline const QString moviesLibrary = QStringLiteral("f137a2dd21bbc1b99aa5c0f6bf02a805");
inline const QString showsLibrary = QStringLiteral("a656b907eb3a73532e40e44b968d0225");
inline const QString arrival = QStringLiteral("4b2a5e2c0c8d4c0fa2a5f1a0c3d9e101");
inline const QString heat = QStringLiteral("4b2a5e2c0c8d4c0fa2a5f1a0c3d9e102");
inline const QString sicario = QStringLiteral("4b2a5e2c0c8d4c0fa2a5f1a0c3d9e103");
/// A trailer in the movie library: a type the client does not show.
inline const QString trailer = QStringLiteral("4b2a5e2c0c8d4c0fa2a5f1a0c3d9e104");
inline const QString villeneuveCollection = QStringLiteral("6c1e0f4b7d2a4e8f9b3c5d7e9f1a2b01");
inline const QString show = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f01");
inline const QString season1 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f11");
inline const QString season2 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f12");
inline const QString s1e1 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4101");
inline const QString s1e2 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4102");
inline const QString s1e3 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4103");
inline const QString s2e1 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4201");
inline const QString s2e2 = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4202");
inline const QString dramaGenre = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e101");
inline const QString thrillerGenre = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e102");
inline const QString scienceFictionGenre = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e103");
inline const QString villeneuve = QStringLiteral("5a4b3c2d1e0f4a5b6c7d8e9fa0b1c201");
inline const QString adams = QStringLiteral("5a4b3c2d1e0f4a5b6c7d8e9fa0b1c202");
inline const QString pacino = QStringLiteral("5a4b3c2d1e0f4a5b6c7d8e9fa0b1c203");
inline const QString deNiro = QStringLiteral("5a4b3c2d1e0f4a5b6c7d8e9fa0b1c204");
inline const QString blunt = QStringLiteral("5a4b3c2d1e0f4a5b6c7d8e9fa0b1c205");
} // namespace catalogid

/// A small media library as a Jellyfin server holds it: a movie library and a show library, three movies and a
/// trailer, a collection, a show with two seasons of episodes on disk, genres, people with their roles and one
/// user's watching state.
///
/// Items are kept as the BaseItemDto objects the server sends (PascalCase keys, no null members) with every
/// field a list can ask for; endpoints copy them and leave out what the request did not ask for. The libraries
/// are the user's views; a collection lists its members by id in "Members", a key the server never sends.
class FakeCatalog
{
public:
    /// The small library above.
    FakeCatalog();

    /// Adds or replaces an item, keyed by its "Id"; "ParentId" places it below another item.
    void add(const QJsonObject &item);

    /// Every item in the order it was added, libraries included.
    QList<QJsonObject> items() const;
    std::optional<QJsonObject> item(const QString &id) const;
    /// The views of the user: the items of type "CollectionFolder".
    QList<QJsonObject> libraries() const;
    /// The items whose "ParentId" is `parentId`, in the order they were added.
    QList<QJsonObject> children(const QString &parentId) const;
    /// Every item below `ancestorId` at any depth, in the order they were added.
    QList<QJsonObject> descendants(const QString &ancestorId) const;
    /// The items that a collection holds, in the order of its "Members".
    QList<QJsonObject> members(const QString &collectionId) const;
    /// The library an item lies in; empty for a library itself or an unknown item.
    QString libraryOf(const QString &id) const;

    /// The genres used below a library, as the server's genre list gives them.
    QList<QJsonObject> genres(const QString &libraryId) const;
    /// A person as the person endpoints give them ("Type" "Person"); absent for an unknown id.
    std::optional<QJsonObject> person(const QString &id) const;
    /// The items crediting a person, in the order they were added.
    QList<QJsonObject> creditsOf(const QString &personId) const;

private:
    QList<QJsonObject> m_items;
};

} // namespace zavelo
