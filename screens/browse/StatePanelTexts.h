#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The state panels' own words and the focus identifiers of their buttons. The unreachable title is the shared
/// error text and the root's offline panel reads the same detail, so every screen that cannot reach the server
/// says the same thing.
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
    /// Names this device as "this computer".
    static QString unreachableDetail();
    static QString tryAgain();
};

} // namespace zavelo
