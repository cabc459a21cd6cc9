/*
 * Checks three small decisions behind a folder row: what its tile shows, which colour lies behind
 * it and how much space its thumbnail is given. The first two run from tables, each filled by the
 * _data function of the same name; the third sets the television theme against the desktop one.
 */
#include "tests/support/TestMain.h"
#include "ui/components/FolderRowRules.h"
#include "ui/symbols/ZaveloSymbol.h"
#include "ui/views/rules/BadgeRules.h"

#include <QTest>

namespace tst_folderrowrules
{

using namespace zavelo::ui;

class FolderRowRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An invalid QVariant means none in all three columns. A badge wins over the symbol, which is
    // then left out altogether.
    void badgeOrSymbol_data()
    {
        QTest::addColumn<QVariant>("badge");
        QTest::addColumn<QVariant>("symbol");
        QTest::addColumn<QVariant>("shown");
        const QVariant folder = QVariant::fromValue(ZaveloSymbol::Folder);
        QTest::newRow("no badge: the symbol") << QVariant() << folder << folder;
        QTest::newRow("a count badge: a bare tile")
            << QVariant::fromValue(BadgeRules::count(3)) << folder << QVariant();
        QTest::newRow("watched: a bare tile") << QVariant::fromValue(BadgeRules::watched()) << folder << QVariant();
        QTest::newRow("neither") << QVariant() << QVariant() << QVariant();
    }

    void badgeOrSymbol()
    {
        QFETCH(QVariant, badge);
        QFETCH(QVariant, symbol);
        QFETCH(QVariant, shown);
        QCOMPARE(FolderRowRules::tileSymbol(badge, symbol), shown);
    }

    // Focus outranks selection: with both on, the panel colour is expected and not the surface.
    void background_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("fill");
        const ZaveloTheme tv = ZaveloTheme::television();
        QTest::newRow("at rest: nothing") << false << false << QColor(Qt::transparent);
        QTest::newRow("selected: the surface") << false << true << tv.roleColor(ColorRole::Surface);
        QTest::newRow("focused: the panel") << true << false << tv.roleColor(ColorRole::Panel);
        QTest::newRow("focused and selected: the panel") << true << true << tv.roleColor(ColorRole::Panel);
    }

    void background()
    {
        QFETCH(bool, focused);
        QFETCH(bool, selected);
        QFETCH(QColor, fill);
        // The braces fill four flags by position: focused is the first and selected the third,
        // while the other two stay off.
        QCOMPARE(FolderRowRules::background(ZaveloTheme::television(), {focused, false, selected, false}), fill);
    }

    // The growth is 208 × 0.08 = 16.64 points. The spacing takes no focus flag, so that room is
    // kept at rest too and the row does not shift when focus arrives.
    void focusedThumbnailGrowsIntoTheGap()
    {
        // The card gap and 8 % of a 208-point thumbnail on tv; the desktop's thumbnail does not grow.
        QCOMPARE(FolderRowRules::spacing(ZaveloTheme::television()), ZaveloTheme::television().cardGap + 208 * 0.08);
        QCOMPARE(FolderRowRules::spacing(ZaveloTheme::desktop()), ZaveloTheme::desktop().cardGap);
    }
};

ZAVELO_TEST_GUILESS_MAIN(FolderRowRulesTest)

} // namespace tst_folderrowrules

#include "tst_folderrowrules.moc"
