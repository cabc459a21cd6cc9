#pragma once

#include "ui/mark/ZaveMarkStages.h"
#include "ui/mark/ZavePose.h"

#include <QQuickPaintedItem>

namespace zavelo::ui
{

class ZaveloEnvironment;

/// Paints the brand mark (ZaveMark.qml gives it its accessibility): the pose at an entrance progress
/// `appearance`, fitted square into the item, in the mark colours of the environment's theme. Under reduced
/// motion it shows the settled mark whatever the progress.
class ZaveMarkPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::ui::ZavePoseNamespace::ZavePose pose READ pose WRITE setPose NOTIFY poseChanged)
    Q_PROPERTY(double appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)

public:
    explicit ZaveMarkPainter(QQuickItem *parent = nullptr);

    ZavePose pose() const;
    void setPose(ZavePose pose);
    double appearance() const;
    void setAppearance(double appearance);

    void paint(QPainter *painter) override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

Q_SIGNALS:
    void poseChanged();
    void appearanceChanged();

private:
    ZaveMarkStages stages() const;

    ZaveloEnvironment *m_environment = nullptr;
    ZavePose m_pose = ZavePose::Play;
    double m_appearance = 1;
};

} // namespace zavelo::ui
