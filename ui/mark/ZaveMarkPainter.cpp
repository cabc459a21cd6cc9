#include "ui/mark/ZaveMarkPainter.h"

#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/mark/ZaveMarkDrawing.h"

#include <QPainter>
#include <QSGNode>

namespace zavelo::ui
{

ZaveMarkPainter::ZaveMarkPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_environment(ZaveloEnvironment::of(this))
{
    setAntialiasing(true);
    connect(m_environment, &ZaveloEnvironment::themeChanged, this, [this] {
        update();
    });
    connect(Motion::instance(), &Motion::reduceMotionChanged, this, [this] {
        update();
    });
}

ZavePose ZaveMarkPainter::pose() const
{
    return m_pose;
}

void ZaveMarkPainter::setPose(ZavePose pose)
{
    if (m_pose == pose)
        return;
    m_pose = pose;
    update();
    Q_EMIT poseChanged();
}

double ZaveMarkPainter::appearance() const
{
    return m_appearance;
}

void ZaveMarkPainter::setAppearance(double appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    update();
    Q_EMIT appearanceChanged();
}

ZaveMarkStages ZaveMarkPainter::stages() const
{
    return zaveMarkStages(m_appearance, m_environment->theme(), Motion::instance()->reduceMotion());
}

void ZaveMarkPainter::paint(QPainter *painter)
{
    drawZaveMark(*painter, size(), m_pose, stages(), m_environment->theme());
}

QSGNode *ZaveMarkPainter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // The launch splash's first frame holds the mark before its entrance, a picture that shows nothing. Without a
    // node for it, that frame needs no texture shader, which software OpenGL would compile before showing it.
    if (!zaveMarkShowsAnything(stages())) {
        delete oldNode;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

} // namespace zavelo::ui
