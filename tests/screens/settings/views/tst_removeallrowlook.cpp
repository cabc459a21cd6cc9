/*
 * Checks two functions that depend on nothing but their arguments: one turns a removal state into
 * the title, colour, subtitle, busy and enabled values of the row, the other turns a change
 * between two states into the text to announce. Both are driven by data tables, with no window or
 * model involved. An empty text in the tables means that no subtitle is shown or that nothing is
 * said.
 */
#include "screens/settings/views/RemoveAllRowLook.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_removeallrowlook
{

using namespace zavelo;
using namespace Qt::StringLiterals;

using Kind = RemoveAllState::Kind;
using ui::ColorRole;

class RemoveAllRowLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachStateHasItsLook_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<ColorRole>("role");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("idle") << Kind::idle << u"Remove All Downloads"_s << ColorRole::Destructive << QString() << false
                              << true;
        // Same look as idle: while the question is open the row stays enabled and keeps its title.
        QTest::newRow("confirming") << Kind::confirming << u"Remove All Downloads"_s << ColorRole::Destructive
                                    << QString() << false << true;
        QTest::newRow("removing") << Kind::removing << u"Removing Downloads…"_s << ColorRole::ContentDisabled
                                  << QString() << true << false;
        QTest::newRow("nothing to remove")
            << Kind::nothingToRemove << u"Remove All Downloads"_s << ColorRole::ContentDisabled
            << u"No downloads on this device."_s << false << false;
    }

    void eachStateHasItsLook()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(ColorRole, role);
        QFETCH(QString, subtitle);
        QFETCH(bool, busy);
        QFETCH(bool, enabled);
        // The whole look is compared as one value, built in field order: title, role, subtitle,
        // busy, enabled. A change to that order has to be followed here.
        QCOMPARE(RemoveAllRowLook::of(kind), (RemoveAllRowLook{title, role, subtitle, busy, enabled}));
    }

    void theStartAndTheEndOfARemovalAreAnnounced_data()
    {
        QTest::addColumn<Kind>("before");
        QTest::addColumn<Kind>("after");
        QTest::addColumn<QString>("announcement");

        QTest::newRow("confirmed") << Kind::confirming << Kind::removing << u"Removing downloads"_s;
        QTest::newRow("started without a question") << Kind::idle << Kind::removing << u"Removing downloads"_s;
        QTest::newRow("emptied") << Kind::removing << Kind::nothingToRemove << u"Downloads removed."_s;
        // Leaving `removing` is announced whatever comes next, so records that remain, or arrive
        // meanwhile, do not silence the end.
        QTest::newRow("ended with records left") << Kind::removing << Kind::idle << u"Downloads removed."_s;
        QTest::newRow("asked") << Kind::idle << Kind::confirming << QString();
        QTest::newRow("cancelled") << Kind::confirming << Kind::idle << QString();
        QTest::newRow("downloads arrived") << Kind::nothingToRemove << Kind::idle << QString();
        // The same end state as "emptied", but without a removal before it, so nothing is said:
        // the state left behind decides.
        QTest::newRow("downloads went") << Kind::idle << Kind::nothingToRemove << QString();
    }

    void theStartAndTheEndOfARemovalAreAnnounced()
    {
        QFETCH(Kind, before);
        QFETCH(Kind, after);
        QFETCH(QString, announcement);
        QCOMPARE(RemoveAllRowLook::announcement(before, after), announcement);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RemoveAllRowLookTest)

} // namespace tst_removeallrowlook

#include "tst_removeallrowlook.moc"
