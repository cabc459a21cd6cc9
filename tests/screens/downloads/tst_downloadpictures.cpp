/*
 * Checks which picture file stands for a download, and when that choice is kept or made again.
 * Real files in a temporary folder decide what counts as stored, and the fake service maps an item
 * and a kind to such a file and counts the lookups. The model puts the kinds an item refers to
 * together with the files found, first for single items and then for shows, which borrow the
 * picture of an episode. The last tests follow a file on through the local artwork source and the
 * model's own artwork store. Since answers are cached, the order of storing files, asking and
 * changing records matters in every test.
 */
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/model/LocalArtworkSource.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace tst_downloadpictures
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Adds one reference for each kind in the order given, which lets a test list the kinds against
// the order of preference. References say what the item has; whether a file exists is a separate
// matter.
Item withArtwork(Item item, const QList<ArtworkKind> &kinds)
{
    for (const ArtworkKind kind : kinds)
        item.artwork.append(ArtworkRef{item.id, kind, QStringLiteral("tag")});
    return item;
}

/// Downloads whose picture files lie in a temporary folder laid out as the engine lays them out.
struct Fixture {
    // Members are destroyed from last to first, so the model goes before the service it refers to,
    // and the folder with its files goes at the end.
    QTemporaryDir dir;
    FakeDownloadService service;
    std::unique_ptr<DownloadsModel> model;

    // Folder and records are set before the model is built, so the model finds both from its first
    // read on.
    explicit Fixture(QList<DownloadRecord> records)
    {
        service.pictureFolder = dir.path();
        service.held = std::move(records);
        model = std::make_unique<DownloadsModel>(service, nullptr);
    }
    // Writes a file at item id, slash, artwork key, ".img". The content is no real image, which is
    // enough where just the file's existence counts; a test that decodes the picture has to write
    // its own.
    void store(const QString &itemID, ArtworkKind kind)
    {
        QVERIFY(QDir(dir.path()).mkpath(itemID));
        QFile file(dir.filePath(itemID + u'/' + artworkKey(itemID, kind) + QStringLiteral(".img")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }
    // Removes the file behind the model's back. No signal is sent, so the model can learn of it
    // only by looking again.
    void drop(const QString &itemID, ArtworkKind kind)
    {
        QVERIFY(QFile::remove(dir.filePath(itemID + u'/' + artworkKey(itemID, kind) + QStringLiteral(".img"))));
    }
};

} // namespace

class DownloadPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedKind_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<QList<ArtworkKind>>("referenced");
        QTest::addColumn<QList<ArtworkKind>>("files");
        QTest::addColumn<std::optional<ArtworkKind>>("kind");
        QTest::addColumn<QList<ArtworkKind>>("kinds");

