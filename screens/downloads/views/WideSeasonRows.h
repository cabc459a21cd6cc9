#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/views/WideGridRows.h"

namespace zavelo
{

/// The downloaded seasons of one show as the lines of a wide grid, one row per line of `columns` cells, so that a
/// list view makes only the lines on screen. A cell holds its season's title, its episode count and size, and the
/// still that stands for it, in the order the show's seasons come. A records change that keeps every line's
/// seasons updates only the lines whose cells changed, so that no cell is made again and the focus stays.
// The base is spelt in full: QML's type registration reads its name as written here.
class WideSeasonRows : public zavelo::WideGridRows
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY seriesIDChanged REQUIRED)
    /// The first season's texts: its cell sets the height of every line of the grid.
    Q_PROPERTY(QString probeTitle READ probeTitle NOTIFY probeChanged)
    Q_PROPERTY(QString probeLine READ probeLine NOTIFY probeChanged)

public:
    enum Role { idsRole = Qt::UserRole + 1, cellsRole };

    using WideGridRows::WideGridRows;

    QString seriesID() const;
    void setSeriesID(const QString &seriesID);
    QString probeTitle() const;
    QString probeLine() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The number of the season's episode records and their size, whatever their state.
    static QString line(const DownloadGrouping::Season &season);

    /// The downloaded season's page, for the season of that identifier; undefined for a season no longer here.
    Q_INVOKABLE QVariant openRoute(const QString &seasonID) const;
    /// Asks to confirm the removal of the season of that identifier.
    Q_INVOKABLE void remove(const QString &seasonID) const;

Q_SIGNALS:
    void seriesIDChanged();
    void probeChanged();

private:
    void refresh() override;
    QVariantMap probe() const;
    QVariantMap cell(const DownloadGrouping::Season &season) const;
    std::optional<DownloadGrouping::Season> season(const QString &seasonID) const;

    QString m_seriesID;
    /// The seasons of each line, and what each line's cells show.
    QList<QList<DownloadGrouping::Season>> m_lines;
    QList<QVariantList> m_cells;
};

} // namespace zavelo
