/*
 * Checks the table of icon designs and the lookup that turns a platform icon name back into a
 * design and an appearance. An absent name is a real value here: it stands for the primary icon,
 * the one design without an id. The first test proves that the real table has no ambiguous names
 * or titles and that its pictures exist; the others try `resolve` and `contains` with chosen names
 * and lists, and go back through `iconName` to see that both directions agree.
 */
#include "screens/settings/AppIconChoice.h"
#include "screens/settings/AppIconPictures.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTest>

namespace tst_appiconchoice
{

using namespace zavelo;

class AppIconChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The picker's table: the primary icon first, as the default, and no other without a name of its own; no
    // name the platform reports belongs to two designs, nor two designs to one title; each design's light and
    // dark pictures are in the resources, and each of its names resolves to it.
    void theTableOffersDistinctDesignsThePrimaryFirst()
    {
        const QList<AppIconOption> &all = AppIconOption::all();
        QVERIFY(all.size() > 1);
        QVERIFY(!all.first().id);
        QStringList names;
        QStringList titles;
        for (const AppIconOption &option : all) {
            // The table is held by reference, so comparing addresses tells the first entry from
            // the rest without relying on its contents.
            QVERIFY2(&option == &all.first() || option.id, qPrintable(option.name));
            QVERIFY2(!titles.contains(option.name), qPrintable(option.name));
            titles.append(option.name);
            // The ids are brought to one optional type so that an absent one can be skipped; the
            // names seen so far span all designs, so a repeat within one design fails as well.
            for (const IconName &name : {option.id, IconName(option.lightID), IconName(option.darkID)}) {
                if (!name)
                    continue;
                QVERIFY2(!names.contains(*name), qPrintable(*name));
                names.append(*name);
            }
            for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
                QVERIFY2(QFile::exists(appIconPicture(option, scheme)), qPrintable(appIconPicture(option, scheme)));
            // Goes out through `iconName` and back through `resolve`, so two appearances of a
            // design sharing a name would fail here.
            for (const AppIconAppearance appearance :
                 {AppIconAppearance::automatic, AppIconAppearance::light, AppIconAppearance::dark})
                QCOMPARE(AppIconChoice::resolve(option.iconName(appearance), all),
                         std::optional(AppIconChoice{option, appearance}));
        }
    }

    void aNameResolvesToTheFirstOptionHoldingIt_data()
    {
        QTest::addColumn<QList<AppIconOption>>("options");
        QTest::addColumn<IconName>("name");
        QTest::addColumn<std::optional<AppIconChoice>>("choice");

        // The rows rely on the table's order: index 0 is the primary icon, 1 the sleepy design and
        // 2 the one named in the "automatic version" row.
        const auto &play = AppIconOption::all()[0];
        const auto &sleepy = AppIconOption::all()[1];
        QTest::newRow("absent name is the primary icon")
            << AppIconOption::all() << IconName() << std::optional(AppIconChoice{play, AppIconAppearance::automatic});
        QTest::newRow("dark version of the primary icon")
            << AppIconOption::all() << IconName(QStringLiteral("AppIcon-Dark"))
            << std::optional(AppIconChoice{play, AppIconAppearance::dark});
        QTest::newRow("automatic version of an alternate")
            << AppIconOption::all() << IconName(QStringLiteral("AppIcon-NoddingOff"))
            << std::optional(AppIconChoice{AppIconOption::all()[2], AppIconAppearance::automatic});
        QTest::newRow("light version of an alternate")
            << AppIconOption::all() << IconName(QStringLiteral("AppIcon-Sleepy-Light"))
            << std::optional(AppIconChoice{sleepy, AppIconAppearance::light});
        QTest::newRow("unknown name") << AppIconOption::all() << IconName(QStringLiteral("AppIcon-Gone"))
                                      << std::optional<AppIconChoice>();
        // An absent name matches only an option whose own id is absent. This list has none, so
        // there is no choice, and the lookup doesn't fall back to the first entry.
        QTest::newRow("absent name without a primary option")
            << QList{sleepy} << IconName() << std::optional<AppIconChoice>();
        // The copy keeps all of its icon names and differs only in title, so the title alone shows
        // which of the two the lookup returned.
        auto shadow = sleepy;
        shadow.name = QStringLiteral("Shadow");
        QTest::newRow("first of two options holding the name")
            << QList{sleepy, shadow} << IconName(QStringLiteral("AppIcon-Sleepy-Dark"))
            << std::optional(AppIconChoice{sleepy, AppIconAppearance::dark});
    }

    void aNameResolvesToTheFirstOptionHoldingIt()
    {
        QFETCH(QList<AppIconOption>, options);
        QFETCH(IconName, name);
        QFETCH(std::optional<AppIconChoice>, choice);
        QCOMPARE(AppIconChoice::resolve(name, options), choice);
        // Resolving a choice's own name gives the choice back.
        if (choice)
            QCOMPARE(AppIconChoice::resolve(choice->option.iconName(choice->appearance), options), choice);
    }

    // The same absent name gives opposite answers: option 0 has no id, so it holds the absent
    // name, while option 1 has an id and doesn't.
    void anOptionHoldsItsThreeNames_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<IconName>("name");
        QTest::addColumn<bool>("contains");

        QTest::newRow("alternate, absent name") << 1 << IconName() << false;
        QTest::newRow("alternate, its light name") << 1 << IconName(QStringLiteral("AppIcon-Sleepy-Light")) << true;
        QTest::newRow("alternate, its own id") << 1 << IconName(QStringLiteral("AppIcon-Sleepy")) << true;
        QTest::newRow("alternate, another's name") << 1 << IconName(QStringLiteral("AppIcon-Dark")) << false;
        QTest::newRow("primary, absent name") << 0 << IconName() << true;
        QTest::newRow("primary, its dark name") << 0 << IconName(QStringLiteral("AppIcon-Dark")) << true;
    }

    void anOptionHoldsItsThreeNames()
    {
        QFETCH(int, option);
        QFETCH(IconName, name);
        QFETCH(bool, contains);
        QCOMPARE(AppIconOption::all()[option].contains(name), contains);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AppIconChoiceTest)

} // namespace tst_appiconchoice

#include "tst_appiconchoice.moc"
