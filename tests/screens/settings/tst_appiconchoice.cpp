#include "screens/settings/AppIconChoice.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_appiconchoice
{

using namespace zavelo;

namespace
{

const QList<AppIconOption> &options()
{
    static const QList<AppIconOption> table{
        {std::nullopt,
         QStringLiteral("Play"),
         QStringLiteral("IconPreview-Play"),
         QStringLiteral("AppIcon-Light"),
         QStringLiteral("AppIcon-Dark")},
        {QStringLiteral("AppIcon-Sleepy"),
         QStringLiteral("Sleepy"),
         QStringLiteral("IconPreview-Sleepy"),
         QStringLiteral("AppIcon-Sleepy-Light"),
         QStringLiteral("AppIcon-Sleepy-Dark")},
        {QStringLiteral("AppIcon-NoddingOff"),
         QStringLiteral("Nodding off"),
         QStringLiteral("IconPreview-NoddingOff"),
         QStringLiteral("AppIcon-NoddingOff-Light"),
         QStringLiteral("AppIcon-NoddingOff-Dark")},
    };
    return table;
}

} // namespace

class AppIconChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNameResolvesToTheFirstOptionHoldingIt_data()
    {
        QTest::addColumn<QList<AppIconOption>>("options");
        QTest::addColumn<IconName>("name");
        QTest::addColumn<std::optional<AppIconChoice>>("choice");

        const auto &play = options()[0];
        const auto &sleepy = options()[1];
        QTest::newRow("absent name is the primary icon")
            << options() << IconName() << std::optional(AppIconChoice{play, AppIconAppearance::automatic});
        QTest::newRow("dark version of the primary icon")
            << options() << IconName(QStringLiteral("AppIcon-Dark"))
            << std::optional(AppIconChoice{play, AppIconAppearance::dark});
        QTest::newRow("automatic version of an alternate")
            << options() << IconName(QStringLiteral("AppIcon-NoddingOff"))
            << std::optional(AppIconChoice{options()[2], AppIconAppearance::automatic});
        QTest::newRow("light version of an alternate")
            << options() << IconName(QStringLiteral("AppIcon-Sleepy-Light"))
            << std::optional(AppIconChoice{sleepy, AppIconAppearance::light});
        QTest::newRow("unknown name") << options() << IconName(QStringLiteral("AppIcon-Gone"))
                                      << std::optional<AppIconChoice>();
        QTest::newRow("absent name without a primary option")
            << QList{sleepy} << IconName() << std::optional<AppIconChoice>();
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
        QCOMPARE(options()[option].contains(name), contains);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AppIconChoiceTest)

} // namespace tst_appiconchoice

#include "tst_appiconchoice.moc"
