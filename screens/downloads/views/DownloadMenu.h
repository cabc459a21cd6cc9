#pragma once

#include "core/DownloadRecord.h"
#include "screens/home/ItemMenu.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// One entry of a download's context menu.
struct DownloadMenuEntry {
    Q_GADGET
    QML_VALUE_TYPE(downloadMenuEntry)
    Q_PROPERTY(int action READ actionValue)
    Q_PROPERTY(QString title MEMBER title)
    /// A ZaveloSymbol.
    Q_PROPERTY(int symbol READ symbolValue)
    Q_PROPERTY(bool destructive MEMBER destructive)

public:
    ItemMenuAction action = ItemMenuAction::removeDownload;
    QString title;
    ui::ZaveloSymbol symbol = ui::ZaveloSymbol::RemoveDownload;
    bool destructive = false;

    int actionValue() const
    {
        return int(action);
    }
    int symbolValue() const
    {
        return int(symbol);
    }

    friend bool operator==(const DownloadMenuEntry &, const DownloadMenuEntry &) = default;
};

namespace DownloadMenu
{

/// What a download's menu offers in its state. A finished download offers the title's own watched and show
/// actions only while a browse model exists and the server answers, and its removal always; a failed one its
/// retry and removal; an unfinished one its cancel.
QList<ItemMenuAction> actions(const DownloadRecord &record, bool hasBrowse, bool reachable);

DownloadMenuEntry entry(ItemMenuAction action);

QList<DownloadMenuEntry> entries(const DownloadRecord &record, bool hasBrowse, bool reachable);

} // namespace DownloadMenu

} // namespace zavelo
