#include "ui/views/EpisodePlayStyle.h"

#include "ui/theme/ThemeFonts.h"

#include <QCoreApplication>

namespace zavelo::ui
{

QString episodePlayLabel(const QString &title, bool resuming)
{
    const QString verb = resuming ? QCoreApplication::translate("EpisodePlayButton", "Resume")
                                  : QCoreApplication::translate("EpisodePlayButton", "Play");
    return QStringLiteral("%1 %2").arg(verb, title);
}

double episodePlayGlyphSide(const ZaveloTheme &theme, TextSize textSize)
{
    return resolveFont(theme.headline, std::min(textSize, theme.thumbnailOverlayMaxTextSize)).pixelSize();
}

QString EpisodePlayStyle::label(const QString &title, bool resuming) const
{
    return episodePlayLabel(title, resuming);
}

double EpisodePlayStyle::glyphSide(const ZaveloTheme &theme, TextSize textSize) const
{
    return episodePlayGlyphSide(theme, textSize);
}

} // namespace zavelo::ui
