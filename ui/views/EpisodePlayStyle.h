#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// The play button of episode and download rows: what it says and how large its glyph grows.

namespace zavelo::ui
{

/// The button's accessibility label: "Play" (or "Resume" when playback would resume), a space, the title.
QString episodePlayLabel(const QString &title, bool resuming);

/// Side of the play glyph: the size of the theme's headline font, which stops growing at the theme's
/// `thumbnailOverlayMaxTextSize` however large the user's text size is.
double episodePlayGlyphSide(const ZaveloTheme &theme, TextSize textSize);

/// The rules above for QML.
class EpisodePlayStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString label(const QString &title, bool resuming) const;
    Q_INVOKABLE double glyphSide(const zavelo::ui::ZaveloTheme &theme,
                                 zavelo::ui::TextSizeNamespace::TextSize textSize) const;
};

} // namespace zavelo::ui
