#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Which of several arrangements to use, for QML and C++.
class FirstFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The first arrangement whose need (a width or a height, measured by implicit sizes that do not depend on the
    /// choice) is within what is available, else the last, which has to do.
    Q_INVOKABLE static int index(const QList<double> &needs, double available);
};

} // namespace zavelo::ui
