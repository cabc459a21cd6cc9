#include "ui/components/DownloadRingPainter.h"

#include <QPainter>

namespace zavelo::ui
{

DownloadRingPainter::DownloadRingPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template<class T>
void DownloadRingPainter::set(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    update();
    Q_EMIT changed();
}

void DownloadRingPainter::setTrim(double trim)
{
    set(m_trim, trim);
}

void DownloadRingPainter::setLineWidth(double lineWidth)
{
    set(m_lineWidth, lineWidth);
}

void DownloadRingPainter::setTrackColor(const QColor &color)
{
    set(m_trackColor, color);
}

void DownloadRingPainter::setArcColor(const QColor &color)
{
    set(m_arcColor, color);
}

void DownloadRingPainter::paint(QPainter *painter)
{
    const double side = std::min(width(), height());
    if (side <= m_lineWidth)
        return;
    // The stroke is centred on the circle, so the circle is inset by half the line to stay inside the square.
    const double inset = m_lineWidth / 2;
    const QRectF circle((width() - side) / 2 + inset,
                        (height() - side) / 2 + inset,
                        side - m_lineWidth,
                        side - m_lineWidth);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawEllipse(circle);
    // QPainter counts sixteenths of a degree, counter-clockwise from three o'clock: start at twelve and sweep
    // negatively to go clockwise.
    painter->setPen(QPen(m_arcColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, 90 * 16, -qRound(m_trim * 360 * 16));
}

} // namespace zavelo::ui
