#pragma once

#include "core/Item.h"
#include "screens/detail/views/DetailPageContent.h"
#include "screens/detail/views/EpisodeRowsMemo.h"
#include "ui/containers/GadgetListModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zavelo
{

class DetailModel;
class DownloadsModel;

/// One page per season of a show in display order, each with what its episode area shows. The same seasons in
/// the same order change pages in place, so the pager keeps its place while a season loads.
class SeasonPagesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the title page")

public:
    enum Role {
        SeasonIdRole = Qt::UserRole + 1,
        /// A DetailPageSeasons::EpisodesState.
        PageStateRole,
        /// The season's EpisodeRowContent rows, a CountedListModel that follows the season's changes row by row.
        RowsRole,
        /// The season's episode count, undefined when unknown.
        ChildCountRole,
    };

    explicit SeasonPagesModel(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    /// The rows follow its records as they change; none marks no row downloaded.
    void setDownloads(DownloadsModel *downloads);
    /// Rows made for a season are shared with, and taken from, the other memos sharing `shared`.
    void shareRows(std::shared_ptr<EpisodeRowsMemo::Shared> shared);
    /// The season ids in display order.
    QList<QString> seasonIDs() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void refresh();
    /// Brings each season's rows to what its page shows now.
    void followRows();
    /// The records changed: every season's rows are made again, their downloaded marks with them.
    void followDownloads();

    struct SeasonRows {
        ui::GadgetListModel<EpisodeRowContent> *model = nullptr;
        EpisodeRowsMemo memo;
    };

    QPointer<DetailModel> m_model;
    QPointer<DownloadsModel> m_downloads;
    QList<Item> m_seasons;
    /// The rows of each season in `m_seasons`, by the season's id.
    QHash<QString, SeasonRows> m_rows;
    std::shared_ptr<EpisodeRowsMemo::Shared> m_sharedRows;
};

} // namespace zavelo
