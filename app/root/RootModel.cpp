/*
 * Presents the application model to the root window. Its getters work out their answers when
 * asked, and the constructor's connections turn the model's signals into the change signals that
 * tell the window to ask again. Retry and sign-out pass through the account flights, which are
 * given a callback that starts the session's work.
 */
#include "app/root/RootModel.h"

#include "app/model/AppModel.h"
#include "core/contracts/DownloadService.h"
#include "screens/browse/StatePanelTexts.h"
#include "screens/settings/AccountFlights.h"

namespace zavelo
{

RootModel::RootModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(&model)
{
    connect(&model, &AppModel::phaseChanged, this, &RootModel::phaseChanged);
    connect(&model, &AppModel::libraryChanged, this, &RootModel::contentChanged);
    connect(&model, &AppModel::downloadsChanged, this, &RootModel::contentChanged);
    connect(&model, &AppModel::playbackChanged, this, &RootModel::playerLayerChanged);
    connect(&model, &AppModel::livePlaybackChanged, this, &RootModel::playerLayerChanged);
    connect(model.greeting(), &GreetingModel::greetingChanged, this, &RootModel::contentEnabledChanged);
    // The toolbar depends on content, splash and greeting, so their signals lead to its own. A
    // phase change emits two of them and therefore signals the toolbar twice.
    for (const auto changed :
         {&RootModel::contentChanged, &RootModel::showsSplashChanged, &RootModel::contentEnabledChanged})
        connect(this, changed, this, &RootModel::toolbarShownChanged);
    connect(model.flights(), &AccountFlights::restoringChanged, this, &RootModel::retryingChanged);
    connect(model.flights(), &AccountFlights::signOutPromptChanged, this, &RootModel::signOutPromptChanged);
}

void RootModel::phaseChanged()
{
    const auto phase = m_model->phase();
    // Pruned before the signals go out, so that directly connected listeners find the title row
    // already matching the new phase.
    m_model->titleRow().prune([phase](const TitleRow::Stack &stack) {
        return stack.isKept(phase == AppModel::Phase::ready, phase == AppModel::Phase::offlineDownloads, std::nullopt);
    });
    Q_EMIT contentChanged();
    Q_EMIT showsSplashChanged();
}

Root::Content RootModel::content() const
{
    return Root::content(m_model->phase(), m_model->library(), m_model->downloads());
}

bool RootModel::showsSplash() const
{
    return Root::showsSplash(m_model->phase(), m_splashFinished);
}

bool RootModel::contentEnabled() const
{
    return !m_model->greeting()->hasGreeting();
}

bool RootModel::toolbarShown() const
{
    return Root::showsToolbar(showsSplash(), m_model->greeting()->hasGreeting(), content());
}

Root::Layer RootModel::playerLayer() const
{
    return Root::layer(m_model->livePlayback(), m_model->playback());
}

bool RootModel::layoutFrozen() const
{
    return playerLayer() != Root::Layer::none;
}

bool RootModel::retrying() const
{
    return m_model->flights()->isRestoring();
}

bool RootModel::signOutPromptShown() const
{
    return m_model->flights()->signOutPrompt().has_value();
}

QString RootModel::signOutMessage() const
{
    const auto &prompt = m_model->flights()->signOutPrompt();
    if (!prompt)
        return {};
    // A prompt without a message reads as an empty string, just like no prompt; signOutPromptShown
    // tells the two apart.
    return prompt->message(ZaveloPlatform::Desktop).value_or(QString());
}

QString RootModel::offlineDetail() const
{
    return StatePanelTexts::unreachableDetail();
}

void RootModel::finishSplash()
{
    // A repeated call signals nothing. The splash can still show afterwards, for as long as the
    // phase is restoring.
    if (m_splashFinished)
        return;
    m_splashFinished = true;
    Q_EMIT showsSplashChanged();
}

void RootModel::retry()
{
    // The callback captures the model rather than this object, and restoreIfAlive checks that the
    // model still exists when it runs.
    std::ignore = m_model->flights()->runRestore([model = m_model] {
        return restoreIfAlive(model);
    });
}

void RootModel::askSignOut()
{
    std::ignore = m_model->flights()->promptSignOut(m_model->pending());
}

void RootModel::signOut()
{
    std::ignore = m_model->flights()->runSignOut([model = m_model] {
        return signOutIfAlive(model);
    });
}

void RootModel::requestSignOut()
{
    // Without a download service the list is empty, so no question arises and the sign-out starts
    // at once.
    const auto *service = m_model->downloadService();
    const auto question = Root::signOutQuestion(service ? service->records() : QList<DownloadRecord>());
    if (!question) {
        signOut();
        return;
    }
    // When the flights allow no prompt now, the request ends here without signing out.
    if (m_model->flights()->canPromptSignOut())
        m_model->flights()->setSignOutPrompt(question);
}

// The pointer is taken by value, so the coroutine's own frame keeps it after the calling lambda is
// gone.
Task<std::optional<Task<>>> RootModel::restoreIfAlive(QPointer<AppModel> model)
{
    if (!model)
        co_return std::nullopt;
    co_return co_await model->session().restore();
}

Task<> RootModel::signOutIfAlive(QPointer<AppModel> model)
{
    if (model)
        co_await model->session().signOut();
}

void RootModel::dismissSignOutPrompt()
{
    m_model->flights()->setSignOutPrompt(std::nullopt);
}

void RootModel::activated()
{
    auto *service = m_model->downloadService();
    // The result is dropped: nothing here waits for the pump.
    if (m_model->session().client() && service)
        std::ignore = service->pump();
}

} // namespace zavelo
