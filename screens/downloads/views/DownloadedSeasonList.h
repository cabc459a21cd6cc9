#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

namespace zavelo
{

/// The downloaded seasons of one show, as its page lists them: each season's label, its episode count and size,
/// and the item whose poster stands for it. Follows the records; the show's name is empty once it has none.
class DownloadedSeasonList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString showName READ showName NOTIFY seasonsChanged)

public:
    enum Role { seasonKeyRole = Qt::UserRole + 1, numberRole, labelRole, lineRole, itemRole };

    using QAbstractListModel::QAbstractListModel;

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    QString seriesID() const;
    void setSeriesID(const QString &seriesID);
    QString showName() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void seasonsChanged();

private:
    void refresh();

    QPointer<DownloadsModel> m_model;
    QString m_seriesID;
    QList<DownloadGrouping::Season> m_seasons;
    QString m_showName;
};

} // namespace zavelo
