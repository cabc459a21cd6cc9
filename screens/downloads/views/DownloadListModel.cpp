#include "screens/downloads/views/DownloadListModel.h"

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

namespace
{

template<class Row>
bool sameKeys(const QList<Row> &a, const QList<Row> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].entry.id() != b[i].entry.id() || a[i].section != b[i].section)
            return false;
    }
    return true;
}

} // namespace

DownloadListModel::DownloadListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

DownloadsModel *DownloadListModel::model() const
{
    return m_model;
}

void DownloadListModel::setModel(DownloadsModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    beginResetModel();
    m_model = model;
    m_rows = rowsOf();
    endResetModel();
    if (m_model) {
        connect(m_model, &DownloadsModel::recordItemsChanged, this, &DownloadListModel::refresh);
        connect(m_model, &DownloadsModel::recordsChanged, this, &DownloadListModel::footerTextChanged);
    }
    Q_EMIT modelChanged();
    Q_EMIT footerTextChanged();
}

QString DownloadListModel::footerText() const
{
    return WideDownloadsRules::footerText(m_model ? m_model->totalByteSize() : 0);
}

QList<DownloadListModel::Row> DownloadListModel::rowsOf() const
{
    QList<Row> rows;
    if (!m_model)
        return rows;
    for (const DownloadGrouping::Section &section : DownloadGrouping::sections(m_model->records())) {
        for (const DownloadGrouping::Entry &entry : section.entries)
            rows.append({section.name, entry});
    }
    return rows;
}

void DownloadListModel::refresh()
{
    QList<Row> rows = rowsOf();
    if (!sameKeys(rows, m_rows)) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = std::move(rows[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

int DownloadListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DownloadListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case entryIDRole:
        return row.entry.id();
    case isShowRole:
        return row.entry.isShow();
    case recordRole:
        if (const auto *record = std::get_if<DownloadRecord>(&row.entry.value))
            return QVariant::fromValue(*record);
        return {};
    case showRole:
        if (const auto *show = std::get_if<DownloadGrouping::Show>(&row.entry.value))
            return QVariant::fromValue(*show);
        return {};
    case sectionRole:
        return row.section;
    default:
        return {};
    }
}

QHash<int, QByteArray> DownloadListModel::roleNames() const
{
    return {{entryIDRole, "entryID"},
            {isShowRole, "isShow"},
            {recordRole, "record"},
            {showRole, "show"},
            {sectionRole, "section"}};
}

} // namespace zavelo
