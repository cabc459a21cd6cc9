/*
 * Shows two folder rows under the television theme and checks what they display at rest and how
 * the focused one changes. Focus sits on the Activated control around a row and not on the
 * FolderListRow, so the test moves focus between the controls and reads the effect from items
 * inside the rows. The resting look is checked first, because the later steps change the second
 * row's scale and background.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_folderlistrow
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// Two rows as a library page lists them, each wrapped in the page's control; Down moves from one to the next.
const QByteArray rowsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 40; y: 40
        width: root.width - 80
        spacing: 24

        Activated {
            id: first
            objectName: "first"
            width: parent.width
            ringsFocus: false
            Accessible.name: "Westerns"
            KeyNavigation.down: second
            contentItem: FolderListRow {
                objectName: "firstRow"
                title: "Westerns"
                metadata: "24 items"
                badge: BadgeRules.count(3)
                placeholderSymbol: ZaveloSymbol.Folder
            }
        }

        Activated {
            id: second
            objectName: "second"
            width: parent.width
            ringsFocus: false
            Accessible.name: "The Searchers"
            KeyNavigation.up: first
            contentItem: FolderListRow {
                objectName: "secondRow"
                title: "The Searchers, a long title that runs past the end of its row and is cut to one line"
                metadata: "1956 · 1h 59m"
                progress: 0.4
                placeholderSymbol: ZaveloSymbol.Movies
            }
        }
    }
}
)";

// Searches only below the given row, so both rows can use the same object names and still be told
// apart. The result is null if nothing below the row has the name.
QQuickItem *inside(QQuickItem *row, const QString &name)
{
    return row->findChild<QQuickItem *>(name);
}

} // namespace

class FolderListRowViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows serve as each other's counterexample: the first has a badge and no progress, the
    // second has progress and no badge.
    void badgeOrSymbolAndFocusGrowth()
    {
        ViewHarness view(QSize(900, 360));
        QQuickItem *root = view.load(rowsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const ZaveloTheme tv = ZaveloTheme::television();
        ZaveloEnvironment::of(root)->setTheme(tv);
        QQuickItem *firstRow = view.find(u"firstRow"_s);
        QQuickItem *secondRow = view.find(u"secondRow"_s);
        QVERIFY(view.waitForFrame());

        // A badge leaves the tile bare; without one the tile shows the symbol.
        QVERIFY(inside(firstRow, u"folderRowBadge"_s)->isVisible());
        QVERIFY(!shownItemNamed(firstRow, u"artworkSymbol"_s));
        QVERIFY(!inside(secondRow, u"folderRowBadge"_s)->isVisible());
        QVERIFY(shownItemNamed(secondRow, u"artworkSymbol"_s));
        QVERIFY(inside(secondRow, u"folderRowProgress"_s)->isVisible());
        // Relies on the second title being longer than its row is wide; a wider window or a
        // shorter title would leave it uncut.
        QVERIFY(inside(secondRow, u"folderRowTitle"_s)->property("truncated").toBool());
        view.screenshot(u"folderlistrow"_s, u"rest"_s);

        // Gives the Down key a known starting point, from which KeyNavigation leads to the second
        // control.
        view.find(u"first"_s)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(view.find(u"second"_s)->hasActiveFocus());
        QQuickItem *thumbnail = inside(secondRow, u"folderRowThumbnail"_s);
        // Polled, as the growth need not be finished when the focus arrives.
        QTRY_COMPARE(thumbnail->scale(), tv.focusedCardScale);
        // With its origin at the left, the thumbnail grows away from that edge and the edge stays
        // in line with the other row's.
        QCOMPARE(thumbnail->transformOrigin(), QQuickItem::Left);
        QTRY_COMPARE(inside(secondRow, u"folderRowBackground"_s)->property("color").value<QColor>(), tv.panel);
        // The first row had focus just before, so its clear background and its scale of 1 show
        // that it gave the focused look back.
        QCOMPARE(inside(firstRow, u"folderRowBackground"_s)->property("color").value<QColor>(),
                 QColor(Qt::transparent));
        QCOMPARE(inside(firstRow, u"folderRowThumbnail"_s)->scale(), 1.0);
        view.screenshot(u"folderlistrow"_s, u"focused"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(FolderListRowViewTest)

} // namespace tst_folderlistrow

#include "tst_folderlistrow.moc"
