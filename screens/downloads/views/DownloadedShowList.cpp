/*
 * Holds the downloads model and series ID behind a show's lists, and calls the subclass's
 * `refresh` when either changes or the model reports changed records.
 */
#include "screens/downloads/views/DownloadedShowList.h"

#include "core/HoldSource.h"

namespace zavelo
{

DownloadsModel *DownloadedShowList::model() const
{
    return m_model;
}

void DownloadedShowList::setModel(DownloadsModel *model)
{
    // On false nothing is connected, signalled or read again.
    if (!holdSource(m_model, model, this))
        return;
    if (m_model)
        connect(m_model, &DownloadsModel::recordsChanged, this, &DownloadedShowList::refresh);
    Q_EMIT sourceChanged();
    refresh();
}

QString DownloadedShowList::seriesID() const
{
    return m_seriesID;
}

void DownloadedShowList::setSeriesID(const QString &seriesID)
{
    if (m_seriesID == seriesID)
        return;
    m_seriesID = seriesID;
    Q_EMIT sourceChanged();
    refresh();
}

QList<DownloadRecord> DownloadedShowList::records() const
{
    return m_model ? m_model->records() : QList<DownloadRecord>();
}

} // namespace zavelo
