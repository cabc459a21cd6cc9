/*
 * Checks how a theme turns roles and interaction states into concrete looks: colours, fonts, card,
 * control, row and sidebar chrome, fills and animations. A row writes its state as a string of
 * letters, which a helper turns into flags before the chosen preset is asked for the result.
 * Expected colours mostly come from the preset's own fields, so the tables pin which field is used
 * and which state wins, while scales and opacities are written as numbers. Every theme is built
 * where it is needed, and the tests can run in any order.
 */
#include "tests/support/TestMain.h"
#include "ui/theme/ZaveloTheme.h"

#include <QFontInfo>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTest>

namespace tst_themechrome
{

using namespace zavelo::ui;

namespace
{

// Sets the alpha outright and does not multiply it with the one already there. The colour is taken
// by value, so a theme field passed in stays as it was.
QColor opacity(QColor colour, double value)
{
    colour.setAlphaF(float(value));
    return colour;
}

// Qt::transparent is black with zero alpha. QColor compares the red, green and blue parts as well,
// so a see-through white would not match this constant.
const QColor clear{Qt::transparent};

ZaveloTheme preset(bool tv)
{
    return tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
}

// Tests for each letter on its own, so the order of letters does not matter, and an empty string
// gives a state with no flag set. The braces fill the state's members by position: focused,
// pressed, selected, disabled. Reordering those members would silently change the meaning of every
// table here.
InteractionState state(const QString &flags)
{
    return {flags.contains(u'f'), flags.contains(u'p'), flags.contains(u's'), flags.contains(u'd')};
}

} // namespace

// The chrome tables are read top to bottom; each row's state names its flags: f focused, p pressed, s selected,
// d disabled.
class ThemeChromeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorRolesReadTheirField_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::newRow("desktop") << false;
        QTest::newRow("tv") << true;
    }

    void colorRolesReadTheirField()
    {
        QFETCH(bool, tv);
        const ZaveloTheme theme = preset(tv);
        const QMetaEnum roles = QMetaEnum::fromType<ColorRole>();
        // A new role changes this count and makes its author decide whether the role has a theme
        // field of the same name or needs a check of its own like the two below.
        QCOMPARE(roles.keyCount(), 43);
        for (int i = 0; i < roles.keyCount(); ++i) {
            // The theme's field is the role's name with a small first letter.
            QByteArray name = roles.key(i);
            name[0] = char(QChar::toLower(name[0]));
            // These two roles have no field of their own and are checked after the loop. The other
            // 41 must each have one.
            if (name == "qrTile" || name == "tabBarTint")
                continue;
            // An unknown name gives index -1 and with it an invalid property, so the next check
            // fails with the name of the role instead of comparing a default colour.
            const QMetaProperty field =
                ZaveloTheme::staticMetaObject.property(ZaveloTheme::staticMetaObject.indexOfProperty(name));
            QVERIFY2(field.isValid(), name.constData());
            // The role comes from value(i), not from i, because a position in the enum need not
            // equal the enumerator's number.
            QCOMPARE(theme.roleColor(ColorRole(roles.value(i))), field.readOnGadget(&theme).value<QColor>());
        }
        QCOMPARE(theme.roleColor(ColorRole::TabBarTint), theme.roleColor(ColorRole::Accent));
        // The same fixed colour is expected from both presets, unlike the tint above, which
        // follows the accent.
        QCOMPARE(theme.roleColor(ColorRole::QrTile), QColor::fromRgb(0xF6F2EA));
    }

    // Sizes are whole pixels, so these rows also pin the rounding. Desktop row metadata grows from
    // 13 at Large to 33 at Accessibility3, while television stays at 25 for the same large
    // setting. Display and caption add a size below the default and one above it.
    void fontRoles_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<FontRole>("role");
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");

        QTest::newRow("desktop row metadata at the default size")
            << false << FontRole::RowMetadata << TextSize::Large << 13 << int(QFont::DemiBold);
        QTest::newRow("desktop row metadata follows the text size")
            << false << FontRole::RowMetadata << TextSize::Accessibility3 << 33 << int(QFont::DemiBold);
        QTest::newRow("desktop display shrinks with the text size")
            << false << FontRole::Display << TextSize::XSmall << 31 << int(QFont::Bold);
        QTest::newRow("desktop caption at xxxLarge")
            << false << FontRole::Caption << TextSize::XxxLarge << 18 << int(QFont::Medium);
        QTest::newRow("tv row metadata is fixed")
            << true << FontRole::RowMetadata << TextSize::Accessibility3 << 25 << int(QFont::Medium);
        QTest::newRow("tv body is fixed")
            << true << FontRole::Body << TextSize::XSmall << 29 << int(QFont::Normal);
    }

    void fontRoles()
    {
        QFETCH(bool, tv);
        QFETCH(FontRole, role);
        QFETCH(TextSize, textSize);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        const QFont font = preset(tv).font(role, textSize);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(int(font.weight()), weight);
        // QFont::family gives the family that was asked for, not the one the system matched, so
        // this passes whether or not the font is installed.
        QCOMPARE(font.family(), QStringLiteral("Inter"));
    }

    // The rows settle which flag wins. Disabled beats everything, focus counts on television only,
    // and a press shows on desktop only. The colours are the title's followed by the secondary
    // text's.
    void cardChrome_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<CardChrome>("expected");

        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const ZaveloTheme tv = ZaveloTheme::television();
        const CardChrome desktopRest{1, std::nullopt, 0, desktop.contentPrimary, desktop.contentSecondary, 1};
        QTest::newRow("desktop rest") << false << "" << desktopRest;
        QTest::newRow("desktop focused looks at rest") << false << "f" << desktopRest;
        QTest::newRow("desktop pressed shrinks and dims")
            << false << "p" << CardChrome{0.97, std::nullopt, 0.2, desktop.contentPrimary, desktop.contentSecondary, 1};
        // All four flags are set, yet the card keeps scale 1 and has no dim: the press that gives
        // 0.97 and 0.2 in the row above is ignored.
        QTest::newRow("desktop disabled whatever else")
            << false << "fpsd" << CardChrome{1, std::nullopt, 0, desktop.contentDisabled, desktop.contentDisabled, 0.4};
        QTest::newRow("tv rest dims with secondary title")
            << true << "" << CardChrome{1, std::nullopt, 0.12, tv.contentSecondary, tv.contentSecondary, 1};
        // A press alone leaves the rest look in place, dim of 0.12 included.
        QTest::newRow("tv pressed without focus looks at rest")
            << true << "p" << CardChrome{1, std::nullopt, 0.12, tv.contentSecondary, tv.contentSecondary, 1};
        // Focus replaces the rest dim of 0.12 with 0, grows the card to 1.08 and adds the shadow.
        // The press in the flags does not reduce the scale.
        QTest::newRow("tv focused lifts") << true << "fp"
                                          << CardChrome{1.08,
                                                        ZaveloShadow{opacity(Qt::black, 0.6), 48, 24},
                                                        0,
                                                        tv.contentPrimary,
                                                        tv.contentSecondary,
                                                        1};
        QTest::newRow("tv disabled") << true << "fd"
                                     << CardChrome{1, std::nullopt, 0, tv.contentDisabled, tv.contentDisabled, 0.4};
    }

    void cardChrome()
    {
        QFETCH(bool, tv);
        QFETCH(QString, flags);
        QFETCH(CardChrome, expected);
        QCOMPARE(preset(tv).cardChrome(state(flags)), expected);
    }

    // The order of precedence runs through the table: disabled first, then the accent, then
    // selected, then pressed, then rest. The accent applies when the control holds it, or on
    // television when it is focused. Outline colour and width go together: no outline means width
    // 0.
    void controlChrome_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<Emphasis>("emphasis");
        QTest::addColumn<bool>("holdsAccent");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<ControlChrome>("expected");

        const ZaveloTheme p = ZaveloTheme::desktop();
        const ZaveloTheme t = ZaveloTheme::television();
        const auto primary = Emphasis::Primary;
        const auto secondary = Emphasis::Secondary;
        // The control holds the accent here, yet takes the plain control fill, so being disabled
        // outranks it.
        QTest::newRow("disabled primary has no outline")
            << false << primary << true << "d" << ControlChrome{p.control, p.contentDisabled, std::nullopt, 0, 1};
        // The expected alpha is 0.28 × 0.4 = 0.112. The focus flag is set as well and must make no
        // difference.
        QTest::newRow("disabled secondary keeps 0.4 of its outline")
            << false << secondary << false << "fd"
            << ControlChrome{clear, p.contentDisabled, opacity(Qt::white, 0.28 * 0.4), 1, 1};
        QTest::newRow("desktop accent held")
            << false << primary << true << "" << ControlChrome{p.accent, p.contentOnAccent, std::nullopt, 0, 1};
        QTest::newRow("desktop accent pressed")
            << false << primary << true << "p" << ControlChrome{p.accent, p.contentOnAccent, std::nullopt, 0, 0.97};
        QTest::newRow("desktop focus does not take the accent")
            << false << primary << false << "f" << ControlChrome{p.control, p.contentPrimary, std::nullopt, 0, 1};
        // With the accent, a secondary control gets a solid fill and loses the outline it has at
        // rest.
        QTest::newRow("tv focus takes the accent")
            << true << secondary << false << "f" << ControlChrome{t.accent, t.contentOnAccent, std::nullopt, 0, 1.04};
        // On television the accent brings the 1.04 scale even with no flag set, whereas the
        // desktop row for a held accent stays at 1.
        QTest::newRow("tv held accent scales without focus")
            << true << primary << true << "" << ControlChrome{t.accent, t.contentOnAccent, std::nullopt, 0, 1.04};
        QTest::newRow("selected") << false << secondary << false << "s"
                                  << ControlChrome{p.selection, p.contentPrimary, std::nullopt, 0, 1};
        // A press shrinks a selected television control to 0.96, although the same press leaves an
        // unselected one at 1 further down.
        QTest::newRow("selected pressed") << true << secondary << false << "sp"
                                          << ControlChrome{t.selection, t.contentPrimary, std::nullopt, 0, 0.96};
        QTest::newRow("desktop pressed primary fades its text")
            << false << primary << false << "p"
            << ControlChrome{p.control, opacity(p.contentPrimary, 0.7), std::nullopt, 0, 0.97};
        // Here the text and the outline both switch to the secondary colour, while a pressed
        // primary keeps its colour at 0.7 opacity.
        QTest::newRow("desktop pressed secondary")
            << false << secondary << false << "p"
            << ControlChrome{clear, p.contentSecondary, p.contentSecondary, 1, 0.97};
        QTest::newRow("tv pressed looks at rest")
            << true << primary << false << "p" << ControlChrome{t.control, t.contentPrimary, std::nullopt, 0, 1};
        QTest::newRow("tv secondary at rest")
            << true << secondary << false << ""
            << ControlChrome{opacity(Qt::black, 0.55), t.contentPrimary, opacity(Qt::white, 0.7), 2, 1};
        QTest::newRow("desktop secondary at rest")
            << false << secondary << false << "" << ControlChrome{clear, p.contentPrimary, p.outline, 1, 1};
    }

    void controlChrome()
    {
        QFETCH(bool, tv);
        QFETCH(Emphasis, emphasis);
        QFETCH(bool, holdsAccent);
        QFETCH(QString, flags);
        QFETCH(ControlChrome, expected);
        // The members are compared one by one, so a failure names the part that differs and the
        // outline can be compared less strictly than the rest.
        const ControlChrome actual = preset(tv).controlChrome(emphasis, holdsAccent, state(flags));
        QCOMPARE(actual.fill, expected.fill);
        QCOMPARE(actual.foreground, expected.foreground);
        QCOMPARE(actual.outline.has_value(), expected.outline.has_value());
        // rgba() cuts each channel to 8 bits. An outline alpha that comes from a multiplication
        // may differ slightly in QColor's 16 stored bits, and this lets it pass. The check above
        // ensures that both outlines exist before they are dereferenced.
        if (expected.outline)
            QCOMPARE(actual.outline->rgba(), expected.outline->rgba());
        QCOMPARE(actual.outlineWidth, expected.outlineWidth);
        QCOMPARE(actual.scale, expected.scale);
    }

    // One state is put to a row and to a sidebar entry side by side, because they answer
    // differently: rows react to pressed and disabled, the sidebar to selected, and both to focus
    // on television.
    void rowAndSidebarChrome_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<RowChrome>("row");
        QTest::addColumn<SidebarChrome>("sidebar");

        const ZaveloTheme p = ZaveloTheme::desktop();
        const ZaveloTheme t = ZaveloTheme::television();
        QTest::newRow("rest") << false << "" << RowChrome{clear, p.contentPrimary, p.contentSecondary, p.accentTint, 1}
                              << SidebarChrome{clear, p.contentSecondary, p.contentSecondary, 1};
        QTest::newRow("pressed") << false << "p"
                                 << RowChrome{clear, p.contentPrimary, p.contentSecondary, p.accentTint, 0.97}
                                 << SidebarChrome{clear, p.contentSecondary, p.contentSecondary, 1};
        QTest::newRow("tv focused")
            << true << "f" << RowChrome{t.accent, t.contentOnAccent, t.contentOnAccent, t.contentOnAccent, 1.04}
            << SidebarChrome{t.accent, t.contentOnAccent, t.contentOnAccent, 1.04};
        // The press takes the row from 1.04 to 0.96, but the sidebar entry keeps its focus scale.
        QTest::newRow("focused pressed")
            << true << "fp" << RowChrome{t.accent, t.contentOnAccent, t.contentOnAccent, t.contentOnAccent, 0.96}
            << SidebarChrome{t.accent, t.contentOnAccent, t.contentOnAccent, 1.04};
        QTest::newRow("selected") << false << "s"
                                  << RowChrome{clear, p.contentPrimary, p.contentSecondary, p.accentTint, 1}
                                  << SidebarChrome{p.selection, p.contentPrimary, p.accentTint, 1};
        // The row drops all three content colours to the disabled one. The sidebar result equals
        // that of the selected row above.
        QTest::newRow("disabled row, sidebar ignores it")
            << false << "sd" << RowChrome{clear, p.contentDisabled, p.contentDisabled, p.contentDisabled, 1}
            << SidebarChrome{p.selection, p.contentPrimary, p.accentTint, 1};
    }

    void rowAndSidebarChrome()
    {
        QFETCH(bool, tv);
        QFETCH(QString, flags);
        QFETCH(RowChrome, row);
        QFETCH(SidebarChrome, sidebar);
        QCOMPARE(preset(tv).rowChrome(state(flags)), row);
        QCOMPARE(preset(tv).sidebarChrome(state(flags)), sidebar);
    }

    // Focus wins over selection, as the row with both flags shows. The rest row carries a press to
    // prove that pressing alone adds no fill.
    void interactionFill_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QColor>("fill");
        const ZaveloTheme p = ZaveloTheme::desktop();
        QTest::newRow("focused") << "fs" << p.panel;
        QTest::newRow("selected") << "s" << p.surface;
        QTest::newRow("rest") << "p" << clear;
    }

    void interactionFill()
    {
        QFETCH(QString, flags);
        QFETCH(QColor, fill);
        QCOMPARE(ZaveloTheme::desktop().interactionFill(state(flags)), fill);
    }

    // The boolean argument picks the calmer variant: no curve for the sidebar, and a 0.2 ease for
    // the season push and the pop. With false those two are springs that differ only in the fourth
    // value, 1 against 0.6. The desktop sidebar still reports easeOut with length 0, which is not
    // the same as having no curve.
    void animations()
    {
        using Curve = ThemeAnimation::Curve;
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(desktop.sidebarAnimation(false), (ThemeAnimation{Curve::easeOut, 0}));
        QCOMPARE(desktop.sidebarAnimation(true).curve, Curve::none);
        QCOMPARE(ZaveloTheme::television().sidebarAnimation(false), (ThemeAnimation{Curve::easeOut, 0.3}));
        QCOMPARE(desktop.seasonPushAnimation(false), (ThemeAnimation{Curve::spring, 0, 0.35, 1, 0}));
        QCOMPARE(desktop.seasonPushAnimation(true), (ThemeAnimation{Curve::easeInOut, 0.2}));
        QCOMPARE(desktop.popAnimation(false), (ThemeAnimation{Curve::spring, 0, 0.35, 0.6, 0}));
        QCOMPARE(desktop.popAnimation(true), (ThemeAnimation{Curve::easeInOut, 0.2}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ThemeChromeTest)

} // namespace tst_themechrome

#include "tst_themechrome.moc"
