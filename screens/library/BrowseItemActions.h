#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/home/ItemContextActions.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The item context menu of the library and person pages, carried out by the browse model: watched state, going
/// to the show, downloads.
class BrowseItemActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    Q_PROPERTY(zavelo::ItemContextActions *actions READ actions NOTIFY browseChanged)

public:
    explicit BrowseItemActions(QObject *parent = nullptr);

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    ItemContextActions *actions() const;

Q_SIGNALS:
    void browseChanged();

private:
    QPointer<BrowseModel> m_browse;
    ItemContextActions *m_actions = nullptr;
};

} // namespace zavelo
