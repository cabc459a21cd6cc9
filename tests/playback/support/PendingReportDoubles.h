#pragma once

// Stand-ins for the pending-report tests: a reporter that records the stop reports it is asked to send and answers
// as told, and a store that wraps a real one and fails the operations a test names.

#include "core/contracts/PendingReportStore.h"
#include "core/contracts/PlaybackReporter.h"

#include <QHash>
#include <QList>
#include <functional>

namespace zavelo
{

template<class T>
Task<T> answered(T value)
{
    co_return value;
}

inline Task<> answered()
{
    co_return;
}

class RecordingReporter final : public PlaybackReporter
{
public:
    /// Every stop report asked for, in order.
    QList<PendingReport> stopped;
    /// Reports other than stops: none are expected.
    int otherReports = 0;
    /// Items whose stop report fails with the given error; the others succeed.
    QHash<QString, ZaveloError> failures;
    /// When set, answers every stop report instead of `failures`.
    std::function<Task<Result<void>>(PendingReport)> answer;

    Task<Result<void>> reportStart(QString, QString, Duration, std::optional<QString>) override
    {
        ++otherReports;
        return answered(Result<void>());
    }
    Task<Result<void>> reportProgress(QString, QString, Duration, std::optional<QString>) override
    {
        ++otherReports;
        return answered(Result<void>());
    }
    Task<Result<void>> reportPause(QString, QString, Duration, std::optional<QString>) override
    {
        ++otherReports;
        return answered(Result<void>());
    }
    Task<Result<void>>
    reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override
    {
        if (playSessionID)
            ++otherReports;
        const PendingReport report{itemID, sourceID, position};
        stopped.append(report);
        if (answer)
            return answer(report);
        const auto failure = failures.constFind(itemID);
        if (failure != failures.cend())
            return answered(Result<void>(*failure));
        return answered(Result<void>());
    }
    Result<QUrl> streamURL(const QString &) override
    {
        return ZaveloError::unreachable();
    }

    QStringList stoppedItems() const
    {
        QStringList items;
        for (const auto &report : stopped)
            items.append(report.itemID);
        return items;
    }
};

/// A real store whose reads or removals can be made to fail.
class FlakyStore final : public PendingReportStore
{
public:
    explicit FlakyStore(PendingReportStore &inner)
        : m_inner(inner)
    {
    }

    bool failReads = false;
    bool failRemovals = false;
    /// How many removals were asked for, failed or not.
    int removals = 0;

    Task<Result<void, StorageError>> save(PendingReport report) override
    {
        return m_inner.save(std::move(report));
    }
    Task<Result<bool, StorageError>> saveKeepingFurthest(PendingReport report) override
    {
        return m_inner.saveKeepingFurthest(std::move(report));
    }
    Task<Result<std::optional<PendingReport>, StorageError>> report(QString itemID) override
    {
        return m_inner.report(std::move(itemID));
    }
    Task<Result<QList<PendingReport>, StorageError>> all() override
    {
        if (failReads)
            return answered(Result<QList<PendingReport>, StorageError>(failure()));
        return m_inner.all();
    }
    Task<Result<void, StorageError>> remove(PendingReport report, std::optional<PendingReport> replacement) override
    {
        ++removals;
        if (failRemovals)
            return answered(Result<void, StorageError>(failure()));
        return m_inner.remove(std::move(report), std::move(replacement));
    }
    Task<Result<void, StorageError>> removeItem(QString itemID) override
    {
        ++removals;
        if (failRemovals)
            return answered(Result<void, StorageError>(failure()));
        return m_inner.removeItem(std::move(itemID));
    }

    using PendingReportStore::remove;

private:
    static StorageError failure()
    {
        return StorageError{QStringLiteral("disk full")};
    }

    PendingReportStore &m_inner;
};

} // namespace zavelo
