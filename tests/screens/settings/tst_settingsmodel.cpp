/*
 * Drives a SettingsModel over a store that records each read and save, and checks what the model
 * holds, what it reports and what reaches the store. A Fixture supplies the model, the store and a
 * list of reported changes. Setters change the held values and report at once, while the load and
 * the saves are queued and run from the event loop. The tests therefore look at held values right
 * after a call, then use settle to let the queue end before they look at the store.
 */
#include "screens/settings/SettingsModel.h"
#include "support/RecordingSettingsStore.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_settingsmodel
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The tag has to be one that fromTag accepts, because its result is dereferenced without a check.
LanguageChoice language(const char16_t *tag)
{
    return LanguageChoice::language(*LanguageCode::fromTag(tag));
}

/// A model over stored values that differ from its initial ones, with every change it reports.
struct Fixture {
    // Kept apart from the live store, so later saves can't change the values the tests compare
    // with. It stands before the store because members are initialised in order and the store is
    // copied from it.
    const RecordingSettingsStore stored = storedSettings();
    std::shared_ptr<RecordingSettingsStore> store = std::make_shared<RecordingSettingsStore>(stored);
    // Shares the store with the fixture, so a test can read what the model saved. The closure
    // names Swedish as the one device language, which deviceLanguagesComeFromTheClosure looks for.
    SettingsModel model{store, [] {
                            return QList<LanguageCode>{*LanguageCode::fromTag(u"sv")};
                        }};
    QList<SettingsChange> changes;

    // The connection captures this fixture's address, so a Fixture has to stay where it was built
    // and must not be copied or moved.
    Fixture()
    {
        QObject::connect(&model, &SettingsModel::groupChanged, [this](SettingsChange change) {
            changes.append(change);
        });
    }

    // Adds up the three groups, so it tells how many saves ran but not which record they wrote.
    // Tests that care about the group read the store's own lists.
    qsizetype saves() const
    {
        return store->playbackSaves.size() + store->downloadSaves.size() + store->homeSaves.size();
    }
};

/// Lets the event loop run until every unit queued so far has ended.
bool settle(const SettingsModel &model)
{
    // Taken once, before the wait, so the wait is for the work queued up to this call and doesn't
    // ask again on each turn of the loop.
    const auto idle = model.idle();
    // Gives up after two seconds and returns false, so callers wrap it in QVERIFY to stop there
    // instead of comparing half-finished state.
    return QTest::qWaitFor(
        [&idle] {
            return idle.isFinished();
        },
        2000);
}

using Setter = std::function<void(SettingsModel &)>;

