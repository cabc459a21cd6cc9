/*
 * Checks the rules of a navigation sidebar: which entries can take the focus, what the account
 * entry holds, and when the header shows and how far it is set in. The entries() helper builds
 * three library entries through the rules and lets the rules add the account entry, so the focus
 * tests work on the same kind of list that the rules produce.
 */
#include "tests/support/TestMain.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QTest>

namespace tst_navigationsidebarrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

/// Home, Movies and Shows, with `selected` the current one ("" for none), then the account entry.
QList<LibraryDestination> entries(const QString &selected, bool accountSelected)
{
    QList<LibraryDestination> destinations;
    // The id doubles as the title and one symbol serves all three, since the focus tests look at
    // ids alone. An empty `selected` equals none of the ids, so no library is current.
    for (const QString &id : {QStringLiteral("home"), QStringLiteral("movies"), QStringLiteral("shows")})
        destinations.append(NavigationSidebarRules::destination(id, id, ZaveloSymbol::Movies, id == selected));
    return NavigationSidebarRules::entries(destinations, accountSelected);
}

} // namespace

class SidebarRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusableEntries_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("accountSelected");
        QTest::addColumn<bool>("hasFocus");
        QTest::addColumn<QStringList>("focusable");
        const QStringList all{u"home"_s, u"movies"_s, u"shows"_s, u"account"_s};
        QTest::newRow("nothing selected, focus outside: every entry") << QString() << false << false << all;
        QTest::newRow("nothing selected, focus inside: every entry") << QString() << false << true << all;
        // With a current entry and the focus outside, that entry is the only way in. Once the
        // focus is inside, the whole list opens up.
        QTest::newRow("a library current, focus outside: only it")
            << u"movies"_s << false << false << QStringList{u"movies"_s};
        QTest::newRow("account current, focus outside: only the account entry")
            << QString() << true << false << QStringList{u"account"_s};
        QTest::newRow("account current, focus inside: every entry") << QString() << true << true << all;
        QTest::newRow("a library current, focus inside: every entry") << u"shows"_s << false << true << all;
    }

    void focusableEntries()
    {
        QFETCH(QString, selected);
        QFETCH(bool, accountSelected);
        QFETCH(bool, hasFocus);
        QFETCH(QStringList, focusable);
        // The answer is a list of ids and is compared whole, so a wrong order fails as well as a
        // wrong choice.
        QCOMPARE(NavigationSidebarRules::focusable(entries(selected, accountSelected), hasFocus), focusable);
    }

    void accountEntryIsLast()
    {
        const LibraryDestination account = entries(QString(), true).last();
        // Id, title, symbol and the selected flag are all given here; the flag comes from the
        // `true` passed to entries().
        QCOMPARE(account, (LibraryDestination{u"account"_s, u"Account"_s, ZaveloSymbol::Account, true}));
    }

    void headerOnlyForShortLists_data()
    {
        QTest::addColumn<int>("destinations");
        QTest::addColumn<bool>("shows");
        QTest::newRow("none") << 0 << true;
        // The argument leaves the account entry out: 6 destinations make 7 entries with it and
        // keep the header, 7 make 8 and lose it.
        QTest::newRow("6 and the account: shown") << 6 << true;
        QTest::newRow("7 and the account: none") << 7 << false;
        QTest::newRow("12") << 12 << false;
    }

    void headerOnlyForShortLists()
    {
        QFETCH(int, destinations);
        QFETCH(bool, shows);
        QCOMPARE(NavigationSidebarRules::showsHeader(destinations), shows);
    }

    void headerLeadingPadding_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<double>("padding");
        // The tv mark is 1.25 × 0.684 × 48 = 41.04 wide: its centre sits at 24 + 22, the centre of the 44-point
        // glyph column after the rows' 24-point leading inset.
        QTest::newRow("expanded: the mark over the glyph column") << true << 25.48;
        QTest::newRow("collapsed: centred, no padding") << false << 0.0;
    }

    void headerLeadingPadding()
    {
        QFETCH(bool, expanded);
        QFETCH(double, padding);
        // Half of the 41.04 mark is 20.52, so its leading edge lies at 46 - 20.52 = 25.48.
        // QCOMPARE allows for the tiny rounding error of such a sum.
        QCOMPARE(NavigationSidebarRules::headerLeadingPadding(ZaveloTheme::television(), expanded), padding);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SidebarRulesTest)

} // namespace tst_navigationsidebarrules

#include "tst_navigationsidebarrules.moc"
