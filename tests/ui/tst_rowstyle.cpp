/*
 * Checks how a table row's look is derived from its control and surroundings. rowState first
 * reduces the raw flags to the state that is drawn, and the scales, value colour and content theme
 * follow from such a state. Several expectations are read from ZaveloTheme or compared with its
 * rowChrome, so the tests hold the two sources together instead of fixing colour values. States
 * are written as short strings of letters to keep the tables readable.
 */
#include "tests/support/TestMain.h"
#include "ui/components/RowStyle.h"

#include <QTest>

namespace tst_rowstyle
{

using namespace zavelo::ui;

namespace
{

// f focused, p pressed, s selected, d disabled.
InteractionState state(QStringView flags)
{
    // The order must match the fields of InteractionState, as the values are passed by position.
    // An empty string gives the state at rest, and a letter other than these four is silently
    // ignored.
    return {flags.contains(u'f'), flags.contains(u'p'), flags.contains(u's'), flags.contains(u'd')};
}

} // namespace

class RowStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnState_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("buttonHeld");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<bool>("ignoresPress");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("rest") << "" << false << true << false << false << "";
        QTest::newRow("pressed by the control") << "p" << false << true << false << false << "p";
        QTest::newRow("pressed by its own button") << "" << true << true << false << false << "p";
        // Ignoring presses beats both sources at once, the control's own flag and the held button,
        // while focus passes through.
        QTest::newRow("press ignored") << "fp" << true << true << false << true << "f";
        // Selection is dropped from the drawn state, so code that needs it has to read the
        // control's state instead.
        QTest::newRow("selection has no look") << "s" << false << true << false << false << "";
        QTest::newRow("disabled surroundings") << "" << false << false << false << false << "d";
        QTest::newRow("lifted out of disabled surroundings") << "" << false << false << true << false << "";
        // Lifting only cancels the disabled surroundings of the row above. The control's own flag
        // survives it.
        QTest::newRow("a disabled control stays disabled when lifted") << "d" << false << true << true << false << "d";
    }

    void drawnState()
    {
        QFETCH(QString, control);
        QFETCH(bool, buttonHeld);
        QFETCH(bool, enabled);
        QFETCH(bool, lifted);
        QFETCH(bool, ignoresPress);
        QFETCH(QString, drawn);
        QCOMPARE(RowStyle::rowState(state(control), buttonHeld, enabled, lifted, ignoresPress), state(drawn));
    }

    void scales_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<double>("focus");
        QTest::newRow("desktop pressed") << false << "p" << 1.0;
        QTest::newRow("television focused") << true << "f" << ZaveloTheme::television().focusedControlScale;
        // The press must not show in the focus part: it has the same value as without p. If it
        // leaked in, the press would be animated along with the focus.
        QTest::newRow("television focused and pressed") << true << "fp" << ZaveloTheme::television().focusedControlScale;
        // Disabled wins over focus, so even a focused row stays at its natural size.
        QTest::newRow("television disabled") << true << "fd" << 1.0;
        QTest::newRow("rest") << true << "" << 1.0;
    }

    // The animated focus part times the immediate press part is always the row chrome's scale.
    void scales()
    {
        QFETCH(bool, tv);
        QFETCH(QString, flags);
        QFETCH(double, focus);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        const RowScales scales = RowStyle::rowScales(theme, state(flags));
        // Checked apart from the product below, which would also hold if the two parts were split
        // wrongly.
        QCOMPARE(scales.focus, focus);
        QCOMPARE(scales.focus * scales.press, theme.rowChrome(state(flags)).scale);
    }

    void valueColour_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<QColor>("colour");
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QTest::newRow("rest") << "" << true << false << desktop.contentSecondary;
        QTest::newRow("focused") << "f" << true << false << desktop.contentOnAccent;
        QTest::newRow("pressed and selected change nothing") << "ps" << true << false << desktop.contentSecondary;
        // Disabled is tested before focus: fd gives the disabled colour, not the one for text on
        // the accent.
        QTest::newRow("disabled control") << "fd" << true << false << desktop.contentDisabled;
        QTest::newRow("disabled surroundings") << "" << false << false << desktop.contentDisabled;
        QTest::newRow("lifted") << "" << false << true << desktop.contentSecondary;
    }

    // The value colour agrees with the row chrome's value colour for the same drawn state.
    void valueColour()
    {
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        QFETCH(bool, lifted);
        QFETCH(QColor, colour);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(RowStyle::rowValueColor(desktop, state(control), enabled, lifted), colour);
        // rowValueColor takes neither a held button nor the ignore flag, so both are false here.
        // The ps row shows that a press would not change the colour anyway.
        QCOMPARE(desktop.rowChrome(RowStyle::rowState(state(control), false, enabled, lifted, false)).value, colour);
    }

    void contentTheme()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const RowChrome focused = desktop.rowChrome(state(u"f"));
        // The focused row is filled with the accent, so primary and secondary texts both take the
        // colour meant to be read on it. The accent itself stays as it was.
        const ZaveloTheme content = RowStyle::rowContentTheme(desktop, focused, state(u"f"));
        QCOMPARE(content.contentPrimary, desktop.contentOnAccent);
        QCOMPARE(content.contentSecondary, desktop.contentOnAccent);
        QCOMPARE(content.accent, desktop.accent);
        // Lifted out of disabled surroundings: greyed texts keep the name colour.
        QCOMPARE(RowStyle::rowContentTheme(desktop, desktop.rowChrome({}), {}).contentDisabled, desktop.contentPrimary);
        // The reverse of the lifted case: in a row that is drawn disabled, the primary text turns
        // grey and the disabled colour is kept.
        const ZaveloTheme disabled = RowStyle::rowContentTheme(desktop, desktop.rowChrome(state(u"d")), state(u"d"));
        QCOMPARE(disabled.contentDisabled, desktop.contentDisabled);
        QCOMPARE(disabled.contentPrimary, desktop.contentDisabled);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RowStyleTest)

} // namespace tst_rowstyle

#include "tst_rowstyle.moc"
