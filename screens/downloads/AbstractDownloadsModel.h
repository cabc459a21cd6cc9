#pragma once

#include "core/DownloadRecord.h"
#include "core/Duration.h"
#include "core/async/Task.h"
#include "core/contracts/DownloadService.h"
#include "playback/session/PlaybackState.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace zavelo
{

class AbstractSettingsModel;

/// The downloads pages' model as the application model wires it.
class AbstractDownloadsModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractDownloadsModel() override;

    virtual void setPlay(std::function<void(DownloadRecord, PlaybackStartMode)> play) = 0;
    virtual void setPlayOnline(std::function<void(QString, PlaybackStartMode)> playOnline) = 0;
    /// The position of an item that the server has not confirmed yet.
    virtual void setUnsentPosition(std::function<Task<std::optional<Duration>>(QString)> unsentPosition) = 0;
    virtual void setOnUnauthorized(std::function<void()> onUnauthorized) = 0;
    /// The application's session counter.
    virtual void setSessionGeneration(std::function<qint64()> sessionGeneration) = 0;

    virtual bool offline() const = 0;
    /// Setting the value it already has does not notify.
    virtual void setOffline(bool offline) = 0;
    /// The number of routes of the downloads pages' path.
    virtual qsizetype pathCount() const = 0;
    virtual void removeLastRoute() = 0;
    virtual bool offlineAccountShown() const = 0;
    /// Items whose positions the server has just accepted: their records sync from here on.
    virtual void markSyncFloor(const QList<QString> &itemIDs) = 0;

    /// True when no record is in the downloaded state.
    static bool nothingDownloaded(const QList<DownloadRecord> &records);

Q_SIGNALS:
    void offlineChanged();
    void pathChanged();
    void offlineAccountShownChanged();
};

} // namespace zavelo
