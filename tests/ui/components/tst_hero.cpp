/*
 * Drives the hero card through narrow, short, wide and television layouts and checks its height,
 * the width of its button and what clicks and keys set off. The card has two targets, one that
 * opens and one that plays, and the QML root counts both signals so that a test can see which one
 * an input raised. Tests pass the layout size to the environment themselves, separately from the
 * window, and wait for a frame afterwards. On television the theme is set before the layout,
 * because the layout is built from the theme in force.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QTest>

namespace tst_hero
{

using namespace zavelo::ui;

namespace
{

// The card takes its height from implicitHeight, so the heights the tests read are the card's own
// choice. Its width is the root's less 16 on both sides. A gradient stands in for artwork, so no
// image has to load.
const QByteArray heroQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int opens: 0
    property int plays: 0
    color: ZaveloEnvironment.theme.canvas

    HeroCard {
        objectName: "hero"
        x: 16; y: 16
        width: parent.width - 32
        height: implicitHeight
        title: "Dune: Part Two"
        metadata: "2024 · 2h 46m · Science Fiction"
        actionTitle: "Play"
        hasPicture: true
        picture: Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: "#c98b4a" }
                GradientStop { position: 1; color: "#3b2413" }
            }
        }
        onOpen: root.opens += 1
        onPlay: root.plays += 1
    }
}
)";

// Reads the theme at the time of the call, so a theme set afterwards is not the one this layout
// was built with.
void setLayout(QQuickItem *root, QSizeF size)
{
    ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
    environment->setLayout(ZaveloLayout(size.width(), size.height(), std::nullopt, environment->theme()));
}

} // namespace

class HeroViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardOpensAndButtonPlays()
    {
        ViewHarness view(QSize(400, 900));
        QQuickItem *root = view.load(heroQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, QSizeF(400, 900));
        QVERIFY(view.waitForFrame());
        QQuickItem *hero = view.find(QStringLiteral("hero"));
        // The card is 400 - 32 = 368 wide and one and a half times as wide as it is high, which
        // gives about 245.33.
        QCOMPARE(hero->height(), (400.0 - 32) / 1.5);
        view.screenshot(QStringLiteral("hero"), QStringLiteral("narrow"));

        // A click on the title text opens the title too: the text takes no clicks.
        view.click(view.find(QStringLiteral("heroTitle")));
        QCOMPARE(root->property("opens").toInt(), 1);
        // The button sits on the card, so its click must not open the title too: opens stays at 1.
        view.click(view.find(QStringLiteral("heroPlay")));
        QCOMPARE(root->property("plays").toInt(), 1);
        QCOMPARE(root->property("opens").toInt(), 1);

        // Both counters stand at 1 here. Return on the card takes opens to 2, and after the next
        // Tab Space on the button takes plays to 2.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("heroOpen"))->hasActiveFocus());
        view.screenshot(QStringLiteral("hero"), QStringLiteral("keyboard-focus-card"));
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("opens").toInt(), 2);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("plays").toInt(), 2);
        view.screenshot(QStringLiteral("hero"), QStringLiteral("keyboard-focus-button"));

        // Switched on just for this query, since the flag belongs to the whole process and not to
        // this view.
        QAccessible::setActive(true);
        QCOMPARE(QAccessible::queryAccessibleInterface(view.find(QStringLiteral("heroOpen")))->text(QAccessible::Name),
                 QStringLiteral("Dune: Part Two, 2024 · 2h 46m · Science Fiction"));
        QAccessible::setActive(false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The window stays 1000 by 600 and only the layout size changes, so the card keeps its width
    // and any difference in the button comes from the layout.
    void buttonWidthFollowsTheWindow()
    {
        ViewHarness view(QSize(1000, 600));
        QQuickItem *root = view.load(heroQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *hero = view.find(QStringLiteral("hero"));
        QQuickItem *play = view.find(QStringLiteral("heroPlay"));
        // The room between the panel insets, which is the width of a button that fills the card.
        // It is worked out once and serves all three layouts below.
        const double inner = [&] {
            const ZaveloTheme theme = ZaveloEnvironment::of(root)->theme();
            return hero->width() - theme.panelInsets.leading - theme.panelInsets.trailing;
        }();

        setLayout(root, QSizeF(400, 900));
        QVERIFY(view.waitForFrame());
        QCOMPARE(play->width(), inner);

        // Short: squeezed to keep the first shelf in view, and the button keeps its own width.
        setLayout(root, QSizeF(400, 600));
        QVERIFY(view.waitForFrame());
        // Only the layout's height differs from the step before, 600 in place of 900, and that is
        // enough to stop the button from filling the card.
        QCOMPARE(hero->height(), 203.0);
        QVERIFY(play->width() < inner);
        view.screenshot(QStringLiteral("hero"), QStringLiteral("narrow-short"));

        // As tall as the first layout but 1000 wide. The button keeps its own width here, so
        // height alone does not make it fill the card.
        setLayout(root, QSizeF(1000, 900));
        QVERIFY(view.waitForFrame());
        QCOMPARE(hero->height(), 415.0);
        QVERIFY(play->width() < inner);
        view.screenshot(QStringLiteral("hero"), QStringLiteral("wide"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The width is the same in both rows and only the height differs, so a card or button that
    // followed the window's height would fail one of them.
    void televisionKeepsItsAspectAndFillsTheButton_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("short window") << QSize(1000, 420);
        QTest::newRow("tall window") << QSize(1000, 900);
    }

    void televisionKeepsItsAspectAndFillsTheButton()
    {
        QFETCH(QSize, window);
        ViewHarness view(window);
        QQuickItem *root = view.load(heroQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const ZaveloTheme tv = ZaveloTheme::television();
        ZaveloEnvironment::of(root)->setTheme(tv);
        setLayout(root, QSizeF(window));
        QVERIFY(view.waitForFrame());
        QQuickItem *hero = view.find(QStringLiteral("hero"));
        QQuickItem *play = view.find(QStringLiteral("heroPlay"));
        // In a window 1000 wide the card is 968 wide and 968 * 9 / 16 = 544.5 high. That is more
        // than the whole short window of 420, so the card is not squeezed to fit as it is in the
        // short layout above.
        QCOMPARE(hero->height(), hero->width() * 9 / 16);
        QCOMPARE(play->width(), hero->width() - tv.panelInsets.leading - tv.panelInsets.trailing);

        // Keys only: the card, then its button.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("heroOpen"))->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("opens").toInt(), 1);
        view.keyClick(Qt::Key_Tab);
        // This Return goes to the button, because the Tab before it moved focus off the card.
        view.keyClick(Qt::Key_Return);
        QCOMPARE(root->property("plays").toInt(), 1);
        QVERIFY(view.waitForFrame());
        // The height in the name keeps the two data rows' pictures apart, as tv-420 and tv-900.
        view.screenshot(QStringLiteral("hero"), QStringLiteral("tv-") + QString::number(window.height()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(HeroViewTest)

} // namespace tst_hero

#include "tst_hero.moc"
