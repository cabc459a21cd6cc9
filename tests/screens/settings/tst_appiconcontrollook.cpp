/*
 * Checks how the appearance picker looks for a given selection, a change in progress and a refused
 * change. Each table row feeds these to `AppIconControlLook::of` with the real icon table and
 * compares the appearance shown, whether the picker is enabled, and the failure text. Changes and
 * refusals arrive as icon names, so the look depends on which design and version each name
 * resolves to.
 */
#include "screens/settings/AppIconControlLook.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_appiconcontrollook
{

using namespace zavelo;

namespace
{

using Marker = std::optional<IconName>;
using Selection = std::optional<AppIconChoice>;
using Version = std::optional<AppIconAppearance>;
using Text = std::optional<QString>;

// A marker has two layers: an empty outer optional means there is no such change, while a present
// one holding an absent name means the primary icon. This helper makes the named kind; the primary
// one is written `Marker(IconName())`.
Marker marker(const char *name)
{
    return Marker(IconName(QString::fromLatin1(name)));
}

Selection selected(int option, AppIconAppearance appearance)
{
    return AppIconChoice{AppIconOption::all()[option], appearance};
}

const QString failure = QStringLiteral("The icon couldn't be changed. Tap to try again.");

} // namespace

class AppIconControlLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePickerShowsTheSelectedDesignsVersion_data()
    {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<Marker>("changing");
        QTest::addColumn<Marker>("failed");
        QTest::addColumn<Version>("appearance");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Text>("failure");

        QTest::newRow("idle shows the version in use") << selected(1, AppIconAppearance::light) << Marker() << Marker()
                                                       << Version(AppIconAppearance::light) << true << Text();
        QTest::newRow("nothing read yet shows no version")
            << Selection() << Marker() << Marker() << Version() << true << Text();
        // The name being set belongs to design 1 while design 0 is selected, so dark comes from
        // the pending name and not from the selection.
        QTest::newRow("a change shows the version being set, disabled")
            << selected(0, AppIconAppearance::automatic) << marker("AppIcon-Sleepy-Dark") << Marker()
            << Version(AppIconAppearance::dark) << false << Text();
        QTest::newRow("a change to the primary icon shows automatic")
            << selected(3, AppIconAppearance::light) << Marker(IconName()) << Marker()
            << Version(AppIconAppearance::automatic) << false << Text();
        // The name resolves to nothing, so the picker falls back to the dark version in use, but
        // the pending change alone still disables it.
        QTest::newRow("a change to an unknown name keeps the version in use, disabled")
            << selected(2, AppIconAppearance::dark) << marker("AppIcon-Gone") << Marker()
            << Version(AppIconAppearance::dark) << false << Text();
        // The failure text shows because the refused name belongs to the target design. The picker
        // stays on automatic, as the refused version never came into use, and is enabled for
        // another try.
        QTest::newRow("refused version of the selected design")
            << selected(1, AppIconAppearance::automatic) << Marker() << marker("AppIcon-Sleepy-Dark")
            << Version(AppIconAppearance::automatic) << true << Text(failure);
        QTest::newRow("refused version of another design")
            << selected(0, AppIconAppearance::automatic) << Marker() << marker("AppIcon-Sleepy-Dark")
            << Version(AppIconAppearance::automatic) << true << Text();
        QTest::newRow("refused primary icon with nothing selected: the first design is the target")
            << Selection() << Marker() << Marker(IconName()) << Version() << true << Text(failure);
        QTest::newRow("refused unknown name")
            << selected(0, AppIconAppearance::automatic) << Marker() << marker("AppIcon-Gone")
            << Version(AppIconAppearance::automatic) << true << Text();
    }

    void thePickerShowsTheSelectedDesignsVersion()
    {
        QFETCH(Selection, selection);
        QFETCH(Marker, changing);
        QFETCH(Marker, failed);
        QFETCH(Version, appearance);
        QFETCH(bool, enabled);
        QFETCH(Text, failure);

        const auto &options = AppIconOption::all();
        // As the settings model names it: the selected design, else the first one offered.
        const std::optional<AppIconOption> target = selection ? selection->option : options.first();
        const auto look = AppIconControlLook::of(selection, target, changing, failed, options);
        QCOMPARE(look.appearance, appearance);
        QCOMPARE(look.isEnabled, enabled);
        QCOMPARE(look.failure, failure);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AppIconControlLookTest)

} // namespace tst_appiconcontrollook

#include "tst_appiconcontrollook.moc"