        using K = QList<ArtworkKind>;
        const auto primary = ArtworkKind::primary;
        const auto thumb = ArtworkKind::thumb;
        const auto backdrop = ArtworkKind::backdrop;
        // The item lists its thumb first and both files exist, yet primary wins: the order comes
        // from the kind of item, not from its references. Once a stored kind is found, it is also
        // the only one named for loading.
        QTest::newRow("an episode's primary picture first")
            << true << K{thumb, primary} << K{primary, thumb} << std::optional(primary) << K{primary};
        // The primary picture is referenced but has no file, so the choice moves on to the thumb.
        QTest::newRow("an episode with only its thumb on the device")
            << true << K{primary, thumb} << K{thumb} << std::optional(thumb) << K{thumb};
        // Movies try thumb, backdrop, primary. The thumb has no file here, and the backdrop beats
        // the primary picture although both are stored.
        QTest::newRow("a movie prefers its thumb, then its backdrop")
            << false << K{primary, backdrop, thumb} << K{primary, backdrop} << std::optional(backdrop) << K{backdrop};
        // A thumb file exists but the item refers only to a primary picture, which has no file.
        // Nothing is chosen, and the full order for movies is returned as the kinds to try.
        QTest::newRow("a movie never asks for a kind it does not reference")
            << false << K{primary} << K{thumb} << std::optional<ArtworkKind>() << K{thumb, backdrop, primary};
        // A file without any reference does not count either; an episode then gets its full order,
        // primary before thumb.
        QTest::newRow("no references: none, and every kind to try")
            << true << K{} << K{primary} << std::optional<ArtworkKind>() << K{primary, thumb};
    }

    void storedKind()
    {
        QFETCH(bool, episode);
        QFETCH(QList<ArtworkKind>, referenced);
        QFETCH(QList<ArtworkKind>, files);
        QFETCH(std::optional<ArtworkKind>, kind);
        QFETCH(QList<ArtworkKind>, kinds);
        const Item item = withArtwork(episode ? episodeItem(QStringLiteral("t"), QStringLiteral("s"), 1, 1)
                                              : movieItem(QStringLiteral("t")),
                                      referenced);
        Fixture f({recordOf(item)});
        // The files are stored before the first question, because an answer once found is cached.
        for (const ArtworkKind stored : files)
            f.store(item.id, stored);
        QCOMPARE(f.model->storedKind(item), kind);
        QCOMPARE(f.model->artworkKinds(item), kinds);
    }

    // A found kind is cached together with whether it was the best one possible. A lesser one is
    // worth another look after a change of records, as a better file may have arrived; the best
    // one cannot be improved on.
    void aSecondBestKindIsLookedForAgainAfterARecordsChangeTheBestNever()
    {
        const Item item = withArtwork(episodeItem(QStringLiteral("e"), QStringLiteral("s"), 1, 1),
                                      {ArtworkKind::primary, ArtworkKind::thumb});
        Fixture f({recordOf(item)});
        f.store(item.id, ArtworkKind::thumb);
        QCOMPARE(f.model->storedKind(item), std::optional(ArtworkKind::thumb));
        // Takes the count after the first answer, so an unchanged number proves that the second
        // answer came from the cache and not from the disk.
        const auto lookups = f.service.pictureLookups;
        QCOMPARE(f.model->storedKind(item), std::optional(ArtworkKind::thumb));
        QCOMPARE(f.service.pictureLookups, lookups);

        f.store(item.id, ArtworkKind::primary);
        f.service.notify();
        QCOMPARE(f.model->storedKind(item), std::optional(ArtworkKind::primary));

        // The best kind is not looked for again until the records' signature changes.
        f.drop(item.id, ArtworkKind::primary);
        f.service.notify();
        // Counted after the notification, so lookups caused by the notification itself do not blur
        // the check on the question that follows.
        const auto settled = f.service.pictureLookups;
        QCOMPARE(f.model->storedKind(item), std::optional(ArtworkKind::primary));
        QCOMPARE(f.service.pictureLookups, settled);
    }

    // Without a season the model takes the first episode that has a stored picture; with a season
    // it looks among that season's episodes.
    void aShowStandsForItselfByItsFirstPicturedEpisode()
    {
        const QString show = QStringLiteral("show");
        const auto first = withArtwork(episodeItem(QStringLiteral("e1"), show, 1, 1), {ArtworkKind::primary});
        const auto second = withArtwork(episodeItem(QStringLiteral("e2"), show, 1, 2), {ArtworkKind::primary});
        const auto special = withArtwork(episodeItem(QStringLiteral("e0"), show, 0, 1), {ArtworkKind::primary});
        // The records go in backwards, so the expected first episode can only come from sorting by
        // number and not from the order of the records.
        Fixture f({recordOf(special, DownloadState::queued()), recordOf(second), recordOf(first)});

        // No picture yet: the first episode, computed again next time.
        QCOMPARE(f.model->still(show, std::nullopt),
                 (DownloadStill{first, {ArtworkKind::primary, ArtworkKind::thumb}}));
        // The second episode now has a file and the first has none, so the second is taken. That
        // also shows that the answer above was not cached, as no record changed in between.
        f.store(second.id, ArtworkKind::primary);
        QCOMPARE(f.model->still(show, std::nullopt), (DownloadStill{second, {ArtworkKind::primary}}));
        const auto seasons = DownloadGrouping::seasons(show, f.model->records());
        // The specials, season 0, come last among the seasons. Their single episode has no
        // picture, and it still stands for its season.
        QCOMPARE(f.model->still(show, seasons.last())->item, special);
        QVERIFY(!f.model->still(QStringLiteral("absent"), std::nullopt));

        // Cached until the records change.
        f.store(first.id, ArtworkKind::primary);
        QCOMPARE(f.model->still(show, std::nullopt)->item, second);
        auto finished = f.service.held;
        // Finishing the special changes the records without touching e1 or e2. That is enough to
        // drop the cached answer, and e1, now with a file, comes first again.
        finished[0].state = DownloadState::downloaded();
        f.service.setRecords(finished);
        QCOMPARE(f.model->still(show, std::nullopt)->item, first);
    }

    void aSeriesLessEpisodeHasAPicture()
    {
        // Neither series nor season is known, yet the grouping still makes a show entry for the
        // episode.
        const auto loose =
            withArtwork(episodeItem(QStringLiteral("loose"), std::nullopt, std::nullopt, 1), {ArtworkKind::primary});
        Fixture f({recordOf(loose)});
        f.store(loose.id, ArtworkKind::primary);
        const auto show = DownloadGrouping::sections(f.model->records()).first().entries.first();
        QVERIFY(show.isShow());
        // The key must come from the grouping, because the episode has no series id of its own to
        // ask with. The check for a show above has to come first, as std::get throws on an entry
        // of another type.
        const auto still = f.model->still(std::get<DownloadGrouping::Show>(show.value).seriesID, std::nullopt);
        QVERIFY(still);
        QCOMPARE(still->item, loose);
        QCOMPARE(still->kinds, QList<ArtworkKind>{ArtworkKind::primary});
    }

    void theLocalSourceAnswersTheStoredFileWhateverIsAsked()
    {
        const auto item = withArtwork(movieItem(QStringLiteral("m")), {ArtworkKind::primary});
        Fixture f({recordOf(item)});
        f.store(item.id, ArtworkKind::primary);
        // The source is given a lookup function and knows nothing of the service or the model. The
        // function refers to the fixture, which is declared earlier and so outlives the source.
        LocalArtworkSource source([&f](const QString &itemID, ArtworkKind kind) {
            return f.service.pictureURL(itemID, kind);
        });
        const QUrl file = QUrl::fromLocalFile(
            f.dir.filePath(QStringLiteral("m/") + artworkKey(item.id, ArtworkKind::primary) + QStringLiteral(".img")));
        // Item and kind decide the answer. The foreign tag, the width of 1920 and the format are
        // ignored, as there is one stored file and nothing that could scale or convert it; the
        // next call changes all three and gets the same file.
        const auto wide = source.artworkURL({item.id, ArtworkKind::primary, QStringLiteral("other tag")},
                                            1920,
                                            ArtworkFormat::original);
        QCOMPARE(wide.value(), file);
        QCOMPARE(source.artworkURL({item.id, ArtworkKind::primary, std::nullopt}, 120, ArtworkFormat::jpeg).value(),
                 file);
        // A kind with no stored file gives an error in place of an address, the same one as for a
        // server out of reach.
        const auto logo = source.artworkURL({item.id, ArtworkKind::logo, std::nullopt}, 120, ArtworkFormat::jpeg);
        QVERIFY(!logo.ok());
        QCOMPARE(logo.error(), ZaveloError::unreachable());
    }

    void theModelsStoreLoadsTheDownloadedFile()
    {
        const auto item = withArtwork(movieItem(QStringLiteral("m")), {ArtworkKind::primary});
        Fixture f({recordOf(item)});
        // QImage::save does not create folders, so the item's folder has to be there first.
        QVERIFY(QDir(f.dir.path()).mkpath(item.id));
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The format is named because Qt cannot derive it from the ending ".img". This must be a
        // real picture, as the store decodes it.
        QVERIFY(picture.save(
            f.dir.filePath(QStringLiteral("m/") + artworkKey(item.id, ArtworkKind::primary) + QStringLiteral(".img")),
            "PNG"));
        const ArtworkRef ref{item.id, ArtworkKind::primary, std::nullopt};
        const auto loading = f.model->artwork()->load(ref, 8);
        // Loading finishes later, through the event loop, so the test waits here before it looks
        // into the slot.
        QTRY_VERIFY(loading.isFinished());
        QVERIFY(f.model->artwork()->slot(ref)->image().has_value());
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadPicturesTest)

} // namespace tst_downloadpictures

#include "tst_downloadpictures.moc"
