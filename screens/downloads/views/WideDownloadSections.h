#pragma once

#include "screens/downloads/views/WideDownloadRows.h"

namespace zavelo
{

/// The wide downloads page as its region grids see it around a horizontal hinge: per library section one row, a
/// heading holding every entry of the section with its longest-name probe, then the footer, each with the paging
/// flags the flat rows give them. The page shows the notices itself, and the column count plays no part: the
/// grids cut their sections into lines as the regions allow.
// The base is spelt in full: QML's type registration reads its name as written here.
class WideDownloadSections : public zavelo::WideDownloadRows
{
    Q_OBJECT
    QML_ELEMENT

public:
    using WideDownloadRows::WideDownloadRows;

    static QList<Row> sectionsOf(const QList<DownloadRecord> &records);

protected:
    QList<Row> rowsFor(const DownloadsModel &downloads) const override;
};

} // namespace zavelo
