#include "app/model/AppModel.h"
#include "core/async/Done.h"
#include "playback/reports/PendingReports.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "server/JellyfinClient.h"

#include <QNetworkReply>

namespace zavelo
{

namespace
{

/// The whole sign-out may take this long, settling the stored positions and telling the server together.
constexpr Duration signOutBudget = Duration::seconds(10);
/// The part of it the stored positions may take.
constexpr Duration positionsBudget = Duration::seconds(7);

} // namespace

Task<> AppModel::signOut()
{
    return runSignOut(QPointer<AppModel>(this));
}

Task<> AppModel::runSignOut(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    model->setSigningOut(true);
    if (model->m_library)
        model->m_library->setSigningOut(true);
    const auto finish = model->m_streamCloses.finisher();

    std::optional<InFlightCloses::Token> liveToken;
    if (const std::shared_ptr<LiveSession> live = model->m_livePlayback) {
        live->stop();
        liveToken = model->registerStreamClose(live);
    }
    std::optional<InFlightCloses::Token> playbackToken;
    if (const std::shared_ptr<PlaybackSession> playback = model->m_playback) {
        playbackToken = model->registerStreamClose(playback);
        auto stopping = playback->stop();
        co_await stopping;
        if (!model)
            co_return;
    }

    std::function<Task<>()> settle = [model] {
        return settlePendingForSignOut(model);
    };
    auto closes = model->m_streamCloses.awaitAll(settle);
    co_await closes;
    if (liveToken)
        finish(*liveToken);
    if (playbackToken)
        finish(*playbackToken);
    if (!model)
        co_return;

    auto ending = model->endSession();
    co_await ending;
    if (!model)
        co_return;
    if (!model->returnToSavedServerAfter(AbstractSignInModel::ReturnReason::signOut)) {
        model->m_signIn->restart(QString());
        model->setPhase(Phase::signedOut);
    }
    model->setSigningOut(false);
}

Task<> AppModel::settlePendingForSignOut(QPointer<AppModel> model)
{
    if (!model || !model->m_client)
        co_return;
    // Held here: the settlement and the logout must outlive a teardown that drops them from the model.
    const std::shared_ptr<JellyfinClient> client = model->m_client;
    const std::shared_ptr<FilePendingReportStore> store = model->m_pending;
    const std::shared_ptr<Clock> clock = model->m_setup.clock;
    const std::optional<Task<>> running = model->m_flushes.currentTask();
    auto settling = PendingReports::settleForSignOut(*store, *client, positionsBudget, signOutBudget, *clock, running);
    const Duration left = co_await settling;
    auto logout = client->signOut(left.toSeconds());
    std::ignore = co_await logout;
}

Task<> AppModel::endSession()
{
    return runEndSession(QPointer<AppModel>(this));
}

Task<> AppModel::runEndSession(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    // Raised before the first suspension, so a play request that resumes meanwhile is already stale.
    ++model->m_generation;
    ++model->m_sessionCount;
    model->m_reachability->reset();
    model->m_flushes.reset();
    model->m_greeting->reset();

    if (const std::shared_ptr<PlaybackSession> playback = model->m_playback) {
        auto stopping = playback->stop();
        co_await stopping;
        if (!model)
            co_return;
    }
    model->setPlayback(nullptr);
    if (const std::shared_ptr<LiveSession> live = model->m_livePlayback)
        live->stop();
    model->setLivePlayback(nullptr);
    model->m_tickets.clear();
    model->m_playingItem.reset();
    model->m_credentials->deleteToken();
    model->m_client.reset();
    if (model->m_library) {
        // The browse model may be the caller of this teardown, through its rejected-request callback: it goes once
        // that call has returned. The views over it go in the same way when they hear of the change, and they go
        // first: a view that outlived its model would read it as null.
        auto *library = model->m_library.release();
        Q_EMIT model->libraryChanged();
        library->deleteLater();
    }
}

void AppModel::abortRequests()
{
    if (!m_setup.network)
        return;
    // Aborting finishes a reply at once, and a finished reply leaves the manager's children only later.
    for (auto *reply : m_setup.network->findChildren<QNetworkReply *>()) {
        if (reply->isRunning())
            reply->abort();
    }
}

Task<> AppModel::handleUnauthorized()
{
    return runHandleUnauthorized(QPointer<AppModel>(this));
}

Task<> AppModel::handleUnauthorizedFor(qint64 session)
{
    if (session != m_sessionCount)
        return done();
    return handleUnauthorized();
}

Task<> AppModel::runHandleUnauthorized(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    const std::shared_ptr<LiveSession> live = model->m_livePlayback;
    const std::shared_ptr<PlaybackSession> playback = model->m_playback;
    model->setLivePlayback(nullptr);
    model->setPlayback(nullptr);
    model->m_tickets.clear();
    if (live)
        live->stop();
    if (playback) {
        auto stopping = playback->stop();
        co_await stopping;
        if (!model)
            co_return;
    }
    auto ending = model->endSession();
    co_await ending;
    if (!model)
        co_return;
    if (!model->returnToSavedServerAfter(AbstractSignInModel::ReturnReason::rejectedToken))
        model->setPhase(Phase::signedOut);
}

bool AppModel::returnToSavedServerAfter(AbstractSignInModel::ReturnReason reason)
{
    const std::optional<QUrl> saved = m_account.serverURL();
    if (!saved)
        return false;
    returnToSavedServer(*saved, reason);
    setPhase(Phase::signedOut);
    std::ignore = m_signIn->trySavedServer(accountFactory());
    return true;
}

} // namespace zavelo
