#pragma once

#include "core/Artwork.h"
#include "core/Item.h"

#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <optional>

namespace zavelo
{

/// A person's role in a title.
enum class PersonKind { director, writer, actor };

inline constexpr std::array<PersonKind, 3> allPersonKinds{PersonKind::director, PersonKind::writer, PersonKind::actor};

/// Cast or crew of a title.
struct Person {
    QString id;
    QString name;
    QList<PersonKind> jobs;
    /// The role played (actors).
    std::optional<QString> character;
    /// The server's tag of the person's primary picture.
    std::optional<QString> imageTag;

    /// The person's primary picture, when the server has one.
    QList<ArtworkRef> artwork() const;

    /// One person per id out of the server's list, which names a person once per job: directors first, then
    /// writers, then actors, each group in order of first appearance in that job.
    static QList<Person> mergedByID(const QList<Person> &people);

    friend bool operator==(const Person &, const Person &) = default;
};

/// A person's titles across the viewer's libraries: one entry per library and item, newest first.
class PersonTitles
{
public:
    struct Entry {
        Item item;
        QString libraryID;
        /// ISO 8601 text from the server; only orders the entries.
        std::optional<QString> date;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    PersonTitles() = default;
    /// Keeps the first entry of each (library, item) pair and sorts the kept ones: dated entries first, newest
    /// first, then by item name in natural order, then by item id.
    PersonTitles(const QList<Entry> &entries, QSet<QString> answered, bool incomplete);

    const QList<Entry> &entries() const
    {
        return m_entries;
    }
    /// Libraries whose titles were collected completely.
    const QSet<QString> &answered() const
    {
        return m_answered;
    }
    /// Whether at least one library did not answer completely.
    bool incomplete() const
    {
        return m_incomplete;
    }

    /// The entries with one per item id: the first in entry order of an item found in several libraries.
    QList<Entry> distinctTitles() const;

    friend bool operator==(const PersonTitles &, const PersonTitles &) = default;

private:
    QList<Entry> m_entries;
    QSet<QString> m_answered;
    bool m_incomplete = false;
};

} // namespace zavelo
