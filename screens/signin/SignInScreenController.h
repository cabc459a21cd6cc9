#pragma once

#include "screens/signin/SignInModel.h"
#include "screens/signin/SignInScreenState.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>
#include <optional>

namespace zavelo
{

/// What the sign-in screen decides beside the model: which control holds the keyboard focus and when, the four
/// actions of the steps, the notice to announce, and whether the found-server chip already played its entrance.
class SignInScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the application's sign-in model")
    Q_PROPERTY(zavelo::SignInModel *model READ model CONSTANT)
    Q_PROPERTY(zavelo::SignInScreenState *state READ state CONSTANT)
    Q_PROPERTY(int focusedField READ focusedField WRITE setFocusedField NOTIFY focusedChanged)
    Q_PROPERTY(bool chipPopped READ chipPopped WRITE setChipPopped NOTIFY chipPoppedChanged)
    Q_PROPERTY(bool columnCentred READ columnCentred NOTIFY columnCentredChanged)

public:
    /// The controls that can hold the keyboard focus on the sign-in screen.
    enum class SignInField { address, username, password, getStarted, continueButton, usePassword, tryAgain, signIn };
    Q_ENUM(SignInField)

    /// The focus moves to a new step's control this long after the step changed: on a desktop-family layout after the
    /// step's entrance settled, on a television more quickly.
    static constexpr Duration desktopFocusDelay = Duration::milliseconds(450);
    static constexpr Duration televisionFocusDelay = Duration::milliseconds(150);

    SignInScreenController(SignInModel *model,
                           AbstractSignInModel::AccountFactory makeAccount,
                           std::shared_ptr<Clock> clock,
                           QObject *parent = nullptr);
    ~SignInScreenController() override;

    SignInModel *model() const;
    SignInScreenState *state() const;

    std::optional<SignInField> focused() const;
    /// The focus as the window moved it (a click or Tab); absent clears it.
    void setFocused(std::optional<SignInField> field);
    /// The focus for QML: a `SignInField`, or -1 for none.
    int focusedField() const;
    void setFocusedField(int field);
    bool chipPopped() const;
    void setChipPopped(bool popped);
    /// The welcome step and every television step centre their column; other steps align it to the leading edge.
    bool columnCentred() const;

    /// The screen came on: the focus of the current step follows after its delay.
    Q_INVOKABLE void appear();
    /// The screen left the window (the sign-in ended): whatever the model still runs stops.
    Q_INVOKABLE void disappear();
    /// The application became active again (not its first state).
    Q_INVOKABLE void sceneBecameActive();

    // The actions of the steps.
    Q_INVOKABLE void submitAddress();
    Q_INVOKABLE void submitPassword();
    Q_INVOKABLE void changeServer();
    Q_INVOKABLE void tryAgainSaved();

    // What the steps' other controls ask of the model.
    Q_INVOKABLE void getStarted();
    Q_INVOKABLE void showHelp();
    /// The help was closed ("Done", Escape or a click outside it).
    Q_INVOKABLE void closeHelp();
    Q_INVOKABLE void useQuickConnect();
    Q_INVOKABLE void usePassword();
    Q_INVOKABLE void cancelCheck();
    /// A notice's settings button: the check runs again when the application is next active. This system has no
    /// settings page for the local network, so nothing opens.
    Q_INVOKABLE void openSettings();
    /// The user edited the user name: a message about the empty name goes with the first change.
    Q_INVOKABLE void editUsername(const QString &username);
    /// A help link: the window opens it in the in-app browser.
    Q_INVOKABLE void openLink(const QUrl &url);
    /// Tab (Shift+Tab when `backwards`) on a field: moves the focus where the sign-in Tab rule leads and answers
    /// true, or answers false and leaves the key to the window's focus chain.
    Q_INVOKABLE bool tab(int field, bool backwards);

    /// A notice's title, then its detail when there is one, joined by one space.
    static QString announcement(const SignInNotice &notice);

Q_SIGNALS:
    void focusedChanged();
    void chipPoppedChanged();
    void columnCentredChanged();
    /// A new notice came: announce it and scroll it into view.
    void noticeArrived(const QString &announcement);
    /// A link of the help asks to be opened.
    void linkRequested(const QUrl &url);
    /// A submitted field (a `SignInField`) was refused and has the focus again: its text is selected, so that
    /// typing replaces it.
    void fieldRefused(int field);

private:
    struct FocusKey {
        SignInStep step = SignInStep::Welcome;
        bool hasCode = false;
        bool failed = false;

        friend bool operator==(const FocusKey &, const FocusKey &) = default;
    };

    bool onTelevision() const;
    FocusKey focusKey() const;
    std::optional<SignInField> focusTarget() const;
    void refreshFocusKey();
    void restartFocusTask();
    void noticeChanged();
    void refuse(SignInField field);

    static Task<>
    focusAfterDelay(QPointer<SignInScreenController> controller, std::shared_ptr<Clock> clock, Duration delay);
    static Task<> afterSubmitAddress(QPointer<SignInScreenController> controller, Task<> submitting);
    static Task<> afterSubmitPassword(QPointer<SignInScreenController> controller, Task<> submitting);

    QPointer<SignInModel> m_model;
    SignInScreenState *m_state;
    const AbstractSignInModel::AccountFactory m_makeAccount;
    const std::shared_ptr<Clock> m_clock;
    std::optional<SignInField> m_focused;
    bool m_chipPopped = false;
    bool m_columnCentred = false;
    bool m_appeared = false;
    FocusKey m_focusKey;
    std::optional<Task<>> m_focusTask;
};

} // namespace zavelo
