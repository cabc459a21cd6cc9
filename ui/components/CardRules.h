#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/TextSize.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The sizes and texts by which the cards of one shelf or grid line up: captions that keep a line's height when
// empty, and person cards whose width grows with the user's text size.

namespace zavelo::ui
{

/// The card rules, for QML and C++.
class CardRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A caption's text: an empty one becomes a no-break space, which still takes a line's height.
    Q_INVOKABLE static QString lineText(const QString &text);
    /// Whether a card line of `lines` lines is a marquee: on the television platform a one-line caption scrolls
    /// while its card is focused instead of being cut.
    Q_INVOKABLE static bool lineScrolls(const zavelo::ui::ZaveloTheme &theme, int lines);
    /// The font role of a card title: the smaller caption font for a grid card in a desktop window that is not wide.
    Q_INVOKABLE static zavelo::ui::FontRoleNamespace::FontRole
    captionRole(const zavelo::ui::ZaveloTheme &theme, const zavelo::ui::ZaveloLayout &layout, bool fillsWidth);
    /// A person card's width: the portrait and a gap, grown by the headline's text scale on the desktop platform.
    Q_INVOKABLE static double personWidth(const zavelo::ui::ZaveloTheme &theme,
                                          zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The role lines a person card reserves: two on the television platform, one on the desktop platform.
    Q_INVOKABLE static int personRoleReserved(const zavelo::ui::ZaveloTheme &theme);
    /// The role lines it shows: two when focused on the television platform, else one.
    Q_INVOKABLE static int personRoleShown(const zavelo::ui::ZaveloTheme &theme, bool focused);
    /// A title logo's height: the theme's `logoHeight` without an ideal height (undefined), else the ideal kept
    /// between the theme's `logoMinHeight` and `logoHeight`.
    Q_INVOKABLE static double logoHeight(const zavelo::ui::ZaveloTheme &theme, const QVariant &idealHeight);
};

} // namespace zavelo::ui
