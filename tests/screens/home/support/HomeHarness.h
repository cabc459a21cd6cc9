/*
 * Builds a HomeModel on scripted collaborators so that a test decides when each answer arrives.
 * Library requests go to ScriptedHome, visibility questions to ScriptedVisibility, and the
 * settings read and order sync to coroutines of the harness; hold() and release() choose among
 * them by the point's name. The model's signals end up in plain counters and lists that a test can
 * compare. On destruction the model goes first, and then whatever still waits is answered.
 */
#pragma once

#include "core/async/ManualClock.h"
#include "screens/home/HomeModel.h"
#include "tests/screens/home/support/ScriptedHome.h"
#include "tests/screens/home/support/Titles.h"

#include <memory>

namespace zavelo::test
{

/// A home model over the scripted library and store, with the manual clock, a settable now, and the browse
/// model's callbacks counted. The settings read and the order sync can be held like a request ("settings",
/// "order sync").
struct HomeHarness {
    std::shared_ptr<ScriptedHome> library = std::make_shared<ScriptedHome>();
    std::shared_ptr<ScriptedVisibility> visibility = std::make_shared<ScriptedVisibility>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The model's callback reads through this pointer at each call, so a test moves the time by
    // assigning to *now.
    std::shared_ptr<Instant> now = std::make_shared<Instant>(Instant{1000});
    HomeSettings settings{false, true};
    QSet<QString> held;
    QList<Call<HomeSettings>> settingsCalls;
    QList<Call<bool>> syncCalls;
    std::unique_ptr<HomeModel> model;
    int unauthorized = 0;
    int loadsEnded = 0;
    QList<qint64> published;
    QList<ZaveloError> bandFailures;

    HomeHarness()
    {
        // Two callbacks capture this, which stays valid because the unique_ptr member and the
        // declared destructor leave the harness neither copyable nor movable.
        model = std::make_unique<HomeModel>(
            library,
            visibility,
            [] {
                return QStringLiteral("1-2026-3-7");
            },
            [this] {
                return readSettings(this);
            },
            [this] {
                return sync(this);
            },
            [now = now] {
                return *now;
            },
            clock);
        // These connections have no context object, so they last until the model is destroyed.
        QObject::connect(model.get(), &HomeModel::unauthorized, [this] {
            ++unauthorized;
        });
        QObject::connect(model.get(), &HomeModel::librariesPublished, [this](qint64 generation) {
            published.append(generation);
        });
        QObject::connect(model.get(), &HomeModel::whatsOnFailed, [this](const ZaveloError &error) {
            bandFailures.append(error);
        });
        QObject::connect(model.get(), &HomeModel::loadEnded, [this] {
            ++loadsEnded;
        });
    }

    ~HomeHarness()
    {
        // Members are destroyed in reverse order, so without this reset published and bandFailures
        // would be gone while the model, whose handlers write to them, still existed. The
        // suspended coroutines are answered afterwards and run to their end.
        model.reset();
        for (const auto &call : settingsCalls)
            call.give(settings);
        for (const auto &call : syncCalls)
            call.give(true);
        library->answerRemaining();
        visibility->answerRemaining();
    }

    static Task<HomeSettings> readSettings(HomeHarness *harness)
    {
        if (!harness->held.contains(QStringLiteral("settings")))
            co_return harness->settings;
        const Call<HomeSettings> call(QStringLiteral("settings"));
        harness->settingsCalls.append(call);
        const HomeSettings settings = co_await call;
        co_return settings;
    }

    static Task<> sync(HomeHarness *harness)
    {
        if (!harness->held.contains(QStringLiteral("order sync")))
            co_return;
        // The bool carries no meaning; the call only serves as a gate to wait at.
        const Call<bool> call(QStringLiteral("order sync"));
        harness->syncCalls.append(call);
        const bool synced = co_await call;
        Q_UNUSED(synced);
    }

    void hold(const QString &point)
    {
        // "visible a" goes to the visibility store and "latest a" to the library. A misspelt name
        // also reaches the library, where it matches no request.
        if (point == QLatin1String("settings") || point == QLatin1String("order sync"))
            held.insert(point);
        else if (point.startsWith(QLatin1String("visible ")) || point.startsWith(QLatin1String("onHome ")))
            visibility->hold(point);
        else
            library->hold(point);
    }

    void release(const QString &point)
    {
        // Removed before answering, so that a read started by the resumed code is not held again.
        held.remove(point);
        if (point == QLatin1String("settings")) {
            // The list is emptied first because a resumed coroutine may append to it. Waiting
            // reads get the settings as they are now, not as they were when asked.
            for (const auto &call : std::exchange(settingsCalls, {}))
                call.give(settings);
        } else if (point == QLatin1String("order sync")) {
            for (const auto &call : std::exchange(syncCalls, {}))
                call.give(true);
        } else if (point.startsWith(QLatin1String("visible ")) || point.startsWith(QLatin1String("onHome "))) {
            visibility->release(point);
        } else {
            library->release(point);
        }
    }

    /// Libraries, continue lists and fresh lists for a server whose every answer is empty unless set later.
    void scriptLibraries(const QList<Library> &libraries)
    {
        library->scriptLibraries(libraries);
        library->script(QStringLiteral("resume"), QList<Item>());
        library->script(QStringLiteral("nextUp"), QList<Item>());
        // Series, played, rated and recommendations requests get no script here, so they wait
        // until the test answers them.
        for (const auto &entry : libraries) {
            library->script(QStringLiteral("resume ") + entry.id, QList<Item>());
            library->script(QStringLiteral("nextUp ") + entry.id, QList<Item>());
            library->script(QStringLiteral("latest ") + entry.id, QList<Item>());
        }
    }

    QList<QString> shelfIDs() const
    {
        QList<QString> ids;
        for (const auto &shelf : model->shelves())
            ids.append(shelf.id);
        return ids;
    }

    // Returns null when no shelf has this id.
    const HomeShelf *shelf(const QString &id) const
    {
        for (const auto &shelf : model->shelves()) {
            if (shelf.id == id)
                return &shelf;
        }
        return nullptr;
    }
};

} // namespace zavelo::test
