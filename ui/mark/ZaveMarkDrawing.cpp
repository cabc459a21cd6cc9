/*
 * Paints the mark back to front in a 100-unit box. drawZaveMark first maps the box into the frame
 * and applies the entrance movement, then draws the shadows, antennae, dots, body, screen and
 * face, each covering what came before. The pose picks the dots, the antennae's shape and the
 * face, while the stages drive size, opacity and reach. The helpers work in box units and rely on
 * that transform being set.
 */
#include "ui/mark/ZaveMarkDrawing.h"

#include "ui/theme/ThemeFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zavelo::ui
{

namespace
{

// One unit below the body's top edge at 36, so the body, painted later, hides the joint.
const QPointF antennaRoot(50, 37);
const QPointF shadowOffset(1.4, 2);

struct Dots {
    QPointF first;
    QPointF second;
};

Dots dotsOf(ZavePose pose)
{
    if (pose == ZavePose::Offline)
        return {{14, 46}, {86, 48}};
    return {{35, 17}, {66, 19}};
}

// The offline antennae droop: each bends through a control point on its way to the dot.
QPointF antennaControl(bool first)
{
    return first ? QPointF(26, 24) : QPointF(74, 26);
}

// Qt has no continuous-curvature corners; circular ones differ by less than a unit at these radii.
QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void fillCircle(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter.fillPath(path, color);
}

// The width is in box units and scales with the painter. The miter limit matters only for miter
// joins.
QPen roundPen(const QColor &color, double width, Qt::PenJoinStyle join)
{
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, join);
    pen.setMiterLimit(10);
    return pen;
}

// Draws `text` with the bottom centre of its line box at `bottomCentre`.
void drawText(QPainter &painter, const QString &text, int pixelSize, QPointF bottomCentre, const QColor &color)
{
    QFont font(QString::fromUtf16(interfaceFamily));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    // This drawText overload takes the left end of the baseline, so the text moves left by half
    // its advance and up by the descent.
    painter.drawText(
        QPointF(bottomCentre.x() - metrics.horizontalAdvance(text) / 2, bottomCentre.y() - metrics.descent()),
        text);
}

void drawPlay(QPainter &painter, double face, const ZaveloTheme &theme)
{
    // A negative stage would mirror the triangle through its centre, so it counts as 0 and draws
    // nothing.
    const double scale = std::max(face, 0.0);
    if (scale == 0)
        return;
    painter.save();
    const QPointF centre(51.9, 58.7);
    // Moving to the centre, scaling and moving back keeps that point fixed: at scale 0.5 the
    // corner (45, 52.5) lands at (48.45, 55.6).
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    QPainterPath path;
    path.moveTo(45, 52.5);
    path.quadTo(QPointF(45, 50), QPointF(47.2, 51.2));
    path.lineTo(57.5, 57.4);
    path.quadTo(QPointF(59.6, 58.7), QPointF(57.5, 60));
    path.lineTo(47.2, 66.2);
    path.quadTo(QPointF(45, 67.4), QPointF(45, 64.9));
    path.closeSubpath();
    painter.fillPath(path, theme.markPlay);
    painter.restore();
}

void drawStatic(QPainter &painter, const ZaveloTheme &theme)
{
    QPainterPath path;
    for (const double top : {48.0, 60.0}) {
        // Each moveTo starts a separate zigzag, from x 30 to 70, so no line joins the two rows.
        path.moveTo(30, top + 4);
        for (int i = 1; i <= 8; ++i)
            path.lineTo(30 + 5 * i, i % 2 ? top : top + 4);
    }
    painter.strokePath(path, roundPen(theme.markQuiet, 2.4, Qt::RoundJoin));
}

void drawFace(QPainter &painter, ZavePose pose, double face, const ZaveloTheme &theme)
{
    // Only the Play face follows the `face` stage; the others are drawn at full size whenever the
    // mark shows.
    switch (pose) {
    case ZavePose::Play:
        drawPlay(painter, face, theme);
        return;
    case ZavePose::Offline:
        drawStatic(painter, theme);
        return;
    case ZavePose::Sleepy:
        drawText(painter, QStringLiteral("z"), 11, {42, 68}, theme.markQuiet);
        drawText(painter, QStringLiteral("Z"), 18, {56, 62}, theme.markQuiet);
        return;
    case ZavePose::CannotPlay: {
        QPainterPath cross;
        cross.moveTo(44, 54);
        cross.lineTo(56, 64);
        cross.moveTo(56, 54);
        cross.lineTo(44, 64);
        painter.strokePath(cross, roundPen(theme.markFirstDot, 4, Qt::MiterJoin));
        return;
    }
    }
}

} // namespace

