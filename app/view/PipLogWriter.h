#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo::view
{

/// The sink the root view hands to the player screens for their picture-in-picture lines.
class PipLogWriter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PipLog)

public:
    using QObject::QObject;

    Q_INVOKABLE void write(const QString &line) const;
};

} // namespace zavelo::view
