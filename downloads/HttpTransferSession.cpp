/*
 * Starts, resumes, restores and holds the tasks of one session and keeps a JSON registry of them
 * on disk. A task carries two addresses, one stripped of credentials for the registry and the full
 * one for the request. New and resumed tasks pass through add(), which lists them and saves the
 * registry before they start; an ending task calls taskEnded(), which unlists it and saves again.
 * After a relaunch, restore() rebuilds the list from that registry.
 */
#include "downloads/HttpTransferSession.h"

#include "core/Json.h"
#include "core/StoredFile.h"
#include "downloads/DownloadsLog.h"
#include "downloads/FileTransferDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <QUuid>

namespace zavelo
{

namespace
{

bool carriesCredentials(const QString &name)
{
    return name.compare(u"ApiKey", Qt::CaseInsensitive) == 0 || name.compare(u"api_key", Qt::CaseInsensitive) == 0;
}

} // namespace

HttpTransferSession::HttpTransferSession(Options options, TransferListener &listener, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_listener(listener)
{
    if (!m_options.disk)
        m_options.disk = std::make_shared<TransferDiskQueue>(std::make_shared<FileTransferDisk>());
}

QUrl HttpTransferSession::withoutCredentials(QUrl url)
{
    QUrlQuery query(url);
    QUrlQuery kept;
    // Items stay percent-encoded both ways, so an encoded & inside a value does not split it:
    // id=a%26b&api_key=k becomes id=a%26b.
    for (const auto &[name, value] : query.queryItems(QUrl::FullyEncoded)) {
        if (!carriesCredentials(name))
            kept.addQueryItem(name, value);
    }
    // A null string drops the question mark as well; an empty one would keep it.
    url.setQuery(kept.isEmpty() ? QString() : kept.query(QUrl::FullyEncoded));
    url.setUserInfo({});
    return url;
}

QString HttpTransferSession::registryPath() const
{
    return QDir(m_options.stateFolder).filePath(m_options.identifier + QStringLiteral(".json"));
}

QString HttpTransferSession::partFolder() const
{
    return QDir(m_options.stateFolder).filePath(m_options.identifier);
}

Task<QList<TransferTask *>> HttpTransferSession::allTasks()
{
    QList<TransferTask *> tasks;
    for (auto *task : m_tasks)
        tasks.append(task);
    co_return tasks;
}

// The registry write is queued before the caller resumes the task, so its record goes to disk
// ahead of its first bytes.
HttpTransferTask *HttpTransferSession::add(HttpTransferTask::Saved saved, QUrl url)
{
    auto *task = new HttpTransferTask(*this, std::move(saved), std::move(url));
    task->setParent(this);
    m_tasks.append(task);
    saveRegistry();
    return task;
}

void HttpTransferSession::startDownload(const QUrl &url, const QString &transferID)
{
    QDir().mkpath(partFolder());
    // A random name keeps two downloads with the same transferID from writing into one file.
    const auto part =
        QDir(partFolder()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part"));
    add({transferID, withoutCredentials(url), part, {}}, url)->resume();
}

void HttpTransferSession::resumeDownload(const QByteArray &resumeData, const QString &transferID)
{
    auto decoded = HttpTransferTask::decodeResumeData(resumeData);
    if (!decoded)
        return;
    auto [saved, url] = std::move(*decoded);
    saved.transferID = transferID;
    // The partial file moves with the task, so that each session owns the files in its folder.
    QDir().mkpath(partFolder());
    const auto part = QDir(partFolder()).filePath(QFileInfo(saved.partFile).fileName());
    // If the file is already in this folder, removing the target would delete the very bytes to
    // keep. Otherwise the target has to go first, because QFile::rename does not overwrite.
    if (part != saved.partFile) {
        QFile::remove(part);
        QFile::rename(saved.partFile, part);
        saved.partFile = part;
    }
    add(std::move(saved), url)->resume();
}

void HttpTransferSession::restore()
{
    removeStaleTemporaries(registryPath());
    QFile file(registryPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const auto parsed = json::parse(file.readAll());
    if (!parsed || !parsed.value().is_array())
        return;
    QList<HttpTransferTask *> restored;
    for (const auto &entry : parsed.value()) {
        // One unusable entry does not stop the rest; it disappears from the registry at the next
        // save.
        const auto saved = decodeJson<QMap<QString, QString>>(entry);
        if (!saved)
            continue;
        HttpTransferTask::Saved task{saved->value(QStringLiteral("transferID")),
                                     QUrl(saved->value(QStringLiteral("url"))),
                                     saved->value(QStringLiteral("partFile")),
                                     saved->value(QStringLiteral("validator")).toUtf8()};
        if (task.transferID.isEmpty() || !task.url.isValid())
            continue;
        // The partial file is written, cut and deleted: it must be one of this session's own files.
        const QFileInfo part(task.partFile);
        // Direct children only: for the folder /s/id, /s/id/a.part passes, while /s/id/sub/a.part
        // and /s/id/a.txt are skipped.
        if (part.absolutePath() != QFileInfo(partFolder()).absoluteFilePath() || part.suffix() != u"part")
            continue;
        const auto url = m_options.authorize ? m_options.authorize(task.url) : task.url;
        // Not through add(), which would replace the registry with a half-restored list at each
        // step.
        auto *created = new HttpTransferTask(*this, std::move(task), url);
        created->setParent(this);
        m_tasks.append(created);
        restored.append(created);
    }
    // Resumed only once all are listed, so a save caused by one task still records the others.
    for (auto *task : restored)
        task->resume();
}

void HttpTransferSession::setHeld(bool held)
{
    if (m_held == held)
        return;
    // Set before the walk, because resume() asks isHeld() and would otherwise leave the tasks
    // waiting.
    m_held = held;
    // Tasks may end while this runs; walk a copy.
    const auto tasks = m_tasks;
    for (const QPointer<HttpTransferTask> task : tasks) {
        if (!task)
            continue;
        if (held)
            task->hold();
        else
            task->resume();
    }
}

void HttpTransferSession::saveRegistry() const
{
    // The list is serialized here and the job captures plain values, so the disk thread never
    // touches the tasks or this session.
    Json list = Json::array();
    for (const auto *task : m_tasks) {
        const auto &saved = task->saved();
        QMap<QString, QString> entry{
            {QStringLiteral("transferID"), saved.transferID},
            {QStringLiteral("url"), saved.url.toString(QUrl::FullyEncoded)},
            {QStringLiteral("partFile"), saved.partFile},
            {QStringLiteral("validator"), QString::fromUtf8(saved.validator)},
        };
        list.push_back(json::write(entry));
    }
    // Synced before it replaces the old one, which takes a slow disk a while: on the disk thread, in order with the
    // partial files.
    m_options.disk->run(
        [folder = m_options.stateFolder, path = registryPath(), bytes = json::serialize(list)](TransferDisk &) {
            QDir().mkpath(folder);
            // The transfers go on; only a relaunch would not find the ones the old registry lacks.
            if (const auto failure = writeFileAtomically(path, bytes))
                qCWarning(downloadsLog) << "Cannot keep the transfer registry:" << failure->description;
        });
}

void HttpTransferSession::taskEnded(HttpTransferTask *task)
{
    m_tasks.removeOne(task);
    saveRegistry();
    // Deferred, because the task calls this from its own methods, which have yet to return.
    task->deleteLater();
}

} // namespace zavelo