bool zaveMarkShowsAnything(const ZaveMarkStages &stages)
{
    return stages.set > 0;
}

void drawZaveMark(QPainter &painter, QSizeF size, ZavePose pose, const ZaveMarkStages &stages, const ZaveloTheme &theme)
{
    const double side = std::min(size.width(), size.height());
    // Returns before save(), so the painter's saved states stay balanced, and keeps a zero side
    // out of the scaling.
    if (side <= 0 || !zaveMarkShowsAnything(stages))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Centres the square: a frame of 160 by 100 has side 100 and shifts it 30 to the right.
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter.scale(side / 100, side / 100);

    // The set pops in from above, squashed around its bottom centre, and lands with a bounce as the spring
    // overshoots.
    const double set = stages.set;
    // Full opacity is reached at a set stage of 0.2; the cap holds it there through the overshoot.
    painter.setOpacity(std::min(5 * set, 1.0));
    const double lift = 1 - set;
    // At stage 0.5 the lift is 0.5, the height factor 0.91 and the set 7 units high. Widening by 1
    // / squash keeps the area equal. At 1.1 the lift is negative, so the set dips and stretches.
    const double squash = 1 - 0.18 * lift;
    painter.translate(50, 84 - 14 * lift);
    painter.scale(1 / squash, squash);
    painter.translate(-50, -84);

    const Dots dots = dotsOf(pose);
    const double firstRadius = 6 * stages.firstDot;
    const double secondRadius = 6 * stages.secondDot;
    // A dot and its shadow share this test, so a stage of zero or less hides both.
    const bool firstShown = firstRadius > 0;
    const bool secondShown = secondRadius > 0;
    if (firstShown)
        fillCircle(painter, dots.first + shadowOffset, firstRadius, theme.markShadow);
    if (secondShown)
        fillCircle(painter, dots.second + shadowOffset, secondRadius, theme.markShadow);

    // Capped so that the overshoot cannot push the antennae past their dots. At stage 0.5 the
    // first Play antenna ends at (42.5, 27), halfway from the root to (35, 17).
    const double reach = std::min(set, 1.0);
    QPainterPath antennae;
    for (const bool first : {true, false}) {
        const QPointF dot = first ? dots.first : dots.second;
        const QPointF end = antennaRoot + reach * (dot - antennaRoot);
        antennae.moveTo(antennaRoot);
        if (pose == ZavePose::Offline)
            antennae.quadTo(antennaControl(first), end);
        else
            antennae.lineTo(end);
    }
    painter.strokePath(antennae, roundPen(theme.markScreen, 3.2, Qt::MiterJoin));

    // Drawn after the antennae to cover their ends.
    if (firstShown)
        fillCircle(painter, dots.first, firstRadius, theme.markFirstDot);
    if (secondShown)
        fillCircle(painter, dots.second, secondRadius, theme.markSecondDot);

    // Its bottom centre, (50, 84), is the point around which the entrance squashes the set.
    const QRectF body(17, 36, 66, 48);
    painter.fillPath(roundedRect(body.translated(shadowOffset), 15), theme.markShadow);
    painter.fillPath(roundedRect(body, 15), theme.markSet);
    painter.fillPath(roundedRect(QRectF(25, 43, 50, 34), 9), theme.markScreen);

    drawFace(painter, pose, stages.face, theme);

    // Starts one unit above the body's bottom edge, so no gap shows between them.
    painter.fillPath(roundedRect(QRectF(29, 83, 9, 6), 3), theme.markScreen);
    painter.fillPath(roundedRect(QRectF(62, 83, 9, 6), 3), theme.markScreen);
    painter.restore();
}

} // namespace zavelo::ui
