#include "platform/stores/AccountDefaults.h"
#include "platform/stores/FileChannelSortStore.h"
#include "platform/stores/FileLibraryStores.h"
#include "platform/stores/FileLocalNetworkAskedStore.h"
#include "platform/stores/FileSeriesTrackStore.h"
#include "platform/stores/FileSettingsStore.h"
#include "platform/stores/WindowFrameStore.h"
#include "tests/platform/support/PreferenceValueText.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace tst_stores_preferences
{

using namespace zavelo;

namespace
{

/// Every store of the application over one preferences file, built the way the application builds them.
struct Stores {
    explicit Stores(const QString &path)
        : defaults(std::make_shared<PreferenceFile>(path))
        , settings(defaults)
        , seriesTracks(defaults)
        , libraryPreferences(defaults)
        , libraryVisibility(defaults)
        , libraryOrder(defaults, FileLibraryOrderStore::standardSidebarKey, FileLibraryOrderStore::standardHomeKey)
        , channelSort(defaults, FileChannelSortStore::liveTVKey)
        , localNetworkAsked(defaults)
        , account(defaults)
        , windowFrame(defaults)
    {
    }

    std::shared_ptr<PreferenceFile> defaults;
    FileSettingsStore settings;
    FileSeriesTrackStore seriesTracks;
    FileLibraryPreferenceStore libraryPreferences;
    FileLibraryVisibilityStore libraryVisibility;
    FileLibraryOrderStore libraryOrder;
    FileChannelSortStore channelSort;
    FileLocalNetworkAskedStore localNetworkAsked;
    AccountDefaults account;
    WindowFrameStore windowFrame;
};

using StoredForms = QMap<QString, PreferenceValue>;
/// Acts on the stores; a check inside fails the test through QtTest's own macros.
using StoreAction = std::function<void(Stores &)>;

LanguageCode language(const char *tag)
{
    return *LanguageCode::fromTag(QString::fromLatin1(tag));
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

const PlaybackSettings fixedLanguages{
    .audioLanguage = LanguageChoice::language(language("de")),
    .subtitles = SubtitleMode::foreignAudio,
    .subtitleLanguage = LanguageChoice::language(language("en")),
    .autoplayNextEpisode = false,
    .rememberPerSeries = false,
    .segmentSkip = SegmentSkipMode::skipAutomatically,
};

const PlaybackSettings deviceLanguages{
    .audioLanguage = LanguageChoice::device(),
    .subtitles = SubtitleMode::off,
    .subtitleLanguage = LanguageChoice::device(),
    .autoplayNextEpisode = true,
    .rememberPerSeries = true,
    .segmentSkip = SegmentSkipMode::off,
};

const PlaybackSettings defaultPlayback{
    .audioLanguage = LanguageChoice::device(),
    .subtitles = SubtitleMode::automatic,
    .subtitleLanguage = LanguageChoice::device(),
    .autoplayNextEpisode = true,
    .rememberPerSeries = true,
    .segmentSkip = SegmentSkipMode::showButton,
};

const LibraryPreference defaultLibrary(LibrarySort::title,
                                       LibraryFilter::all,
                                       LibraryView::browse,
                                       LibrarySortOrder::ascending,
                                       FoldersLayout::list);

} // namespace

class TestPreferenceStores : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString suitePath() const
    {
        return m_dir.filePath(QStringLiteral("suite.json"));
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(suitePath());
    }

    void writesEachKeyInItsStoredForm_data()
    {
        QTest::addColumn<StoreAction>("write");
        QTest::addColumn<StoredForms>("stored");
        QTest::addColumn<StoreAction>("readBack");

        QTest::newRow("playback settings with fixed languages")
            << StoreAction([](Stores &s) {
                   s.settings.setPlaybackSettings(fixedLanguages);
               })
            << StoredForms{{text("settings.playback.audioLanguage"), text("de")},
                           {text("settings.playback.subtitles"), text("foreignAudio")},
                           {text("settings.playback.subtitleLanguage"), text("en")},
                           {text("settings.playback.autoplay"), false},
                           {text("settings.playback.rememberPerSeries"), false},
                           {text("settings.playback.segmentSkip"), text("skipAutomatically")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings(), fixedLanguages);
               });
        QTest::newRow("playback settings following the device")
            << StoreAction([](Stores &s) {
                   s.settings.setPlaybackSettings(deviceLanguages);
               })
            << StoredForms{{text("settings.playback.audioLanguage"), text("device")},
                           {text("settings.playback.subtitles"), text("off")},
                           {text("settings.playback.subtitleLanguage"), text("device")},
                           {text("settings.playback.autoplay"), true},
                           {text("settings.playback.rememberPerSeries"), true},
                           {text("settings.playback.segmentSkip"), text("off")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings(), deviceLanguages);
               });
        QTest::newRow("downloads over cellular")
            << StoreAction([](Stores &s) {
                   s.settings.setDownloadSettings({.allowsCellular = true});
               })
            << StoredForms{{text("settings.downloads.cellular"), true}} << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.downloadSettings(), DownloadSettings{.allowsCellular = true});
               });
        QTest::newRow("home shelves") << StoreAction([](Stores &s) {
            s.settings.setHomeSettings({.showsTodaysPicks = false, .showsUpNext = true});
        }) << StoredForms{{text("settings.home.todaysPicks"), false}, {text("settings.home.upNext"), true}}
                                      << StoreAction([](Stores &s) {
                                             QCOMPARE(s.settings.homeSettings(),
                                                      (HomeSettings{.showsTodaysPicks = false, .showsUpNext = true}));
                                         });

        const SeriesTrackChoice forced{language("ja"), SubtitleSelection::language(language("en"), true)};
        QTest::newRow("series choice with forced subtitles, id used as given")
            << StoreAction([forced](Stores &s) {
                   s.seriesTracks.setChoice(forced, text("s/1 x"));
               })
            << StoredForms{{text("settings.seriesTracks.s/1 x"),
                            QByteArray(R"({"audioLanguage":"ja","subtitle":{"language":{"_0":"en","forced":true}}})")}}
            << StoreAction([forced](Stores &s) {
                   QCOMPARE(s.seriesTracks.choice(text("s/1 x")), forced);
               });
        const SeriesTrackChoice off{std::nullopt, SubtitleSelection::off()};
        QTest::newRow("series choice with subtitles off and no audio")
            << StoreAction([off](Stores &s) {
                   s.seriesTracks.setChoice(off, text("s2"));
               })
            << StoredForms{{text("settings.seriesTracks.s2"), QByteArray(R"({"subtitle":{"off":{}}})")}}
            << StoreAction([off](Stores &s) {
                   QCOMPARE(s.seriesTracks.choice(text("s2")), off);
               });

        const LibraryPreference folders(LibrarySort::dateAdded,
                                        LibraryFilter::unwatched,
                                        LibraryView::folders,
                                        LibrarySortOrder::ascending,
                                        FoldersLayout::posters);
        QTest::newRow("library preference, every field")
            << StoreAction([folders](Stores &s) {
                   s.libraryPreferences.setPreference(folders, text("lib.1"));
               })
            << StoredForms{{text("library.lib.1.view"), text("Folders")},
                           {text("library.lib.1.sort"), text("dateAdded")},
                           {text("library.lib.1.order"), text("Ascending")},
                           {text("library.lib.1.foldersLayout"), text("Posters")},
                           {text("library.lib.1.filter"), text("unwatched")}}
            << StoreAction([folders](Stores &s) {
                   QCOMPARE(s.libraryPreferences.preference(text("lib.1")), folders);
               });
        QTest::newRow("library hidden from sidebar and home")
            << StoreAction([](Stores &s) {
                   s.libraryVisibility.setVisible(false, text("lib"));
                   s.libraryVisibility.setOnHome(false, text("lib"));
               })
            << StoredForms{{text("library.lib.visible"), false}, {text("library.lib.onHome"), false}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryVisibility.isVisible(text("lib"), true), false);
                   QCOMPARE(s.libraryVisibility.isOnHome(text("lib")), false);
               });
        QTest::newRow("library orders, an empty one kept empty")
            << StoreAction([](Stores &s) {
                   s.libraryOrder.setSidebarOrder(QList<QString>{text("b"), text("a")});
                   s.libraryOrder.setHomeOrder(QList<QString>{});
               })
            << StoredForms{{text("libraries.sidebarOrder"), QStringList{text("b"), text("a")}},
                           {text("libraries.homeOrder"), QStringList{}}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryOrder.sidebarOrder(), (QList<QString>{text("b"), text("a")}));
                   QCOMPARE(s.libraryOrder.homeOrder(), QList<QString>{});
               });
        for (const auto sort : allChannelSorts) {
            const auto name = json::rawValue(sort);
            QTest::addRow("channel sort %s", qPrintable(name)) << StoreAction([sort](Stores &s) {
                s.channelSort.setSort(sort);
            }) << StoredForms{{text("liveTV.channelSort"), name}}
                                                               << StoreAction([sort](Stores &s) {
                                                                      QCOMPARE(s.channelSort.sort(), sort);
                                                                  });
        }
        QTest::newRow("local network asked") << StoreAction([](Stores &s) {
            s.localNetworkAsked.setAsked(true);
        }) << StoredForms{{text("localNetworkAsked"), true}}
                                             << StoreAction([](Stores &s) {
                                                    QCOMPARE(s.localNetworkAsked.asked(), true);
                                                });
        QTest::newRow("signed-in account")
            << StoreAction([](Stores &s) {
                   s.account.setServerURL(QUrl(text("https://media.example:8920/jf")));
                   s.account.setUserName(text("anna"));
                   s.account.setServerName(text("Home"));
                   s.account.setPendingOwner(text("owner-key"));
               })
            << StoredForms{{text("serverURL"), text("https://media.example:8920/jf")},
                           {text("userName"), text("anna")},
                           {text("serverName"), text("Home")},
                           {text("pendingOwner"), text("owner-key")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.account.serverURL(), QUrl(text("https://media.example:8920/jf")));
                   QCOMPARE(s.account.userName(), text("anna"));
                   QCOMPARE(s.account.serverName(), text("Home"));
                   QCOMPARE(s.account.pendingOwner(), text("owner-key"));
               });
        QTest::newRow("server URL saved without its user and password")
            << StoreAction([](Stores &s) {
                   s.account.setServerURL(QUrl(text("http://me:secret@192.168.1.5:8096")));
               })
            << StoredForms{{text("serverURL"), text("http://192.168.1.5:8096")}} << StoreAction([](Stores &s) {
                   QCOMPARE(s.account.serverURL(), QUrl(text("http://192.168.1.5:8096")));
               });
        QTest::newRow("window frame left on a screen above and left of the first")
            << StoreAction([](Stores &s) {
                   s.windowFrame.setFrame(QRect(-1500, -40, 1400, 900));
                   s.windowFrame.setFullScreen(true);
               })
            << StoredForms{{text("windowFrame"), text("-1500 -40 1400 900")}, {text("windowFullScreen"), true}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.windowFrame.frame(), QRect(-1500, -40, 1400, 900));
                   QCOMPARE(s.windowFrame.fullScreen(), true);
               });
    }

    void writesEachKeyInItsStoredForm()
    {
        QFETCH(StoreAction, write);
        QFETCH(StoredForms, stored);
        QFETCH(StoreAction, readBack);
        {
            Stores stores(suitePath());
            write(stores);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                QCOMPARE(stores.defaults->object(it.key()), it.value());
        }
        Stores restarted(suitePath());
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(restarted.defaults->object(it.key()), it.value());
        readBack(restarted);
    }

    void readsStoredValuesOrDefaults_data()
    {
        QTest::addColumn<StoredForms>("stored");
        QTest::addColumn<StoreAction>("check");

        QTest::newRow("nothing stored reads every default") << StoredForms{} << StoreAction([](Stores &s) {
            QCOMPARE(s.settings.playbackSettings(), defaultPlayback);
            QCOMPARE(s.settings.downloadSettings(), DownloadSettings{.allowsCellular = false});
            QCOMPARE(s.settings.homeSettings(), (HomeSettings{.showsTodaysPicks = true, .showsUpNext = true}));
            QCOMPARE(s.libraryPreferences.preference(text("lib")), defaultLibrary);
            QCOMPARE(s.libraryVisibility.isVisible(text("lib"), false), false);
            QCOMPARE(s.libraryVisibility.isVisible(text("lib"), true), true);
            QCOMPARE(s.libraryVisibility.isOnHome(text("lib")), true);
            QCOMPARE(s.libraryOrder.sidebarOrder(), std::nullopt);
            QCOMPARE(s.libraryOrder.homeOrder(), std::nullopt);
            QCOMPARE(s.channelSort.sort(), ChannelSort::guideFirst);
            QCOMPARE(s.localNetworkAsked.asked(), false);
            QCOMPARE(s.seriesTracks.choice(text("s")), std::nullopt);
            QCOMPARE(s.account.serverURL(), std::nullopt);
            QCOMPARE(s.account.userName(), QString());
            QCOMPARE(s.account.serverName(), QString());
            QCOMPARE(s.account.pendingOwner(), std::nullopt);
            QCOMPARE(s.account.legacyDeviceID(), std::nullopt);
            QCOMPARE(s.windowFrame.frame(), std::nullopt);
            QCOMPARE(s.windowFrame.fullScreen(), false);
        });
        QTest::newRow("a date sort without an order reads newest first")
            << StoredForms{{text("library.l.sort"), text("releaseDate")}} << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryPreferences.preference(text("l")).order, LibrarySortOrder::descending);
               });
        QTest::newRow("a stored order wins over the sort's own")
            << StoredForms{{text("library.l.sort"), text("releaseDate")}, {text("library.l.order"), text("Ascending")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryPreferences.preference(text("l")).order, LibrarySortOrder::ascending);
               });
        QTest::newRow("texts in the wrong case are unknown")
            << StoredForms{{text("library.l.view"), text("collections")},
                           {text("library.l.foldersLayout"), text("posters")},
                           {text("library.l.order"), text("Descending ")},
                           {text("library.l.sort"), text("DateAdded")},
                           {text("library.l.filter"), text("Unwatched")},
                           {text("settings.playback.subtitles"), text("Always")},
                           {text("settings.playback.segmentSkip"), text("SkipAutomatically")},
                           {text("liveTV.channelSort"), text("Name")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryPreferences.preference(text("l")), defaultLibrary);
                   QCOMPARE(s.settings.playbackSettings(), defaultPlayback);
                   QCOMPARE(s.channelSort.sort(), ChannelSort::guideFirst);
               });
        QTest::newRow("a lower-case order counts as absent")
            << StoredForms{{text("library.l.sort"), text("dateAdded")}, {text("library.l.order"), text("ascending")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryPreferences.preference(text("l")).order, LibrarySortOrder::descending);
               });
        QTest::newRow("a text that is no language reads as the device's")
            << StoredForms{{text("settings.playback.audioLanguage"), text("notalanguage")},
                           {text("settings.playback.subtitleLanguage"), text("und")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings(), defaultPlayback);
               });
        QTest::newRow("an older language code reads normalised")
            << StoredForms{{text("settings.playback.audioLanguage"), text("ger")}} << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings().audioLanguage, LanguageChoice::language(language("de")));
               });
        QTest::newRow("Booleans stored as texts read as their defaults")
            << StoredForms{{text("settings.playback.autoplay"), text("false")},
                           {text("settings.playback.rememberPerSeries"), text("NO")},
                           {text("settings.home.todaysPicks"), text("0")},
                           {text("settings.downloads.cellular"), text("true")},
                           {text("library.l.visible"), text("true")},
                           {text("library.l.onHome"), text("false")},
                           {text("localNetworkAsked"), text("YES")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings(), defaultPlayback);
                   QCOMPARE(s.settings.homeSettings().showsTodaysPicks, true);
                   QCOMPARE(s.settings.downloadSettings().allowsCellular, false);
                   QCOMPARE(s.libraryVisibility.isVisible(text("l"), false), false);
                   QCOMPARE(s.libraryVisibility.isOnHome(text("l")), true);
                   QCOMPARE(s.localNetworkAsked.asked(), false);
               });
        QTest::newRow("Booleans stored as numbers, lists or data read as their defaults")
            << StoredForms{{text("settings.playback.autoplay"), 0.0},
                           {text("settings.home.upNext"), QStringList{}},
                           {text("settings.downloads.cellular"), 1.0},
                           {text("library.l.visible"), 1.0},
                           {text("library.l.onHome"), 0.0},
                           {text("localNetworkAsked"), QByteArray("\x01")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings().autoplayNextEpisode, true);
                   QCOMPARE(s.settings.homeSettings().showsUpNext, true);
                   QCOMPARE(s.settings.downloadSettings().allowsCellular, false);
                   QCOMPARE(s.libraryVisibility.isVisible(text("l"), false), false);
                   QCOMPARE(s.libraryVisibility.isOnHome(text("l")), true);
                   QCOMPARE(s.localNetworkAsked.asked(), false);
               });
        QTest::newRow("texts stored as other types read as their defaults")
            << StoredForms{{text("settings.playback.subtitles"), 1.0},
                           {text("settings.playback.audioLanguage"), QStringList{text("de")}},
                           {text("library.l.sort"), QByteArray("dateAdded")},
                           {text("liveTV.channelSort"), true},
                           {text("serverURL"), 1.0},
                           {text("userName"), true},
                           {text("serverName"), QStringList{text("Home")}},
                           {text("pendingOwner"), false},
                           {text("deviceID"), QByteArray("ABC")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.settings.playbackSettings(), defaultPlayback);
                   QCOMPARE(s.libraryPreferences.preference(text("l")), defaultLibrary);
                   QCOMPARE(s.channelSort.sort(), ChannelSort::guideFirst);
                   QCOMPARE(s.account.serverURL(), std::nullopt);
                   QCOMPARE(s.account.userName(), QString());
                   QCOMPARE(s.account.serverName(), QString());
                   QCOMPARE(s.account.pendingOwner(), std::nullopt);
                   QCOMPARE(s.account.legacyDeviceID(), std::nullopt);
               });
        QTest::newRow("a server address that is no absolute URL reads as none")
            << StoredForms{{text("serverURL"), text("media.example:8096 x")}} << StoreAction([](Stores &s) {
                   QCOMPARE(s.account.serverURL(), std::nullopt);
               });
        QTest::newRow("orders that are no lists of texts read as never saved")
            << StoredForms{{text("libraries.sidebarOrder"), text("a")},
                           {text("libraries.homeOrder"), QByteArray(R"(["a"])")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.libraryOrder.sidebarOrder(), std::nullopt);
                   QCOMPARE(s.libraryOrder.homeOrder(), std::nullopt);
               });
        QTest::newRow("a series choice stored as text reads as none")
            << StoredForms{{text("settings.seriesTracks.s"), text(R"({"subtitle":{"off":{}}})")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.seriesTracks.choice(text("s")), std::nullopt);
               });
        QTest::newRow("undecodable series data reads as none and stays")
            << StoredForms{{text("settings.seriesTracks.s"), QByteArray(R"({"subtitle":{"on":{}}})")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.seriesTracks.choice(text("s")), std::nullopt);
                   QCOMPARE(s.defaults->data(text("settings.seriesTracks.s")), QByteArray(R"({"subtitle":{"on":{}}})"));
               });
        // Not four whole numbers with a width and a height above 0 whose edges stay within an int.
        for (const auto *corrupt : {"10 20 1400",
                                    "100 100 2147483647 800",
                                    "100 100 1280 2147483647",
                                    "2147483000 100 1280 800",
                                    "100 -2147483648 1280 2147483647",
                                    "-2147483648 -2147483648 1280 800",
                                    "10 20 1400 900 5",
                                    "10 20 0 900",
                                    "10 20 1400 -900",
                                    "x 20 1400 900",
                                    "10.5 20 1400 900",
                                    "10  20 1400 900",
                                    ""}) {
            QTest::addRow("window frame \"%s\" reads as none", corrupt)
                << StoredForms{{text("windowFrame"), text(corrupt)}} << StoreAction([](Stores &s) {
                       QCOMPARE(s.windowFrame.frame(), std::nullopt);
                   });
        }
        QTest::newRow("a window frame or full-screen flag of another type reads as none")
            << StoredForms{{text("windowFrame"), QStringList{text("10"), text("20"), text("1400"), text("900")}},
                           {text("windowFullScreen"), text("true")}}
            << StoreAction([](Stores &s) {
                   QCOMPARE(s.windowFrame.frame(), std::nullopt);
                   QCOMPARE(s.windowFrame.fullScreen(), false);
               });
    }

    void readsStoredValuesOrDefaults()
    {
        QFETCH(StoredForms, stored);
        QFETCH(StoreAction, check);
        {
            PreferenceFile defaults(suitePath());
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                defaults.set(it.key(), it.value());
        }
        Stores stores(suitePath());
        check(stores);
    }

    void storesShareOneDatabase()
    {
        Stores stores(suitePath());
        FileChannelSortStore other(stores.defaults, FileChannelSortStore::liveTVKey);
        other.setSort(ChannelSort::name);
        QCOMPARE(stores.channelSort.sort(), ChannelSort::name);
    }

    void forgettingRemovesTheKey()
    {
        Stores stores(suitePath());
        stores.seriesTracks.setChoice(SeriesTrackChoice{language("fr"), std::nullopt}, text("s"));
        stores.libraryOrder.setHomeOrder(QList<QString>{text("a")});
        stores.seriesTracks.setChoice(std::nullopt, text("s"));
        stores.libraryOrder.setHomeOrder(std::nullopt);
        QCOMPARE(stores.defaults->object(text("settings.seriesTracks.s")), std::nullopt);
        QCOMPARE(stores.libraryOrder.homeOrder(), std::nullopt);
    }

    void legacyDeviceIDIsOfferedUntilRemoved()
    {
        {
            Stores stores(suitePath());
            stores.defaults->set(text("deviceID"), text("OLD-ID"));
            QCOMPARE(stores.account.legacyDeviceID(), text("OLD-ID"));
            stores.account.removeLegacyDeviceID();
            QCOMPARE(stores.account.legacyDeviceID(), std::nullopt);
        }
        QCOMPARE(Stores(suitePath()).account.legacyDeviceID(), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TestPreferenceStores)

} // namespace tst_stores_preferences

#include "tst_stores_preferences.moc"
