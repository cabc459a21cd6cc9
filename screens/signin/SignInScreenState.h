#pragma once

#include "screens/signin/SignInModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

namespace zavelo
{

/// The sign-in model as the screen's views read it: the step, the notices taken apart into their texts, the
/// device-worded and state-worded texts, and which of a step's alternative parts shows. Every property follows
/// the model and is announced by the one `changed` signal.
class SignInScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the sign-in screen's controller")
    Q_PROPERTY(zavelo::SignInStepNamespace::SignInStep step READ step NOTIFY changed)
    Q_PROPERTY(bool helpShown READ helpShown NOTIFY changed)
    Q_PROPERTY(int helpIndex READ helpIndex NOTIFY changed)
    Q_PROPERTY(QVariantList helpSections READ helpSections CONSTANT)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY changed)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY changed)
    Q_PROPERTY(QString noticeDetail READ noticeDetail NOTIFY changed)
    Q_PROPERTY(bool noticeOpensSettings READ noticeOpensSettings NOTIFY changed)
    Q_PROPERTY(bool hasPasswordNotice READ hasPasswordNotice NOTIFY changed)
    Q_PROPERTY(QString passwordNoticeTitle READ passwordNoticeTitle NOTIFY changed)
    Q_PROPERTY(QString passwordNoticeDetail READ passwordNoticeDetail NOTIFY changed)
    Q_PROPERTY(bool passwordNoticeOpensSettings READ passwordNoticeOpensSettings NOTIFY changed)
    Q_PROPERTY(bool hasUsernameMessage READ hasUsernameMessage NOTIFY changed)
    Q_PROPERTY(QString usernameMessage READ usernameMessage NOTIFY changed)
    Q_PROPERTY(bool hasFoundServer READ hasFoundServer NOTIFY changed)
    Q_PROPERTY(QString foundServerText READ foundServerText NOTIFY changed)
    Q_PROPERTY(bool hasDisplayAddress READ hasDisplayAddress NOTIFY changed)
    Q_PROPERTY(QString displayAddress READ displayAddress NOTIFY changed)
    Q_PROPERTY(QString displayAddressLabel READ displayAddressLabel NOTIFY changed)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY changed)
    Q_PROPERTY(QString signInButtonTitle READ signInButtonTitle NOTIFY changed)
    Q_PROPERTY(QString tagline READ tagline CONSTANT)
    Q_PROPERTY(QString localNetworkAsk READ localNetworkAsk CONSTANT)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)
    Q_PROPERTY(QString usePasswordTitle READ usePasswordTitle CONSTANT)
    Q_PROPERTY(bool showsSavedServerRetry READ showsSavedServerRetry NOTIFY changed)
    Q_PROPERTY(bool showsQuickConnectNotice READ showsQuickConnectNotice NOTIFY changed)
    Q_PROPERTY(CodeBlock codeBlock READ codeBlock NOTIFY changed)

public:
    /// What the code step shows under its notice.
    enum class CodeBlock { code, tryAgain, nothing };
    Q_ENUM(CodeBlock)

    explicit SignInScreenState(SignInModel *model, QObject *parent = nullptr);

    SignInStep step() const;
    bool helpShown() const;
    /// The shown topic's place in `helpSections`; -1 while no help shows.
    int helpIndex() const;
    /// Every help topic for the device: `title`, `blocks` (each a `paragraph` text or a `bullets` list) and
    /// `links` (each a `title` and a `url`).
    QVariantList helpSections() const;
    /// The Quick Connect code; empty while there is none.
    QString code() const;
    bool hasNotice() const;
    QString noticeTitle() const;
    QString noticeDetail() const;
    bool noticeOpensSettings() const;
    bool hasPasswordNotice() const;
    QString passwordNoticeTitle() const;
    QString passwordNoticeDetail() const;
    bool passwordNoticeOpensSettings() const;
    bool hasUsernameMessage() const;
    QString usernameMessage() const;
    bool hasFoundServer() const;
    QString foundServerText() const;
    bool hasDisplayAddress() const;
    QString displayAddress() const;
    QString displayAddressLabel() const;
    QString continueTitle() const;
    QString signInButtonTitle() const;
    QString tagline() const;
    QString localNetworkAsk() const;
    QString openSettingsTitle() const;
    QString usePasswordTitle() const;
    /// The saved server did not answer: the password step shows its address, the notice and "Try Again" in place
    /// of the found-server chip.
    bool showsSavedServerRetry() const;
    /// Quick Connect is off: the password step shows the notice in its place, unless the saved-server line holds it.
    bool showsQuickConnectNotice() const;
    CodeBlock codeBlock() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<SignInModel> m_model;
    SignInDevice m_device;
    ZaveloPlatform m_platform;
};

} // namespace zavelo
