/*
 * Translates the model's optional values into plain strings, flags and lists that QML can bind to.
 * Nothing is cached: a getter reads the model when called, and the model's signals are all
 * funnelled into `changed`, which makes the views read again. The has-getters test both the model
 * pointer and the value, and the text getters rely on them before dereferencing. Absent values
 * become an empty string, -1 or false. Device and platform are copied at construction, so the
 * texts that depend only on them are constant.
 */
#include "screens/signin/SignInScreenState.h"

#include "screens/signin/SignInTexts.h"

namespace zavelo
{

namespace
{

// The map has exactly one key, and the view tells the kinds apart by which key is present. A block
// that is not a paragraph must be a string list, since std::get throws for anything else.
QVariantMap blockEntry(const SignInHelpBlock &block)
{
    if (const auto *paragraph = std::get_if<QString>(&block))
        return {{QStringLiteral("paragraph"), *paragraph}};
    return {{QStringLiteral("bullets"), std::get<QStringList>(block)}};
}

// Blocks and links keep the order of the section, and a section without links gives an empty list
// rather than a missing key.
QVariantMap sectionEntry(const SignInHelpSection &section)
{
    QVariantList blocks;
    for (const auto &block : section.blocks)
        blocks.append(blockEntry(block));
    QVariantList links;
    for (const auto &link : section.links)
        links.append(QVariantMap{{QStringLiteral("title"), link.title}, {QStringLiteral("url"), link.url}});
    return {{QStringLiteral("title"), section.title},
            {QStringLiteral("blocks"), blocks},
            {QStringLiteral("links"), links}};
}

} // namespace

// The model must not be null here, as its device and platform are read at once. Later it may go
// away; the QPointer then turns the getters to their empty values.
SignInScreenState::SignInScreenState(SignInModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_device(model->device())
    , m_platform(model->platform())
{
    // One signal for every property: the views re-read a handful of values, far cheaper than tracking which of
    // the model's signals feeds which text.
    connect(model, &AbstractSignInModel::stepChanged, this, &SignInScreenState::changed);
    connect(model, &AbstractSignInModel::helpChanged, this, &SignInScreenState::changed);
    using Signal = void (SignInModel::*)();
    // A property that reads a further model value needs that value's signal in this list, or its
    // binding goes stale. The shared pointer type admits only signals without arguments.
    for (const Signal signal : {&SignInModel::codeChanged,
                                &SignInModel::noticeChanged,
                                &SignInModel::passwordNoticeChanged,
                                &SignInModel::usernameMessageChanged,
                                &SignInModel::foundServerNameChanged,
                                &SignInModel::displayAddressChanged,
                                &SignInModel::busyChanged,
                                &SignInModel::signingInChanged,
                                &SignInModel::canRetrySavedServerChanged,
                                &SignInModel::quickConnectOffChanged})
        connect(model, signal, this, &SignInScreenState::changed);
}

SignInStep SignInScreenState::step() const
{
    return m_model ? m_model->step() : SignInStep::Welcome;
}

bool SignInScreenState::helpShown() const
{
    return m_model && m_model->help();
}

// The topic's number serves as the index, so a topic with the value 2 opens the third section.
// Reordering the topics or the sections alone would show the wrong help.
int SignInScreenState::helpIndex() const
{
    // The sections come in the order of the topics.
    return helpShown() ? int(*m_model->help()) : -1;
}

// The list is rebuilt on every call, but its content depends only on the fixed device.
QVariantList SignInScreenState::helpSections() const
{
    QVariantList sections;
    for (const auto &section : SignInTexts::helpSections(m_device))
        sections.append(sectionEntry(section));
    return sections;
}

QString SignInScreenState::code() const
{
    return m_model ? m_model->code().value_or(QString()) : QString();
}

// This test guards the pointer and the optional together; the three notice getters below
// dereference both without testing again.
bool SignInScreenState::hasNotice() const
{
    return m_model && m_model->notice();
}

QString SignInScreenState::noticeTitle() const
{
    return hasNotice() ? m_model->notice()->title : QString();
}

QString SignInScreenState::noticeDetail() const
{
    // A notice without a detail and no notice at all both give an empty string; hasNotice() tells
    // them apart.
    return hasNotice() ? m_model->notice()->detail.value_or(QString()) : QString();
}

bool SignInScreenState::noticeOpensSettings() const
{
    // A notice that carries no action compares unequal and shows no settings button.
    return hasNotice() && m_model->notice()->action == SignInAction::openSettings;
}

// The password step's own notice is separate from the general one: a failed sign-in is reported
// here, a Quick Connect failure there.
bool SignInScreenState::hasPasswordNotice() const
{
    return m_model && m_model->passwordNotice();
}

QString SignInScreenState::passwordNoticeTitle() const
{
    return hasPasswordNotice() ? m_model->passwordNotice()->title : QString();
}

QString SignInScreenState::passwordNoticeDetail() const
{
    return hasPasswordNotice() ? m_model->passwordNotice()->detail.value_or(QString()) : QString();
}

bool SignInScreenState::passwordNoticeOpensSettings() const
{
    return hasPasswordNotice() && m_model->passwordNotice()->action == SignInAction::openSettings;
}

bool SignInScreenState::hasUsernameMessage() const
{
    return m_model && m_model->usernameMessage();
}

QString SignInScreenState::usernameMessage() const
{
    return hasUsernameMessage() ? *m_model->usernameMessage() : QString();
}

bool SignInScreenState::hasFoundServer() const
{
    return m_model && m_model->foundServerName();
}

QString SignInScreenState::foundServerText() const
{
    return hasFoundServer() ? SignInTexts::foundServer(*m_model->foundServerName()) : QString();
}

bool SignInScreenState::hasDisplayAddress() const
{
    return m_model && m_model->displayAddress();
}

QString SignInScreenState::displayAddress() const
{
    return hasDisplayAddress() ? *m_model->displayAddress() : QString();
}

QString SignInScreenState::displayAddressLabel() const
{
    return hasDisplayAddress() ? SignInTexts::serverAddressLabel(*m_model->displayAddress()) : QString();
}

QString SignInScreenState::continueTitle() const
{
    // Without a model the idle title is used.
    return m_model && m_model->busy() ? SignInTexts::checking() : SignInTexts::continueTitle();
}

QString SignInScreenState::signInButtonTitle() const
{
    // The narrower signing-in flag is read instead of busy, so work other than a password sign-in
    // does not change this button's title.
    return m_model && m_model->signingIn() ? SignInTexts::signingIn() : SignInTexts::signIn();
}

QString SignInScreenState::tagline() const
{
    return SignInTexts::tagline(m_device);
}

QString SignInScreenState::localNetworkAsk() const
{
    return SignInTexts::localNetworkAskText(m_device);
}

QString SignInScreenState::openSettingsTitle() const
{
    return SignInTexts::openSettingsTitle(m_device);
}

QString SignInScreenState::usePasswordTitle() const
{
    return SignInTexts::usePasswordInstead(m_platform);
}

// Both conditions are needed: a retry that is possible but has no notice to explain it is not
// offered.
bool SignInScreenState::showsSavedServerRetry() const
{
    return m_model && m_model->canRetrySavedServer() && m_model->notice();
}

bool SignInScreenState::showsQuickConnectNotice() const
{
    // The last condition is the opposite of the one in showsSavedServerRetry(), so the same notice
    // never appears in both places. With Quick Connect off, a notice set and a retry possible,
    // only the retry shows.
    return m_model && m_model->quickConnectOff() && m_model->notice() && !m_model->canRetrySavedServer();
}

SignInScreenState::CodeBlock SignInScreenState::codeBlock() const
{
    if (!m_model)
        return CodeBlock::nothing;
    // A code wins over a notice: when polling loses the server both are set, and the code must
    // stay readable. A notice alone means the request failed and offers another try; neither is
    // the state while the first code is being fetched.
    if (m_model->code())
        return CodeBlock::code;
    return m_model->notice() ? CodeBlock::tryAgain : CodeBlock::nothing;
}

} // namespace zavelo
