/*
 * Checks the episode play button for its spoken name, its round click area and its keyboard use.
 * One scene holds three buttons, ready to play, resuming and disabled, and each adds to the same
 * runs counter on the root when activated. The tests send input and compare that counter, so a
 * press that reaches the wrong button would show up as well. The counter runs on within a test,
 * which makes the order of clicks matter.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QTest>

namespace tst_episodeplaybutton
{

namespace
{

const QByteArray rowQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int runs: 0
    color: root.ZaveloEnvironment.theme.surface

    Row {
        x: 24; y: 24
        spacing: 24
        EpisodePlayButton {
            objectName: "play"
            title: "Pilot"
            onActivated: root.runs += 1
        }
        EpisodePlayButton {
            objectName: "resume"
            title: "Pilot"
            resuming: true
            onActivated: root.runs += 1
        }
        EpisodePlayButton {
            objectName: "disabled"
            title: "Pilot"
            enabled: false
            onActivated: root.runs += 1
        }
    }
}
)";

} // namespace

class EpisodePlayButtonViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The name joins the action with the title, so the same title reads as Play or Resume
    // depending on the resuming flag. The buttons are queried only after accessibility has been
    // switched on.
    void readsWhatItWouldDo()
    {
        ViewHarness view(QSize(240, 100));
        QVERIFY(view.load(rowQml));
        QAccessible::setActive(true);
        QAccessibleInterface *play = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("play")));
        QAccessibleInterface *resume = QAccessible::queryAccessibleInterface(view.find(QStringLiteral("resume")));
        QVERIFY(play && resume);
        QCOMPARE(play->text(QAccessible::Name), QStringLiteral("Play Pilot"));
        QCOMPARE(play->role(), QAccessible::Button);
        QCOMPARE(resume->text(QAccessible::Name), QStringLiteral("Resume Pilot"));
        QAccessible::setActive(false);
    }

    void theDiscTakesClicksAndItsCornersDoNot()
    {
        ViewHarness view(QSize(240, 100));
        QQuickItem *root = view.load(rowQml);
        QVERIFY(root);
        QQuickItem *play = view.find(QStringLiteral("play"));
        QCOMPARE(play->width(), 44.0);
        QCOMPARE(play->height(), 44.0);
        view.screenshot(QStringLiteral("episodeplaybutton"), QStringLiteral("rest"));

        // The disc has its centre at (22, 22) and a radius of 22. The point (2, 2) is about 28
        // from the centre, so it is outside, while (22, 3) below is 19 away and inside.
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, play->mapToScene(QPointF(2, 2)).toPoint());
        QCOMPARE(root->property("runs").toInt(), 0);
        // Near the rim, well outside the glyph.
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, play->mapToScene(QPointF(22, 3)).toPoint());
        QCOMPARE(root->property("runs").toInt(), 1);

        // Press and release are sent apart so that the screenshot catches the pressed look;
        // together they count as one run.
        view.press(play, QPointF(22, 22));
        view.screenshot(QStringLiteral("episodeplaybutton"), QStringLiteral("pressed"));
        view.release(play, QPointF(22, 22));
        QCOMPARE(root->property("runs").toInt(), 2);
        // The disabled button has the same handler, so an unchanged count proves that the click
        // was not taken.
        view.click(view.find(QStringLiteral("disabled")));
        QCOMPARE(root->property("runs").toInt(), 2);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void keyboardRunsIt()
    {
        ViewHarness view(QSize(240, 100));
        QQuickItem *root = view.load(rowQml);
        QVERIFY(root);
        // The first Tab lands on the play button and the second on the resume button.
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("resume"))->hasActiveFocus());
        view.screenshot(QStringLiteral("episodeplaybutton"), QStringLiteral("keyboard-focus"));
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("runs").toInt(), 1);
        // A disabled item is left out of the Tab chain, so focus must not land on the third
        // button.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(!view.find(QStringLiteral("disabled"))->hasActiveFocus());
    }
};

ZAVELO_TEST_MAIN(EpisodePlayButtonViewTest)

} // namespace tst_episodeplaybutton

#include "tst_episodeplaybutton.moc"
