/*
 * Checks which libraries are visible and which of those are on Home, first by the defaults for
 * their kinds and then with stored choices. Each test hands resolve() the libraries, a scripted
 * store and a function that tells whether the answer is still wanted. The result has two layers:
 * an error when the store fails, and otherwise an optional that is empty when the call was
 * overtaken. The store answers at once unless a request is held, so tasks are expected to be
 * finished on return.
 */
#include "screens/home/HomeLibraries.h"
#include "tests/screens/home/support/ScriptedHome.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_homelibraries
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Keeps the order of the list, so the comparisons check the order as well as the members.
QList<QString> ids(const QList<Library> &libraries)
{
    QList<QString> list;
    for (const auto &library : libraries)
        list.append(library.id);
    return list;
}

// The ID fills both text fields, since these tests tell libraries apart by ID alone.
Library library(const QString &id, LibraryKind kind)
{
    return {id, id, kind};
}

} // namespace

class HomeLibrariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A movie or show library pushes the other kinds out of the default. Without one, as in the
    // first row, everything is shown.
    void defaultVisibility_data()
    {
        QTest::addColumn<QList<Library>>("libraries");
        QTest::addColumn<QList<QString>>("visible");

        QTest::newRow("only home and music videos: all shown")
            << QList<Library>{library(QStringLiteral("h"), LibraryKind::homeVideos()),
                              library(QStringLiteral("v"), LibraryKind::musicVideos())}
            << QList<QString>{QStringLiteral("h"), QStringLiteral("v")};
        QTest::newRow("movies beside home videos: movies only")
            << QList<Library>{library(QStringLiteral("h"), LibraryKind::homeVideos()),
                              library(QStringLiteral("m"), LibraryKind::movies())}
            << QList<QString>{QStringLiteral("m")};
        QTest::newRow("shows beside another kind: shows only")
            << QList<Library>{library(QStringLiteral("s"), LibraryKind::shows()),
                              library(QStringLiteral("o"), LibraryKind::other(QStringLiteral("books")))}
            << QList<QString>{QStringLiteral("s")};
    }

    void defaultVisibility()
    {
        QFETCH(QList<Library>, libraries);
        QFETCH(QList<QString>, visible);
        // Nothing is stored, so the outcome rests on the library kinds alone.
        const auto store = std::make_shared<ScriptedVisibility>();
        const auto task = HomeLibraries::resolve(libraries, store, [] {
            return true;
        });
        QVERIFY(task.isFinished());
        QVERIFY(task.result().ok() && task.result().value());
        QCOMPARE(ids(task.result().value()->visible), visible);
        // With no stored choice, each library that is visible is on Home too.
        QCOMPARE(ids(task.result().value()->onHome), visible);
    }

    void storedChoices()
    {
        const auto store = std::make_shared<ScriptedVisibility>();
        // Three cases in one list: "m" is hidden, "s" is visible but off Home, and "n" has no
        // entry and falls back to the default.
        store->visible.insert(QStringLiteral("m"), false);
        store->onHome.insert(QStringLiteral("s"), false);
        const QList<Library> libraries{movieLibrary(QStringLiteral("m")),
                                       showLibrary(QStringLiteral("s")),
                                       movieLibrary(QStringLiteral("n"))};
        const auto task = HomeLibraries::resolve(libraries, store, [] {
            return true;
        });
        QVERIFY(task.isFinished());
        QCOMPARE(ids(task.result().value()->visible), (QList<QString>{QStringLiteral("s"), QStringLiteral("n")}));
        // "m" is already out of the visible list, "s" drops out here, and only "n" is left.
        QCOMPARE(ids(task.result().value()->onHome), QList<QString>{QStringLiteral("n")});
        // A hidden library is never asked for its Home choice.
        QVERIFY(!store->requests().contains(QStringLiteral("onHome m")));
    }

    void overtakenBetweenTwoAnswersGivesNothing()
    {
        const auto store = std::make_shared<ScriptedVisibility>();
        // The answer for "m" comes at once and the run stops at "n", so it is halfway through when
        // the flag changes.
        store->hold(QStringLiteral("visible n"));
        bool current = true;
        const auto task = HomeLibraries::resolve({movieLibrary(QStringLiteral("m")), movieLibrary(QStringLiteral("n"))},
                                                 store,
                                                 [&current] {
                                                     return current;
                                                 });
        QVERIFY(!task.isFinished());
        // Must change before the release: the lambda reads the flag by reference when the run goes
        // on.
        current = false;
        store->release(QStringLiteral("visible n"));
        QVERIFY(task.isFinished());
        // Being overtaken is not an error. The result is ok but holds no value, so callers have to
        // check both layers.
        QVERIFY(task.result().ok());
        QVERIFY(!task.result().value());
    }

    void storeFailureEndsTheResolution()
    {
        const auto store = std::make_shared<ScriptedVisibility>();
        store->failure = ZaveloError::unreachable();
        const auto task = HomeLibraries::resolve({movieLibrary(QStringLiteral("m"))}, store, [] {
            return true;
        });
        QVERIFY(task.isFinished());
        // The store's own error comes back unchanged, with no partly filled lists.
        QCOMPARE(task.result(), (Result<std::optional<HomeLibraries::Resolved>>(ZaveloError::unreachable())));
    }

    void noLibrariesAskNothing()
    {
        const auto store = std::make_shared<ScriptedVisibility>();
        const auto task = HomeLibraries::resolve({}, store, [] {
            return true;
        });
        QVERIFY(task.isFinished());
        // An empty input still gives a value, with nothing in its lists, unlike the missing value
        // of an overtaken call.
        QCOMPARE(task.result().value(), std::optional(HomeLibraries::Resolved()));
        QVERIFY(store->requests().isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeLibrariesTest)

} // namespace tst_homelibraries

#include "tst_homelibraries.moc"
