/*
 * Checks what one row of the icon list shows, both for the whole row and for its light and dark
 * preview tiles. Each table row gives a design with the current selection, a pending change and a
 * refused one; `AppIconRowLook::of` turns them into a look that is compared field by field with
 * the expected one. The tile texts and tile highlights are then asked of that same look, so they
 * must agree with its failure and highlight.
 */
#include "screens/settings/AppIconRowLook.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_appiconrowlook
{

using namespace zavelo;

namespace
{

using Marker = std::optional<IconName>;
using Selection = std::optional<AppIconChoice>;
using Text = std::optional<QString>;

// This and the two helpers below pick designs by position in the shared table, 0, 1 and 3, so
// reordering that table changes what the rows test.
const AppIconOption &play()
{
    return AppIconOption::all()[0];
}

const AppIconOption &sleepy()
{
    return AppIconOption::all()[1];
}

const AppIconOption &eyesClosed()
{
    return AppIconOption::all()[3];
}

Marker marker(const char *name)
{
    return Marker(IconName(QString::fromLatin1(name)));
}

// The marker of the primary icon: present, holding no name.
const Marker primaryMarker = Marker(IconName());

Selection selected(const AppIconOption &option, AppIconAppearance appearance)
{
    return AppIconChoice{option, appearance};
}

// Fills the look by position, so the parameters must stay in the order of the struct's fields.
// Four of them in a row are bools, and swapping two would still compile.
AppIconRowLook look(bool isSelected,
                    bool showsActivity,
                    bool isDimmed,
                    bool isEnabled,
                    Text failure,
                    std::optional<AppIconAppearance> failedAppearance,
                    Text accessibilityValue,
                    AppIconHighlight highlight,
                    double fillOpacity)
{
    return {isSelected,
            showsActivity,
            isDimmed,
            isEnabled,
            std::move(failure),
            failedAppearance,
            std::move(accessibilityValue),
            highlight,
            fillOpacity};
}

const QString darkFailure = QStringLiteral("The icon couldn't be changed. Tap the dark version to try again.");
const QString lightFailure = QStringLiteral("The icon couldn't be changed. Tap the light version to try again.");
const QString nameFailure = QStringLiteral("The icon couldn't be changed. Tap the name to try again.");
// The first member marks the whole row and the second a single tile. These four values cover
// nothing lit, the row for an automatic version in use, and one tile for a light or dark one.
const AppIconHighlight none{};
const AppIconHighlight rowHighlight{true, std::nullopt};
const AppIconHighlight lightTile{false, ColorScheme::light};
const AppIconHighlight darkTile{false, ColorScheme::dark};

} // namespace

class AppIconRowLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRowShowsTheModelsIconState_data()
    {
        QTest::addColumn<AppIconOption>("option");
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<Marker>("changing");
        QTest::addColumn<Marker>("failed");
        QTest::addColumn<AppIconRowLook>("look");
        QTest::addColumn<Text>("lightTile");
        QTest::addColumn<Text>("darkTile");

        const auto playInUse = selected(play(), AppIconAppearance::automatic);
        const auto changing = marker("AppIcon-EyesClosed-Light");
        QTest::newRow("change target is busy, not dimmed, disabled")
            << eyesClosed() << playInUse << changing << Marker()
            << look(false, true, false, false, {}, {}, QStringLiteral("Changing"), none, 1.0) << Text() << Text();
        // The row is selected but the change goes to another design, so it is dimmed and its fill
        // fades to 0.4. Activity belongs to the target's row.
        QTest::newRow("automatic row changed away from dims with its fill at 0.4")
            << play() << playInUse << changing << Marker()
            << look(true, false, true, false, {}, {}, QStringLiteral("Selected"), rowHighlight, 0.4) << Text()
            << Text();
        QTest::newRow("bystander row is dimmed and disabled")
            << sleepy() << playInUse << changing << Marker() << look(false, false, true, false, {}, {}, {}, none, 1.0)
            << Text() << Text();
        // Dimmed like the row above, yet the opacity stays 1.0: a light version in use lights a
        // tile and not the row, so there is no row fill to fade.
        QTest::newRow("kept tile changed away from keeps its ring, no fill to fade")
            << sleepy() << selected(sleepy(), AppIconAppearance::light) << marker("AppIcon-Dark") << Marker()
            << look(true, false, true, false, {}, {}, QStringLiteral("Selected, Light"), lightTile, 1.0)
            << Text(QStringLiteral("Selected")) << Text();
        // Here the pending name belongs to the selected design, so the row is both selected and
        // busy. It isn't dimmed, and "Changing" takes the place of "Selected" as its spoken value.
        QTest::newRow("change within the selected design keeps its fill")
            << play() << playInUse << marker("AppIcon-Dark") << Marker()
            << look(true, true, false, false, {}, {}, QStringLiteral("Changing"), rowHighlight, 1.0) << Text()
            << Text();

        // The row keeps the failure and the version it concerns, but the text is read out on the
        // dark tile, the one to tap again. The row's own value stays empty.
        QTest::newRow("refused dark version: failure under its design only, row value untouched")
            << sleepy() << playInUse << Marker() << marker("AppIcon-Sleepy-Dark")
            << look(false, false, false, true, darkFailure, AppIconAppearance::dark, {}, none, 1.0) << Text()
            << Text(darkFailure);
        QTest::newRow("refused dark version leaves another design without failure")
            << play() << playInUse << Marker() << marker("AppIcon-Sleepy-Dark")
            << look(true, false, false, true, {}, {}, QStringLiteral("Selected"), rowHighlight, 1.0) << Text()
            << Text();
        // The primary icon's name stands for the automatic version, which has no tile, so the
        // failure is read out on the row itself and both tiles stay silent.
        QTest::newRow("refused primary icon: the name's failure is the row's value")
            << play() << selected(sleepy(), AppIconAppearance::automatic) << Marker() << primaryMarker
            << look(false, false, false, true, nameFailure, AppIconAppearance::automatic, nameFailure, none, 1.0)
            << Text() << Text();
        // Both markers are set for the same name. The failure text stays in the look, but the
        // spoken value reports the retry and the row is disabled while it runs.
        QTest::newRow("refused primary icon being retried reads as changing")
            << play() << selected(sleepy(), AppIconAppearance::automatic) << primaryMarker << primaryMarker
            << look(false,
                    true,
                    false,
                    false,
                    nameFailure,
                    AppIconAppearance::automatic,
                    QStringLiteral("Changing"),
                    none,
                    1.0)
            << Text() << Text();
        // The two tiles differ: the light one speaks its failure while the dark one, still in use,
        // says "Selected". The row names the dark version, not the refused one.
        QTest::newRow("refused light tile of the design kept dark")
            << sleepy() << selected(sleepy(), AppIconAppearance::dark) << Marker() << marker("AppIcon-Sleepy-Light")
            << look(true,
                    false,
                    false,
                    true,
                    lightFailure,
                    AppIconAppearance::light,
                    QStringLiteral("Selected, Dark"),
                    darkTile,
                    1.0)
            << Text(lightFailure) << Text(QStringLiteral("Selected"));

        QTest::newRow("light version in use highlights only its light tile")
            << sleepy() << selected(sleepy(), AppIconAppearance::light) << Marker() << Marker()
            << look(true, false, false, true, {}, {}, QStringLiteral("Selected, Light"), lightTile, 1.0)
            << Text(QStringLiteral("Selected")) << Text();
        QTest::newRow("dark version in use highlights only its dark tile")
            << eyesClosed() << selected(eyesClosed(), AppIconAppearance::dark) << Marker() << Marker()
            << look(true, false, false, true, {}, {}, QStringLiteral("Selected, Dark"), darkTile, 1.0) << Text()
            << Text(QStringLiteral("Selected"));
        // An unread icon disables nothing; only a pending change does that in these rows.
        QTest::newRow("icon not read yet: nothing selected")
            << play() << Selection() << Marker() << Marker() << look(false, false, false, true, {}, {}, {}, none, 1.0)
            << Text() << Text();
    }

    void aRowShowsTheModelsIconState()
    {
        QFETCH(AppIconOption, option);
        QFETCH(Selection, selection);
        QFETCH(Marker, changing);
        QFETCH(Marker, failed);
        QFETCH(AppIconRowLook, look);
        // Inside this slot the fetched texts `lightTile` and `darkTile` hide the highlight
        // constants of the same names.
        QFETCH(Text, lightTile);
        QFETCH(Text, darkTile);

        const auto actual = AppIconRowLook::of(option, selection, changing, failed);
        // Comparing each field first makes a mismatch name the field at fault; the equality check
        // after them covers the look as a whole.
        QCOMPARE(actual.isSelected, look.isSelected);
        QCOMPARE(actual.showsActivity, look.showsActivity);
        QCOMPARE(actual.isDimmed, look.isDimmed);
        QCOMPARE(actual.isEnabled, look.isEnabled);
        QCOMPARE(actual.failure, look.failure);
        QCOMPARE(actual.failedAppearance, look.failedAppearance);
        QCOMPARE(actual.accessibilityValue, look.accessibilityValue);
        QCOMPARE(actual.highlight, look.highlight);
        QCOMPARE(actual.fillOpacity, look.fillOpacity);
        QVERIFY(actual == look);

        QCOMPARE(actual.previewAccessibilityValue(AppIconAppearance::light), lightTile);
        QCOMPARE(actual.previewAccessibilityValue(AppIconAppearance::dark), darkTile);
        // Comparing an absent preview with a scheme gives false, so a row lit as a whole, or not
        // at all, must light neither tile.
        QCOMPARE(actual.highlightsPreview(ColorScheme::light), look.highlight.preview == ColorScheme::light);
        QCOMPARE(actual.highlightsPreview(ColorScheme::dark), look.highlight.preview == ColorScheme::dark);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AppIconRowLookTest)

} // namespace tst_appiconrowlook

#include "tst_appiconrowlook.moc"
