#include "ui/resources/FontCoverage.h"

#include "ui/theme/ThemeFonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace zavelo::ui
{

bool interfaceFontsDraw(const QString &text)
{
    // Qt keeps the fonts it has looked through for the typeface, so a second question costs little.
    const QFontMetrics metrics(QFont(QString::fromUtf16(interfaceFamily)));
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&metrics](uint character) {
        return QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format
            || metrics.inFontUcs4(character);
    });
}

} // namespace zavelo::ui
