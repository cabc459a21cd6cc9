#include "screens/downloads/views/WideGridRows.h"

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
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &DownloadsModel::recordItemsChanged, this, &WideGridRows::refresh);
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
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    refresh();
    Q_EMIT columnsChanged();
}

} // namespace zavelo
