#include "app/root/DirectUpdates.h"

#include "app/root/ZaveloDirectUpdating.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPluginLoader>

namespace zavelo
{

namespace
{

Q_LOGGING_CATEGORY(updatesLog, "updates")

const char *const flagName = "canCheckForUpdates";

/// The plug-in's root object when it offers the updater with a change signal for its flag; null otherwise.
QObject *loadPlugin(const QString &pluginsFolder)
{
    const auto path = QDir(pluginsFolder).filePath(QStringLiteral("ZaveloUpdater.bundle/libZaveloUpdater.so"));
    if (!QDir::isAbsolutePath(path))
        return nullptr;
    QPluginLoader loader(path);
    auto *instance = loader.instance();
    if (!instance || !qobject_cast<ZaveloDirectUpdating *>(instance))
        return nullptr;
    const auto *meta = instance->metaObject();
    const auto index = meta->indexOfProperty(flagName);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return nullptr;
    return instance;
}

} // namespace

QString DirectUpdates::installedPluginsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zavelo/plugins"));
}

DirectUpdates::DirectUpdates(const QString &pluginsFolder, QObject *parent)
    : QObject(parent)
    , m_plugin(loadPlugin(pluginsFolder))
{
    if (!m_plugin) {
        qCCritical(updatesLog, "ZaveloUpdater.bundle did not load");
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
