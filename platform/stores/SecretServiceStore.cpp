/*
 * Runs each read, write and removal of a secret as a one-shot keychain job and hands its outcome
 * back as a task. The public methods build and prepare the job; its finished signal turns the
 * job's error into a status and yields it into a stream, on which the coroutine waits. Writing and
 * removing share one path, while reading has its own because it also carries bytes.
 */
#include "platform/stores/SecretServiceStore.h"

#include "platform/stores/StoresLog.h"
#include "core/async/AsyncStream.h"

#include <qt6keychain/keychain.h>

namespace zavelo
{

namespace
{

void prepare(QKeychain::Job &job, const QString &key)
{
    // The job deletes itself once it has finished, so nothing here frees it and nothing may use
    // the pointer after the wait.
    job.setAutoDelete(true);
    job.setInsecureFallback(false);
    job.setKey(key);
}

// A missing entry is an ordinary answer and is not logged; every other error, such as a refused
// unlock or an absent backend, becomes `unavailable`.
SecretStore::Status statusOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretStore::Status::success;
    case QKeychain::EntryNotFound:
        return SecretStore::Status::notFound;
    default:
        // The error text names the failure, never the secret.
        qCWarning(storesLog) << "Keyring item" << job.key() << "failed:" << job.error() << job.errorString();
        return SecretStore::Status::unavailable;
    }
}

// Each job reports through a stream that is connected before the job starts: a job may finish inside start()
// (no backend at all), and a stream buffers that answer until the coroutine awaits it.

Task<SecretStore::Item> readItem(QString service, QString key)
{
    auto answer = std::make_shared<AsyncStream<SecretStore::Item>::Continuation>();
    const auto answers = answer->stream();
    auto *job = new QKeychain::ReadPasswordJob(service);
    prepare(*job, key);
    QObject::connect(job, &QKeychain::Job::finished, job, [answer, job] {
        const auto status = statusOf(*job);
        answer->yield(
            SecretStore::Item{status, status == SecretStore::Status::success ? job->binaryData() : QByteArray()});
    });
    job->start();
    const auto item = co_await answers.next();
    // A cancelled wait brings no item, and the default one reads as `unavailable` with no bytes.
    co_return item.value_or(SecretStore::Item{});
}

Task<SecretStore::Status> finish(QKeychain::Job *job)
{
    auto answer = std::make_shared<AsyncStream<SecretStore::Status>::Continuation>();
    const auto answers = answer->stream();
    QObject::connect(job, &QKeychain::Job::finished, job, [answer, job] {
        answer->yield(statusOf(*job));
    });
    job->start();
    // Cancelling ends only this wait: the job has already been started and may still change the
    // keyring.
    const auto status = co_await answers.next();
    co_return status.value_or(SecretStore::Status::unavailable);
}

} // namespace

SecretServiceStore::SecretServiceStore(QString service)
    : m_service(std::move(service))
{
}

Task<SecretStore::Item> SecretServiceStore::read(QString key)
{
    // The coroutine gets its own copy of the service name, so it does not reach back into this
    // store while it waits.
    return readItem(m_service, std::move(key));
}

Task<SecretStore::Status> SecretServiceStore::write(QString key, QString value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    prepare(*job, key);
    job->setTextData(value);
    return finish(job);
}

Task<SecretStore::Status> SecretServiceStore::remove(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    prepare(*job, key);
    return finish(job);
}

} // namespace zavelo
