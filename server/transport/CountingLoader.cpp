#include "server/transport/CountingLoader.h"

#include <QMutex>
#include <QMutexLocker>
#include <memory>

namespace zavelo
{

namespace
{

/// The request counter shared by all calls of one counting loader. The lock is held only for the increment.
class CounterBox
{
public:
    quint64 next()
    {
        const QMutexLocker locker(&m_lock);
        return ++m_counter;
    }

private:
    QMutex m_lock;
    quint64 m_counter = 0;
};

Task<Result<ServerResponse, LoadFailure>>
countedLoad(Loader inner, ConnectionReport report, std::shared_ptr<CounterBox> box, ServerRequest request)
{
    const auto sequence = box->next();
    auto result = co_await inner(std::move(request));
    if (result.ok()) {
        report(ConnectionOutcome::answered, sequence);
    } else if (const auto outcome = connectionOutcome(result.error())) {
        report(*outcome, sequence);
    }
    co_return result;
}

} // namespace

Loader countingLoader(Loader inner, ConnectionReport report)
{
    return [inner = std::move(inner), report = std::move(report), box = std::make_shared<CounterBox>()](
               ServerRequest request) {
        return countedLoad(inner, report, box, std::move(request));
    };
}

} // namespace zavelo
