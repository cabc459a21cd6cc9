#pragma once

#include "screens/signin/AbstractSignInModel.h"
#include "screens/signin/SignInHelpSection.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Every text of the sign-in flow: notices, step texts and the help topics, worded for the device.
namespace zavelo::SignInTexts
{

/// The word for the device inside sentences ("this computer").
QString deviceWord(SignInDevice device);

// Notices of the address check and of sign-in.
QString enterAddress();
QString notAnAddress();
QString notAnAddressDetail();
QString needsHttps();
QString noAnswerTitle();
QString sameNetworkText(SignInDevice device);
QString unreachableDetail(SignInDevice device);
QString notJellyfinTitle();
QString notJellyfinDetail();
QString untrustedCertificateTitle();
QString untrustedCertificateDetail();
QString notConnectedText(SignInDevice device);
QString connectAndRetryText(SignInDevice device);
QString localNetworkDeniedTitle();
QString turnOnLocalNetworkText(SignInDevice device);
/// The notice's button to the system settings.
QString openSettingsTitle(SignInDevice device);
QString enterUsername();
QString invalidCredentialsDetail();

// Welcome and address steps.
QString tagline(SignInDevice device);
QString welcomeCaption();
QString getStarted();
QString newToJellyfin();
QString connectTitle();
QString connectCaption();
QString addressPlaceholder();
QString stillChecking();
QString addressExampleText();
QString localNetworkAskText(SignInDevice device);
QString nearbyPhoneTypesAddress();
QString continueTitle();
QString checking();
QString whereToFindAddress();
QString cancel();

// Code and password steps.
QString signInTitle();
QString usePasswordInstead(ZaveloPlatform platform);
QString whereToEnterCode();
QString codeCaption();
QStringList quickConnectSteps();
QString waitingForApproval();
QString tryAgain();
QString usernamePlaceholder();
QString passwordPlaceholder();
QString nearbyPhoneTypes();
QString signIn();
QString signingIn();
QString useQuickConnect();
QString troubleSigningIn();

// Shared parts.
QString changeServer();
QString serverAddressLabel(const QString &displayAddress);
/// The found-server chip; the name is the server's own text.
QString foundServer(const QString &serverName);
QString signInAgainReason();

// Help.
SignInHelpLink learnAboutJellyfin();
SignInHelpLink setUpServer();
SignInHelpSection helpSection(SignInHelpTopic topic, SignInDevice device);
/// Every topic for the device, in the order the help shows them.
QList<SignInHelpSection> helpSections(SignInDevice device);
QString helpTitle();
QString done();

} // namespace zavelo::SignInTexts
