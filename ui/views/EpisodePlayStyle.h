#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// The play button of episode and download rows: what it says and how large its glyph grows.

namespace zavelo::ui
{

/// The play button's rules, for QML and C++.
class EpisodePlayStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The button's accessibility label: "Play" (or "Resume" when playback would resume), a space, the title.
    Q_INVOKABLE static QString label(const QString &title, bool resuming);
    /// Side of the play glyph: the size of the theme's headline font, which stops growing at the theme's
    /// `thumbnailOverlayMaxTextSize` however large the user's text size is.
    Q_INVOKABLE static double glyphSide(const zavelo::ui::ZaveloTheme &theme,
                                        zavelo::ui::TextSizeNamespace::TextSize textSize);
};

} // namespace zavelo::ui
