/*
 * Answers the four reports and the stream address request with the same unreachable error,
 * whatever the arguments.
 */
#include "platform/OfflineReporter.h"

namespace zavelo
{

namespace
{

// The interface wants a task, so the error is wrapped in a coroutine that awaits nothing and has
// its result without any input or output.
Task<Result<void>> unreachable()
{
    co_return ZaveloError::unreachable();
}

} // namespace

Task<Result<void>> OfflineReporter::reportStart(QString, QString, Duration, std::optional<QString>)
{
    return unreachable();
}

Task<Result<void>> OfflineReporter::reportProgress(QString, QString, Duration, std::optional<QString>)
{
    return unreachable();
}

Task<Result<void>> OfflineReporter::reportPause(QString, QString, Duration, std::optional<QString>)
{
    return unreachable();
}

Task<Result<void>> OfflineReporter::reportStopped(QString, QString, Duration, std::optional<QString>)
{
    return unreachable();
}

Result<QUrl> OfflineReporter::streamURL(const QString &)
{
    return ZaveloError::unreachable();
}

} // namespace zavelo
