#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The downloaded seasons of one show as the cells of a wide grid: per season its title, its episode count and
/// size, and the still that stands for it, in the order the show's seasons come. A records change that keeps the
/// same seasons updates the cells in place, so that none of them is made again and the focus stays where it is.
class WideSeasonRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY seriesIDChanged REQUIRED)
    /// The first season's texts: its cell sets the height of every line of the grid.
    Q_PROPERTY(QString probeTitle READ probeTitle NOTIFY seasonsChanged)
    Q_PROPERTY(QString probeLine READ probeLine NOTIFY seasonsChanged)

public:
    enum Role { titleRole = Qt::UserRole + 1, lineRole, stillItemRole, stillKindsRole, stillSaltRole };

    explicit WideSeasonRows(QObject *parent = nullptr);

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    QString seriesID() const;
    void setSeriesID(const QString &seriesID);
    QString probeTitle() const;
    QString probeLine() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// "Episodes" without a number, "Specials" for season 0, else "Season " and the number.
    static QString title(const DownloadGrouping::Season &season);
    /// The number of the season's episode records and their size, whatever their state.
    static QString line(const DownloadGrouping::Season &season);

    /// The downloaded season's page, for the season in this row.
    Q_INVOKABLE QVariant openRoute(int row) const;
    /// Asks to confirm the removal of the season in this row.
    Q_INVOKABLE void remove(int row) const;

Q_SIGNALS:
    void modelChanged();
    void seriesIDChanged();
    void seasonsChanged();

private:
    void refresh();

    QPointer<DownloadsModel> m_model;
    QString m_seriesID;
    QList<DownloadGrouping::Season> m_seasons;
};

} // namespace zavelo
