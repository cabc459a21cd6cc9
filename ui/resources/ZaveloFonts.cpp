#include "ui/resources/ZaveloFonts.h"

#include "ui/resources/ResourceBundle.h"
#include "ui/theme/ThemeFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace zavelo::ui
{

QStringList installZaveloFonts()
{
    static const QStringList families = [] {
        struct Bundled {
            const char *file;
            QString family;
        };
        const Bundled bundled[] = {
            {"fonts/Inter.var.ttf", QString::fromUtf16(interfaceFamily)},
            {"fonts/InterDisplay.var.ttf", QStringLiteral("Inter Display")},
        };
        QStringList registered;
        for (const auto &[file, family] : bundled) {
            // A family the machine has is drawn from the machine's files, whose faces fontconfig lists first: the
            // bundled copy, read whole into memory, would never be drawn from.
            if (QFontDatabase::hasFamily(family)) {
                registered.append(family);
                continue;
            }
            const int id = QFontDatabase::addApplicationFont(resourceBundle().filePath(QLatin1String(file)));
            if (id < 0)
                qFatal("ZaveloUI: the bundled font %s does not load", file);
            registered.append(QFontDatabase::applicationFontFamilies(id));
        }
        registered.removeDuplicates();
        return registered;
    }();
    QFont font = QGuiApplication::font();
    font.setFamilies({QString::fromUtf16(interfaceFamily)});
    QGuiApplication::setFont(font);
    return families;
}

} // namespace zavelo::ui
