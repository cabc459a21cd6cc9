#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The state panels' own words and the focus identifiers of their buttons. The unreachable texts are the shared
/// error and offline texts, so every screen that cannot reach the server says the same thing.
class StatePanelTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString noticeFocusId READ noticeFocusId CONSTANT)
    Q_PROPERTY(QString retryFocusId READ retryFocusId CONSTANT)
    Q_PROPERTY(QString unreachableTitle READ unreachableTitle CONSTANT)
    Q_PROPERTY(QString unreachableDetail READ unreachableDetail CONSTANT)
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)

public:
    using QObject::QObject;

    static QString noticeFocusId();
    static QString retryFocusId();
    static QString unreachableTitle();
    static QString unreachableDetail();
    static QString tryAgain();
};

} // namespace zavelo
