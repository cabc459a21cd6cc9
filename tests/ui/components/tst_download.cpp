/*
 * Puts download buttons in their different states, compact and labelled, into one scene and checks
 * their captions, accessible texts and reaction to clicks and presses. Both tests load the same
 * scene into a harness of their own, so the click counter starts at 0 in each. textOf reads the
 * visible texts, while hidden but space-keeping items are looked up directly. The progress rings
 * appear only in the screenshot.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QTest>

namespace tst_download
{

namespace
{

// The root's "runs" counts activations of "compactFailed" alone. "compactIdle" stays first, since
// a Tab press is expected to land on it. The ring fractions include both ends and 1.5, a value
// beyond full.
const QByteArray buttonsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int runs: 0
    color: ZaveloEnvironment.theme.canvas

    Column {
        x: 16; y: 16
        spacing: 24

        Row {
            spacing: 8
            DownloadButton { objectName: "compactIdle"; downloadState: DownloadRules.settled(DownloadKind.Idle) }
            DownloadButton { objectName: "compactProgress"; downloadState: DownloadRules.progress(0.375) }
            DownloadButton { objectName: "compactStart"; downloadState: DownloadRules.progress(0) }
            DownloadButton { objectName: "compactWaiting"; waitingCaption: "Waiting for Wi-Fi"; downloadState: DownloadRules.settled(DownloadKind.WaitingForWiFi) }
            DownloadButton { objectName: "compactDone"; downloadState: DownloadRules.settled(DownloadKind.Downloaded) }
            DownloadButton {
                objectName: "compactFailed"
                downloadState: DownloadRules.settled(DownloadKind.Failed)
                onActivated: root.runs += 1
            }
            DownloadButton { objectName: "compactDisabled"; enabled: false; downloadState: DownloadRules.progress(0.6) }
        }

        Column {
            spacing: 8
            DownloadButton { objectName: "labelledProgress"; label: "Downloading"; detail: "1.2 GB of 3 GB"; downloadState: DownloadRules.progress(0.4) }
            DownloadButton { objectName: "labelledFailed"; label: "Download"; boxedIcon: true; downloadState: DownloadRules.settled(DownloadKind.Failed) }
            DownloadButton { objectName: "labelledHidden"; label: "Download"; detail: "Secret"; detailHidden: true; downloadState: DownloadRules.settled(DownloadKind.Idle) }
        }

        Row {
            spacing: 16
            DownloadProgressRing { objectName: "ringEmpty"; size: 44; fraction: 0 }
            DownloadProgressRing { objectName: "ringHalf"; size: 44; fraction: 0.5 }
            DownloadProgressRing { objectName: "ringFull"; size: 44; fraction: 1.5 }
        }
    }
}
)";

// Gives an empty string for a missing or hidden text. Opacity is not looked at, so a text that is
// visible but fully transparent would still be returned.
QString textOf(QQuickItem *button, const char *name)
{
    QQuickItem *item = button->findChild<QQuickItem *>(QString::fromLatin1(name));
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

} // namespace

class DownloadViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the failed state in both forms: the compact button offers the retry as its caption
    // and states the failure, while the labelled one keeps its own label.
    void compactFailedOffersARetry()
    {
        ViewHarness view(QSize(760, 420));
        QQuickItem *root = view.load(buttonsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *failed = view.find(QStringLiteral("compactFailed"));
        QCOMPARE(textOf(failed, "downloadCaption"), QStringLiteral("Retry Download"));
        QCOMPARE(textOf(failed, "downloadFailed"), QStringLiteral("Download failed"));
        QQuickItem *caption = failed->findChild<QQuickItem *>(QStringLiteral("downloadCaption"));
        QQuickItem *line = failed->findChild<QQuickItem *>(QStringLiteral("downloadFailed"));
        // Both items are mapped to the scene, because their own y values may refer to different
        // parents. The failure line has to start lower than the caption.
        QVERIFY(line->mapToScene(QPointF()).y() > caption->mapToScene(QPointF()).y());
        QCOMPARE(failed->width(), 84.0);

        // Accessibility is switched on for the whole process, so it is switched off again once the
        // four texts are read.
        QAccessible::setActive(true);
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(failed);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Retry Download"));
        QCOMPARE(access->text(QAccessible::Description), QStringLiteral("Download failed"));
        // With a label of its own the button keeps "Download" as its name and has no description,
        // although its state is the same as that of the compact one.
        QAccessibleInterface *labelled =
            QAccessible::queryAccessibleInterface(view.find(QStringLiteral("labelledFailed")));
        QCOMPARE(labelled->text(QAccessible::Name), QStringLiteral("Download"));
        QCOMPARE(labelled->text(QAccessible::Description), QString());
        QAccessible::setActive(false);
        QCOMPARE(textOf(view.find(QStringLiteral("labelledFailed")), "downloadFailed"), QString());

        // A failed button must still react, and one click must activate it exactly once.
        view.click(failed);
        QCOMPARE(root->property("runs").toInt(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Checks captions and the hidden detail at rest before focus and press change the look, so the
    // first screenshot shows the untouched states.
    void everyState()
    {
        ViewHarness view(QSize(760, 420));
        QQuickItem *root = view.load(buttonsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The fraction 0.375 is 37.5 percent and is shown rounded up as 38.
        QCOMPARE(textOf(view.find(QStringLiteral("compactProgress")), "downloadCaption"),
                 QStringLiteral("Downloading 38%"));
        // This caption is the waitingCaption given in the scene, not a text made by the button.
        QCOMPARE(textOf(view.find(QStringLiteral("compactWaiting")), "downloadCaption"),
                 QStringLiteral("Waiting for Wi-Fi"));
        // The hidden detail keeps its room but shows nothing.
        QQuickItem *hidden =
            view.find(QStringLiteral("labelledHidden"))->findChild<QQuickItem *>(QStringLiteral("downloadDetail"));
        // An invisible item would lose its place in a positioner, so the detail is hidden by
        // opacity 0 instead. That is why the test wants it visible, transparent and with a height.
        QVERIFY(hidden->isVisible());
        QCOMPARE(hidden->opacity(), 0.0);
        QVERIFY(hidden->height() > 0);
        view.screenshot(QStringLiteral("download"), QStringLiteral("every-state"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("compactIdle"))->hasActiveFocus());
        QQuickItem *progress = view.find(QStringLiteral("compactProgress"));
        // Press and release use the same point, and the button is held in between so that the
        // opacity check and the screenshot see the pressed state.
        view.press(progress, QPointF(40, 20));
        // The dimming is applied to the parent of "compactForm", so reading the opacity of the
        // form itself would miss it. The check polls until 0.4 is reached.
        QTRY_COMPARE(progress->findChild<QQuickItem *>(QStringLiteral("compactForm"))->parentItem()->opacity(), 0.4);
        view.screenshot(QStringLiteral("download"), QStringLiteral("keyboard-focus-and-pressed"));
        view.release(progress, QPointF(40, 20));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// As the class lives in a source file, its moc output is included below, outside the namespace.
ZAVELO_TEST_MAIN(DownloadViewTest)

} // namespace tst_download

#include "tst_download.moc"
