#include "app/root/DirectUpdates.h"

#include "app/root/ZaveloDirectUpdating.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPluginLoader>

#include <unistd.h>

namespace zavelo
{

namespace
{

Q_LOGGING_CATEGORY(updatesLog, "updates")

const char *const flagName = "canCheckForUpdates";

/// What became of the plug-in at the path: its root object when it offers the updater with a change signal for
/// its flag, else why not. Neither means nothing is installed there.
struct Loaded {
    QObject *plugin = nullptr;
    QString failure;
};

/// Why the file or folder at `path` cannot be trusted to hold code: it belongs to someone other than root and the
/// user running the program, or others than its owner may change it. Empty when it can.
QString untrusted(const QString &path)
{
    const QFileInfo info(path);
    const auto owner = info.ownerId();
    if (owner != 0 && owner != ::geteuid())
        return QStringLiteral("%1 belongs to another user (%2)").arg(path).arg(owner);
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return QStringLiteral("%1 can be changed by others than its owner").arg(path);
    return {};
}

Loaded loadPlugin(const QString &pluginsFolder)
{
    const auto path = QDir(pluginsFolder).filePath(QStringLiteral("updater/libZaveloUpdater.so"));
    if (!QDir::isAbsolutePath(path))
        return {nullptr, QStringLiteral("the plug-ins folder %1 is not an absolute path").arg(pluginsFolder)};
    if (!QFileInfo::exists(path))
        return {};
    // Loading a library runs its code: whoever can replace the file, its folder or the plug-ins folder could run
    // theirs in this program.
    const auto library = QFileInfo(path).canonicalFilePath();
    const auto folder = QFileInfo(library).absolutePath();
    for (const auto &held : {library, folder, QFileInfo(folder).absolutePath()}) {
        if (auto why = untrusted(held); !why.isEmpty())
            return {nullptr, why};
    }
    QPluginLoader loader(path);
    // The plug-in's description is read from the file without loading it: a library of another kind never runs.
    const auto iid = loader.metaData().value(QLatin1String("IID")).toString();
    if (iid.isEmpty())
        return {nullptr,
                loader.errorString().isEmpty() ? QStringLiteral("%1 is not a plug-in").arg(path) : loader.errorString()};
    if (iid != QLatin1String(ZaveloDirectUpdating_iid))
        return {nullptr, QStringLiteral("%1 offers no updater").arg(path)};
    auto *instance = loader.instance();
    if (!instance)
        return {nullptr, loader.errorString()};
    if (!qobject_cast<ZaveloDirectUpdating *>(instance))
        return {nullptr, QStringLiteral("%1 offers no updater").arg(path)};
    const auto *meta = instance->metaObject();
    const auto index = meta->indexOfProperty(flagName);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return {
            nullptr,
            QStringLiteral("the updater of %1 has no \"%2\" with a change signal").arg(path, QLatin1String(flagName))};
    return {instance, {}};
}

} // namespace

QString DirectUpdates::installedPluginsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zavelo/plugins"));
}

DirectUpdates::DirectUpdates(const QString &pluginsFolder, QObject *parent)
    : QObject(parent)
{
    const auto loaded = loadPlugin(pluginsFolder);
    m_plugin = loaded.plugin;
    if (!m_plugin) {
        // Only the directly distributed edition ships the plug-in: without one, the check staying off is normal.
        if (loaded.failure.isEmpty())
            qCInfo(updatesLog, "The update plug-in did not load");
        else
            qCWarning(updatesLog).noquote() << "The update plug-in did not load:" << loaded.failure;
        return;
    }
    m_updater = qobject_cast<ZaveloDirectUpdating *>(m_plugin.data());
    // The flag may change on any thread; it is read here, one turn later, like its first value.
    const auto *meta = m_plugin->metaObject();
    const auto notify = meta->property(meta->indexOfProperty(flagName)).notifySignal();
    connect(m_plugin,
            notify,
            this,
            metaObject()->method(metaObject()->indexOfMethod("readCanCheck()")),
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &DirectUpdates::readCanCheck, Qt::QueuedConnection);
    m_updater->startUpdater();
}

void DirectUpdates::checkForUpdates()
{
    if (m_plugin && m_updater)
        m_updater->checkForUpdates();
}

void DirectUpdates::readCanCheck()
{
    const bool canCheck = m_plugin && m_plugin->property(flagName).toBool();
    if (canCheck == m_canCheckForUpdates)
        return;
    m_canCheckForUpdates = canCheck;
    Q_EMIT canCheckForUpdatesChanged();
}

} // namespace zavelo
