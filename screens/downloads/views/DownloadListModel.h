#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The narrow downloads list: every entry of every library section, in order, keyed by the entry's identifier.
/// A records change that keeps the entries where they were updates only the rows whose entry changed, so a
/// transfer's progress redraws its own row alone; entries that come, go or move make the list again. Below the
/// entries the list shows the space all downloads take.
class DownloadListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    /// "2.1 GB used", for the list's foot.
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerTextChanged)

public:
    enum Role { entryIDRole = Qt::UserRole + 1, isShowRole, recordRole, showRole, sectionRole };

    explicit DownloadListModel(QObject *parent = nullptr);

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    QString footerText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void modelChanged();
    void footerTextChanged();

private:
    struct Row {
        QString section;
        DownloadGrouping::Entry entry;

        friend bool operator==(const Row &, const Row &) = default;
    };

    QList<Row> rowsOf() const;
    void refresh();

    QPointer<DownloadsModel> m_model;
    QList<Row> m_rows;
};

} // namespace zavelo
