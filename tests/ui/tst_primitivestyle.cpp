/*
 * Checks the rules that turn a theme, a state, a text or a size into what basic views show:
 * colours, label heights and cuts, corner radii, symbol sizes and the wordmark. Expected colours
 * are read from the theme presets, while many sizes are given as numbers. Several tests measure
 * real fonts, so main() creates a GUI application first and initTestCase() installs the fonts
 * before any test runs.
 */
#include "ui/resources/ZaveloFonts.h"
#include "ui/theme/ThemeFonts.h"
#include "ui/views/PrimitiveStyle.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

using namespace zavelo::ui;

class PrimitiveStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot by its name, once, before the first test. Without the fonts the
    // wordmark would be measured in a substitute.
    void initTestCase()
    {
        installZaveloFonts();
    }

    void labelColor_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<InteractionState>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("expected");
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QTest::newRow("role colour at rest")
            << int(ColorRole::AccentTint) << InteractionState{} << true << desktop.accentTint;
        QTest::newRow("pressed keeps the role")
            << int(ColorRole::ContentSecondary) << InteractionState::pressedState() << true << desktop.contentSecondary;
        // An item can be disabled through its interaction state or through the separate flag.
        // Either one alone is enough, as this row and the next show.
        QTest::newRow("disabled state greys any role")
            << int(ColorRole::AccentTint) << InteractionState::disabledState() << true << desktop.contentDisabled;
        QTest::newRow("disabled item greys any role")
            << int(ColorRole::Destructive) << InteractionState{} << false << desktop.contentDisabled;
    }

    void labelColor()
    {
        QFETCH(int, role);
        QFETCH(InteractionState, state);
        QFETCH(bool, enabled);
        QFETCH(QColor, expected);
        QCOMPARE(PrimitiveStyle::labelColor(ZaveloTheme::desktop(), ColorRole(role), state, enabled), expected);
    }

    void labelHeight_data()
    {
        QTest::addColumn<int>("lineLimit");
        QTest::addColumn<bool>("reservesSpace");
        QTest::addColumn<double>("textLines");
        // Heights are given in lines and multiplied by the measured line height in the test, so
        // the rows hold for whatever font is resolved.
        QTest::addColumn<double>("expectedLines");
        QTest::newRow("one line reserving two") << 2 << true << 1.0 << 2.0;
        QTest::newRow("empty text reserving three") << 3 << true << 0.0 << 3.0;
        QTest::newRow("full budget is the text's own height") << 2 << true << 2.0 << 2.0;
        QTest::newRow("limit without reserving") << 2 << false << 1.0 << 1.0;
        // A limit of 0 means no limit, which leaves no number of lines to reserve, so the text's
        // own height stands.
        QTest::newRow("reserving without a limit") << 0 << true << 1.0 << 1.0;
    }

    void labelHeight()
    {
        QFETCH(int, lineLimit);
        QFETCH(bool, reservesSpace);
        QFETCH(double, textLines);
        QFETCH(double, expectedLines);
        const QFont font = resolveFont(ZaveloTheme::desktop().body, TextSize::Large);
        const double line = QFontMetricsF(font).height();
        QCOMPARE(PrimitiveStyle::labelHeight(font, lineLimit, reservesSpace, textLines * line), expectedLines * line);
    }

    void reservedHeightFollowsTheFont()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const QFont small = resolveFont(desktop.caption, TextSize::Large);
        const QFont large = resolveFont(desktop.caption, TextSize::Accessibility3);
        // With a text height of 0 only the two reserved lines count, so the difference comes from
        // the fonts alone.
        QVERIFY(PrimitiveStyle::labelHeight(large, 2, true, 0) > PrimitiveStyle::labelHeight(small, 2, true, 0));
    }

    void lineCount()
    {
        QCOMPARE(PrimitiveStyle::labelMaximumLineCount(2), 2);
        // Zero and negative limits both mean no limit, expressed as the largest int because a line
        // count of 0 could not say so.
        QCOMPARE(PrimitiveStyle::labelMaximumLineCount(0), INT_MAX);
        QCOMPARE(PrimitiveStyle::labelMaximumLineCount(-1), INT_MAX);
    }

    void labelText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineLimit");
        QTest::addColumn<QString>("shown");
        // The ellipsis is a single character added after the cut, so a text cut at 300 ends up 301
        // long.
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("a name as it is") << QStringLiteral("Arrival") << 1 << QStringLiteral("Arrival");
        QTest::newRow("as many as one line holds") << QString(300, u'a') << 1 << QString(300, u'a');
        QTest::newRow("past one line") << QString(301, u'a') << 1 << QString(300, u'a') + ellipsis;
        // The budget is 300 UTF-16 units for each line: 2 * 300 = 600.
        QTest::newRow("past two lines") << QString(100'000, u'a') << 2 << QString(600, u'a') + ellipsis;
        QTest::newRow("an overview without a limit") << QString(100'000, u'a') << 0 << QString(5'000, u'a') + ellipsis;
        // 40 * 300 would be 12'000, but 5'000 is the upper bound with or without a limit.
        QTest::newRow("many lines hold no more than no limit")
            << QString(100'000, u'a') << 40 << QString(5'000, u'a') + ellipsis;
        // The emoji takes two UTF-16 units. A cut at 300 would fall between them, so it moves back
        // to 299.
        QTest::newRow("a surrogate pair stays whole")
            << QString(299, u'a') + QStringLiteral("\U0001F3AC").repeated(10) << 1 << QString(299, u'a') + ellipsis;
        // The letter and its two marks are three units but one visible character. Cutting at 300
        // would keep a bare e, so all of it goes.
        QTest::newRow("combining marks stay with their letter")
            << QString(299, u'a') + QStringLiteral("e\u0301\u0301").repeated(10) << 1 << QString(299, u'a') + ellipsis;
        // Each repeat is four letters and a space, so 300 units hold 60 of them. The cut counts in
        // stored order, not from the left of the screen.
        QTest::newRow("right to left is cut in reading order")
            << QStringLiteral("\u05e9\u05dc\u05d5\u05dd ").repeated(100) << 1
            << QStringLiteral("\u05e9\u05dc\u05d5\u05dd ").repeated(60) + ellipsis;
    }
    void labelText()
    {
        QFETCH(QString, text);
        QFETCH(int, lineLimit);
        QFETCH(QString, shown);
        QCOMPARE(PrimitiveStyle::labelText(text, lineLimit), shown);
    }

    void surfaceRadius_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("expected");
        // A negative radius means that none was given, and the preset's own is used.
        QTest::newRow("no radius on desktop") << false << -1.0 << 16.0;
        QTest::newRow("no radius on tv") << true << -1.0 << 24.0;
        QTest::newRow("given radius") << false << 4.0 << 4.0;
        // 0 is a radius in its own right, so it must not be taken for a missing one.
        QTest::newRow("square corners") << true << 0.0 << 0.0;
    }

    void surfaceRadius()
    {
        QFETCH(bool, tv);
        QFETCH(double, radius);
        QFETCH(double, expected);
        QCOMPARE(PrimitiveStyle::surfaceRadius(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), radius), expected);
    }

    void activityTint()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // An invalid QVariant means that no tint was chosen and falls back to the secondary
        // content colour.
        QCOMPARE(PrimitiveStyle::activityTint(desktop, QVariant()), desktop.contentSecondary);
        QCOMPARE(PrimitiveStyle::activityTint(desktop, QVariant::fromValue(QColor(Qt::red))), QColor(Qt::red));
    }

    void symbolColor_data()
    {
        QTest::addColumn<InteractionState>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("expected");
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QTest::newRow("rest") << InteractionState{} << true << desktop.contentSecondary;
        QTest::newRow("pressed looks at rest") << InteractionState::pressedState() << true << desktop.contentSecondary;
        QTest::newRow("selected") << InteractionState::selectedState() << true << desktop.accentTint;
        // When several states are set, disabled comes first, then focused, then selected. Pressed
        // has no colour of its own.
        QTest::newRow("focus wins over selection")
            << InteractionState{.focused = true, .selected = true} << true << desktop.contentOnAccent;
        QTest::newRow("disabled wins over focus")
            << InteractionState{.focused = true, .disabled = true} << true << desktop.contentDisabled;
        // The separate flag beats the selection just as the disabled state beats the focus.
        QTest::newRow("disabled item") << InteractionState::selectedState() << false << desktop.contentDisabled;
    }

    void symbolColor()
    {
        QFETCH(InteractionState, state);
        QFETCH(bool, enabled);
        QFETCH(QColor, expected);
        QCOMPARE(PrimitiveStyle::symbolColor(ZaveloTheme::desktop(), state, enabled), expected);
    }

    void symbolSide_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("expected");
        QTest::newRow("home on desktop") << false << int(ZaveloSymbol::Home) << TextSize::Large << 20.0;
        // Home starts at 20 and scales with the text by 23 / 17, to about 27.06. On television the
        // text size changes nothing and it stays at 42.
        QTest::newRow("home on desktop grows with the text")
            << false << int(ZaveloSymbol::Home) << TextSize::XxxLarge << 20.0 * 23 / 17;
        QTest::newRow("home on tv stays") << true << int(ZaveloSymbol::Home) << TextSize::XxxLarge << 42.0;
        QTest::newRow("symbol at the headline size") << false << int(ZaveloSymbol::Play) << TextSize::Large << 17.0;
        // Play has no size of its own and takes that of the headline font: 17 at Large, 28 here.
        QTest::newRow("symbol grows with the headline")
            << false << int(ZaveloSymbol::Play) << TextSize::Accessibility1 << 28.0;
        QTest::newRow("symbol on tv keeps the fixed headline")
            << true << int(ZaveloSymbol::Play) << TextSize::Accessibility1 << 31.0;
    }

    void symbolSide()
    {
        QFETCH(bool, tv);
        QFETCH(int, symbol);
        QFETCH(TextSize, textSize);
        QFETCH(double, expected);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        QCOMPARE(PrimitiveStyle::symbolSide(theme, ZaveloSymbol(symbol), textSize), expected);
    }

    void wordmarkFillsItsHeight_data()
    {
        QTest::addColumn<double>("height");
        QTest::newRow("desktop") << 38.0;
        QTest::newRow("tv") << 77.0;
    }

    void wordmarkFillsItsHeight()
    {
        QFETCH(double, height);
        const WordmarkMetrics metrics = PrimitiveStyle::wordmarkMetrics(height);
        QCOMPARE(metrics.text, QStringLiteral("Zavelo"));
        QCOMPARE(metrics.font.family(), QStringLiteral("Inter Display"));
        QCOMPARE(metrics.font.weight(), QFont::DemiBold);
        // The tight rectangle covers the drawn letters, not the font's ascent and descent. Its top
        // is measured from the baseline and is negative above it.
        const QRectF ink = QFontMetricsF(metrics.font).tightBoundingRect(metrics.text);
        // The size is whole pixels, so the ink may miss the frame by a little.
        QVERIFY2(qAbs(ink.height() - height) <= height * 0.04, qPrintable(QString::number(ink.height())));
        // The baseline plus the ink's top is the gap above the letters, which has to be half the
        // height left over. Ink 37 tall in a frame of 38, for example, needs a gap of 0.5.
        QVERIFY(qAbs(metrics.baseline + ink.top() - (height - ink.height()) / 2) < 0.01);
        // A loose lower bound that catches a width left at zero or measured for too little text.
        QVERIFY(metrics.width > 2 * height);
    }
};

int main(int argc, char **argv)
{
    // Font metrics need a GUI application but no display; the window system's keyboard set-up would trip the
    // sanitizer's strict string checks.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it. The object also has to outlive the tests, which use fonts.
    QGuiApplication app(argc, argv);
    PrimitiveStyleTest test;
    // qExec() returns the number of failed tests, so the process ends with 0 only when none
    // failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_primitivestyle.moc"
