#include "ui/resources/ResourceBundle.h"

#include <QCoreApplication>

namespace zavelo::ui
{

std::optional<QDir> findResourceBundle(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QDir bundle(QDir(candidate).filePath(QString::fromUtf16(resourceBundleName)));
        if (bundle.exists())
            return bundle;
    }
    return std::nullopt;
}

QDir resourceBundle()
{
    static const QDir bundle = [] {
        // The program's resources stand for both the application's and this library's resource folders: the
        // library is linked in statically.
        QStringList candidates{QStringLiteral(":/")};
        if (QCoreApplication::instance())
            candidates.append(QCoreApplication::applicationDirPath());
        const auto found = findResourceBundle(candidates);
        if (!found)
            qFatal("ZaveloUI/resource_bundle_accessor: unable to find bundle named ZaveloUi");
        return *found;
    }();
    return bundle;
}

} // namespace zavelo::ui
