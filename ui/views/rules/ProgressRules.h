#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// How much of a title was watched or downloaded, as the progress bar draws and announces it.

namespace zavelo::ui
{

/// The drawn share, from 0 to 1. A fraction that is not a number counts as nothing done: it would otherwise
/// reach the percentage's conversion to an integer, which is undefined for it.
double progressShare(double fraction);

/// The whole percentage of the drawn share, halves rounded away from zero.
qint64 progressPercent(double fraction);

/// The screen reader's value: "<percent> percent".
QString progressValueText(double fraction);

/// The progress rules for QML.
class ProgressRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE double share(double fraction) const;
    Q_INVOKABLE QString valueText(double fraction) const;
};

} // namespace zavelo::ui
