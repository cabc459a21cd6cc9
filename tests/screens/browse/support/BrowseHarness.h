/*
 * Puts a browse model on top of scripted fakes, so that a test decides when a request is answered
 * and reads afterwards what the model did. The constructor fills a setup and its parts with the
 * fakes and with factories for grids and people, moves both into the model, then connects the
 * model's signals to plain counters and lists. A test reaches the model through browse(), holds or
 * releases requests by name on the fakes' scripts, and compares the logs. The callbacks capture
 * the harness itself, so it must outlive the model; the destructor ensures this by dropping the
 * model before any member goes.
 */
#pragma once

#include "core/async/ManualClock.h"
#include "screens/browse/BrowseCovers.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/LiveTVGate.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/browse/ServerReachability.h"
#include "screens/detail/DetailModel.h"
#include "screens/home/HomeModel.h"
#include "tests/screens/browse/support/BrowseFakes.h"

#include <memory>

namespace zavelo::test
{

inline Library library(const QString &id, LibraryKind kind = LibraryKind::movies())
{
    return Library{id, id, kind};
}

inline Library liveView()
{
    return library(QStringLiteral("live"), LibraryKind::liveTV());
}

struct BrowseOptions {
    bool live = false;
    /// Grid and person factories.
    bool pages = true;
};

/// A browse model over fakes that answer at once unless the test holds a request, with the application
/// model's signals counted. Grids and people log into `pages`.
struct BrowseHarness {
    // Declared before pages, whose initialiser points at the script inside this object and shares
    // its ownership: holding the log keeps the whole server alive.
    std::shared_ptr<FakeLibrary> server = std::make_shared<FakeLibrary>();
    std::shared_ptr<FakeVisibility> visibility = std::make_shared<FakeVisibility>();
    std::shared_ptr<FakeChoices> choices = std::make_shared<FakeChoices>();
    /// The server's log: title pages, people and grids log into it too, so one list shows their order.
    std::shared_ptr<Script> pages = std::shared_ptr<Script>(server, &server->script);
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Script discards;
    Script settings;
    HomeSettings homeSettings{false, false};
    ServerReachability reachability;
    // Not owned, and null unless BrowseOptions::live is set: the unique_ptr goes into the setup
    // and from there to the model.
    FakeLiveModel *live = nullptr;
    // Raw pointers in the order the grids were built. The factory hands the owning pointer to its
    // caller, so an entry is valid only while that grid lives.
    QList<FakeGrid *> grids;
    QList<FakePerson *> persons;
    std::unique_ptr<BrowseModel> model;
    int unauthorized = 0;
    int reachable = 0;
    QStringList played;
    QList<LiveOrigin> liveOrigins;

    explicit BrowseHarness(BrowseOptions options = {})
    {
        choices->readBack = visibility;
        server->libraries = {library(QStringLiteral("films")), library(QStringLiteral("shows"), LibraryKind::shows())};
        BrowseModelSetup setup;
        setup.library = server;
        if (options.live) {
            auto model = std::make_unique<FakeLiveModel>();
            live = model.get();
            setup.liveTV = std::move(model);
        }
        // A plain lambda that calls a static coroutine: the harness pointer is a parameter there,
        // so the coroutine frame keeps it whatever becomes of this lambda.
        setup.homeSettings = [this] {
            return readSettings(this);
        };
        setup.loadArtwork = [](QUrl) -> Task<std::optional<QByteArray>> {
            co_return std::nullopt;
        };
        setup.reachability = &reachability;

        BrowseParts parts;
        if (options.pages) {
            parts.grids =
                [this](GridSpec spec, std::shared_ptr<MediaLibrary>, std::shared_ptr<LibraryPreferenceStore>) {
                    auto grid = std::make_unique<FakeGrid>(std::move(spec), pages);
                    grids.append(grid.get());
                    return std::unique_ptr<BrowseGrid>(std::move(grid));
                };
            parts.persons = [this](Person person, std::shared_ptr<MediaLibrary>, std::function<QList<Library>()>) {
                auto model = std::make_unique<FakePerson>(std::move(person), pages);
                persons.append(model.get());
                return std::unique_ptr<BrowsePerson>(std::move(model));
            };
        }
        parts.visibilityReads = visibility;
        parts.choices = choices;
        parts.day = [] {
            return QStringLiteral("1-2026-3-7");
        };
        parts.now = [] {
            return Instant{1000};
        };
        parts.clock = clock;
        // This lambda is itself a coroutine, so its capture stays in the lambda object; nothing
        // after the co_await reads it.
        setup.discardPendingReport = [this](QString itemID) -> Task<> {
            const auto asked = discards.answer<bool>(QStringLiteral("discard ") + itemID, [] {
                return true;
            });
            co_await asked;
        };
        model = std::make_unique<BrowseModel>(std::move(setup), std::move(parts));
        QObject::connect(model.get(), &BrowseModel::unauthorized, [this] {
            ++unauthorized;
        });
        QObject::connect(model.get(), &BrowseModel::serverReached, [this] {
            ++reachable;
        });
        QObject::connect(model.get(), &BrowseModel::playRequested, [this](const Item &item, PlaybackStartMode mode) {
            // Resuming film m logs "m resume"; with another mode the entry is the bare id.
            played.append(item.id + (mode == PlaybackStartMode::resume ? QStringLiteral(" resume") : QString()));
        });
        QObject::connect(model.get(), &BrowseModel::liveRequested, [this](const Channel &, LiveOrigin origin) {
            liveOrigins.append(origin);
        });
    }

    /// The Home settings as the settings model gives them: "settings".
    static Task<HomeSettings> readSettings(BrowseHarness *harness)
    {
        const auto asked = harness->settings.answer<HomeSettings>(QStringLiteral("settings"), [harness] {
            return harness->homeSettings;
        });
        co_return co_await asked;
    }

    // Live requests are released while the model still owns the fake that live points to. The
    // other held requests are answered after the model is gone, so that tasks waiting on them can
    // run on. releaseAll also lifts the holds, so whatever a resumed task asks of an already
    // released script is answered at once.
    ~BrowseHarness()
    {
        if (live)
            live->service->script.releaseAll();
        model.reset();
        for (int round = 0; round < 3; ++round) {
            server->script.releaseAll();
            visibility->script.releaseAll();
            choices->script.releaseAll();
            discards.releaseAll();
            settings.releaseAll();
        }
    }

    BrowseModel &browse() const
    {
        return *model;
    }
};

} // namespace zavelo::test
