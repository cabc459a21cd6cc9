/*
 * Runs the live TV decision as two halves that may finish in either order. begin starts a
 * coroutine that asks the server for channels and reads the saved visibility into the pass's
 * answer, while publish marks the pass as published. Whichever half comes second gets through
 * apply, which writes the sidebar, Home and What's On state once per pass. The current pass, the
 * home model's generation and the visibility generation are compared on the way, so an overtaken
 * result is dropped or applied only in the part that still holds.
 */
#include "screens/browse/LiveTVGate.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/VisibilityWrites.h"
#include "screens/home/HomeModel.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/livetv/AbstractLiveTVModel.h"

namespace zavelo
{

// Only `live` is checked for null. The home model, the visibility writes and the navigator are
// used unchecked, also after a wait, so they must outlive the gate.
LiveTVGate::LiveTVGate(HomeModel *home,
                       AbstractLiveTVModel *live,
                       std::shared_ptr<HomeVisibilityStore> visibility,
                       const VisibilityWrites *writes,
                       BrowseNavigator *navigator,
                       QObject *parent)
    : QObject(parent)
    , m_home(home)
    , m_live(live)
    , m_visibility(std::move(visibility))
    , m_writes(writes)
    , m_navigator(navigator)
{
}

const std::optional<Library> &LiveTVGate::liveTVLibrary() const
{
    return m_liveTVLibrary;
}

const std::optional<Library> &LiveTVGate::offerableLiveTV() const
{
    return m_offerableLiveTV;
}

bool LiveTVGate::liveOnHome() const
{
    return m_liveOnHome;
}

void LiveTVGate::setLiveTVLibrary(const std::optional<Library> &library)
{
    if (m_liveTVLibrary == library)
        return;
    // Stored before the signal, so a slot that reads the getter sees the new value.
    m_liveTVLibrary = library;
    Q_EMIT liveTVLibraryChanged();
}

void LiveTVGate::setOfferableLiveTV(const std::optional<Library> &library)
{
    if (m_offerableLiveTV == library)
        return;
    m_offerableLiveTV = library;
    Q_EMIT offerableLiveTVChanged();
}

void LiveTVGate::setLiveOnHome(bool onHome)
{
    if (m_liveOnHome == onHome)
        return;
    m_liveOnHome = onHome;
    Q_EMIT liveOnHomeChanged();
}

// The reference is to m_pass itself, which the next begin replaces: copy the pointer to hold on to
// one pass.
const std::shared_ptr<LiveTVGate::Pass> &LiveTVGate::current() const
{
    return m_pass;
}

void LiveTVGate::begin(std::optional<Library> view, qint64 generation)
{
    // Without a model no pass is ever made, so publish returns at its first check.
    if (!m_live)
        return;
    if (m_pass && m_pass->task)
        m_pass->task->cancel();
    const auto pass = std::make_shared<Pass>(generation);
    // The pass becomes current before its coroutine is created, because apply compares the pass it
    // was given with m_pass.
    m_pass = pass;
    pass->task = runAnswer(this, pass, std::move(view));
}

Task<> LiveTVGate::runAnswer(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass, std::optional<Library> view)
{
    const auto answer = co_await readAnswer(gate, std::move(view), pass->generation);
    const auto token = co_await currentToken();
    if (!gate || token.isCancelled())
        co_return;
    // An empty answer means that the read failed or was overtaken: apply then returns early and
    // the sidebar keeps its last state.
    pass->answer = answer;
    co_await apply(gate, pass);
}

Task<std::optional<LiveTVGate::Answer>>
LiveTVGate::readAnswer(QPointer<LiveTVGate> gate, std::optional<Library> view, qint64 generation)
{
    if (!gate || !gate->m_live)
        co_return std::nullopt;
    if (!view) {
        // Without a view there is nothing to ask the server, so the band is cleared at once, but
        // only while this reload is still the latest.
        if (gate->m_home->generation() == generation)
            gate->m_home->setWhatsOnSource(std::nullopt);
        co_return Answer{std::nullopt, false, false, false, gate->m_writes->generation()};
    }
    const auto liveTV = gate->m_live->liveTV();
    const auto offered = co_await liveTV->hasLiveTV();
    if (!gate)
        co_return std::nullopt;
    if (!offered.ok()) {
        // A refusal that belongs to an older reload is not reported.
        if (offered.error() == ZaveloError::unauthorized() && gate->m_home->generation() == generation)
            Q_EMIT gate->unauthorized();
        co_return std::nullopt;
    }

    // Taken before the waits below, so that a change made during them shows as a different number.
    // If it is 4 here and 5 after the reads, the values read may be out of date.
    const qint64 flips = gate->m_writes->generation();
    // A visibility change being saved is read back in its saved form.
    if (const auto work = gate->m_writes->work()) {
        co_await work->join();
        if (!gate)
            co_return std::nullopt;
    }
    // The local pointer keeps the store alive through both reads, even if the gate is destroyed
    // meanwhile.
    const auto visibility = gate->m_visibility;
    const auto shownRead = co_await visibility->isVisible(view->id, true);
    const auto onHomeRead = co_await visibility->isOnHome(view->id);
    const auto token = co_await currentToken();
    if (!gate || gate->m_home->generation() != generation || token.isCancelled())
        co_return std::nullopt;
    // A store that cannot be read never hides live TV.
    const bool shown = !shownRead.ok() || shownRead.value();
    const bool onHome = !onHomeRead.ok() || onHomeRead.value();
    // The band need not wait for the libraries to be published.
    if (gate->m_writes->generation() == flips)
        gate->setWhatsOnSource(offered.value(), shown, onHome);
    co_return Answer{view, offered.value(), shown, onHome, flips};
}

void LiveTVGate::publish(qint64 generation)
{
    const auto pass = m_pass;
    if (!pass || pass->generation != generation)
        return;
    // Set before the answer is looked at: if the read is still running, runAnswer finds the mark
    // when it reaches apply and finishes the pass itself.
    pass->published = true;
    if (!pass->answer)
        return;
    // The task to wait for is the one working for the pass now; read once the new task runs, the pass's task
    // would be that task itself, which never ends.
    const auto previous = pass->task;
    pass->task = runApply(this, pass, previous);
}

Task<> LiveTVGate::runApply(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass, std::optional<Task<>> previous)
{
    // The reading task may still be on its way out of apply, so it is waited for before apply runs
    // again for the same pass.
    if (previous)
        co_await previous->join();
    if (gate)
        co_await apply(gate, pass);
}

Task<> LiveTVGate::apply(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass)
{
    const auto token = co_await currentToken();
    // Both runAnswer and runApply come through here. The call that finds the answer or the mark
    // still lacking returns without effect, and `applied` stops a second run after a successful
    // one.
    if (!pass->answer || !pass->published || pass->applied || !gate || gate->m_pass != pass
        || pass->generation != gate->m_home->generation() || token.isCancelled() || !gate->m_live)
        co_return;
    pass->applied = true;
    const auto answer = *pass->answer;
    if (!answer.view) {
        gate->setOfferableLiveTV(std::nullopt);
        gate->setLiveTVLibrary(std::nullopt);
        gate->m_navigator->leave(Destination::liveTV());
        gate->syncWhatsOnSource();
        co_return;
    }
    // Set before the visibility check below, since it depends on the server's channels alone and a
    // user's change does not make it stale.
    gate->setOfferableLiveTV(answer.hasChannels ? answer.view : std::nullopt);
    // The user changed a visibility after the read: the sidebar and Home keep what that change set.
    if (gate->m_writes->generation() != answer.flips)
        co_return;
    // With channels but hidden by the user, offerableLiveTV holds the view while liveTVLibrary is
    // empty, and the navigator is told to leave Live TV.
    gate->setLiveTVLibrary(answer.hasChannels && answer.shown ? answer.view : std::nullopt);
    gate->setLiveOnHome(answer.onHome);
    if (!gate->m_liveTVLibrary)
        gate->m_navigator->leave(Destination::liveTV());
    gate->syncWhatsOnSource();
    if (gate->m_navigator->destination().kind == Destination::Kind::liveTV)
        co_await gate->m_live->load();
}

void LiveTVGate::syncWhatsOnSource()
{
    setWhatsOnSource(m_offerableLiveTV.has_value(), m_liveTVLibrary.has_value(), m_liveOnHome);
}

// The band gets a source only when all three hold. Live TV that is offered and shown but switched
// off for Home clears it.
void LiveTVGate::setWhatsOnSource(bool offerable, bool shown, bool onHome)
{
    if (!(offerable && shown && onHome) || !m_live) {
        m_home->setWhatsOnSource(std::nullopt);
        return;
    }
    m_home->setWhatsOnSource(m_live->whatsOnSource());
}

} // namespace zavelo
