#pragma once

#include "core/DownloadRecord.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <optional>

namespace zavelo
{

/// The downloaded episodes of one season of a show, in episode order, as the season's page lists them. Follows
/// the records; a season with no record left lists nothing and is no longer `found`.
class DownloadedEpisodeList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY sourceChanged REQUIRED)
    /// A season number, or undefined for the episodes without one.
    Q_PROPERTY(QVariant season READ seasonValue WRITE setSeasonValue NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY sourceChanged)
    Q_PROPERTY(bool found READ found NOTIFY episodesChanged)

public:
    enum Role { itemIDRole = Qt::UserRole + 1, recordRole };

    using QAbstractListModel::QAbstractListModel;

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    QString seriesID() const;
    void setSeriesID(const QString &seriesID);
    QVariant seasonValue() const;
    void setSeasonValue(const QVariant &season);
    QString title() const;
    bool found() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void episodesChanged();

private:
    void refresh();

    QPointer<DownloadsModel> m_model;
    QString m_seriesID;
    std::optional<qint64> m_season;
    QList<DownloadRecord> m_episodes;
    bool m_found = false;
};

} // namespace zavelo
