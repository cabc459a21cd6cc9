#include "downloads/TransferDiskQueue.h"

#include "core/async/Worker.h"

namespace zavelo
{

TransferDiskQueue::TransferDiskQueue(std::shared_ptr<TransferDisk> disk)
    : m_disk(std::move(disk))
    , m_answers(std::make_unique<QObject>())
{
    m_thread.setMaxThreadCount(1);
    // The disk thread stays for the next piece instead of being made anew for each.
    m_thread.setExpiryTimeout(-1);
}

TransferDiskQueue::~TransferDiskQueue()
{
    m_thread.waitForDone();
    // Calls still queued for it go with it.
    m_answers.reset();
}

Task<> TransferDiskQueue::settled()
{
    // The pool runs one job at a time in order: an empty job ends after every job before it.
    return onWorker(m_thread, [] {});
}

} // namespace zavelo
