#include "ui/mark/ZaveMarkPainter.h"

#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/mark/ZaveMarkDrawing.h"

#include <QPainter>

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

void ZaveMarkPainter::paint(QPainter *painter)
{
    const ZaveloTheme theme = m_environment->theme();
    drawZaveMark(*painter,
                 size(),
                 m_pose,
                 zaveMarkStages(m_appearance, theme, Motion::instance()->reduceMotion()),
                 theme);
}

} // namespace zavelo::ui
