#pragma once

#include "screens/browse/BrowseModel.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The television root's sidebar over the browse model: its entries as they change with the libraries and the
/// destination, the entry of the current destination, and what activating an entry selects.
class TvSidebarEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    /// Home first.
    Q_PROPERTY(QList<zavelo::ui::LibraryDestination> entries READ entries NOTIFY entriesChanged)
    /// The entry of the current destination: "home" also for downloads.
    Q_PROPERTY(QString current READ current NOTIFY entriesChanged)
    /// The destination is Home itself (not downloads, which has no entry of its own).
    Q_PROPERTY(bool atHome READ atHome NOTIFY entriesChanged)
    Q_PROPERTY(bool atLiveTV READ atLiveTV NOTIFY entriesChanged)

public:
    using QObject::QObject;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    QList<ui::LibraryDestination> entries() const;
    QString current() const;
    bool atHome() const;
    bool atLiveTV() const;

    /// Selects the destination of an entry other than the account's; the current one again empties its stack.
    Q_INVOKABLE void select(const QString &entry);

Q_SIGNALS:
    void browseChanged();
    void entriesChanged();

private:
    QPointer<BrowseModel> m_browse;
};

} // namespace zavelo
