#pragma once

#include "ui/layout/FoldPaneGeometry.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/TextSize.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The layout rules of a title's masthead, which the title page and the downloaded title's page share.
class DetailHeaderRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int titleLines CONSTANT MEMBER titleLines)
    Q_PROPERTY(int seriesLines CONSTANT MEMBER seriesLines)

public:
    using QObject::QObject;

    /// The most lines of the title's name and of an episode's series line: a server may name a title with anything,
    /// and a name of any length leaves the page's buttons in view.
    static constexpr int titleLines = 3;
    static constexpr int seriesLines = 1;

    /// How far the picture may reach past a margin: the inset itself within 0…the theme's limit, else none at all
    /// (a window inset beyond the limit is not a bleed, so it is not cut down to the limit either).
    Q_INVOKABLE static double bleed(const zavelo::ui::ZaveloTheme &theme, double inset);
    /// The masthead picture's height for a page `width` wide under a bar `barHeight` tall.
    Q_INVOKABLE static double pictureHeight(const zavelo::ui::ZaveloTheme &theme,
                                            const zavelo::ui::ZaveloLayout &layout,
                                            bool reservesOverview,
                                            double width,
                                            double barHeight);
    /// The readable width limit of the title block and summary: the theme's on a wide desktop-family window.
    Q_INVOKABLE static double
    readableWidth(const zavelo::ui::ZaveloTheme &theme, const zavelo::ui::ZaveloLayout &layout, double width);
    /// The gap between the title and its facts line: it grows with the text size on the desktop family, within the
    /// theme's bound for such gaps.
    /// The masthead of a divided window's first pane keeps room for the overview's lines beside a vertical hinge,
    /// where the pane is as tall as the window; above a horizontal one the pane is short and the picture takes
    /// what it needs.
    Q_INVOKABLE static bool reservesOverview(const zavelo::ui::FoldPane &pane);
    Q_INVOKABLE static double titleGap(const zavelo::ui::ZaveloTheme &theme, zavelo::ui::TextSize textSize);
};

} // namespace zavelo
