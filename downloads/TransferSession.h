#pragma once

#include "core/async/Task.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// One download task of a transfer session.
class TransferTask
{
public:
    virtual ~TransferTask() = default;

    /// The transfer identifier.
    virtual std::optional<QString> taskDescription() const = 0;
    /// The address the task was created with, for this run (it carries the access token: memory only).
    virtual std::optional<QUrl> originalURL() const = 0;
    /// Running, or held until the network allows it.
    virtual bool isActive() const = 0;
    virtual void cancel() = 0;
    /// Cancels the task and hands back what a new task needs to go on from the bytes received.
    virtual Task<std::optional<QByteArray>> cancelProducingResumeData() = 0;
    /// Ended without error with every expected byte (and more than none expected).
    virtual bool isComplete() const = 0;
};

/// One transfer session: the Wi-Fi-only one or the one that may use a metered network.
class TransferSession
{
public:
    virtual ~TransferSession() = default;

    /// Every task of the session, in creation order. The tasks stay valid until control returns to the event loop.
    virtual Task<QList<TransferTask *>> allTasks() = 0;
    virtual void startDownload(const QUrl &url, const QString &transferID) = 0;
    virtual void resumeDownload(const QByteArray &resumeData, const QString &transferID) = 0;
};

} // namespace zavelo
