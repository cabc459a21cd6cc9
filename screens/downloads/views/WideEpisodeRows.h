#pragma once

#include "core/DownloadRecord.h"
#include "screens/downloads/views/WideGridRows.h"

#include <QVariant>
#include <optional>

namespace zavelo
{

/// The downloaded episodes of one season as the lines of a wide grid, one row per line of `columns` cells, so that
/// a list view makes only the lines on screen. A records change that keeps every line's episodes updates only the
/// lines whose records changed, so that no cell is made again and the focus stays. A season with no record left
/// has no line and is no longer `found`.
// The base is spelt in full: QML's type registration reads its name as written here.
class WideEpisodeRows : public zavelo::WideGridRows
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY seriesIDChanged REQUIRED)
    /// A season number, or undefined for the episodes without one.
    Q_PROPERTY(QVariant season READ seasonValue WRITE setSeasonValue NOTIFY seasonChanged REQUIRED)
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)
    /// The record of the episode with the longest name: its cell sets the height of every line.
    Q_PROPERTY(QVariant probe READ probe NOTIFY probeChanged)

public:
    enum Role { idsRole = Qt::UserRole + 1, recordsRole };

    using WideGridRows::WideGridRows;

    QString seriesID() const;
    void setSeriesID(const QString &seriesID);
    QVariant seasonValue() const;
    void setSeasonValue(const QVariant &season);
    bool found() const;
    QVariant probe() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The episode whose cell is the tallest expected: the longest name in characters, the first of equally long
    /// ones; none without episodes.
    static std::optional<DownloadRecord> probeOf(const QList<DownloadRecord> &episodes);

    /// Asks to confirm the removal of the whole season.
    Q_INVOKABLE void removeSeason() const;

Q_SIGNALS:
    void seriesIDChanged();
    void seasonChanged();
    void foundChanged();
    void probeChanged();

private:
    void refresh() override;

    QString m_seriesID;
    std::optional<qint64> m_season;
    bool m_found = false;
    std::optional<DownloadRecord> m_probe;
    QList<QList<DownloadRecord>> m_lines;
};

} // namespace zavelo
