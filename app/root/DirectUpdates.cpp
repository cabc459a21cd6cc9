#include "app/root/DirectUpdates.h"

#include "app/root/ZaveloDirectUpdating.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPluginLoader>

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

Loaded loadPlugin(const QString &pluginsFolder)
{
    const auto path = QDir(pluginsFolder).filePath(QStringLiteral("ZaveloUpdater.bundle/libZaveloUpdater.so"));
    if (!QDir::isAbsolutePath(path))
        return {nullptr, QStringLiteral("the plug-ins folder %1 is not an absolute path").arg(pluginsFolder)};
    if (!QFileInfo::exists(path))
        return {};
    QPluginLoader loader(path);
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
            qCInfo(updatesLog, "ZaveloUpdater.bundle did not load");
        else
            qCWarning(updatesLog).noquote() << "ZaveloUpdater.bundle did not load:" << loaded.failure;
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
