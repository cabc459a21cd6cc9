#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/views/WideGridRows.h"

namespace zavelo
{

/// The wide downloads page as one flat list, so that a list view makes only the rows on screen: the offline and
/// disk notices, then per library section its heading and its grid lines of `columns` cells, then the footer.
/// Rows are keyed by what they hold; a records change that keeps every row's entries in place updates only the
/// `entries` of the lines whose entries changed (and the footer's size), so the cells of other lines, and the
/// cells themselves, stay as they are. A line also holds the still of each show among its entries, so that a
/// picture arriving for one of a show's episodes updates the show's cell.
// The base is spelt in full: QML's type registration reads its name as written here.
class WideDownloadRows : public zavelo::WideGridRows
{
    Q_OBJECT
    QML_ELEMENT
    /// The offline notice comes first while a retry is given.
    Q_PROPERTY(bool offlineNotice READ offlineNotice WRITE setOfflineNotice NOTIFY offlineNoticeChanged)

public:
    enum class Kind { offline, disk, heading, cells, footer };
    Q_ENUM(Kind)
    enum Role {
        kindRole = Qt::UserRole + 1,
        textRole,
        idsRole,
        entriesRole,
        probeRole,
        afterGridRole,
        padsToPageRole,
        stillsRole
    };

    using WideGridRows::WideGridRows;

    bool offlineNotice() const;
    void setOfflineNotice(bool shown);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The rows of a page, for the records, the disk's refusal and the column count given.
    struct Row {
        Kind kind = Kind::footer;
        /// The heading, the footer's size line or the disk's reason.
        QString text;
        QList<DownloadGrouping::Entry> entries;
        std::optional<DownloadGrouping::Entry> probe;
        /// Paged around a hinge, the row belongs to a grid that follows another grid on the page.
        bool afterGrid = false;
        /// Paged around a hinge, the row's grid fills the rest of its page: only the footer's does, so each section
        /// runs on right below the one before and the scroll ends on a whole page.
        bool padsToPage = false;
        /// For each entry, a show's still as `stillOf` gives it, or an empty map for a title.
        QVariantList stills;

        /// What the row is, whatever its entries' state.
        QString key() const;

        friend bool operator==(const Row &, const Row &) = default;
    };
    static QList<Row> rowsOf(const QList<DownloadRecord> &records,
                             const std::optional<QString> &diskProblem,
                             bool offlineNotice,
                             int columns);

Q_SIGNALS:
    void offlineNoticeChanged();

protected:
    /// The rows for the model's records as they stand.
    virtual QList<Row> rowsFor(const DownloadsModel &downloads) const;

private:
    void refresh() override;

    bool m_offlineNotice = false;
    QList<Row> m_rows;
};

} // namespace zavelo
