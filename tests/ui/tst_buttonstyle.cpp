/*
 * Checks how a button is drawn: the colours of its chrome, the state and content of its label, its
 * symbols and the sizes that follow the text. Small helpers turn a theme flag and a string of
 * state letters into the values ButtonStyle takes, which keeps the tables readable. The
 * destructive colours are compared with the theme's own chrome, so the test also shows what
 * ButtonStyle must leave alone. Other expectations come from theme members or literals, and each
 * case builds its own theme.
 */
#include "tests/support/TestMain.h"
#include "ui/components/ButtonStyle.h"

#include <QTest>

namespace tst_buttonstyle
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// Scales the alpha the colour already has instead of replacing it: an alpha of 0.5 with a value of
// 0.6 becomes 0.3. The colour is taken by value, so the theme's own member stays as it was.
QColor opacity(QColor colour, double value)
{
    colour.setAlphaF(float(colour.alphaF() * value));
    return colour;
}

ZaveloTheme preset(bool tv)
{
    return tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
}

// f focused, p pressed, s selected, d disabled.
InteractionState state(QStringView flags)
{
    // The order has to match the members of InteractionState. All four are bool, so swapped flags
    // would still compile. "fd" gives focused and disabled, an empty string gives the state at
    // rest, and other letters are ignored.
    return {flags.contains(u'f'), flags.contains(u'p'), flags.contains(u's'), flags.contains(u'd')};
}

} // namespace

class ButtonStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void destructiveColours_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<Emphasis>("emphasis");
        QTest::addColumn<bool>("holdsAccent");
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QVariant>("outline");
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const ZaveloTheme tv = ZaveloTheme::television();
        // An invalid QVariant means the chrome has no outline, which differs from an outline in a
        // transparent colour.
        const QVariant none;
        const QVariant destructiveEdge = opacity(desktop.destructive, 0.6);
        // The flags are plain literals although the column is a QString; Qt Test converts a const
        // char * streamed into a row to QString.
        QTest::newRow("primary at rest") << false << Emphasis::Primary << false << true << "" << desktop.destructive
                                         << none;
        QTest::newRow("secondary at rest: the outline too, softened")
            << false << Emphasis::Secondary << false << true << "" << desktop.destructive << destructiveEdge;
        QTest::newRow("secondary pressed")
            << false << Emphasis::Secondary << false << true << "p" << desktop.destructive << destructiveEdge;
        QTest::newRow("selected") << false << Emphasis::Primary << false << true << "s" << desktop.destructive << none;
        // Focus on the desktop does not take the accent, so the destructive colours stay. On the
        // television it does, and the row with "f" further down expects the accent's content
        // colour and no outline.
        QTest::newRow("focused where focus does not hold the accent")
            << false << Emphasis::Secondary << false << true << "f" << desktop.destructive << destructiveEdge;
        QTest::newRow("television secondary at rest") << true << Emphasis::Secondary << false << true << ""
                                                      << tv.destructive << QVariant(opacity(tv.destructive, 0.6));
        // Content on the accent must use the colour meant for it, so holding the accent cancels
        // the destructive colour for both text and edge.
        QTest::newRow("holding the accent keeps the accent colours")
            << false << Emphasis::Primary << true << true << "" << desktop.contentOnAccent << none;
        QTest::newRow("holding the accent keeps them while pressed")
            << false << Emphasis::Secondary << true << true << "p" << desktop.contentOnAccent << none;
        QTest::newRow("disabled primary keeps the disabled colours")
            << false << Emphasis::Primary << false << true << "d" << desktop.contentDisabled << none;
        // The faint edge is the theme's normal outline at disabledOpacity and not the destructive
        // one at 0.6.
        QTest::newRow("disabled secondary keeps its faint outline")
            << false << Emphasis::Secondary << false << true << "d" << desktop.contentDisabled
            << QVariant(opacity(desktop.outline, disabledOpacity));
        // Focus alone would give contentOnAccent here; the disabled flag is stronger.
        QTest::newRow("disabled wins over focus")
            << true << Emphasis::Primary << false << true << "fd" << tv.contentDisabled << none;
        QTest::newRow("focused where focus holds the accent keeps the focus colours")
            << true << Emphasis::Secondary << false << true << "f" << tv.contentOnAccent << none;
        // The control row: with destructive off, the theme's ordinary secondary colours come
        // through.
        QTest::newRow("not destructive") << false << Emphasis::Secondary << false << false << ""
                                         << desktop.contentPrimary << QVariant(desktop.outline);
    }

    void destructiveColours()
    {
        QFETCH(bool, tv);
        QFETCH(Emphasis, emphasis);
        QFETCH(bool, holdsAccent);
        QFETCH(bool, destructive);
        QFETCH(QString, flags);
        QFETCH(QColor, foreground);
        QFETCH(QVariant, outline);
        const ZaveloTheme theme = preset(tv);
        // The theme's own chrome for the same emphasis, accent and state serves as the reference,
        // so the parts that must not change need no literals in the table.
        const ControlChrome plain = theme.controlChrome(emphasis, holdsAccent, state(flags));
        const ControlChrome chrome = ButtonStyle::chrome(theme, emphasis, holdsAccent, destructive, state(flags));
        QCOMPARE(chrome.foreground, foreground);
        QCOMPARE(chrome.outlineValue(), outline);
        // Only colours of the text and the edge change: the fill, the edge's width and the scale stay.
        QCOMPARE(chrome.fill, plain.fill);
        QCOMPARE(chrome.outlineWidth, plain.outlineWidth);
        QCOMPARE(chrome.scale, plain.scale);
    }

    void labelState_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("drawn");
        // Selection is an "or": the label or the control around it is enough.
        QTest::newRow("selected by the label alone") << "" << true << true << "s";
        QTest::newRow("selected from outside alone") << "s" << false << true << "s";
        QTest::newRow("focus and press pass through") << "fp" << false << true << "fp";
        // Disabling adds its flag and keeps the focus. The colour rules then decide which of the
        // two wins.
        QTest::newRow("a disabled item draws disabled") << "f" << false << false << "fd";
        // An enabled label cannot lift a disabled state that comes from outside.
        QTest::newRow("disabled from outside") << "d" << true << true << "sd";
    }

    void labelState()
    {
        QFETCH(QString, control);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(QString, drawn);
        QCOMPARE(ButtonStyle::labelState(state(control), selected, enabled), state(drawn));
    }

    void labelContent_data()
    {
        QTest::addColumn<bool>("iconOnly");
        QTest::addColumn<bool>("hasSymbol");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("titleShowsWhileBusy");
        QTest::addColumn<ButtonLabelContent>("content");
        QTest::addColumn<bool>("covered");
        QTest::newRow("title") << false << false << false << false << ButtonLabelContent::TitleAlone << false;
        // Covered content is still laid out, so the button keeps its width when it turns busy and
        // nothing around it moves.
        QTest::newRow("busy title is covered, keeping its room")
            << false << false << true << false << ButtonLabelContent::TitleAlone << true;
        QTest::newRow("symbol and title")
            << false << true << false << false << ButtonLabelContent::SymbolAndTitle << false;
        QTest::newRow("busy symbol and title are covered")
            << false << true << true << false << ButtonLabelContent::SymbolAndTitle << true;
        // The activity indicator takes the symbol's place and the title stays visible, so nothing
        // has to be covered although the label is busy.
        QTest::newRow("busy title kept beside the indicator")
            << false << true << true << true << ButtonLabelContent::ActivityAndTitle << false;
        // titleShowsWhileBusy has no effect at rest, so callers may leave it set.
        QTest::newRow("kept title is only for busy labels")
            << false << false << false << true << ButtonLabelContent::TitleAlone << false;
        QTest::newRow("icon only") << true << true << false << false << ButtonLabelContent::SymbolAlone << false;
        // Without a symbol an icon-only button would be blank, so the title is used in spite of
        // the flag.
        QTest::newRow("icon only without a symbol falls back to the title")
            << true << false << false << false << ButtonLabelContent::TitleAlone << false;
    }

    void labelContent()
    {
        QFETCH(bool, iconOnly);
        QFETCH(bool, hasSymbol);
        QFETCH(bool, busy);
        QFETCH(bool, titleShowsWhileBusy);
        QFETCH(ButtonLabelContent, content);
        QFETCH(bool, covered);
        // The table only varies whether a symbol is present, so Play serves as the sample; an
        // invalid QVariant means none.
        QCOMPARE(ButtonStyle::content(iconOnly,
                                      hasSymbol ? QVariant::fromValue(ZaveloSymbol::Play) : QVariant(),
                                      busy,
                                      titleShowsWhileBusy),
                 content);
        // Takes the expected content from the row. QCOMPARE leaves the slot when it fails, so this
        // line runs only once the content above has matched.
        QCOMPARE(ButtonStyle::contentCovered(content, busy), covered);
    }

    void labelSymbols_data()
    {
        QTest::addColumn<QVariant>("symbol");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("side");
        // As QML hands them over: a symbol of the set as its number, one beyond it by its name.
        QTest::newRow("a symbol of the set") << QVariant(int(ZaveloSymbol::Play)) << u"play_arrow-fill.svg"_s << 17.0;
        // The home mark has a side of 20, while the other two symbols in the table are 17 at the
        // default text size.
        QTest::newRow("the home mark keeps its own size")
            << QVariant(int(ZaveloSymbol::Home)) << u"zave-glyph.svg"_s << 20.0;
        QTest::newRow("a symbol beyond the set, by name")
            << QVariant(u"arrow.up.arrow.down"_s) << u"swap_vert.svg"_s << 17.0;
        // No symbol gives an empty URL, whose file name is empty, and a side of 0, so no room is
        // reserved.
        QTest::newRow("none") << QVariant() << QString() << 0.0;
    }

    void labelSymbols()
    {
        QFETCH(QVariant, symbol);
        QFETCH(QString, picture);
        QFETCH(double, side);
        const QUrl source = ButtonStyle::symbolSource(symbol);
        // Only the file name is compared, so the pictures can move to another folder without
        // touching the table.
        QCOMPARE(source.fileName(), picture);
        QCOMPARE(ButtonStyle::symbolSide(ZaveloTheme::desktop(), symbol, TextSize::Large), side);
    }

    void iconOnlySquare_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<double>("side");
        // Headline size plus the top inset twice.
        QTest::newRow("desktop at the default size") << false << TextSize::Large << 17.0 + 2 * 16;
        // 31 + 2 * 16 = 63 even at an accessibility size. The desktop row gives 17 + 2 * 16 = 49.
        QTest::newRow("television's headline does not scale") << true << TextSize::Accessibility2 << 31.0 + 2 * 16;
    }

    void iconOnlySquare()
    {
        QFETCH(bool, tv);
        QFETCH(TextSize, textSize);
        QFETCH(double, side);
        QCOMPARE(ButtonStyle::iconOnlySide(preset(tv), textSize), side);
    }

    // Checks only the direction of growth on the desktop, so it holds even if the exact headline
    // sizes change.
    void iconOnlySquareGrowsWithText()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QVERIFY(ButtonStyle::iconOnlySide(desktop, TextSize::Accessibility1)
                > ButtonStyle::iconOnlySide(desktop, TextSize::Large));
    }

    void glyphMetrics_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::newRow("default") << TextSize::Large;
        QTest::newRow("small") << TextSize::XSmall;
        QTest::newRow("accessibility") << TextSize::Accessibility3;
    }

    void glyphMetrics()
    {
        QFETCH(TextSize, textSize);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // The glyph grows with the title2 text style, measured against its size at Large. At Large
        // the factor is therefore 1 and the theme's own box and column width apply.
        const double factor =
            textStyleSize(ZaveloTextStyle::title2, textSize) / textStyleSize(ZaveloTextStyle::title2, TextSize::Large);
        const ActionGlyphMetrics metrics = ButtonStyle::actionGlyphMetrics(1.0, textSize);
        QCOMPARE(metrics.box(desktop), desktop.actionGlyphBox * factor);
        QCOMPARE(metrics.columnWidth(desktop), desktop.actionColumnWidth * factor);
        // The glyph's own scale multiplies the text factor, so a scale of 2.0 doubles the box at
        // each of the tested text sizes.
        QCOMPARE(ButtonStyle::actionGlyphMetrics(2.0, textSize).box(desktop), 2 * desktop.actionGlyphBox * factor);
    }

    void iconButtonRules()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // TvShows has a correction of its own in the theme, while Movies is drawn at its natural
        // scale.
        QCOMPARE(ButtonStyle::actionGlyphScale(desktop, ZaveloSymbol::TvShows), desktop.actionShowGlyphScale);
        QCOMPARE(ButtonStyle::actionGlyphScale(desktop, ZaveloSymbol::Movies), 1.0);
        // The two sizes lie on either side of the step to the accessibility sizes, where the
        // result changes from 2 to 0.
        QCOMPARE(ButtonStyle::iconButtonCaptionLines(TextSize::XxxLarge), 2);
        QCOMPARE(ButtonStyle::iconButtonCaptionLines(TextSize::Accessibility1), 0);
        QCOMPARE(ButtonStyle::iconButtonForeground(desktop, {}, true), desktop.contentPrimary);
        // Either a false last argument or the disabled flag is enough for the disabled colour, and
        // focus does not override it.
        QCOMPARE(ButtonStyle::iconButtonForeground(desktop, state(u"f"), false), desktop.contentDisabled);
        QCOMPARE(ButtonStyle::iconButtonForeground(desktop, state(u"d"), true), desktop.contentDisabled);
    }

    void busyAndPress()
    {
        QCOMPARE(ButtonStyle::busyDescription(true), QStringLiteral("In progress"));
        QVERIFY(ButtonStyle::busyDescription(false).isEmpty());
        // A press dims to 0.4; focus and selection together leave the opacity at 1.
        QCOMPARE(ButtonStyle::pressedOpacity(state(u"p")), 0.4);
        QCOMPARE(ButtonStyle::pressedOpacity(state(u"fs")), 1.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ButtonStyleTest)

} // namespace tst_buttonstyle

#include "tst_buttonstyle.moc"
