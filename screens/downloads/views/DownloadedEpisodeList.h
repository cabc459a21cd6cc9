#pragma once

#include "core/DownloadRecord.h"
#include "screens/downloads/views/DownloadedShowList.h"

#include <QVariant>
#include <optional>

namespace zavelo
{

/// The downloaded episodes of one season of a show, in episode order, as the season's page lists them. Follows
/// the records; a season with no record left lists nothing and is no longer `found`.
// The base is spelt in full: QML's type registration reads its name as written here.
class DownloadedEpisodeList : public zavelo::DownloadedShowList
{
    Q_OBJECT
    QML_ELEMENT
    /// A season number, or undefined for the episodes without one.
    Q_PROPERTY(QVariant season READ seasonValue WRITE setSeasonValue NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY sourceChanged)
    Q_PROPERTY(bool found READ found NOTIFY episodesChanged)

public:
    enum Role { itemIDRole = Qt::UserRole + 1, recordRole };

    using DownloadedShowList::DownloadedShowList;

    QVariant seasonValue() const;
    void setSeasonValue(const QVariant &season);
    QString title() const;
    bool found() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void episodesChanged();

private:
    void refresh() override;

    std::optional<qint64> m_season;
    QList<DownloadRecord> m_episodes;
    bool m_found = false;
};

} // namespace zavelo
