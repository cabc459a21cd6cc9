/*
 * Checks the text form that names a transfer, item|media|file or item|art|owner|kind, and where
 * such a text leads on disk. It also checks how a plan turns into a queued record, which file name
 * a container gets and which identifiers make a plan unacceptable. Most tests are tables: a
 * function ending in _data fills the rows and Qt runs its partner once for each. Refusal shows as
 * an empty optional or as false, and destinations are compared as text under the made-up root /R.
 */
#include "core/Json.h"
#include "downloads/DownloadPlan.h"
#include "downloads/TransferTarget.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_transfertarget
{

using namespace zavelo;

class TransferTargetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesTheTwoFormsAndNothingElse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<TransferTarget>>("expected");
        // The two kinds fill different members: media carries a file name and leaves the owner and
        // artwork kind at their defaults, while a picture leaves the file name empty and sets
        // those two.
        const auto media =
            TransferTarget{TransferTarget::Kind::media, QStringLiteral("42"), QStringLiteral("media.m4v")};
        const auto picture = TransferTarget{TransferTarget::Kind::picture,
                                            QStringLiteral("42"),
                                            {},
                                            QStringLiteral("7"),
                                            ArtworkKind::thumb};
        QTest::newRow("media") << QStringLiteral("42|media|media.m4v") << std::optional(media);
        QTest::newRow("picture") << QStringLiteral("42|art|7|thumb") << std::optional(picture);
        // The number of parts is right, so this row fails on the artwork kind alone.
        QTest::newRow("unknown kind") << QStringLiteral("42|art|7|banner") << std::optional<TransferTarget>();
        QTest::newRow("too short") << QStringLiteral("42|media") << std::optional<TransferTarget>();
        // Four parts suit a picture but not media, so the count has to be judged together with the
        // word in second place.
        QTest::newRow("too long") << QStringLiteral("42|media|a|b") << std::optional<TransferTarget>();
        QTest::newRow("other word") << QStringLiteral("42|video|x") << std::optional<TransferTarget>();
    }

    void parsesTheTwoFormsAndNothingElse()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<TransferTarget>, expected);
        QCOMPARE(parseTransferID(text), expected);
    }

    void destinationsStayInsideTheItemFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<QString>>("expected");
        // Built by the same function the program offers for making identifiers, so the row covers
        // writing and parsing together: item 42, owner 7 and backdrop come out as
        // /R/42/7-backdrop.img.
        QTest::newRow("picture") << transferID(QStringLiteral("42"), QStringLiteral("7"), ArtworkKind::backdrop)
                                 << std::optional(QStringLiteral("/R/42/7-backdrop.img"));
        QTest::newRow("media") << mediaTransferID(QStringLiteral("42"), QStringLiteral("media.mov"))
                               << std::optional(QStringLiteral("/R/42/media.mov"));
        QTest::newRow("malformed") << QStringLiteral("42|video|x") << std::optional<QString>();
        // Used as a folder name, this would climb from /R to its parent.
        QTest::newRow("parent item") << QStringLiteral("..|media|media.mp4") << std::optional<QString>();
        // Here the item is fine, but /R/42/.. is the root itself and not a file in the item's
        // folder.
        QTest::newRow("parent file name") << QStringLiteral("42|media|..") << std::optional<QString>();
        // The owner is refused for itself: joined as "..-primary.img" it would be an ordinary file
        // name, yet the identifier rule still applies.
        QTest::newRow("parent owner") << QStringLiteral("42|art|..|primary") << std::optional<QString>();
        // An empty item would put the file straight into the root, outside any item's folder.
        QTest::newRow("empty item") << QStringLiteral("|media|media.mp4") << std::optional<QString>();
    }

    void destinationsStayInsideTheItemFolder()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(downloadDestination(id, QStringLiteral("/R")), expected);
    }

    void planBecomesAQueuedRecordWithOnePicturePerKey()
    {
        DownloadPlan plan;
        plan.item = Item{.id = QStringLiteral("e1"), .kind = ItemKind::episode, .name = QStringLiteral("Pilot")};
        // Carries the text "mkv" but is not Container::mkv(), so the name falls back to media.mp4.
        // The type of container decides, not its text.
        plan.source.container = Container::other(QStringLiteral("mkv"));
        // Same owner and same kind give the same key, s1-primary, so the second address replaces
        // the first and one picture remains.
        plan.pictures = {{QStringLiteral("s1"), ArtworkKind::primary, QUrl(QStringLiteral("http://h/1"))},
                         {QStringLiteral("s1"), ArtworkKind::primary, QUrl(QStringLiteral("http://h/2"))}};
        const auto record = makeRecord(plan);
        QCOMPARE(record.fileName, QStringLiteral("media.mp4"));
        QCOMPARE(record.state, DownloadState::queued());
        // Present and false, which differs from an empty optional: the record states that the
        // transfer has not begun.
        QCOMPARE(record.transferStarted, std::optional(false));
        QCOMPARE(record.pictures->size(), 1);
        QCOMPARE(record.pictures->value(QStringLiteral("s1-primary")), QUrl(QStringLiteral("http://h/2")));
        // A plan without segments yields no such key in the JSON at all, rather than an empty or
        // null value.
        QVERIFY(!json::write(record).contains("segments"));
        // The same plan with another container shows that the file name follows the container
        // alone.
        plan.source.container = Container::mov();
        QCOMPARE(makeRecord(plan).fileName, QStringLiteral("media.mov"));
    }

    // Containers with a type of their own keep their usual extension; one known just by its text,
    // such as "wtv", gets media.mp4.
    void mediaFileTakesTheContainersName_data()
    {
        QTest::addColumn<Container>("container");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("matroska") << Container::mkv() << QStringLiteral("media.mkv");
        QTest::newRow("webm") << Container::webm() << QStringLiteral("media.webm");
        QTest::newRow("mpeg-ts") << Container::ts() << QStringLiteral("media.ts");
        QTest::newRow("avi") << Container::avi() << QStringLiteral("media.avi");
        QTest::newRow("m4v") << Container::m4v() << QStringLiteral("media.m4v");
        QTest::newRow("a container the player lacks")
            << Container::other(QStringLiteral("wtv")) << QStringLiteral("media.mp4");
    }

    void mediaFileTakesTheContainersName()
    {
        QFETCH(Container, container);
        QFETCH(QString, fileName);
        QCOMPARE(mediaFileName(container), fileName);
    }

    // The first row is acceptable throughout. Each of the others spoils one of the four
    // identifiers and leaves the rest as they were, so a check that skips one place fails exactly
    // one row.
    void planWithAHostileIdentifierIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("owner");
        QTest::newRow("safe") << QStringLiteral("e1") << QStringLiteral("s1") << QStringLiteral("show")
                              << QStringLiteral("show");
        QTest::newRow("item") << QStringLiteral("..") << QStringLiteral("s1") << QStringLiteral("show")
                              << QStringLiteral("show");
        QTest::newRow("season") << QStringLiteral("e1") << QStringLiteral("../x") << QStringLiteral("show")
                                << QStringLiteral("show");
        QTest::newRow("series") << QStringLiteral("e1") << QStringLiteral("s1") << QStringLiteral("a\\b")
                                << QStringLiteral("show");
        QTest::newRow("owner") << QStringLiteral("e1") << QStringLiteral("s1") << QStringLiteral("show")
                               << QStringLiteral("a|b");
    }

    // Item, season, series and picture owner reach the plan by different members, and all four
    // have to be examined.
    void planWithAHostileIdentifierIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, season);
        QFETCH(QString, series);
        QFETCH(QString, owner);
        DownloadPlan plan;
        plan.item = Item{.id = item, .kind = ItemKind::episode, .name = QStringLiteral("Pilot"), .seriesID = series};
        plan.seasonID = season;
        plan.pictures = {{owner, ArtworkKind::primary, QUrl(QStringLiteral("http://h/1"))}};
        // The row's name is the expectation: the result must be true for the row called "safe" and
        // false for the others. Renaming that row turns the test around, and a second acceptable
        // row would need a column of its own.
        QCOMPARE(hasSafeIdentifiers(plan), QString::fromLatin1(QTest::currentDataTag()) == u"safe");
    }
};

ZAVELO_TEST_GUILESS_MAIN(TransferTargetTest)

} // namespace tst_transfertarget

#include "tst_transfertarget.moc"