// Maps a setter's name to a call of it, because a data row can carry a string more easily than a
// member function. The keys must match the names in everySetterReportsItsGroupOnce_data exactly: a
// missing key yields an empty function, and calling that throws.
const QHash<QString, Setter> &setters()
{
    static const QHash<QString, Setter> table{
        {QStringLiteral("setAudioLanguage"),
         [](SettingsModel &m) {
             m.setAudioLanguage(language(u"it"));
         }},
        {QStringLiteral("setSubtitleLanguage"),
         [](SettingsModel &m) {
             m.setSubtitleLanguage(language(u"it"));
         }},
        {QStringLiteral("setSubtitles"),
         [](SettingsModel &m) {
             m.setSubtitles(SubtitleMode::foreignAudio);
         }},
        {QStringLiteral("setAutoplay"),
         [](SettingsModel &m) {
             m.setAutoplay(true);
         }},
        {QStringLiteral("setRememberPerSeries"),
         [](SettingsModel &m) {
             m.setRememberPerSeries(true);
         }},
        {QStringLiteral("setSegmentSkip"),
         [](SettingsModel &m) {
             m.setSegmentSkip(SegmentSkipMode::skipAutomatically);
         }},
        {QStringLiteral("setAllowsCellular"),
         [](SettingsModel &m) {
             m.setAllowsCellular(false);
         }},
        {QStringLiteral("setShowsUpNext"),
         [](SettingsModel &m) {
             m.setShowsUpNext(true);
         }},
        {QStringLiteral("setShowsTodaysPicks"),
         [](SettingsModel &m) {
             m.setShowsTodaysPicks(true);
         }},
        {QStringLiteral("setHidesUpNext"),
         [](SettingsModel &m) {
             m.setHidesUpNext(false);
         }},
        {QStringLiteral("setHidesTodaysPicks"),
         [](SettingsModel &m) {
             m.setHidesTodaysPicks(false);
         }},
    };
    return table;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name. Since Q_OBJECT stands in a source file, the generated .moc file has to be
// included at the end.
class SettingsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsBeforeTheLoadAreReplayedOnTheStoredValues()
    {
        Fixture f;
        f.model.setSubtitles(SubtitleMode::off);
        f.model.setHidesUpNext(false);

        // Held at once, before the store was read: the setter itself requested the load.
        QCOMPARE(f.model.playback().subtitles, SubtitleMode::off);
        // Zero reads here show that the load is queued by the setter, not run inside it.
        QCOMPARE(f.store->reads, 0);
        QVERIFY(!f.model.isLoaded());

        QVERIFY(settle(f.model));
        QVERIFY(f.model.isLoaded());
        QCOMPARE(f.store->reads, 1);
        // The expected record is the stored one with a single field changed. An edit that saved
        // the whole early record would carry the model's initial values over the stored ones, and
        // a load that ignored the edit would lose it.
        auto playback = f.stored.playback;
        playback.subtitles = SubtitleMode::off;
        // One of the two values comes from the edit, the other has to be the stored one.
        const HomeSettings home{false, true};
        QCOMPARE(f.model.playback(), playback);
        QCOMPARE(f.model.home(), home);
        QCOMPARE(f.model.downloads(), f.stored.downloads);
        // The saves ran behind the load: the stored record with the edit on it, and the untouched group is
        // not written at all.
        QCOMPARE(f.store->playbackSaves, QList{playback});
        QCOMPARE(f.store->homeSaves, QList{home});
        QVERIFY(f.store->downloadSaves.isEmpty());
    }

    void editsOfOneFieldReplayInOrderAndEditsOfOthersAreKept()
    {
        Fixture f;
        f.model.setAudioLanguage(language(u"de"));
        f.model.setAutoplay(true);
        f.model.setAudioLanguage(language(u"ja"));
        QVERIFY(settle(f.model));

        auto playback = f.stored.playback;
        playback.audioLanguage = language(u"ja");
        playback.autoplayNextEpisode = true;
        QCOMPARE(f.model.playback(), playback);
        // Three edits give three saves; they aren't merged. All three hold the final record,
        // Japanese and autoplay on, because the saves run after the edits have been replayed, so
        // German is never written.
        QCOMPARE(f.store->playbackSaves, QList({playback, playback, playback}));
    }

    void eachCallSavesTheRecordAsHeldWhenItsTurnComes()
    {
        Fixture f;
        // Loads first, so the edits below act on the stored values directly and no replay is
        // involved.
        const auto load = f.model.loadIfNeeded();
        QVERIFY(settle(f.model));
        f.model.setAutoplay(true);
        QVERIFY(settle(f.model));
        f.model.setRememberPerSeries(true);
        f.model.setRememberPerSeries(true);
        // Still one, from setAutoplay: the two calls just made have queued their saves but the
        // event loop hasn't run since.
        QCOMPARE(f.saves(), 1);
        QVERIFY(settle(f.model));

        auto first = f.stored.playback;
        first.autoplayNextEpisode = true;
        auto latest = first;
        latest.rememberPerSeries = true;
        // The first save ran before rememberPerSeries changed, so it lacks that edit. The two
        // later saves are equal, as both calls had been made by the time either ran.
        QCOMPARE(f.store->playbackSaves, QList({first, latest, latest}));
        QCOMPARE(f.store->playback, latest);
    }

    void aRepeatedValueStillNotifiesSavesAndReports()
    {
        Fixture f;
        const auto load = f.model.loadIfNeeded();
        QVERIFY(settle(f.model));
        QSignalSpy playbackChanged(&f.model, &SettingsModel::playbackChanged);
        // Both start values are ones the checks below reject, so the test also fails if
        // groupChanged is never emitted.
        bool heldWhenReported = false;
        qsizetype savesWhenReported = -1;
        QObject::connect(&f.model, &SettingsModel::groupChanged, [&] {
            heldWhenReported = f.model.playback().segmentSkip == SegmentSkipMode::off;
            savesWhenReported = f.saves();
        });

        // Writes back the value already held, which the slot above expects to be off; the stored
        // record must keep that value for this test to pass.
        f.model.setSegmentSkip(f.model.playback().segmentSkip);
        QCOMPARE(playbackChanged.count(), 1);
        // Told after the held value changed, before its save ran.
        QVERIFY(heldWhenReported);
        QCOMPARE(savesWhenReported, 0);
        QVERIFY(settle(f.model));
        QCOMPARE(f.store->playbackSaves, QList{f.stored.playback});
    }

    void concurrentLoadsReadTheStoreOnce()
    {
        Fixture f;
        QSignalSpy loaded(&f.model, &SettingsModel::isLoadedChanged);
        const auto first = f.model.loadIfNeeded();
        // Called while the first load is still waiting, so both calls have to share one read of
        // the store and one isLoadedChanged.
        const auto second = f.model.load();
        QVERIFY(!first.isFinished() && !second.isFinished());

        QVERIFY(QTest::qWaitFor(
            [&] {
                return first.isFinished() && second.isFinished();
            },
            2000));
        QCOMPARE(f.store->reads, 1);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(f.model.playback(), f.stored.playback);
        // Once loaded, a later call ends at once and reads nothing.
        QVERIFY(f.model.loadIfNeeded().isFinished());
        QCOMPARE(f.store->reads, 1);
        // The load itself saves nothing and reports no change.
        QCOMPARE(f.saves(), 0);
        QVERIFY(f.changes.isEmpty());
    }

    void theLoadNotifiesOnlyTheRecordsThatDiffer()
    {
        Fixture f;
        // Makes the stored playback equal to what the model already holds. This has to happen
        // before the load is requested, and leaves only downloads and home with something to
        // notify.
        f.store->playback = f.model.playback();
        QSignalSpy playbackChanged(&f.model, &SettingsModel::playbackChanged);
        QSignalSpy downloadsChanged(&f.model, &SettingsModel::downloadsChanged);
        QSignalSpy homeChanged(&f.model, &SettingsModel::homeChanged);
        const auto load = f.model.loadIfNeeded();
        QVERIFY(settle(f.model));
        QCOMPARE(playbackChanged.count(), 0);
        QCOMPARE(downloadsChanged.count(), 1);
        QCOMPARE(homeChanged.count(), 1);
    }

    void everySetterReportsItsGroupOnce_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<SettingsChange>("change");
        // The name serves as the row's label and as the key into setters(). Six rows for playback,
        // one for downloads and four for home cover the table's eleven entries.
        for (const char *name : {"setAudioLanguage",
                                 "setSubtitleLanguage",
                                 "setSubtitles",
                                 "setAutoplay",
                                 "setRememberPerSeries",
                                 "setSegmentSkip"})
            QTest::newRow(name) << QString::fromLatin1(name) << SettingsChange::playback;
        QTest::newRow("setAllowsCellular") << QStringLiteral("setAllowsCellular") << SettingsChange::downloads;
        for (const char *name : {"setShowsUpNext", "setShowsTodaysPicks", "setHidesUpNext", "setHidesTodaysPicks"})
            QTest::newRow(name) << QString::fromLatin1(name) << SettingsChange::home;
    }

    void everySetterReportsItsGroupOnce()
    {
        QFETCH(QString, setter);
        QFETCH(SettingsChange, change);
        Fixture f;
        setters().value(setter)(f.model);
        // Reported during the call itself, before anything was loaded.
        QCOMPARE(f.changes, QList{change});
        QVERIFY(settle(f.model));
        // Compared again after the load, because replaying the edit on the stored values must not
        // report it a second time.
        QCOMPARE(f.changes, QList{change});
        QCOMPARE(f.saves(), 1);
    }

    void theHideSettersWriteTheNegation()
    {
        Fixture f;
        f.model.setHidesUpNext(true);
        f.model.setHidesTodaysPicks(false);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.model.home(), (HomeSettings{true, false}));
        QVERIFY(f.model.hidesUpNext());
        QVERIFY(!f.model.hidesTodaysPicks());
        QVERIFY(settle(f.model));
    }

    void idleWithNothingQueuedEndsAtOnce()
    {
        Fixture f;
        // No setter or load has been called, so this also shows that building the model queues no
        // work.
        QVERIFY(f.model.idle().isFinished());
    }

    void deviceLanguagesComeFromTheClosure()
    {
        Fixture f;
        QCOMPARE(f.model.deviceLanguages(), QList{*LanguageCode::fromTag(u"sv")});
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsModelTest)

} // namespace tst_settingsmodel

#include "tst_settingsmodel.moc"
