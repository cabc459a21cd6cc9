#pragma once

#include "core/Artwork.h"
#include "core/Item.h"
#include "screens/detail/views/TitleDownloadContent.h"
#include "ui/theme/ZaveloTheme.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// The pictures a title page's masthead draws, in preference order: an episode falls back on its own still.
QList<ArtworkKind> mastheadArtworkKinds(ItemKind kind);
bool hasMastheadPicture(const Item &item);
/// A window divided by a hinge gives the title a second pane when there is something to put in it: a show's
/// seasons, the people, or an overview that shows.
bool hasSecondPane(const Item &item, bool hasPeople);

/// The layout rules of a title page.
class DetailPageRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The page offset that shows a control from `top` to `top + height` whole below the bar, moving as little as
    /// it can: a control taller than the view shows its top. Kept within the page.
    Q_INVOKABLE static double
    revealOffset(double contentY, double viewHeight, double contentHeight, double top, double height, double barHeight);
    /// The page offset that centres a row from `top` to `top + height` in the view below the bar, kept within the
    /// page.
    Q_INVOKABLE static double
    centredOffset(double viewHeight, double contentHeight, double top, double height, double barHeight);
    /// How far down the second pane of a divided window starts its content: below the title row when the pane
    /// reaches the window's top, which it then scrolls under; else at the pane's top.
    Q_INVOKABLE static double secondPaneTop(double barHeight, bool touchesTop);
    /// The second pane's padding above its content: none under the title row, the screen margin below a hinge.
    Q_INVOKABLE static double secondPaneTopPadding(const zavelo::ui::ZaveloTheme &theme, bool touchesTop);
    /// The page offset that puts a row's top edge right under the bar, kept within the page.
    Q_INVOKABLE static double topOffset(double viewHeight, double contentHeight, double top, double barHeight);
    /// The title block lies under the bar once its bottom edge has passed above the bar's height.
    Q_INVOKABLE static bool behindBar(double blockBottom, double barHeight);
    /// The action buttons go in one row unless they need more room than there is, or the text is at an
    /// accessibility size.
    Q_INVOKABLE static bool inRow(double rowWidth, double available, bool accessibilitySize);
    /// How many skeleton rows a loading season shows: its episode count when it is known and positive, else the
    /// theme's usual count, never more than the theme's cap. `childCount` is a number or undefined.
    Q_INVOKABLE static int placeholderRows(const zavelo::ui::ZaveloTheme &theme, const QVariant &childCount);
    /// What the title's download button shows: stacked under the other buttons at an accessibility text size, its
    /// state's caption as a title, "Download failed" under it after a failed attempt and the glyph boxed; among
    /// them, the compact form alone.
    Q_INVOKABLE static zavelo::TitleDownloadContent titleDownload(const zavelo::ui::DownloadButtonState &state,
                                                                  bool accessibilitySize);
};

} // namespace zavelo
