#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace zavelo::ui
{

/// Paints a download ring in its square: the whole track circle with flat ends, and over it the arc of `trim`
/// of the circle from the top, clockwise, with round ends. The stop square is the view's own.
class DownloadRingPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double trim MEMBER m_trim WRITE setTrim NOTIFY changed)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(QColor arcColor MEMBER m_arcColor WRITE setArcColor NOTIFY changed)

public:
    explicit DownloadRingPainter(QQuickItem *parent = nullptr);

    void setTrim(double trim);
    void setLineWidth(double lineWidth);
    void setTrackColor(const QColor &color);
    void setArcColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    template<class T>
    void set(T &field, const T &value);

    double m_trim = 0;
    double m_lineWidth = 0;
    QColor m_trackColor;
    QColor m_arcColor;
};

} // namespace zavelo::ui
