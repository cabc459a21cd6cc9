#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// Which of several arrangements to use: the first whose need (a width or a height, measured by implicit sizes
/// that do not depend on the choice) is within what is available, else the last, which has to do.
int firstFitting(const QList<double> &needs, double available);

/// The rule above for QML.
class FirstFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE int index(const QList<double> &needs, double available) const;
};

} // namespace zavelo::ui
