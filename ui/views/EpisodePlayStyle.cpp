/*
 * Works out the play button's label and glyph size purely from the values passed in.
 */
#include "ui/views/EpisodePlayStyle.h"

#include "ui/theme/ThemeFonts.h"

#include <QCoreApplication>

namespace zavelo::ui
{

QString EpisodePlayStyle::label(const QString &title, bool resuming)
{
    const QString verb = resuming ? QCoreApplication::translate("EpisodePlayButton", "Resume")
                                  : QCoreApplication::translate("EpisodePlayButton", "Play");
    // The two-argument arg fills both markers in one pass, so a title that itself contains "%1" is
    // left as it is.
    return QStringLiteral("%1 %2").arg(verb, title);
}

double EpisodePlayStyle::glyphSide(const ZaveloTheme &theme, TextSize textSize)
{
    return resolveFont(theme.headline, std::min(textSize, theme.thumbnailOverlayMaxTextSize)).pixelSize();
}

} // namespace zavelo::ui
