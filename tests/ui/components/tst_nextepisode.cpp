/*
 * Drives a NextEpisodeCard inside a small QML page and checks it in three settings: the look the
 * view starts with, the television theme and an accessibility text size. The page turns the card's
 * signals into counters on its root, so a test acts through the view harness and then reads the
 * counters back. Each test builds its own view and therefore starts from zero counts. After
 * changing a title, the theme or the text size, a test waits for a frame or retries before it
 * measures. Each test ends by requiring that the page produced no warnings.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QTest>

namespace tst_nextepisode
{

using namespace zavelo::ui;

namespace
{

// The root aliases primaryTitle but not widestPrimaryTitle, so a test can shorten the visible
// title to "Play" while the widest one stays "Play Now". The width expression falls back to the
// room available when the card reports no implicit width, and caps it there otherwise: a root 460
// wide allows at most 428.
const QByteArray cardQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int actions: 0
    property int secondaries: 0
    property int interactions: 0
    property int focusMoves: 0
    property alias primaryTitle: card.primaryTitle
    color: "#5a6b7c"

    NextEpisodeCard {
        id: card
        objectName: "card"
        x: 16; y: 16
        width: Math.min(implicitWidth > 0 ? implicitWidth : root.width - 32, root.width - 32)
        height: implicitHeight
        caption: "Next episode in 8 s"
        showTitle: "Severance"
        metadata: "S2 · E4 · Hollow · 52m"
        primaryTitle: "Play Now"
        widestPrimaryTitle: "Play Now"
        secondaryTitle: "Close"
        onAction: root.actions += 1
        onSecondaryAction: root.secondaries += 1
        onInteract: root.interactions += 1
        onFocusMove: root.focusMoves += 1
    }
}
)";

} // namespace

class NextEpisodeViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsTouchesActionsAndFocus()
    {
        ViewHarness view(QSize(460, 260));
        QQuickItem *root = view.load(cardQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *card = view.find(QStringLiteral("card"));
        QVERIFY(card->width() >= 396.0);
        QQuickItem *primary = view.find(QStringLiteral("nextEpisodePrimary"));
        // Both buttons stay inside the card, right padding included.
        QQuickItem *secondary = view.find(QStringLiteral("nextEpisodeSecondary"));
        // The secondary button's rectangle is mapped into the card's coordinates because the
        // button may sit inside nested items. In a card 428 wide, its right edge may reach 404 at
        // most.
        const QRectF secondaryInCard = secondary->mapRectToItem(card, QRectF(0, 0, secondary->width(), secondary->height()));
        QVERIFY2(secondaryInCard.right() <= card->width() - 24, qPrintable(QString::number(secondaryInCard.right())));
        // Measured while the title equals the widest one. The width must be the same after the
        // title shrinks, so the button does not jump when its text changes.
        const double wideWidth = primary->width();
        root->setProperty("primaryTitle", QStringLiteral("Play"));
        // Without this frame the comparison could read a width from before the new title was laid
        // out, and pass for the wrong reason.
        QVERIFY(view.waitForFrame());
        QCOMPARE(primary->width(), wideWidth);
        view.screenshot(QStringLiteral("nextepisode"), QStringLiteral("rest"));

        view.click(view.find(QStringLiteral("nextEpisodePicture")));
        QCOMPARE(root->property("interactions").toInt(), 1);
        view.click(primary);
        view.click(view.find(QStringLiteral("nextEpisodeSecondary")));
        QCOMPARE(root->property("actions").toInt(), 1);
        QCOMPARE(root->property("secondaries").toInt(), 1);
        // Still 1 after two button clicks: a press on a button counts as its own action and not as
        // an interaction with the card as well.
        QCOMPARE(root->property("interactions").toInt(), 1);

        QAccessible::setActive(true);
        // The accessible name is built from showTitle and leaves out the countdown in the caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name),
                 QStringLiteral("Next episode of Severance"));
        QAccessible::setActive(false);

        // The clicks above may already have moved the focus, so the test counts from here.
        const int movesBefore = root->property("focusMoves").toInt();
        primary->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Tab);
        // One move comes from focusing the primary button and one from Tab leading on to the
        // secondary.
        QCOMPARE(root->property("focusMoves").toInt(), movesBefore + 2);
        view.screenshot(QStringLiteral("nextepisode"), QStringLiteral("keyboard-focus"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void tvLookReservesNoWidthAndReportsNothing()
    {
        ViewHarness view(QSize(1200, 360));
        QQuickItem *root = view.load(cardQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *primary = view.find(QStringLiteral("nextEpisodePrimary"));
        QVERIFY(view.waitForFrame());
        const double widestWidth = primary->width();
        // The button follows its title: no room kept for the widest one.
        root->setProperty("primaryTitle", QStringLiteral("Play"));
        // Retried, because the new width may take more than one pass of the event loop to arrive.
        QTRY_VERIFY(primary->width() < widestWidth);
        QCOMPARE(primary->width(), primary->implicitWidth());
        view.screenshot(QStringLiteral("nextepisode"), QStringLiteral("tv-rest"));

        // Neither a click on the card nor focus moving between its buttons is reported.
        view.click(view.find(QStringLiteral("nextEpisodePicture")));
        primary->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Tab);
        // The focus must really have moved before the zero counts below mean anything.
        QTRY_VERIFY(view.find(QStringLiteral("nextEpisodeSecondary"))->hasActiveFocus());
        QCOMPARE(root->property("interactions").toInt(), 0);
        QCOMPARE(root->property("focusMoves").toInt(), 0);
        // Return reaches the secondary button because Tab left the focus there, which the count of
        // 1 confirms.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("secondaries").toInt(), 1);
        // On tv a focused button takes the accent fill, the secondary one too.
        const QQuickItem *capsule =
            view.find(QStringLiteral("nextEpisodeSecondary"))->findChild<QQuickItem *>(QStringLiteral("capsule"));
        QTRY_COMPARE(capsule->property("color").value<QColor>(), ZaveloTheme::television().accent);
        view.screenshot(QStringLiteral("nextepisode"), QStringLiteral("tv-focused"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void accessibilitySizeDropsThePicture()
    {
        ViewHarness view(QSize(360, 520));
        QQuickItem *root = view.load(cardQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTextSize(TextSize::Accessibility3);
        QVERIFY(view.waitForFrame());
        QVERIFY(!view.find(QStringLiteral("nextEpisodePicture"))->isVisible());
        QQuickItem *primary = view.find(QStringLiteral("nextEpisodePrimary"));
        QQuickItem *secondary = view.find(QStringLiteral("nextEpisodeSecondary"));
        // Both origins are compared in scene coordinates, which hold whatever parents the buttons
        // have. A larger y means that the secondary button is stacked below the primary one.
        QVERIFY(secondary->mapToScene(QPointF()).y() > primary->mapToScene(QPointF()).y());
        QCOMPARE(secondary->width(), primary->width());
        view.screenshot(QStringLiteral("nextepisode"), QStringLiteral("accessibility-size"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(NextEpisodeViewTest)

} // namespace tst_nextepisode

#include "tst_nextepisode.moc"
