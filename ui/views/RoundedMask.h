#pragma once

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

/// Draws a texture provider (a ShaderEffectSource) inside a rounded rectangle of `radius`, or a circle when the
/// radius is half the shorter side. Qt Quick 6.4 clips children only to rectangles and this build has neither
/// graphical effects nor compiled shaders, so pictures get their rounded corners from this textured shape.
/// RoundedClip wraps it for content items.
class RoundedMask : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedMask(QQuickItem *parent = nullptr);

    QQuickItem *source() const;
    void setSource(QQuickItem *source);
    double radius() const;
    void setRadius(double radius);

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    QPointer<QQuickItem> m_source;
    double m_radius = 0;
};

} // namespace zavelo::ui
