#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// How much of a title was watched or downloaded, as the progress bar draws and announces it.

namespace zavelo::ui
{

/// The progress rules, for QML and C++.
class ProgressRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The drawn share, from 0 to 1. A fraction that is not a number counts as nothing done: it would otherwise
    /// reach the percentage's conversion to an integer, which is undefined for it.
    Q_INVOKABLE static double share(double fraction);
    /// The screen reader's value: "<percent> percent", the whole percentage of the drawn share, halves rounded away
    /// from zero.
    Q_INVOKABLE static QString valueText(double fraction);
};

} // namespace zavelo::ui
