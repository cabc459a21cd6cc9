#pragma once

#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// What the wide pages' grids share: their lines hold `columns` cells each, and they are made again when the
/// column count, the records or the disk's state change.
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

private:
    QPointer<DownloadsModel> m_model;
    int m_columns = 1;
};

} // namespace zavelo
