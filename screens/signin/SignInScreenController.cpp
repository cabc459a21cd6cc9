/*
 * Connects the sign-in views to the model and decides where the keyboard focus goes. User actions
 * are passed on to the model; its signals come back through refreshFocusKey(), which compares a
 * small key of step, code and failure and starts a delayed focus change only when that key
 * differs. The control is chosen when the delay ends, from the model's state at that moment.
 * Submitting clears the focus, and a refusal gives it back to the field concerned. Focus changes
 * are scheduled only between appear() and disappear(), and a model that has gone turns the actions
 * into no-ops.
 */
#include "screens/signin/SignInScreenController.h"

#include "screens/signin/SignInTabKeys.h"

namespace zavelo
{

SignInScreenController::SignInScreenController(SignInModel *model,
                                               AbstractSignInModel::AccountFactory makeAccount,
                                               std::shared_ptr<Clock> clock,
                                               QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_state(new SignInScreenState(model, this))
    , m_makeAccount(std::move(makeAccount))
    , m_clock(std::move(clock))
{
    // Both values are taken before the connections are made, so the first signal is compared with
    // the real starting state. The state object connected itself earlier, in the initialiser list,
    // and so announces a model change before this class reacts to it.
    m_columnCentred = columnCentred();
    m_focusKey = focusKey();
    connect(model, &SignInModel::stepChanged, this, [this] {
        // Moving from Welcome to Address on a desktop flips the value and signals; Address to
        // Password does not, and on a television it stays true throughout.
        if (m_columnCentred != columnCentred()) {
            m_columnCentred = columnCentred();
            Q_EMIT columnCentredChanged();
        }
        refreshFocusKey();
    });
    connect(model, &SignInModel::codeChanged, this, &SignInScreenController::refreshFocusKey);
    connect(model, &SignInModel::canRetrySavedServerChanged, this, &SignInScreenController::refreshFocusKey);
    connect(model, &SignInModel::noticeChanged, this, &SignInScreenController::noticeChanged);
    connect(model, &SignInModel::foundServerNameChanged, this, [this] {
        // The next server found gets its chip's entrance again.
        if (m_model && !m_model->foundServerName())
            setChipPopped(false);
    });
}

SignInScreenController::~SignInScreenController()
{
    // A focus change still waiting for its delay is cancelled with the controller.
    if (auto task = std::exchange(m_focusTask, std::nullopt))
        task->cancel();
}

SignInModel *SignInScreenController::model() const
{
    return m_model;
}

SignInScreenState *SignInScreenController::state() const
{
    return m_state;
}

int SignInScreenController::focusedField() const
{
    return m_focused ? int(*m_focused) : -1;
}

void SignInScreenController::setFocusedField(int field)
{
    // Any negative number means no focus. Other numbers are cast unchecked, so callers must pass a
    // SignInField value.
    setFocused(field < 0 ? std::nullopt : std::optional(SignInField(field)));
}

std::optional<SignInScreenController::SignInField> SignInScreenController::focused() const
{
    return m_focused;
}

void SignInScreenController::setFocused(std::optional<SignInField> field)
{
    // Setting the same field again emits nothing, which is why the submit actions clear the focus
    // first: the later refusal is then a real change.
    if (m_focused == field)
        return;
    m_focused = field;
    Q_EMIT focusedChanged();
}

bool SignInScreenController::chipPopped() const
{
    return m_chipPopped;
}

void SignInScreenController::setChipPopped(bool popped)
{
    if (m_chipPopped == popped)
        return;
    m_chipPopped = popped;
    Q_EMIT chipPoppedChanged();
}

bool SignInScreenController::onTelevision() const
{
    return m_model && m_model->platform() == ZaveloPlatform::Television;
}

bool SignInScreenController::columnCentred() const
{
    // A missing model counts as the welcome step, as it does in SignInScreenState.
    return onTelevision() || !m_model || m_model->step() == SignInStep::Welcome;
}

QString SignInScreenController::announcement(const SignInNotice &notice)
{
    return notice.detail ? notice.title + u' ' + *notice.detail : notice.title;
}

// Focus

SignInScreenController::FocusKey SignInScreenController::focusKey() const
{
    if (!m_model)
        return {};
    // On a desktop-family layout only a new step moves the focus: typing and notices leave it where the user is.
    if (!onTelevision())
        return {m_model->step(), false, false};
    const bool hasCode = m_model->code().has_value();
    // A notice counts as a failure only without a code. If polling loses the server while a code
    // shows, the key stays {QuickConnect, true, false} and the focus does not jump.
    return {m_model->step(), hasCode, m_model->canRetrySavedServer() || (m_model->notice() && !hasCode)};
}

// An empty result is a decision too: focusAfterDelay() passes it on and the focus is cleared.
std::optional<SignInScreenController::SignInField> SignInScreenController::focusTarget() const
{
    if (!m_model)
        return std::nullopt;
    const bool television = onTelevision();
    switch (m_model->step()) {
    case SignInStep::Welcome:
        return television ? std::optional(SignInField::getStarted) : std::nullopt;
    case SignInStep::Address:
        // On a television an address that drew a notice is focused for correction, while a filled
        // one without a notice leads to the continue button. On a desktop a filled address gets no
        // focus.
        if (m_model->address().isEmpty() || (television && m_model->notice()))
            return SignInField::address;
        return television ? std::optional(SignInField::continueButton) : std::nullopt;
    case SignInStep::QuickConnect:
        if (!television)
            return std::nullopt;
        // "Try again" is the target only when a notice stands without a code, the same condition
        // under which codeBlock() shows it.
        return !m_model->code() && m_model->notice() ? SignInField::tryAgain : SignInField::usePassword;
    case SignInStep::Password:
        if (television && m_model->canRetrySavedServer())
            return SignInField::tryAgain;
        return m_model->username().isEmpty() ? SignInField::username : SignInField::password;
    }
    // The switch covers the existing steps; a new one needs its own case, or control would reach
    // this point.
    Q_UNREACHABLE();
}

void SignInScreenController::appear()
{
    m_appeared = true;
    // The key is renewed without comparing, because the first focus must be set even if nothing
    // changed since construction.
    m_focusKey = focusKey();
    restartFocusTask();
}

void SignInScreenController::disappear()
{
    // The flag falls before the model is cancelled: signals from that cancel still update the key
    // but cannot start a new focus task.
    m_appeared = false;
    if (auto task = std::exchange(m_focusTask, std::nullopt))
        task->cancel();
    if (m_model)
        m_model->cancel();
}

void SignInScreenController::refreshFocusKey()
{
    const auto key = focusKey();
    if (key == m_focusKey)
        return;
    // The key is kept current even while the screen is away; only the task depends on m_appeared.
    m_focusKey = key;
    if (m_appeared)
        restartFocusTask();
}

// Each restart drops the pending change, so several key changes within one delay end in a single
// move. A failed code request that clears the code and then sets a notice focuses once, after the
// last change.
void SignInScreenController::restartFocusTask()
{
    if (auto task = std::exchange(m_focusTask, std::nullopt))
        task->cancel();
    m_focusTask = focusAfterDelay(this, m_clock, onTelevision() ? televisionFocusDelay : desktopFocusDelay);
}

Task<> SignInScreenController::focusAfterDelay(QPointer<SignInScreenController> controller,
                                               std::shared_ptr<Clock> clock,
                                               Duration delay)
{
    const bool slept = co_await clock->sleep(delay);
    Q_UNUSED(slept); // Only cancellation stops the focus change.
    const auto token = co_await currentToken();
    if (token.isCancelled() || !controller)
        co_return;
    // The target is computed now rather than before the sleep, so text entered meanwhile counts: a
    // user name filled in during the delay sends the focus to the password.
    controller->setFocused(controller->focusTarget());
}

void SignInScreenController::noticeChanged()
{
    if (!m_model)
        return;
    // One notice replacing another on the same step may leave the key equal; the focus then stays,
    // but the new text is still announced.
    refreshFocusKey();
    // A notice that goes is neither announced nor scrolled to.
    if (const auto notice = m_model->notice())
        Q_EMIT noticeArrived(announcement(*notice));
}

// Actions

void SignInScreenController::submitAddress()
{
    if (!m_model)
        return;
    setFocused(std::nullopt);
    std::ignore = afterSubmitAddress(this, m_model->submitAddress(m_makeAccount));
}

Task<> SignInScreenController::afterSubmitAddress(QPointer<SignInScreenController> controller, Task<> submitting)
{
    co_await submitting.join();
    if (!controller || !controller->m_model)
        co_return;
    // The outcome is read from the model, not from the task. A notice counts as a refusal only
    // while the address step still shows.
    const auto &model = *controller->m_model;
    if (model.notice() && model.step() == SignInStep::Address)
        controller->refuse(SignInField::address);
}

void SignInScreenController::submitPassword()
{
    if (!m_model)
        return;
    setFocused(std::nullopt);
    std::ignore = afterSubmitPassword(this, m_model->submitPassword());
}

Task<> SignInScreenController::afterSubmitPassword(QPointer<SignInScreenController> controller, Task<> submitting)
{
    co_await submitting.join();
    if (!controller || !controller->m_model)
        co_return;
    const auto &model = *controller->m_model;
    if (model.step() != SignInStep::Password)
        co_return;
    // The name comes first, as an empty one stops the submission before a request. With neither
    // message, after a success or a superseded attempt, the focus is left alone.
    if (model.usernameMessage())
        controller->refuse(SignInField::username);
    else if (model.passwordNotice())
        controller->refuse(SignInField::password);
}

void SignInScreenController::refuse(SignInField field)
{
    // The refused field takes the keyboard again, ready to be typed over: after a refusal the keys never land
    // nowhere, on any platform.
    setFocused(field);
    // The signal follows the focus change, so a listener that selects the text finds the field
    // already focused.
    Q_EMIT fieldRefused(int(field));
}

void SignInScreenController::changeServer()
{
    if (!m_model)
        return;
    setFocused(std::nullopt);
    m_model->changeServer();
}

void SignInScreenController::tryAgainSaved()
{
    // The saved server is checked with the same account factory that submitAddress() uses.
    if (m_model)
        std::ignore = m_model->checkSavedServer(m_makeAccount, false);
}

void SignInScreenController::getStarted()
{
    if (m_model)
        m_model->getStarted();
}

void SignInScreenController::showHelp()
{
    if (m_model)
        m_model->showHelp();
}

void SignInScreenController::closeHelp()
{
    if (m_model)
        m_model->setHelp(std::nullopt);
}

void SignInScreenController::useQuickConnect()
{
    if (m_model)
        std::ignore = m_model->useQuickConnect();
}

void SignInScreenController::usePassword()
{
    if (m_model)
        m_model->usePassword();
}

void SignInScreenController::cancelCheck()
{
    if (m_model)
        m_model->cancelCheck();
}

void SignInScreenController::openSettings()
{
    if (m_model)
        m_model->noteOpenSettings();
}

void SignInScreenController::editUsername(const QString &username)
{
    // A view writing back the text the model already holds is no edit and must not remove the
    // message.
    if (!m_model || username == m_model->username())
        return;
    m_model->setUsernameMessage(std::nullopt);
    m_model->setUsername(username);
}

void SignInScreenController::openLink(const QUrl &url)
{
    Q_EMIT linkRequested(url);
}

bool SignInScreenController::tab(int field, bool backwards)
{
    const auto target = SignInTabKeys::target(SignInField(field), backwards);
    if (!target)
        return false;
    setFocused(*target);
    return true;
}

void SignInScreenController::sceneBecameActive()
{
    if (m_model)
        std::ignore = m_model->sceneBecameActive();
}

} // namespace zavelo
