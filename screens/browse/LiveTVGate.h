#pragma once

#include "core/Library.h"
#include "core/async/Task.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace zavelo
{

class AbstractLiveTVModel;
class BrowseNavigator;
class HomeModel;
class HomeVisibilityStore;
class VisibilityWrites;

/// Whether the sidebar and Home offer live TV, decided once per home reload: the server's live TV view, whether
/// it has channels, and the saved choices of the sidebar and Home. The decision waits until the reload published
/// its libraries, so that the sidebar changes once.
///
/// Main thread only. A pass belongs to the home model's generation it began for; a newer pass, a newer reload or
/// a visibility change made while it read overtakes it.
class LiveTVGate final : public QObject
{
    Q_OBJECT

public:
    /// One pass of the gate, for one home reload.
    struct Answer {
        std::optional<Library> view;
        bool hasChannels = false;
        bool shown = false;
        bool onHome = false;
        /// The visibility generation when the visibility was read.
        qint64 flips = 0;
    };
    struct Pass {
        explicit Pass(qint64 generation)
            : generation(generation)
        {
        }
        const qint64 generation;
        std::optional<Task<>> task;
        std::optional<Answer> answer;
        bool published = false;
        bool applied = false;
    };

    /// `live` is null without a live TV model: the gate then never offers live TV.
    LiveTVGate(HomeModel *home,
               AbstractLiveTVModel *live,
               std::shared_ptr<HomeVisibilityStore> visibility,
               const VisibilityWrites *writes,
               BrowseNavigator *navigator,
               QObject *parent = nullptr);

    /// The live TV view while the sidebar shows it.
    const std::optional<Library> &liveTVLibrary() const;
    /// The live TV view while the server offers channels, shown or not.
    const std::optional<Library> &offerableLiveTV() const;
    bool liveOnHome() const;
    /// The user's own choices, which win over a pass still reading.
    void setLiveTVLibrary(const std::optional<Library> &library);
    void setLiveOnHome(bool onHome);

    /// The home model read its libraries for the reload numbered `generation`; `view` is the live TV view.
    void begin(std::optional<Library> view, qint64 generation);
    /// The home model published the libraries of that reload.
    void publish(qint64 generation);
    /// The latest pass; none before the first reload.
    const std::shared_ptr<Pass> &current() const;
    /// Home's What's On band follows the offered, shown and on-Home state.
    void syncWhatsOnSource();

Q_SIGNALS:
    void liveTVLibraryChanged();
    void offerableLiveTVChanged();
    void liveOnHomeChanged();
    /// The server refused the session's token.
    void unauthorized();

private:
    // Coroutines: free of `this`, they check the gate after every wait.
    static Task<> runAnswer(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass, std::optional<Library> view);
    static Task<std::optional<Answer>>
    readAnswer(QPointer<LiveTVGate> gate, std::optional<Library> view, qint64 generation);
    static Task<> runApply(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass, std::optional<Task<>> previous);
    static Task<> apply(QPointer<LiveTVGate> gate, std::shared_ptr<Pass> pass);

    void setOfferableLiveTV(const std::optional<Library> &library);
    void setWhatsOnSource(bool offerable, bool shown, bool onHome);

    HomeModel *m_home;
    AbstractLiveTVModel *m_live;
    std::shared_ptr<HomeVisibilityStore> m_visibility;
    const VisibilityWrites *m_writes;
    BrowseNavigator *m_navigator;
    std::optional<Library> m_liveTVLibrary;
    std::optional<Library> m_offerableLiveTV;
    bool m_liveOnHome = true;
    std::shared_ptr<Pass> m_pass;
};

} // namespace zavelo
