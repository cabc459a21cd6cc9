#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// What the wide pages' grids share: their lines hold `columns` cells each, and they are made again when the
/// column count or the disk's state changes and whenever the records are read.
class WideGridRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    int columns() const;
    void setColumns(int columns);

Q_SIGNALS:
    void modelChanged();
    void columnsChanged();

protected:
    /// Makes the lines again.
    virtual void refresh() = 0;
    /// What a group's cell shows as its picture: the still's item (undefined without one), its picture kinds, and
    /// its pin's salt, "-stored" once a picture is on the device, so that a picture arriving late is pinned anew.
    static QVariantMap
    stillOf(DownloadsModel *model, const QString &seriesID, const std::optional<DownloadGrouping::Season> &season);

private:
    QPointer<DownloadsModel> m_model;
    int m_columns = 1;
};

} // namespace zavelo
