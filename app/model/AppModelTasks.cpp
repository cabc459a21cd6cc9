/*
 * Wraps three operations as coroutines that check a weak pointer first, then start the work and
 * wait for it, touching nothing afterwards.
 */
#include "app/model/AppModelTasks.h"

#include "core/contracts/DownloadService.h"
#include "server/JellyfinClient.h"

namespace zavelo
{

// The weak engine pointer guards the raw service pointer, so service must live as long as engine
// does.
Task<> pumpDownloads(QPointer<QObject> engine, DownloadService *service)
{
    if (!engine)
        co_return;
    const auto pumping = service->pump();
    co_await pumping.join();
}

Task<> flushPendingWithCurrentClient(QPointer<AppModel> model)
{
    if (!model || !model->client())
        co_return;
    const auto flush = model->flushPendingReports(model->client());
    co_await flush.join();
}

Task<> tearDownRejected(QPointer<AppModel> model, qint64 session, std::function<bool(const AppModel &)> applies)
{
    if (!model || (applies && !applies(*model)))
        co_return;
    const auto teardown = model->handleUnauthorizedFor(session);
    co_await teardown.join();
}

} // namespace zavelo
