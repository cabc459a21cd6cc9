// The television sidebar's entries follow the browse model they are given, and only that one.

#include "screens/window/tv/TvSidebarEntries.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_tvsidebarentries
{

using namespace zavelo;
using namespace zavelo::test;

class TvSidebarEntriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The flag picks what takes the old model's place: a second model or a null pointer. Both must
    // end the connection to the old one.
    void entriesFollowOnlyTheModelTheyHave_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("another model") << true;
        QTest::newRow("no model") << false;
    }
    void entriesFollowOnlyTheModelTheyHave()
    {
        QFETCH(bool, replaced);
        BrowseHarness old;
        QVERIFY(finishes(old.browse().homeModel()->reload(false)));
        BrowseHarness current;
        // Declared after both harnesses and so destroyed before them, while the models it was
        // given still exist.
        TvSidebarEntries entries;
        entries.setBrowse(&old.browse());
        QSignalSpy changed(&entries, &TvSidebarEntries::entriesChanged);
        old.browse().navigator().selectLibrary(QStringLiteral("films"));
        // Proves that the signal does arrive while the model is set; without this, the empty spy
        // at the end would prove nothing.
        QVERIFY(!changed.isEmpty());

        entries.setBrowse(replaced ? &current.browse() : nullptr);
        // Forgets the signals from the first selection and from the swap itself, so that only the
        // old model's next change counts.
        changed.clear();
        old.browse().navigator().selectLibrary(QStringLiteral("shows"));
        QVERIFY(changed.isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(TvSidebarEntriesTest)

} // namespace tst_tvsidebarentries

#include "tst_tvsidebarentries.moc"
