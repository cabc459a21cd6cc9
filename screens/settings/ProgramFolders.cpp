#include "screens/settings/ProgramFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace zavelo
{

ProgramFolders ProgramFolders::current()
{
    // The locations the preference store and the download and report stores write to.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString home = QDir::homePath();
    return {homeRelative(QDir(config).filePath(QStringLiteral("zavelo")), home), homeRelative(data, home)};
}

QString homeRelative(const QString &path, const QString &home)
{
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(home);
    if (base.isEmpty() || base == u'/')
        return clean;
    if (clean == base)
        return QStringLiteral("~");
    if (clean.startsWith(base + u'/'))
        return u'~' + clean.sliced(base.size());
    return clean;
}

} // namespace zavelo
