// How the offline banner arranges itself: the message beside the buttons only while both fit side by side, the
// buttons stacked only when even they do not fit in a row, and the message's size by window.

#include "screens/downloads/views/OfflineNoticeRules.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_offlinenoticerules
{

using namespace zavelo;
using ui::FontRole;
using ui::ZaveloLayout;
using ui::ZaveloTheme;

class OfflineNoticeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrangement_data()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const double buttons = 220;
        // The least width that holds the message column, the gap and the buttons. It is built from
        // the theme's own values, so the rows below keep testing the exact limit if the theme
        // changes.
        const double besideWidth = desktop.rowColumnMinWidth + desktop.actionGap + buttons;
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("buttons");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("buttonsInRow");
        QTest::newRow("room for both side by side") << besideWidth + 100 << buttons << true << true;
        // The limit is inclusive: a width equal to the sum still keeps both side by side, and one
        // point less moves the message above.
        QTest::newRow("exactly enough room") << besideWidth << buttons << true << true;
        QTest::newRow("one point short: the message goes above") << besideWidth - 1 << buttons << false << true;
        // The buttons' own limit is inclusive too. At 220 they stay in a row and at 219 they
        // stack; the message has long since moved above them.
        QTest::newRow("the buttons alone just fit") << buttons << buttons << false << true;
        QTest::newRow("too narrow even for the buttons: they stack") << buttons - 1 << buttons << false << false;
    }
    // The two rules are asked separately with the same width. Only `messageBesideButtons` takes
    // the theme, since the row of buttons depends on nothing but the two widths.
    void arrangement()
    {
        QFETCH(double, available);
        QFETCH(double, buttons);
        QFETCH(bool, beside);
        QFETCH(bool, buttonsInRow);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(OfflineNoticeRules::messageBesideButtons(available, buttons, desktop), beside);
        QCOMPARE(OfflineNoticeRules::buttonsInRow(available, buttons), buttonsInRow);
    }

    void messageFont_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<ZaveloLayout::WidthClass>("widthClass");
        QTest::addColumn<FontRole>("font");
        QTest::newRow("wide desktop window") << false << ZaveloLayout::WidthClass::wide << FontRole::Body;
        QTest::newRow("narrow desktop window") << false << ZaveloLayout::WidthClass::narrow << FontRole::Caption;
        // The same width class as the first row but a smaller font, which shows that the
        // television theme decides before the window's class does.
        QTest::newRow("television") << true << ZaveloLayout::WidthClass::wide << FontRole::Caption;
    }
    void messageFont()
    {
        QFETCH(bool, tv);
        QFETCH(ZaveloLayout::WidthClass, widthClass);
        QFETCH(FontRole, font);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        // The layout is 1200 by 800 in each row, even the narrow one, so the font has to follow
        // the width class given and not the width itself.
        QCOMPARE(OfflineNoticeRules::messageFont(ZaveloLayout(1200, 800, widthClass, std::nullopt), theme), font);
    }
};

ZAVELO_TEST_GUILESS_MAIN(OfflineNoticeRulesTest)

} // namespace tst_offlinenoticerules

#include "tst_offlinenoticerules.moc"
