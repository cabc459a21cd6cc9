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
        QStringList registered;
        for (const char *file : {"fonts/Inter.var.ttf", "fonts/InterDisplay.var.ttf"}) {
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
