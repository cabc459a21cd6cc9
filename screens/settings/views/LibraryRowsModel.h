#pragma once

#include "screens/settings/SettingsLibrariesContent.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// One switch list of the libraries page as a list model. A change that keeps the libraries updates and moves
/// the rows in place, so the control the keyboard is on keeps its focus; any other change starts the list again.
class LibraryRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the libraries page")

public:
    enum Role { libraryIDRole = Qt::UserRole + 1, nameRole, isOnRole, canToggleRole, movesRole };

    using QAbstractListModel::QAbstractListModel;

    /// The accessibility actions that move a row by one place.
    static QString moveUpName();
    static QString moveDownName();

    void setRows(const QList<SettingsLibraryRow> &rows);
    const QList<SettingsLibraryRow> &rows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<SettingsLibraryRow> m_rows;
};

} // namespace zavelo
