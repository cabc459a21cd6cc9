#pragma once

#include "screens/signin/AbstractSignInModel.h"
#include "screens/signin/SignInHelpSection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// Every text of the sign-in flow: notices, step texts and the help topics, worded for the device. The views read
/// the fixed ones as properties.
class SignInTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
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
    Q_PROPERTY(QString addressOnAnotherDevice READ addressOnAnotherDevice CONSTANT)
    Q_PROPERTY(QString cancel READ cancel CONSTANT)
    Q_PROPERTY(QStringList quickConnectSteps READ quickConnectSteps CONSTANT)
    Q_PROPERTY(QString quickConnectPassage READ quickConnectPassage CONSTANT)
    Q_PROPERTY(QString quickConnectFromAnotherDevice READ quickConnectFromAnotherDevice CONSTANT)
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

    /// The word for the device inside sentences ("this computer").
    static QString deviceWord(SignInDevice device);

    // Notices of the address check and of sign-in.
    static QString enterAddress();
    static QString notAnAddress();
    static QString notAnAddressDetail();
    static QString needsHttps();
    static QString noAnswerTitle();
    static QString sameNetworkText(SignInDevice device);
    static QString unreachableDetail(SignInDevice device);
    static QString notJellyfinTitle();
    static QString notJellyfinDetail();
    static QString untrustedCertificateTitle();
    static QString untrustedCertificateDetail();
    static QString notConnectedText(SignInDevice device);
    static QString connectAndRetryText(SignInDevice device);
    static QString localNetworkDeniedTitle();
    static QString turnOnLocalNetworkText(SignInDevice device);
    /// The notice's button to the system settings.
    static QString openSettingsTitle(SignInDevice device);
    static QString enterUsername();
    static QString invalidCredentialsDetail();

    // Welcome and address steps.
    static QString productName();
    static QString tagline(SignInDevice device);
    static QString welcomeCaption();
    static QString getStarted();
    static QString newToJellyfin();
    static QString connectTitle();
    static QString connectCaption();
    static QString addressPlaceholder();
    static QString stillChecking();
    static QString addressExampleText();
    static QString localNetworkAskText(SignInDevice device);
    /// The television's hint under the address: where to read it.
    static QString addressOnAnotherDevice();
    static QString continueTitle();
    static QString checking();
    static QString whereToFindAddress();
    static QString cancel();

    // Code and password steps.
    static QString signInTitle();
    static QString usePasswordInstead(ZaveloPlatform platform);
    static QString whereToEnterCode();
    static QString codeCaption();
    static QStringList quickConnectSteps();
    /// The numbered steps as a screen reader reads them, in one passage.
    static QString quickConnectPassage();
    static QString waitingForApproval();
    static QString tryAgain();
    static QString usernamePlaceholder();
    static QString passwordPlaceholder();
    /// The television's hint under the password: signing in without typing one.
    static QString quickConnectFromAnotherDevice();
    static QString signIn();
    static QString signingIn();
    static QString useQuickConnect();
    static QString troubleSigningIn();

    // Shared parts.
    static QString changeServer();
    static QString serverAddressLabel(const QString &displayAddress);
    /// The found-server chip; the name is the server's own text.
    static QString foundServer(const QString &serverName);
    static QString signInAgainReason();

    // Help.
    static SignInHelpLink learnAboutJellyfin();
    static SignInHelpLink setUpServer();
    /// A help page made for reading on a phone, which the television's help would offer beside the finding-address
    /// topic; this program has none.
    static std::optional<QUrl> readOnPhoneURL();
    static SignInHelpSection
    helpSection(SignInHelpTopic topic, SignInDevice device, const std::optional<QUrl> &readOnPhone = readOnPhoneURL());
    /// Every topic for the device, in the order the help shows them.
    static QList<SignInHelpSection> helpSections(SignInDevice device);
    static QString helpTitle();
    static QString done();
};

} // namespace zavelo
