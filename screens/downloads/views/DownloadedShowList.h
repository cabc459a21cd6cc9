#pragma once

#include "screens/downloads/model/DownloadsModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

namespace zavelo
{

/// What the lists of a downloaded show's pages share: they follow the records of the show of `seriesID`, read
/// again on every records change, and update rows in place where they can.
class DownloadedShowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY sourceChanged REQUIRED)
    Q_PROPERTY(QString seriesID READ seriesID WRITE setSeriesID NOTIFY sourceChanged REQUIRED)

public:
    using QAbstractListModel::QAbstractListModel;

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    QString seriesID() const;
    void setSeriesID(const QString &seriesID);

Q_SIGNALS:
    void sourceChanged();

protected:
    /// Reads the rows again from the records.
    virtual void refresh() = 0;

    /// Every record, none without a model.
    QList<DownloadRecord> records() const;

    /// Puts `rows` in the place of `held`. The same rows (by `id()`) in the same order are updated in place, each
    /// changed row on its own, so that a transfer's progress redraws its own row and a swiped row stays open; any
    /// other change makes the list again.
    template<class Row>
    void replaceRows(QList<Row> &held, QList<Row> rows)
    {
        const bool sameRows =
            std::equal(rows.begin(), rows.end(), held.begin(), held.end(), [](const Row &a, const Row &b) {
                return a.id() == b.id();
            });
        if (!sameRows) {
            beginResetModel();
            held = std::move(rows);
            endResetModel();
            return;
        }
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i] == held[i])
                continue;
            held[i] = std::move(rows[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }

private:
    QPointer<DownloadsModel> m_model;
    QString m_seriesID;
};

} // namespace zavelo
