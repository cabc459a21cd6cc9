/*
 * Checks how an Item is written to JSON and read back, and when its parts count as equal. Writing
 * leaves out unset optional values and gives the kind as an object with a single key. Reading is
 * lenient about null optionals and unknown case keys, but a missing or mistyped required value
 * anywhere inside fails the whole item. The tests build on minimalItem, which sets just the id,
 * kind and name.
 */
#include "core/Item.h"
#include "core/Json.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_item
{

using namespace zavelo;

class ItemTest : public QObject
{
    Q_OBJECT

private:
    static Item minimalItem()
    {
        return Item{.id = QStringLiteral("i1"), .kind = ItemKind::episode, .name = QStringLiteral("Pilot")};
    }

private Q_SLOTS:
    void minimalItemWritesFiveKeys()
    {
        const auto json = json::write(minimalItem());
        QCOMPARE(json.size(), 5u);
        for (const char *key : {"id", "kind", "name", "userData", "artwork"})
            QVERIFY2(json.contains(key), key);
        // The unset position and third value of the user data are left out as well, not written as
        // null.
        QCOMPARE(json["userData"].size(), 1u);
        QVERIFY(json["artwork"].is_array());
        QVERIFY(json["kind"] == Json::parse(R"({"episode":{}})"));
        QCOMPARE(decodeJson<Item>(json).value(), minimalItem());
    }

    void fullItemRoundTrips()
    {
        auto item = minimalItem();
        item.year = 2019;
        // These optionals are filled so that the round trip covers the keys the minimal item
        // leaves out.
        item.endYear = 2023;
        item.contentRating = QStringLiteral("TV-14");
        // Longer than 2^64 attoseconds, so the high half is used.
        item.runtime = Duration::seconds(2640) + Duration::fromAttoseconds(7);
        item.overview = QStringLiteral("Ünïcödé overview");
        item.premiereDate = Instant{-12.5};
        item.addedDate = Instant{700'000'000.25};
        item.seriesID = QStringLiteral("s1");
        item.seriesName = QStringLiteral("Show");
        item.seasonNumber = 1;
        item.episodeNumber = 2;
        // Zero is a real value here and must come back as zero, not as unset.
        item.childCount = 0;
        item.userData = UserData{true, Duration::milliseconds(1500), 3};
        item.artwork = {ArtworkRef{QStringLiteral("i1"), ArtworkKind::primary, QStringLiteral("t")},
                        ArtworkRef{QStringLiteral("s1"), ArtworkKind::backdrop, std::nullopt}};

        const auto text = encodeJson(item);
        const auto json = Json::parse(text.toStdString());
        // 2640 s divided by the 18.4467 s that 2^64 attoseconds span gives 143 and a remainder, so
        // the high half is 143. The extra 7 attoseconds would be lost if the value passed through
        // a double.
        QVERIFY(json["runtime"][0].get<std::int64_t>() >= 1);
        QCOMPARE(parseJson<Item>(text).value(), item);
    }

    void decodingFailures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("description");
        // A valid remainder for the rows that append it, which leaves the part before it as the
        // sole cause of failure.
        const QByteArray tail = R"("name":"n","userData":{"played":false},"artwork":[])";
        QTest::newRow("two case keys") << QByteArray(R"({"id":"a","kind":{"movie":{},"show":{}},)" + tail + "}")
                                       << QStringLiteral("Invalid number of keys found, expected one.");
        // Unknown keys don't count, so this finds zero known cases and fails with the same message
        // as two known ones.
        QTest::newRow("only an unknown case key") << QByteArray(R"({"id":"a","kind":{"film":{}},)" + tail + "}")
                                                  << QStringLiteral("Invalid number of keys found, expected one.");
        QTest::newRow("missing required name")
            << QByteArray(R"({"id":"a","kind":{"movie":{}},"userData":{"played":false},"artwork":[]})") << QString();
        QTest::newRow("case value not an object")
            << QByteArray(R"({"id":"a","kind":{"movie":true},)" + tail + "}") << QString();
        QTest::newRow("capitalised artwork kind")
            << QByteArray(R"({"id":"a","kind":{"movie":{}},"name":"n","userData":{"played":false},)"
                          R"("artwork":[{"itemID":"a","kind":"Primary"}]})")
            << QString();
        // The number 1 is not accepted as a boolean, and the error in the nested object fails the
        // item around it.
        QTest::newRow("bad user data fails the item")
            << QByteArray(R"({"id":"a","kind":{"movie":{}},"name":"n","userData":{"played":1},"artwork":[]})")
            << QString();
        QTest::newRow("year as a fraction")
            << QByteArray(R"({"id":"a","kind":{"movie":{}},"year":2001.5,)" + tail + "}") << QString();
        QTest::newRow("not JSON") << QByteArray("{\"id\":") << QString();
        QTest::newRow("array instead of object") << QByteArray("[]") << QString();
    }

    void decodingFailures()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, description);
        const auto result = parseJson<Item>(text);
        QVERIFY(!result.ok());
        // An empty description means that just the failure is checked, not its wording.
        if (!description.isEmpty())
            QCOMPARE(result.error().description, description);
    }

    void lenientReading()
    {
        // The unknown key extra is skipped because show remains as exactly one known case. A null
        // year or position reads like an absent one.
        const QByteArray text = R"({"id":"a","kind":{"show":{},"extra":{}},"name":"n","year":null,)"
                                R"("userData":{"played":true,"position":null},"artwork":[]})";
        const auto item = parseJson<Item>(text);
        QVERIFY(item.ok());
        QCOMPARE(item->kind, ItemKind::show);
        QCOMPARE(item->year, std::nullopt);
        QCOMPARE(item->userData, (UserData{true, std::nullopt, std::nullopt}));
    }

    void equality()
    {
        auto a = minimalItem();
        auto b = minimalItem();
        // The items differ solely in a nested optional, so equality has to reach into the user
        // data.
        b.userData.position = Duration::seconds(1);
        QVERIFY(a != b);
        const ArtworkRef tagged{QStringLiteral("a"), ArtworkKind::logo, QStringLiteral("t")};
        const ArtworkRef untagged{QStringLiteral("a"), ArtworkKind::logo, std::nullopt};
        QVERIFY(tagged != untagged);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ItemTest)

} // namespace tst_item

#include "tst_item.moc"
