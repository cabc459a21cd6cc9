/*
 * Tests how resume and next-up lists are merged with library membership, how they are cut into two
 * shelves, and how they are loaded. The load tests use a scripted source that names its requests
 * by strings, such as "resume" for the global list and "resume m" for library m. A test either
 * scripts an answer before the load or gives it while the request waits, then checks the result
 * and which requests were made or cancelled.
 */
#include "screens/home/ContinueShelves.h"
#include "screens/home/HomeContinue.h"
#include "tests/screens/home/support/ScriptedHome.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_continueshelves
{

using namespace zavelo;
using namespace zavelo::test;

class ContinueShelvesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mergeTakesOrderFromTheGlobalListsAndMembershipFromTheLibraries()
    {
        const auto a = titled(QStringLiteral("a"));
        const auto b = titled(QStringLiteral("b"));
        const auto c = titled(QStringLiteral("c"));
        const auto n = titled(QStringLiteral("n"), ItemKind::episode);
        // The global resume and next-up lists come first, followed by the same two lists for each
        // library.
        const auto found = ContinueShelves::merge({c, a, b, a},
                                                  {n},
                                                  {{QStringLiteral("m"), {a, b}}, {QStringLiteral("k"), {a}}},
                                                  {{QStringLiteral("k"), {n}}});
        // c is in no library on Home; a's duplicate in the global list stays.
        QCOMPARE(idsOf(found.resume), (QList<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(idsOf(found.nextUp), QList<QString>{QStringLiteral("n")});
        // Membership is gathered from both kinds of library list: a is in the resume lists of m
        // and k, while n is known only through the next-up list of k.
        QCOMPARE(found.libraryOf.value(QStringLiteral("a")), (QSet<QString>{QStringLiteral("m"), QStringLiteral("k")}));
        QCOMPARE(found.libraryOf.value(QStringLiteral("n")), QSet<QString>{QStringLiteral("k")});
        QVERIFY(!found.libraryOf.contains(QStringLiteral("c")));
    }

    void shelvesCutBothListsAndSkipResumedItems()
    {
        const auto resume = numbered(QStringLiteral("r"), 25);
        // Three next-up items share ids with the first 20 resume items, one with resume item 22.
        QList<Item> nextUp{titled(QStringLiteral("r0")),
                           titled(QStringLiteral("r5")),
                           titled(QStringLiteral("r19")),
                           titled(QStringLiteral("r22"))};
        nextUp.append(numbered(QStringLiteral("n"), 26));
        const auto shelves = HomeContinue::shelves(resume, nextUp, true);
        QCOMPARE(shelves.resume, resume.first(20));
        QVERIFY(shelves.nextUp);
        // r0, r5 and r19 drop out because the resume shelf shows them. r22 stays, since resume was
        // cut to 20 before the comparison. That leaves r22 and n0 to n18, 1 + 19 = 20 items.
        // Cutting next-up before filtering would leave the shelf short.
        QCOMPARE(shelves.nextUp->size(), 20);
        QCOMPARE(shelves.nextUp->first().id, QStringLiteral("r22"));
        QCOMPARE(shelves.nextUp->last().id, QStringLiteral("n18"));

        // Without the flag the shelf is absent, which differs from an empty one.
        QVERIFY(!HomeContinue::shelves(resume, nextUp, false).nextUp);
    }

    void loadFailure_data()
    {
        QTest::addColumn<bool>("refusedFirst");
        QTest::newRow("refused, then unreachable") << true;
        QTest::newRow("unreachable, then refused") << false;
    }

    void loadFailure()
    {
        QFETCH(bool, refusedFirst);
        const auto source = std::make_shared<ScriptedHome>();
        const QList<Library> libraries{movieLibrary(QStringLiteral("m")), showLibrary(QStringLiteral("s"))};
        const auto load = ContinueShelves::load(source, libraries, true);
        // Resume and next-up are each asked for globally and for both libraries: 2 × (1 + 2) = 6.
        QCOMPARE(source->waiting().size(), 6);
        source->give(QStringLiteral("resume"), QList<Item>());
        const auto first = refusedFirst ? ZaveloError::unauthorized() : ZaveloError::unreachable();
        const auto second = refusedFirst ? ZaveloError::unreachable() : ZaveloError::unauthorized();
        source->give(QStringLiteral("resume m"), first);
        // After a refusal the load is already over, so no second answer is given. After an
        // unreachable error it has to keep waiting, because a refusal may still arrive and takes
        // precedence over the earlier error.
        if (!refusedFirst)
            source->give(QStringLiteral("nextUp s"), second);
        QVERIFY(load.isFinished());
        QCOMPARE(load.result(), Result<Continue>(ZaveloError::unauthorized()));
        // The refusal stopped the requests still out.
        QVERIFY(source->wasCancelled(QStringLiteral("resume s")));
    }

    void oneFailedListFailsTheWholeRead()
    {
        const auto source = std::make_shared<ScriptedHome>();
        source->script(QStringLiteral("resume"), QList<Item>{titled(QStringLiteral("a"))});
        source->script(QStringLiteral("resume m"), Result<QList<Item>>(ZaveloError::unreachable()));
        const auto load = ContinueShelves::load(source, {movieLibrary(QStringLiteral("m"))}, false);
        QVERIFY(load.isFinished());
        // The global list did arrive, but a partial result is not handed out: the error replaces
        // it.
        QCOMPARE(load.result(), Result<Continue>(ZaveloError::unreachable()));
        // Without the next-up flag nothing asks for next-up lists.
        QCOMPARE(source->requests(), (QStringList{QStringLiteral("resume"), QStringLiteral("resume m")}));
    }

    void noLibrariesAskNothing()
    {
        const auto source = std::make_shared<ScriptedHome>();
        // With no libraries no item could belong to one, so even the global lists are not
        // requested. The load succeeds at once with an empty result.
        const auto load = ContinueShelves::load(source, {}, true);
        QVERIFY(load.isFinished());
        QCOMPARE(load.result(), Result<Continue>(Continue()));
        QVERIFY(source->requests().isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(ContinueShelvesTest)

} // namespace tst_continueshelves

#include "tst_continueshelves.moc"
