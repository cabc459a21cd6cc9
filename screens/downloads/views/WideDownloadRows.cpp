/*
 * Builds the page's rows from the download records as one flat list and keeps the held list in
 * step with them. Every refresh makes a complete new list through rowsFor, adds the stills, and
 * compares row keys with the held list: equal keys lead to a data change for just the rows that
 * differ, anything else to a model reset. The static rowsOf reads nothing but its arguments, so a
 * subclass can call it with other values and override rowsFor to shape its own list.
 */
#include "screens/downloads/views/WideDownloadRows.h"

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

QString WideDownloadRows::Row::key() const
{
    // The kind's number and the entry ids joined by bars: a cells line holding ids a and b gives
    // "3|a|b". The text counts for a heading alone, so a new footer size or disk reason keeps the
    // key and does not reset the list.
    QString key = QString::number(int(kind));
    if (kind == Kind::heading)
        key += u'|' + text;
    for (const DownloadGrouping::Entry &entry : entries)
        key += u'|' + entry.id();
    return key;
}

bool WideDownloadRows::offlineNotice() const
{
    return m_offlineNotice;
}

void WideDownloadRows::setOfflineNotice(bool shown)
{
    if (shown == m_offlineNotice)
        return;
    // The value must be stored before refresh, which reads it through rowsFor; the signal comes
    // last, so its listeners find the new rows.
    m_offlineNotice = shown;
    refresh();
    Q_EMIT offlineNoticeChanged();
}

QList<WideDownloadRows::Row> WideDownloadRows::rowsOf(const QList<DownloadRecord> &records,
                                                      const std::optional<QString> &diskProblem,
                                                      bool offlineNotice,
                                                      int columns)
{
    QList<Row> rows;
    if (offlineNotice)
        rows.append({Kind::offline});
    if (diskProblem)
        rows.append({Kind::disk, *diskProblem});
    const auto sections = DownloadGrouping::sections(records);
    for (qsizetype index = 0; index < sections.size(); ++index) {
        const DownloadGrouping::Section &section = sections[index];
        const bool afterGrid = WideDownloadsRules::afterGrid(index);
        rows.append({Kind::heading, section.name, {}, std::nullopt, afterGrid});
        const auto probe = WideDownloadsRules::probe(section.entries);
        // Five entries at two columns give lines starting at 0, 2 and 4, the last with one entry,
        // since mid stops at the end. The column count must be at least 1, or start would never
        // reach the size.
        for (qsizetype start = 0; start < section.entries.size(); start += columns) {
            Row line{Kind::cells, {}, section.entries.mid(start, columns), std::nullopt, afterGrid};
            // The index counts from the section's start, not the line's, so each line of a section
            // carries the same probe even when that entry sits in another line.
            if (probe)
                line.probe = section.entries[*probe];
            rows.append(std::move(line));
        }
    }
    qint64 total = 0;
    for (const DownloadRecord &record : records)
        total += record.byteSize;
    // Appended whatever the records, so an empty list still yields a footer with a total of zero.
    Row footer{Kind::footer, WideDownloadsRules::footerText(total)};
    footer.afterGrid = true;
    footer.padsToPage = true;
    rows.append(std::move(footer));
    return rows;
}

QList<WideDownloadRows::Row> WideDownloadRows::rowsFor(const DownloadsModel &downloads) const
{
    return rowsOf(downloads.records(), downloads.storageProblem(), m_offlineNotice, columns());
}

void WideDownloadRows::refresh()
{
    QList<Row> rows;
    if (DownloadsModel *downloads = model()) {
        rows = rowsFor(*downloads);
        // Stills are added after rowsFor and before the comparison, so a changed still marks its
        // row as changed. A title gets an empty map to keep stills and entries matched by
        // position.
        for (Row &row : rows) {
            for (const DownloadGrouping::Entry &entry : row.entries) {
                const auto *show = std::get_if<DownloadGrouping::Show>(&entry.value);
                row.stills.append(show ? stillOf(downloads, show->seriesID, std::nullopt) : QVariantMap());
            }
        }
    }
    // The size check has to come first, because std::equal reads as many held rows as there are
    // new ones.
    const bool sameKeys = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(), [](const Row &a, const Row &b) {
                              return a.key() == b.key();
                          });
    if (!sameKeys) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        // Equal keys already settle the kind and ids, so the roles compared here are the ones that
        // can still change, such as the footer's text.
        QList<int> roles;
        if (rows[i].text != m_rows[i].text)
            roles.append(textRole);
        if (rows[i].entries != m_rows[i].entries)
            roles.append(entriesRole);
        if (rows[i].probe != m_rows[i].probe)
            roles.append(probeRole);
        if (rows[i].stills != m_rows[i].stills)
            roles.append(stillsRole);
        // The roles are gathered before this move empties the new row, and the row is stored
        // before the signal because views read data again in response.
        m_rows[i] = std::move(rows[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)), roles);
    }
}

int WideDownloadRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WideDownloadRows::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, out-of-range and child indexes, so the lookup below stays within the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case kindRole:
        return int(row.kind);
    case textRole:
        return row.text;
    case idsRole: {
        QStringList ids;
        for (const DownloadGrouping::Entry &entry : row.entries)
            ids.append(entry.id());
        return ids;
    }
    case entriesRole: {
        QVariantList entries;
        for (const DownloadGrouping::Entry &entry : row.entries)
            entries.append(QVariant::fromValue(entry));
        return entries;
    }
    case probeRole:
        // A row without a probe, such as a notice or the footer, gives an invalid variant, which
        // QML sees as undefined.
        return row.probe ? QVariant::fromValue(*row.probe) : QVariant();
    case afterGridRole:
        return row.afterGrid;
    case padsToPageRole:
        return row.padsToPage;
    case stillsRole:
        return row.stills;
    default:
        return {};
    }
}

QHash<int, QByteArray> WideDownloadRows::roleNames() const
{
    return {{kindRole, "kind"},
            {textRole, "text"},
            {idsRole, "ids"},
            {entriesRole, "entries"},
            {probeRole, "probe"},
            {afterGridRole, "afterGrid"},
            {padsToPageRole, "padsToPage"},
            {stillsRole, "stills"}};
}

} // namespace zavelo
