#pragma once

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/views/DownloadedShowList.h"

namespace zavelo
{

/// The downloaded seasons of one show, as its page lists them: each season's label, its episode count and size,
/// and the item whose poster stands for it. Follows the records; the show's name is empty once it has none.
// The base is spelt in full: QML's type registration reads its name as written here.
class DownloadedSeasonList : public zavelo::DownloadedShowList
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString showName READ showName NOTIFY seasonsChanged)

public:
    enum Role { seasonKeyRole = Qt::UserRole + 1, numberRole, labelRole, lineRole, itemRole };

    using DownloadedShowList::DownloadedShowList;

    QString showName() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void seasonsChanged();

private:
    void refresh() override;

    QList<DownloadGrouping::Season> m_seasons;
    QString m_showName;
};

} // namespace zavelo
