#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// The button rules, for QML and C++.
class ZaveloButtonRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What a screen reader adds to a button's title: "In progress" while it is busy, then the hint of what it
    /// does; the parts present are joined into sentences, and nothing is said when neither is.
    Q_INVOKABLE static QString description(bool busy, const QString &hint);
};

} // namespace zavelo::ui
