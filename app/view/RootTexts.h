#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo::view
{

/// The root view's own words: the offline panel's buttons and the sign-out question.
class RootTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)
    Q_PROPERTY(QString signOut READ signOut CONSTANT)
    Q_PROPERTY(QString signOutQuestion READ signOutQuestion CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)

public:
    using QObject::QObject;

    static QString tryAgain();
    static QString signOut();
    static QString signOutQuestion();
    static QString cancel();
};

} // namespace zavelo::view
