/*
 * Checks the colours and measures of a switch inside a row. The chrome depends on the interaction
 * state and on whether the switch is on, and the tables name each expected colour by its role,
 * which is looked up in the theme only when a row runs. The measures depend on the text size: the
 * knob sets the scale, and height and width follow from it and the theme's edge width.
 */
#include "tests/support/TestMain.h"
#include "ui/components/SwitchStyle.h"
#include "ui/theme/TextSize.h"

#include <QTest>

namespace tst_switchstyle
{

using namespace zavelo::ui;

namespace
{

// Lets a table row name a colour without a theme at hand. A new role also needs a case in colour()
// below.
enum class Role { clear, control, accentTint, accent, contentOnAccent, contentSecondary, contentDisabled };

QColor colour(const ZaveloTheme &theme, Role role)
{
    switch (role) {
    case Role::clear:
        // QColor compares all its components, so the chrome must use this same transparent black.
        // A transparent white would look alike but fail.
        return QColor(Qt::transparent);
    case Role::control:
        return theme.control;
    case Role::accentTint:
        return theme.accentTint;
    case Role::accent:
        return theme.accent;
    case Role::contentOnAccent:
        return theme.contentOnAccent;
    case Role::contentSecondary:
        return theme.contentSecondary;
    case Role::contentDisabled:
        return theme.contentDisabled;
    }
    // Reached only by a value outside the enum. It gives an invalid colour, which does not equal a
    // valid one from the theme.
    return {};
}

} // namespace

class SwitchStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chromeFollowsTheStateAndTheSwitch_data()
    {
        QTest::addColumn<InteractionState>("state");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Role>("track");
        QTest::addColumn<Role>("edge");
        QTest::addColumn<Role>("knob");

        const auto rest = InteractionState::restState();
        const auto focused = InteractionState::focusedState();
        const auto disabled = InteractionState::disabledState();
        QTest::newRow("on, tinted with the accent")
            << rest << true << Role::accentTint << Role::accentTint << Role::contentOnAccent;
        QTest::newRow("off, an outlined control")
            << rest << false << Role::control << Role::contentSecondary << Role::contentSecondary;
        QTest::newRow("pressed looks as at rest") << InteractionState::pressedState() << true << Role::accentTint
                                                  << Role::accentTint << Role::contentOnAccent;
        // The focused row is filled with the accent, on which an accent-tinted track would not stand out.
        QTest::newRow("on, in a focused row")
            << focused << true << Role::contentOnAccent << Role::contentOnAccent << Role::accent;
        QTest::newRow("off, in a focused row")
            << focused << false << Role::clear << Role::contentOnAccent << Role::contentOnAccent;
        // A disabled switch that is on keeps a filled track, while one that is off has a clear
        // one, so its position can still be read without the accent.
        QTest::newRow("on, disabled") << disabled << true << Role::contentDisabled << Role::contentDisabled
                                      << Role::contentOnAccent;
        QTest::newRow("off, disabled") << disabled << false << Role::clear << Role::contentDisabled
                                       << Role::contentDisabled;
        // The only row with two flags set. It expects the same colours as the plain disabled row,
        // with none of those for focus.
        QTest::newRow("disabled wins over focus")
            << InteractionState{.focused = true, .disabled = true} << true << Role::contentDisabled
            << Role::contentDisabled << Role::contentOnAccent;
    }

    void chromeFollowsTheStateAndTheSwitch()
    {
        QFETCH(InteractionState, state);
        QFETCH(bool, checked);
        QFETCH(Role, track);
        QFETCH(Role, edge);
        QFETCH(Role, knob);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // The theme is the same one that resolves the expected roles below, so changing a theme
        // colour does not break the test, but choosing another role does.
        const SwitchChrome chrome = SwitchStyle::chrome(desktop, state, checked);
        QCOMPARE(chrome.track, colour(desktop, track));
        QCOMPARE(chrome.edge, colour(desktop, edge));
        QCOMPARE(chrome.knob, colour(desktop, knob));
    }

    void theSwitchGrowsWithTheText_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("knob");

        QTest::newRow("default size") << TextSize::Large << 17.0;
        QTest::newRow("largest accessibility size") << TextSize::Accessibility5 << 53.0;
    }

    void theSwitchGrowsWithTheText()
    {
        QFETCH(TextSize, textSize);
        QFETCH(double, knob);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const SwitchMetrics metrics = SwitchStyle::metrics(desktop, textSize);
        const double inset = 2 * desktop.fieldEdgeWidth;
        QCOMPARE(metrics.knob, knob);
        QCOMPARE(metrics.inset, inset);
        // With a knob of 17 the height is 17 plus four edge widths, since each of the two insets
        // is twice the edge width.
        QCOMPARE(metrics.height, knob + 2 * inset);
        // The knob travels its own width from one end to the other.
        QCOMPARE(metrics.width - 2 * inset - knob, knob);
        QCOMPARE(metrics.edgeWidth, desktop.fieldEdgeWidth);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SwitchStyleTest)

} // namespace tst_switchstyle

#include "tst_switchstyle.moc"
