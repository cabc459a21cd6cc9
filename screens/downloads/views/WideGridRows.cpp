/*
 * Holds the two inputs the wide grids share, the model and the column count, and calls the
 * subclass's refresh when either changes or the model signals. Both setters refresh before they
 * notify, so listeners find the new lines.
 */
#include "screens/downloads/views/WideGridRows.h"

#include "artwork/PreferredArtwork.h"

namespace zavelo
{

DownloadsModel *WideGridRows::model() const
{
    return m_model;
}

void WideGridRows::setModel(DownloadsModel *model)
{
    if (model == m_model)
        return;
    // Without this the former model would go on triggering refreshes after being replaced.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        // Every reading of the records, even one that finds them equal: a picture may have reached the device.
        connect(m_model, &DownloadsModel::recordsRead, this, &WideGridRows::refresh);
        connect(m_model, &DownloadsModel::storageProblemChanged, this, &WideGridRows::refresh);
    }
    refresh();
    Q_EMIT modelChanged();
}

int WideGridRows::columns() const
{
    return m_columns;
}

void WideGridRows::setColumns(int columns)
{
    // Subclasses step through their entries by this number, so 0 or a negative count becomes 1 to
    // keep their loops moving.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    refresh();
    Q_EMIT columnsChanged();
}

QVariantMap WideGridRows::stillOf(DownloadsModel *model,
                                  const QString &seriesID,
                                  const std::optional<DownloadGrouping::Season> &season)
{
    const auto still = model ? model->still(seriesID, season) : std::nullopt;
    QStringList kinds;
    if (still) {
        for (const ArtworkKind kind : still->kinds)
            kinds.append(artworkKindName(kind));
    }
    // A still can come only from a model, so testing it first also covers the null model.
    const bool stored = still && model->storedKind(still->item);
    return {{QStringLiteral("stillItem"), still ? QVariant::fromValue(still->item) : QVariant()},
            {QStringLiteral("stillKinds"), kinds},
            {QStringLiteral("stillSalt"), stored ? QStringLiteral("-stored") : QStringLiteral("-none")}};
}

} // namespace zavelo
