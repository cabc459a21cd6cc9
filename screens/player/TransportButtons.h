#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// One symbol button of the transport bar: the symbol it draws and its title, which is both its tooltip and what a
/// screen reader says. A button that toggles names what a press does next.
struct TransportButton {
    Q_GADGET
    QML_VALUE_TYPE(transportButton)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title;
    /// A symbol name of the design system's set.
    QString symbol;

    friend bool operator==(const TransportButton &, const TransportButton &) = default;
};

/// The transport bar's symbol buttons in each state.
class TransportButtons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static zavelo::TransportButton playPause(bool paused);
    Q_INVOKABLE static zavelo::TransportButton mute(bool muted);
    Q_INVOKABLE static zavelo::TransportButton fullScreen(bool fullScreen);
    Q_INVOKABLE static zavelo::TransportButton pictureInPicture();
    Q_INVOKABLE static zavelo::TransportButton close();
};

} // namespace zavelo
