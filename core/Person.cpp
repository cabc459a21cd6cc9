#include "core/Person.h"

#include "core/NaturalCollator.h"

#include <QHash>
#include <algorithm>

namespace zavelo
{

QList<ArtworkRef> Person::artwork() const
{
    if (!imageTag)
        return {};
    return {ArtworkRef{id, ArtworkKind::primary, imageTag}};
}

QList<Person> Person::mergedByID(const QList<Person> &people)
{
    struct Record {
        Person person;
        /// Per job (indexed like `allPersonKinds`), the position of its first appearance with that job.
        std::array<std::optional<qsizetype>, allPersonKinds.size()> firstSeen;

        std::pair<qsizetype, qsizetype> sortKey() const
        {
            for (qsizetype rank = 0; rank < qsizetype(firstSeen.size()); ++rank)
                if (firstSeen[rank])
                    return {rank, *firstSeen[rank]};
            return {qsizetype(firstSeen.size()), 0};
        }
    };

    QList<Record> records;
    QHash<QString, qsizetype> recordOf;
    for (qsizetype position = 0; position < people.size(); ++position) {
        const Person &person = people[position];
        auto found = recordOf.constFind(person.id);
        if (found == recordOf.cend()) {
            records.append(Record{Person{person.id, person.name, {}, std::nullopt, std::nullopt}, {}});
            found = recordOf.insert(person.id, records.size() - 1);
        }
        Record &record = records[*found];
        for (const PersonKind job : person.jobs) {
            auto &seen = record.firstSeen[qsizetype(job)];
            if (!seen)
                seen = position;
        }
        if (!record.person.imageTag)
            record.person.imageTag = person.imageTag;
        if (!record.person.character && person.character && !person.character->isEmpty())
            record.person.character = person.character;
    }

    // Records stand in order of first appearance, so the stable sort keeps people without a job in that order.
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        return a.sortKey() < b.sortKey();
    });

    QList<Person> merged;
    merged.reserve(records.size());
    for (auto &record : records) {
        for (const PersonKind job : allPersonKinds)
            if (record.firstSeen[qsizetype(job)])
                record.person.jobs.append(job);
        merged.append(std::move(record.person));
    }
    return merged;
}

PersonTitles::PersonTitles(const QList<Entry> &entries, QSet<QString> answered, bool incomplete)
    : m_answered(std::move(answered))
    , m_incomplete(incomplete)
{
    QSet<std::pair<QString, QString>> kept;
    for (const auto &entry : entries) {
        const std::pair key{entry.libraryID, entry.item.id};
        if (kept.contains(key))
            continue;
        kept.insert(key);
        m_entries.append(entry);
    }

    const QCollator collator = naturalCollator();
    std::stable_sort(m_entries.begin(), m_entries.end(), [&collator](const Entry &a, const Entry &b) {
        if (a.date.has_value() != b.date.has_value())
            return a.date.has_value();
        // ISO 8601 texts order chronologically as plain text.
        if (a.date && *a.date != *b.date)
            return *a.date > *b.date;
        if (const int byName = collator.compare(a.item.name, b.item.name))
            return byName < 0;
        return a.item.id < b.item.id;
    });
}

QList<PersonTitles::Entry> PersonTitles::distinctTitles() const
{
    // `m_entries` are already in entry order, so keeping the first of each item keeps that order.
    QList<Entry> distinct;
    QSet<QString> seen;
    for (const auto &entry : m_entries) {
        if (seen.contains(entry.item.id))
            continue;
        seen.insert(entry.item.id);
        distinct.append(entry);
    }
    return distinct;
}

} // namespace zavelo
