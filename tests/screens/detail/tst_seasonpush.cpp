// The push between the television page's season pages: which changes slide a new page in, from which edge, and
// which take the rows in place and end a running push.

#include "screens/detail/SeasonPush.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_seasonpush
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The table holds plain strings, so an empty one stands for no season.
std::optional<QString> seasonOf(const QString &id)
{
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

} // namespace

// The table test sets a push to a known state, applies one update and compares every field
// afterwards; the last test makes two updates in a row to show what is carried between them.
class SeasonPushTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void update_data()
    {
        // The push starts on page 3 showing `shown` after pick 1; "running" adds an outgoing page 2.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("next");
        // Pick 1 is the one already handled, so 1 means the change did not come from a new pick
        // and 2 means it did. The qint64 casts in the rows keep the value type equal to the
        // column's.
        QTest::addColumn<qint64>("pick");
        QTest::addColumn<bool>("pushes");
        QTest::addColumn<int>("shownID");
        QTest::addColumn<QString>("outgoing");
        // Starts at 3 and goes up when a push begins or a running one is cut short; it stays put
        // when there was no push to end.
        QTest::addColumn<int>("token");
        QTest::addColumn<SeasonPush::Edge>("arrival");

        const auto leading = SeasonPush::Edge::leading;
        const auto trailing = SeasonPush::Edge::trailing;
        QTest::newRow("new rows of the shown season stay in place, even after a pick")
            << u"s1"_s << false << u"s1"_s << qint64(2) << false << 3 << QString() << 3 << leading;
        // The season is unchanged, so only the rows are replaced: the outgoing page and the token
        // stay as they were and the slide can finish.
        QTest::newRow("new rows of the shown season leave a running push alone")
            << u"s1"_s << true << u"s1"_s << qint64(1) << false << 3 << u"s0"_s << 3 << leading;
        // The edge follows the positions in the order given to update: s1 is at 0 and s3 at 2, so
        // moving up arrives trailing.
        QTest::newRow("a pick from the first to the third season arrives trailing")
            << u"s1"_s << false << u"s3"_s << qint64(2) << true << 4 << u"s1"_s << 4 << trailing;
        QTest::newRow("a pick back from the third to the first arrives leading")
            << u"s3"_s << false << u"s1"_s << qint64(2) << true << 4 << u"s3"_s << 4 << leading;
        // Position decides here too: sp is last at 3 and s3 is at 2, so this is a move back and
        // arrives leading.
        QTest::newRow("specials come after the numbered seasons")
            << u"sp"_s << false << u"s3"_s << qint64(2) << true << 4 << u"sp"_s << 4 << leading;
        // There is room for one outgoing page only, so s1 takes the place of s0, which was still
        // sliding out.
        QTest::newRow("a pick during a push pushes the shown page out")
            << u"s1"_s << true << u"s2"_s << qint64(2) << true << 4 << u"s1"_s << 4 << trailing;
        QTest::newRow("a change the model made itself takes the season in place")
            << u"s1"_s << false << u"s2"_s << qint64(1) << false << 3 << QString() << 3 << leading;
        // The shown page keeps its id 3, but dropping the outgoing page ends the running push,
        // which moves the token to 4.
        QTest::newRow("a change the model made itself drops the outgoing page")
            << u"s1"_s << true << u"s2"_s << qint64(1) << false << 3 << QString() << 4 << leading;
        // A season that is not in the order has no position, so no edge can be chosen and nothing
        // slides.
        QTest::newRow("a picked season missing from the order comes in place")
            << u"s1"_s << false << u"gone"_s << qint64(2) << false << 3 << QString() << 3 << leading;
        QTest::newRow("a shown season missing from the order gives way in place")
            << u"gone"_s << true << u"s2"_s << qint64(2) << false << 3 << QString() << 4 << leading;
        // With no season shown before there is no page to push out, even though the pick is new.
        QTest::newRow("the first season to arrive comes in place")
            << QString() << false << u"s1"_s << qint64(2) << false << 3 << QString() << 3 << leading;
        QTest::newRow("losing the shown season empties the page in place")
            << u"s1"_s << false << QString() << qint64(2) << false << 3 << QString() << 3 << leading;
    }

    void update()
    {
        QFETCH(QString, shown);
        QFETCH(bool, running);
        QFETCH(QString, next);
        QFETCH(qint64, pick);
        QFETCH(bool, pushes);
        QFETCH(int, shownID);
        QFETCH(QString, outgoing);
        QFETCH(int, token);
        QFETCH(SeasonPush::Edge, arrival);

        const QList<Item> oldRows{episode(u"old"_s, 1, 1)};
        const QList<Item> newRows{episode(u"new1"_s, 2, 1), episode(u"new2"_s, 2, 2)};
        SeasonPush push;
        push.shown = {3, seasonOf(shown), oldRows};
        if (running)
            push.outgoing = SeasonPush::Page{2, u"s0"_s, {}};
        // Rows that take the season in place expect this value back, since only a push sets the
        // edge.
        push.arrival = SeasonPush::Edge::leading;
        push.token = 3;
        push.handledPick = 1;

        QCOMPARE(push.update(seasonOf(next), newRows, {u"s1"_s, u"s2"_s, u"s3"_s, u"sp"_s}, pick), pushes);
        // The new season and rows are shown in every case; only the page id tells a pushed page
        // from one updated in place.
        QCOMPARE(push.shown, (SeasonPush::Page{shownID, seasonOf(next), newRows}));
        QCOMPARE(push.outgoing.has_value(), !outgoing.isEmpty());
        // Page 2 was set up without episodes, so the row check applies only when the outgoing page
        // is the one that was shown before the update.
        if (push.outgoing) {
            QCOMPARE(push.outgoing->seasonID, seasonOf(outgoing));
            // The page pushed out keeps what it showed, so its rows do not change under the slide.
            if (!running || outgoing != u"s0")
                QCOMPARE(push.outgoing->episodes, oldRows);
        }
        QCOMPARE(push.token, token);
        QCOMPARE(push.arrival, arrival);
        // The pick is remembered whether or not it led to a push, so a pick that came in place
        // cannot cause a slide later.
        QCOMPARE(push.handledPick, pick);
    }

    void anUpdateRemembersThePickItSaw()
    {
        // A pick is pushed once: the rows that arrive for the same pick later come in place.
        SeasonPush push;
        push.shown = {0, u"s1"_s, {}};
        const QStringList order{u"s1"_s, u"s2"_s, u"s3"_s};
        // Pick 1 is new to this push, so s2 slides in as page 1. The second call brings the same
        // pick again: s3 replaces s2 on page 1 and the outgoing s1 is dropped.
        QVERIFY(push.update(u"s2"_s, {}, order, 1));
        QVERIFY(!push.update(u"s3"_s, {}, order, 1));
        QCOMPARE(push.shown.id, 1);
        QCOMPARE(push.shown.seasonID, u"s3"_s);
        QVERIFY(!push.outgoing);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonPushTest)

} // namespace tst_seasonpush

#include "tst_seasonpush.moc"
