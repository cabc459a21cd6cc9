#include "screens/downloads/views/WideDownloadSections.h"

#include "screens/downloads/model/DownloadsModel.h"

#include <limits>

namespace zavelo
{

QList<WideDownloadRows::Row> WideDownloadSections::sectionsOf(const QList<DownloadRecord> &records)
{
    // With no bound on the columns each section is one line, which its heading then takes in.
    QList<Row> sections;
    for (Row &row : rowsOf(records, std::nullopt, false, std::numeric_limits<int>::max())) {
        if (row.kind == Kind::cells && !sections.isEmpty()) {
            sections.last().entries = std::move(row.entries);
            sections.last().probe = std::move(row.probe);
        } else {
            sections.append(std::move(row));
        }
    }
    return sections;
}

QList<WideDownloadRows::Row> WideDownloadSections::rowsFor(const DownloadsModel &downloads) const
{
    return sectionsOf(downloads.records());
}

} // namespace zavelo
