#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// The fixed texts of the sign-in views, from the sign-in text table.
class SignInViewTexts : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SignInTexts)
    QML_SINGLETON
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString welcomeCaption READ welcomeCaption CONSTANT)
    Q_PROPERTY(QString getStarted READ getStarted CONSTANT)
    Q_PROPERTY(QString newToJellyfin READ newToJellyfin CONSTANT)
    Q_PROPERTY(QString connectTitle READ connectTitle CONSTANT)
    Q_PROPERTY(QString connectCaption READ connectCaption CONSTANT)
    Q_PROPERTY(QString addressPlaceholder READ addressPlaceholder CONSTANT)
    Q_PROPERTY(QString stillChecking READ stillChecking CONSTANT)
    Q_PROPERTY(QString addressExampleText READ addressExampleText CONSTANT)
    Q_PROPERTY(QString whereToFindAddress READ whereToFindAddress CONSTANT)
    Q_PROPERTY(QString signInTitle READ signInTitle CONSTANT)
    Q_PROPERTY(QString whereToEnterCode READ whereToEnterCode CONSTANT)
    Q_PROPERTY(QString codeCaption READ codeCaption CONSTANT)
    Q_PROPERTY(QString waitingForApproval READ waitingForApproval CONSTANT)
    Q_PROPERTY(QString tryAgain READ tryAgain CONSTANT)
    Q_PROPERTY(QString usernamePlaceholder READ usernamePlaceholder CONSTANT)
    Q_PROPERTY(QString passwordPlaceholder READ passwordPlaceholder CONSTANT)
    Q_PROPERTY(QString useQuickConnect READ useQuickConnect CONSTANT)
    Q_PROPERTY(QString troubleSigningIn READ troubleSigningIn CONSTANT)
    Q_PROPERTY(QString changeServer READ changeServer CONSTANT)
    Q_PROPERTY(QString signInAgainReason READ signInAgainReason CONSTANT)
    Q_PROPERTY(QString helpTitle READ helpTitle CONSTANT)
    Q_PROPERTY(QString done READ done CONSTANT)

public:
    using QObject::QObject;

    static QString productName();
    static QString welcomeCaption();
    static QString getStarted();
    static QString newToJellyfin();
    static QString connectTitle();
    static QString connectCaption();
    static QString addressPlaceholder();
    static QString stillChecking();
    static QString addressExampleText();
    static QString whereToFindAddress();
    static QString signInTitle();
    static QString whereToEnterCode();
    static QString codeCaption();
    static QString waitingForApproval();
    static QString tryAgain();
    static QString usernamePlaceholder();
    static QString passwordPlaceholder();
    static QString useQuickConnect();
    static QString troubleSigningIn();
    static QString changeServer();
    static QString signInAgainReason();
    static QString helpTitle();
    static QString done();
};

} // namespace zavelo
