#pragma once

#include "ui/layout/ZaveloLayout.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The geometry and line limits of an episode row for one window, text size and set of inputs. At accessibility
// text sizes on the desktop platform the thumbnail moves above the text; the row keeps the same items either way.

namespace zavelo::ui
{

struct EpisodeRowLayout {
    Q_GADGET
    QML_VALUE_TYPE(episodeRowLayout)
    Q_PROPERTY(double thumbnailWidth MEMBER thumbnailWidth)
    Q_PROPERTY(double thumbnailHeight MEMBER thumbnailHeight)
    Q_PROPERTY(bool stacked MEMBER stacked)
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(int titleLines MEMBER titleLines)
    Q_PROPERTY(int metadataLines MEMBER metadataLines)
    Q_PROPERTY(bool centred MEMBER centred)
    Q_PROPERTY(double textMinimumHeight MEMBER textMinimumHeight)
    Q_PROPERTY(bool showsPlayButton MEMBER showsPlayButton)
    Q_PROPERTY(bool showsPlaceholderSymbol MEMBER showsPlaceholderSymbol)
    Q_PROPERTY(bool fillsGridLine MEMBER fillsGridLine)
public:
    double thumbnailWidth = 0;
    double thumbnailHeight = 0;
    /// Thumbnail above the text rather than beside it.
    bool stacked = false;
    /// Between thumbnail and text; beside, it leaves room for a focused thumbnail to grow.
    double spacing = 0;
    int titleLines = 1;
    /// 0 for no limit.
    int metadataLines = 0;
    /// The text is centred against the thumbnail rather than set at the top.
    bool centred = false;
    /// The text column's minimum height: the thumbnail's when centred beside it, else 0.
    double textMinimumHeight = 0;
    bool showsPlayButton = false;
    bool showsPlaceholderSymbol = true;
    /// Rows of one grid line take the tallest one's height.
    bool fillsGridLine = false;

    friend bool operator==(const EpisodeRowLayout &, const EpisodeRowLayout &) = default;
};

/// The episode row rules, for QML and C++.
class EpisodeRowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The row's geometry and line limits. The title's line limit is 3 at accessibility sizes on the desktop
    /// platform, else `titleLines` when given (it is undefined for the default), else 2 in a wide desktop window and 1
    /// otherwise.
    Q_INVOKABLE static zavelo::ui::EpisodeRowLayout layout(const zavelo::ui::ZaveloTheme &theme,
                                                           const zavelo::ui::ZaveloLayout &layout,
                                                           bool accessible,
                                                           const QVariant &titleLines,
                                                           bool hasSummary,
                                                           bool hasPlay);
    /// The row's padding: the theme's `rowInsets` when inset, else none.
    Q_INVOKABLE static zavelo::ui::ZaveloInsets padding(const zavelo::ui::ZaveloTheme &theme, bool inset);
};

} // namespace zavelo::ui
