/*
 * Checks an open menu against the theme and gathers all faults it finds into one list. Colours are
 * read from the menu's items through the property system, laid over possible backdrops and
 * measured for contrast, and the background's scene rectangle is then compared with the window.
 * The colour helpers are pure functions, and tests can call two of them directly.
 */
#include "tests/support/MenuCheck.h"

#include "ui/components/MenuStyle.h"
#include "ui/theme/ZaveloTheme.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

using namespace zavelo::ui;

namespace
{

// Turns an sRGB channel from 0 to 1 into linear light, as contrast is defined on light and not on
// stored values: 0.5 becomes about 0.21.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

QString named(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

// This searches the QObject tree, not the item tree, and does not test visibility. Null means the
// entry has no text item of that name.
QQuickItem *shownText(QQuickItem *entry)
{
    const auto texts = entry->findChildren<QQuickItem *>(QStringLiteral("menuEntryText"));
    return texts.isEmpty() ? nullptr : texts.first();
}

} // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05, which is 21. Alpha is not looked at, so translucent colours have to go through
// `composited` first.
double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The result is opaque: white at half alpha over black gives a middle grey of 0.5.
QColor composited(const QColor &top, const QColor &under)
{
    const double alpha = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * alpha + under.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + under.blueF() * (1 - alpha)));
}

QStringList menuFaults(QObject *menu, const ZaveloTheme &theme)
{
    QStringList faults;
    const MenuChrome chrome = MenuStyle::menuChrome(theme);
    // Without a background in a window there is nothing to measure, so this is the one fault that
    // ends the check at once.
    auto *background = menu->property("background").value<QQuickItem *>();
    if (!background || !background->window())
        return {QStringLiteral("the menu has no background in a window")};

    const QColor fill = background->property("color").value<QColor>();
    if (fill != chrome.background)
        faults.append(QStringLiteral("background %1, not the theme's %2").arg(named(fill), named(chrome.background)));
    const QColor edge = background->property("border").value<QObject *>()->property("color").value<QColor>();
    if (edge != chrome.edge)
        faults.append(QStringLiteral("outline %1, not the theme's %2").arg(named(edge), named(chrome.edge)));

    // A translucent fill takes on some of what lies behind it, so text is tested over two results:
    // the fill on the theme's canvas and the fill on white.
    const QList<QColor> backdrops{composited(fill, theme.canvas), composited(fill, Qt::white)};
    const int count = menu->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        // Hidden entries and those collapsed to no height are not seen by the user, so their
        // colours do not count.
        if (!entry || !entry->isVisible() || entry->height() <= 0)
            continue;
        const QString title = entry->property("text").toString();
        const bool heading = entry->property("heading").toBool();
        QQuickItem *text = shownText(entry);
        // An entry without the text item is a fault only if it has a title; one without a title,
        // such as a separator, is passed over.
        if (!text) {
            if (!title.isEmpty())
                faults.append(QStringLiteral("\"%1\" is not a menu entry of the theme").arg(title));
            continue;
        }
        const QColor colour = text->property("color").value<QColor>();
        const QColor wanted = heading ? chrome.heading : chrome.entry;
        if (colour != wanted)
            faults.append(
                QStringLiteral("\"%1\" drawn in %2, not the theme's %3").arg(title, named(colour), named(wanted)));
        for (const QColor &under : backdrops) {
            // The text colour may be translucent as well, so it is laid over the backdrop before
            // measuring. An entry can be reported twice, once for each backdrop.
            const double ratio = contrastRatio(composited(colour, under), under);
            if (ratio < 4.5)
                faults.append(QStringLiteral("\"%1\" has a contrast of %2:1").arg(title).arg(ratio, 0, 'f', 2));
        }
    }

    const QRectF shown = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
    const QSizeF window = background->window()->size();
    // Half a pixel of slack for rounding: with a margin of 8, a menu edge at 7.6 still passes.
    const double margin = chrome.windowMargin - 0.5;
    if (shown.left() < margin || shown.top() < margin || shown.right() > window.width() - margin
        || shown.bottom() > window.height() - margin) {
        faults.append(QStringLiteral("the menu at %1,%2 %3x%4 is not %5 inside the %6x%7 window")
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(chrome.windowMargin)
                          .arg(window.width())
                          .arg(window.height()));
    }
    return faults;
}
