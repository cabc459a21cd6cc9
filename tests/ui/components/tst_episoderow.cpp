/*
 * Loads episode rows from one inline QML scene and checks how they take keyboard focus, larger
 * text, the television theme and pointer clicks. Every test builds its own ViewHarness and loads
 * the scene afresh, so the counters on the QML root start at zero. The first row's signals add to
 * those counters, and the tests read them back as properties to tell a select from a play. Theme,
 * layout and text size go through the root's ZaveloEnvironment, and a frame must pass after a
 * change before positions are read. A test ends by requiring that the harness collected no
 * warnings.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_episoderow
{

using namespace zavelo::ui;

namespace
{

// The first row has its options switched on, the second has empty metadata and no play action, and
// the third is a placeholder that no test looks up. Tests find items by objectName, so renaming
// one here breaks the lookups. Only the first row is wired to the selects and plays counters.
const QByteArray rowsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int selects: 0
    property int plays: 0
    color: ZaveloEnvironment.theme.canvas

    Column {
        x: 16; y: 16
        width: parent.width - 32
        spacing: 8

        EpisodeRow {
            objectName: "row"
            width: parent.width
            title: "The Hunt for the Missing Colleague"
            metadata: "E3 · 12 Sep 2022 · 42m"
            summary: "A long overview of the episode that goes on for a while so that it needs more than one line of the row."
            progress: 0.3
            badge: BadgeRules.count(2)
            inset: true
            downloaded: true
            playable: true
            selectable: true
            placeholderSymbol: ZaveloSymbol.TvShows
            onSelect: root.selects += 1
            onPlay: root.plays += 1
        }
        EpisodeRow {
            objectName: "plain"
            width: parent.width
            title: "Pilot"
            metadata: ""
            downloaded: true
            inset: true
            placeholderSymbol: ZaveloSymbol.TvShows
        }
        EpisodePlaceholderRow {
            width: parent.width
        }
    }
}
)";

} // namespace

class EpisodeRowViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The text size changes while the row holds focus. A layout that rebuilt its items would lose
    // both that focus and the thumbnail pointer taken beforehand, and the checks after the change
    // look for exactly that.
    void keepsKeyboardFocusAtAnAccessibilitySize()
    {
        ViewHarness view(QSize(420, 560));
        QQuickItem *root = view.load(rowsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
        // The layout size is given separately from the window's, 400 by 800 against 420 by 560,
        // and it is built with the theme already in force.
        environment->setLayout(ZaveloLayout(400, 800, std::nullopt, environment->theme()));
        QVERIFY(view.waitForFrame());
        QQuickItem *row = view.find(QStringLiteral("row"));
        QQuickItem *thumbnail = row->findChild<QQuickItem *>(QStringLiteral("rowThumbnail"));
        QQuickItem *title = row->findChild<QQuickItem *>(QStringLiteral("rowTitle"));
        view.screenshot(QStringLiteral("episoderow"), QStringLiteral("rest"));

        // The first Tab must land on the row itself and not on its play button, because the Space
        // at the end counts on the row having focus.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(row->hasActiveFocus());
        view.screenshot(QStringLiteral("episoderow"), QStringLiteral("keyboard-focus"));
        // Beside each other at the ordinary sizes.
        QVERIFY(title->mapToScene(QPointF()).x() > thumbnail->mapToScene(QPointF()).x() + thumbnail->width());

        environment->setTextSize(TextSize::Accessibility2);
        QVERIFY(view.waitForFrame());
        QVERIFY(row->hasActiveFocus());
        // The same items, now stacked.
        QCOMPARE(row->findChild<QQuickItem *>(QStringLiteral("rowThumbnail")), thumbnail);
        // The title's top may touch the thumbnail's bottom edge but not lie above it. Both points
        // are mapped to the scene, since the two items may have different parents.
        QVERIFY(title->mapToScene(QPointF()).y() >= thumbnail->mapToScene(QPointF()).y() + thumbnail->height());
        QCOMPARE(title->property("lineLimit").toInt(), 3);
        view.screenshot(QStringLiteral("episoderow"), QStringLiteral("accessibility-size"));
        // Space acts on whatever has focus, so one select shows that the focus kept through the
        // new layout still works.
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("selects").toInt(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Takes the middle of the tile's left edge at rest and again when focused, and expects the
    // same scene point. Scaling about the centre would fail: a tile 100 wide at scale 1.1 would
    // push that edge 5 to the left.
    void tvRowGrowsFromItsLeadingEdgeWithoutPlayButton()
    {
        ViewHarness view(QSize(1100, 560));
        QQuickItem *root = view.load(rowsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const ZaveloTheme tv = ZaveloTheme::television();
        ZaveloEnvironment::of(root)->setTheme(tv);
        QQuickItem *row = view.find(QStringLiteral("row"));
        // The tile is picked by position, as the thumbnail's second child item, so reordering the
        // thumbnail's children changes what is measured here.
        QQuickItem *tile = row->findChild<QQuickItem *>(QStringLiteral("rowThumbnail"))->childItems().at(1);
        QVERIFY(view.waitForFrame());
        // A playable row still has no play button on tv, and its tile keeps the symbol.
        QVERIFY(!row->findChild<QQuickItem *>(QStringLiteral("rowPlay"))->isVisible());
        view.screenshot(QStringLiteral("episoderow"), QStringLiteral("tv-rest"));
        const QPointF leadingAtRest = tile->mapToScene(QPointF(0, tile->height() / 2));

        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(row->hasActiveFocus());
        // Polled because the scale need not be final when focus arrives; the edge is compared only
        // after the tile has reached its full size.
        QTRY_COMPARE(tile->scale(), tv.focusedCardScale);
        // Grown from the leading edge: that edge stays where it was.
        QCOMPARE(tile->mapToScene(QPointF(0, tile->height() / 2)), leadingAtRest);
        QVERIFY(!row->findChild<QQuickItem *>(QStringLiteral("rowPlay"))->isVisible());
        view.screenshot(QStringLiteral("episoderow"), QStringLiteral("tv-focused"));
        // The row is playable, but with its play button hidden Return counts as a select and plays
        // stays at 0.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("selects").toInt(), 1);
        QCOMPARE(root->property("plays").toInt(), 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The row under the play button is selectable too, so a click on the button must raise plays
    // alone and not reach the row as well.
    void playButtonCoversTheThumbnail()
    {
        ViewHarness view(QSize(420, 560));
        QQuickItem *root = view.load(rowsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *row = view.find(QStringLiteral("row"));
        QQuickItem *play = row->findChild<QQuickItem *>(QStringLiteral("rowPlay"));
        QQuickItem *thumbnail = row->findChild<QQuickItem *>(QStringLiteral("rowThumbnail"));
        // Centres are compared instead of corners, which leaves the button free to be smaller than
        // the thumbnail.
        const QPointF playCentre = play->mapToScene(QPointF(play->width() / 2, play->height() / 2));
        const QPointF thumbnailCentre = thumbnail->mapToScene(QPointF(thumbnail->width() / 2, thumbnail->height() / 2));
        QCOMPARE(playCentre, thumbnailCentre);
        view.click(play);
        QCOMPARE(root->property("plays").toInt(), 1);
        QCOMPARE(root->property("selects").toInt(), 0);
        // The row without a play action shows its placeholder symbol and cannot take focus by itself.
        QQuickItem *plain = view.find(QStringLiteral("plain"));
        QVERIFY(!plain->findChild<QQuickItem *>(QStringLiteral("rowPlay"))->isVisible());
        QVERIFY(shownItemNamed(plain, QStringLiteral("artworkSymbol")));
        // This row has the same placeholder symbol set as the plain one, yet does not show it
        // while it has a play button.
        QVERIFY(!shownItemNamed(row, QStringLiteral("artworkSymbol")));
        QVERIFY(plain->findChild<QQuickItem *>(QStringLiteral("rowDownloaded"))->isVisible());
        // Empty metadata hides its own label, while the downloaded mark beside it in the scene's
        // settings still shows.
        QVERIFY(!plain->findChild<QQuickItem *>(QStringLiteral("rowMetadata"))->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(EpisodeRowViewTest)

} // namespace tst_episoderow

#include "tst_episoderow.moc"
