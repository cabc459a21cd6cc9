// The page of one downloaded title: which arrangement of its buttons fits, the confirmation by state, the
// downloads path after a removal, "From Start", the masthead and the readable width.

#include "screens/downloads/views/DownloadedRules.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadedrules
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

using Arrangement = DownloadedRules::Arrangement;

Item withArtwork(Item item, const QList<ArtworkKind> &kinds)
{
    for (const ArtworkKind kind : kinds)
        item.artwork.append(ArtworkRef{item.id, kind, u"t"_s});
    return item;
}

DownloadRecord watchedAt(double fraction, bool played, DownloadState state = DownloadState::downloaded())
{
    Item item = episodeItem(u"e"_s, u"s"_s, 1, 1);
    item.runtime = Duration::seconds(1000);
    if (fraction > 0)
        item.userData.position = Duration::seconds(qint64(1000 * fraction));
    item.userData.played = played;
    return recordOf(item, state);
}

} // namespace

class DownloadedRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrangement_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<Arrangement>("arrangement");

        // A primary of 200, a secondary of 150, a gap of 12.
        QTest::newRow("side by side") << 400.0 << Arrangement::row;
        QTest::newRow("exactly side by side") << 362.0 << Arrangement::row;
        QTest::newRow("stacked") << 300.0 << Arrangement::column;
        QTest::newRow("too narrow for either: the secondary scrolls") << 180.0 << Arrangement::scrollingColumn;
    }

    void arrangement()
    {
        QFETCH(double, available);
        QFETCH(Arrangement, arrangement);

        QCOMPARE(DownloadedRules::arrangement(available, 200, 150, 12), arrangement);
    }

    void confirmation_data()
    {
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<QStringList>("wording");

        const QStringList cancel{u"Cancel Download?"_s, u"Cancel Download"_s, u"Keep Downloading"_s};
        QTest::newRow("downloaded") << DownloadState::downloaded()
                                    << QStringList{u"Remove Download?"_s, u"Remove Download"_s, u"Cancel"_s};
        QTest::newRow("downloading") << DownloadState::downloading(0.2) << cancel;
        QTest::newRow("queued") << DownloadState::queued() << cancel;
        QTest::newRow("waiting") << DownloadState::waitingForWiFi() << cancel;
    }

    void confirmation()
    {
        QFETCH(DownloadState, state);
        QFETCH(QStringList, wording);

        const auto words = DownloadedRules::confirmation(state);
        QCOMPARE((QStringList{words.title, words.destructive, words.cancel}), wording);
    }

    void pathAfterRemoval_data()
    {
        QTest::addColumn<RouteStack>("path");
        QTest::addColumn<RouteStack>("after");

        const Route show = Route::downloadedShow(u"s"_s);
        QTest::newRow("own page last goes, once") << RouteStack{Route::detail(u"e"_s), show, Route::detail(u"e"_s)}
                                                  << RouteStack{Route::detail(u"e"_s), show};
        QTest::newRow("another route last stays")
            << RouteStack{Route::detail(u"e"_s), show} << RouteStack{Route::detail(u"e"_s), show};
        QTest::newRow("another title's page stays")
            << RouteStack{Route::detail(u"x"_s)} << RouteStack{Route::detail(u"x"_s)};
        QTest::newRow("empty path") << RouteStack{} << RouteStack{};
    }

    void pathAfterRemoval()
    {
        QFETCH(RouteStack, path);
        QFETCH(RouteStack, after);

        QCOMPARE(DownloadedRules::afterRemoval(path, u"e"_s), after);
    }

    void fromStart_data()
    {
        QTest::addColumn<DownloadRecord>("record");
        QTest::addColumn<bool>("shows");

        QTest::newRow("stopped at 40 percent") << watchedAt(0.4, false) << true;
        QTest::newRow("played, at 95 percent") << watchedAt(0.95, true) << false;
        QTest::newRow("never started") << watchedAt(0, false) << false;
        QTest::newRow("played but stopped at 40 percent") << watchedAt(0.4, true) << true;
        QTest::newRow("not downloaded yet") << watchedAt(0.4, false, DownloadState::queued()) << false;
        QTest::newRow("failed") << watchedAt(0.4, false, DownloadState::failed()) << false;
    }

    void fromStart()
    {
        QFETCH(DownloadRecord, record);
        QFETCH(bool, shows);

        QCOMPARE(DownloadedRules::showsFromStart(record), shows);
    }

    void masthead_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<bool>("backdrop");

        const Item episode = episodeItem(u"e"_s, u"s"_s, 1, 1);
        const Item film = movieItem(u"m"_s);
        QTest::newRow("episode with only its own picture") << withArtwork(episode, {ArtworkKind::primary}) << true;
        QTest::newRow("film with only a poster") << withArtwork(film, {ArtworkKind::primary}) << false;
        QTest::newRow("film with a still") << withArtwork(film, {ArtworkKind::thumb}) << true;
        QTest::newRow("film with a backdrop") << withArtwork(film, {ArtworkKind::backdrop}) << true;
        QTest::newRow("nothing") << film << false;
    }

    void masthead()
    {
        QFETCH(Item, item);
        QFETCH(bool, backdrop);

        QCOMPARE(DownloadedRules::hasBackdrop(item), backdrop);
    }

    void readableCap_data()
    {
        QTest::addColumn<ui::ZaveloPlatform>("platform");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("cap");

        QTest::newRow("desktop, wide window") << ui::ZaveloPlatform::Desktop << true << 720.0;
        QTest::newRow("desktop, narrow window") << ui::ZaveloPlatform::Desktop << false << 0.0;
        QTest::newRow("television preset") << ui::ZaveloPlatform::Television << true << 0.0;
    }

    void readableCap()
    {
        QFETCH(ui::ZaveloPlatform, platform);
        QFETCH(bool, wide);
        QFETCH(double, cap);

        QCOMPARE(DownloadedRules::readableCap(platform, wide, 720), cap);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadedRulesTest)

} // namespace tst_downloadedrules

#include "tst_downloadedrules.moc"
