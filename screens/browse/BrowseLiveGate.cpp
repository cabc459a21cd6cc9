/*
 * Decides whether live TV appears in the sidebar and on Home each time the libraries are read
 * again. Two events may come in either order: the live TV answer arriving, and the libraries being
 * published. beginLiveGate starts the read and publishLiveGate marks the publishing; whichever
 * comes second lets applyLiveGate do its work, once per gate. The shared LiveGate carries the
 * answer, the flags and the running task, and work whose gate or generation has been replaced
 * drops out.
 */
#include "screens/browse/BrowseModel.h"

namespace zavelo
{

const std::shared_ptr<BrowseModel::LiveGate> &BrowseModel::liveGate() const
{
    return m_liveGate;
}

void BrowseModel::beginLiveGate(std::optional<Library> view, qint64 generation)
{
    if (!m_live)
        return;
    // Cancelling is not enough to end the old task at once: it stops at its next token check, and
    // applyLiveGate also refuses a gate that is no longer m_liveGate.
    if (m_liveGate && m_liveGate->task)
        m_liveGate->task->cancel();
    const auto gate = std::make_shared<LiveGate>(generation);
    m_liveGate = gate;
    gate->task = runLiveAnswer(this, gate, std::move(view), generation);
}

Task<> BrowseModel::runLiveAnswer(QPointer<BrowseModel> model,
                                  std::shared_ptr<LiveGate> gate,
                                  std::optional<Library> view,
                                  qint64 generation)
{
    const auto answer = co_await readLiveAnswer(model, std::move(view), generation);
    const auto token = co_await currentToken();
    if (!model || token.isCancelled())
        co_return;
    // An empty answer means the read failed or was overtaken; applyLiveGate then returns early and
    // live TV stays as it was.
    gate->answer = answer;
    co_await applyLiveGate(model, gate);
}

Task<std::optional<BrowseModel::LiveAnswer>>
BrowseModel::readLiveAnswer(QPointer<BrowseModel> model, std::optional<Library> view, qint64 generation)
{
    if (!model || !model->m_live)
        co_return std::nullopt;
    // No live TV library is a real answer, unlike nullopt: it makes applyLiveGate withdraw live TV
    // everywhere.
    if (!view) {
        if (model->m_home->generation() == generation)
            model->m_home->setWhatsOnSource(std::nullopt);
        co_return LiveAnswer{std::nullopt, false, false, false, model->m_visibilityGeneration};
    }
    const auto liveTV = model->m_live->liveTV();
    const auto offered = co_await liveTV->hasLiveTV();
    if (!model)
        co_return std::nullopt;
    if (!offered.ok()) {
        if (offered.error() == ZaveloError::unauthorized() && model->m_home->generation() == generation)
            Q_EMIT model->unauthorized();
        co_return std::nullopt;
    }

    // Noted before the waits below, so a change made during them shows. With 3 noted and 4 found
    // afterwards, the values read are stale and must not replace the user's choice.
    const qint64 flips = model->m_visibilityGeneration;
    // A visibility change being saved is read back in its saved form.
    if (const auto work = model->m_visibilityWork) {
        co_await work->join();
        if (!model)
            co_return std::nullopt;
    }
    const auto visibility = model->m_visibilityReads;
    const auto shownRead = co_await visibility->isVisible(view->id, true);
    const auto onHomeRead = co_await visibility->isOnHome(view->id);
    const auto token = co_await currentToken();
    if (!model || model->m_home->generation() != generation || token.isCancelled())
        co_return std::nullopt;
    // A store that cannot be read never hides live TV.
    const bool shown = !shownRead.ok() || shownRead.value();
    const bool onHome = !onHomeRead.ok() || onHomeRead.value();
    // The band need not wait for the libraries to be published.
    if (model->m_visibilityGeneration == flips)
        model->setWhatsOnSource(offered.value(), shown, onHome);
    co_return LiveAnswer{view, offered.value(), shown, onHome, flips};
}

void BrowseModel::publishLiveGate(qint64 generation)
{
    const auto gate = m_liveGate;
    if (!gate || gate->generation != generation)
        return;
    gate->published = true;
    // Without an answer the flag is enough: runLiveAnswer calls applyLiveGate itself once it has
    // stored one.
    if (!gate->answer)
        return;
    // The task to wait for is the one working for the gate now; read once the new task runs, the gate's task
    // would be that task itself, which never ends.
    const auto previous = gate->task;
    gate->task = runLiveApply(this, gate, previous);
}

Task<>
BrowseModel::runLiveApply(QPointer<BrowseModel> model, std::shared_ptr<LiveGate> gate, std::optional<Task<>> previous)
{
    if (previous)
        co_await previous->join();
    if (model)
        co_await applyLiveGate(model, gate);
}

Task<> BrowseModel::applyLiveGate(QPointer<BrowseModel> model, std::shared_ptr<LiveGate> gate)
{
    const auto token = co_await currentToken();
    if (!gate->answer || !gate->published || gate->applied || !model || model->m_liveGate != gate
        || gate->generation != model->m_home->generation() || token.isCancelled() || !model->m_live)
        co_return;
    // Set before the wait on load() below, so a second call arriving meanwhile does nothing.
    gate->applied = true;
    const auto answer = *gate->answer;
    if (!answer.view) {
        model->setOfferableLiveTV(std::nullopt);
        model->setLiveTVLibrary(std::nullopt);
        model->dropLiveDestination();
        model->syncWhatsOnSource();
        co_return;
    }
    // Depends on channels alone, so it holds even when a visibility changed. With channels but a
    // hidden library, live TV stays offerable while the sidebar place, the open destination and
    // Home's source go.
    model->setOfferableLiveTV(answer.hasChannels ? answer.view : std::nullopt);
    // The user changed a visibility after the read: the sidebar and Home keep what that change set.
    if (model->m_visibilityGeneration != answer.flips)
        co_return;
    model->setLiveTVLibrary(answer.hasChannels && answer.shown ? answer.view : std::nullopt);
    model->setLiveOnHome(answer.onHome);
    if (!model->m_liveTVLibrary)
        model->dropLiveDestination();
    model->syncWhatsOnSource();
    if (model->m_destination.kind == Destination::Kind::liveTV)
        co_await model->m_live->load();
}

void BrowseModel::syncWhatsOnSource()
{
    setWhatsOnSource(m_offerableLiveTV.has_value(), m_liveTVLibrary.has_value(), m_liveOnHome);
}

// Home gets a source only when all three conditions hold and a live model exists; otherwise the
// old one is cleared.
void BrowseModel::setWhatsOnSource(bool offerable, bool shown, bool onHome)
{
    if (!(offerable && shown && onHome) || !m_live) {
        m_home->setWhatsOnSource(std::nullopt);
        return;
    }
    m_home->setWhatsOnSource(m_live->whatsOnSource());
}

} // namespace zavelo
