/*
 * Loads a message panel into windows of several sizes and checks its geometry, scrolling and
 * signals. The QML root hands its own properties to the panel by bindings, so a test varies the
 * panel by naming root properties at load or by setting them later. After the load, measure gives
 * the root's environment a theme and a layout, and positions are read only after that has taken
 * effect, since the layout decides widths and stacking. Rectangles are compared in window
 * coordinates, and each test ends by requiring that the view gave no warnings.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_messagepanel
{

using namespace zavelo::ui;

namespace
{

// A message panel centred on the canvas, as the shell shows it, with every input open to the test.
const QByteArray panelQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property var mark: ZavePose.Offline
    property string title: "You're offline"
    property string detail: "Zavelo can't reach your Jellyfin server. Check your connection, then try again."
    property string actionTitle: "Try Again"
    property string secondaryTitle: "Sign Out"
    property bool actionBusy: false
    property bool secondaryBusy: false
    color: root.ZaveloEnvironment.theme.canvas

    MessagePanel {
        objectName: "panel"
        anchors.fill: parent
        anchors.margins: 16
        mark: root.mark
        title: root.title
        detail: root.detail
        actionTitle: root.actionTitle
        secondaryTitle: root.secondaryTitle
        secondaryDestructive: true
        actionBusy: root.actionBusy
        secondaryBusy: root.secondaryBusy
    }
}
)";

/// Measures the window as the application's root does, so the panel sees the window's width class.
void measure(ViewHarness &view, QQuickItem *root, const ZaveloTheme &theme = ZaveloTheme::desktop())
{
    // The layout is built from the same theme that is set here, so the two cannot disagree. The
    // window's size is read at the moment of the call, so a test that resizes the window has to
    // call this again.
    ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
    environment->setTheme(theme);
    environment->setLayout(ZaveloLayout(view.window().width(), view.window().height(), std::nullopt, theme));
}

// Scene coordinates take in the parents' positions and the scroll offset, so items with different
// parents, or a button scrolled into view, can be compared directly.
QRectF inWindow(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// For failure messages: a rectangle at 16,20 that is 268 wide and 40 high reads "16,20 268x40".
QString described(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class MessagePanelViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows separate two causes of stacking. At 520 wide the short titles stay side by side and
    // the long ones stack; at 300 wide even the short ones stack.
    void buttons_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("actionTitle");
        QTest::addColumn<QString>("secondaryTitle");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("short titles side by side")
            << QSize(520, 520) << QStringLiteral("Try Again") << QStringLiteral("Sign Out") << false;
        QTest::newRow("two long titles stack") << QSize(520, 620) << QStringLiteral("Try Connecting Again")
                                               << QStringLiteral("Sign Out of This Server") << true;
        QTest::newRow("a narrow window stacks short titles")
            << QSize(300, 700) << QStringLiteral("Try Again") << QStringLiteral("Sign Out") << true;
    }

    void buttons()
    {
        QFETCH(QSize, window);
        QFETCH(QString, actionTitle);
        QFETCH(QString, secondaryTitle);
        QFETCH(bool, stacked);
        ViewHarness view(window);
        QQuickItem *root = view.load(
            panelQml,
            {{QStringLiteral("actionTitle"), actionTitle}, {QStringLiteral("secondaryTitle"), secondaryTitle}});
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());

        const QRectF primary = inWindow(view.find(QStringLiteral("messagePanelAction")));
        const QRectF secondary = inWindow(view.find(QStringLiteral("messagePanelSecondary")));
        const QRectF buttons = inWindow(view.find(QStringLiteral("messagePanelButtons")));
        // Neither button may stick out of the group that holds them. On failure the message gives
        // the primary, the secondary and the group, in that order.
        QVERIFY2(buttons.contains(primary) && buttons.contains(secondary),
                 qPrintable(described(primary) + u' ' + described(secondary) + u' ' + described(buttons)));
        QCOMPARE(primary.left(), buttons.left());
        if (stacked) {
            // Primary above secondary, both from the leading edge at their own widths.
            QCOMPARE(secondary.left(), buttons.left());
            QCOMPARE(secondary.top(), primary.bottom() + 4);
            // Unequal widths show that stacking does not stretch the buttons to a common width.
            // This needs titles of different widths in the stacked rows.
            QVERIFY(secondary.width() != primary.width());
        } else {
            // The gap is 4 in both arrangements: here a primary that ends at 120 puts the
            // secondary at 124.
            QCOMPARE(secondary.left(), primary.right() + 4);
            QCOMPARE(secondary.center().y(), primary.center().y());
        }
        const QString state = stacked ? QStringLiteral("stacked-") : QStringLiteral("side-by-side-");
        view.screenshot(QStringLiteral("messagepanel"), state + QString::number(window.width()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The page keeps a margin of 16 on each side. A window of 560 therefore leaves 528, and the
    // 360 expected there comes from the width class, not from a lack of room. A window of 300
    // leaves 300 - 32 = 268, less than 360, and the panel takes just that.
    void widthByWidthClass_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<double>("panelWidth");
        QTest::newRow("narrow desktop window") << false << 560 << 360.0;
        QTest::newRow("wide desktop window") << false << 900 << 480.0;
        QTest::newRow("window narrower than the panel") << false << 300 << 268.0;
        QTest::newRow("television ignores the width class") << true << 1000 << 720.0;
    }

    void widthByWidthClass()
    {
        QFETCH(bool, tv);
        QFETCH(int, windowWidth);
        QFETCH(double, panelWidth);
        ViewHarness view(QSize(windowWidth, 700));
        QQuickItem *root = view.load(panelQml);
        QVERIFY(root);
        measure(view, root, tv ? ZaveloTheme::television() : ZaveloTheme::desktop());
        QVERIFY(view.waitForFrame());
        QQuickItem *body = view.find(QStringLiteral("messagePanelBody"));
        QCOMPARE(body->width(), panelWidth);
        // Centred in the space it is given.
        QCOMPARE(inWindow(body).center().x(), windowWidth / 2.0);
        if (!tv) {
            view.screenshot(QStringLiteral("messagepanel"), QStringLiteral("full-%1").arg(windowWidth));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void titleAndPrimaryOnly()
    {
        ViewHarness view(QSize(560, 400));
        // An invalid QVariant reaches QML as undefined, which here means no mark. The parts left
        // out still exist and are found by name, so the test asks whether they are visible, not
        // whether they are there.
        QQuickItem *root = view.load(panelQml,
                                     {{QStringLiteral("mark"), QVariant()},
                                      {QStringLiteral("detail"), QString()},
                                      {QStringLiteral("secondaryTitle"), QString()}});
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        QVERIFY(!view.find(QStringLiteral("messagePanelMark"))->isVisible());
        QVERIFY(!view.find(QStringLiteral("messagePanelDetail"))->isVisible());
        QVERIFY(!view.find(QStringLiteral("messagePanelSecondary"))->isVisible());
        // The panel holds the title and the button and nothing else: insets, title, gap, button.
        QQuickItem *body = view.find(QStringLiteral("messagePanelBody"));
        QQuickItem *title = view.find(QStringLiteral("messagePanelTitle"));
        QQuickItem *action = view.find(QStringLiteral("messagePanelAction"));
        // Hidden parts must not leave their gaps behind. With a title of 30 and a button of 40,
        // the body has to be 24 + 30 + 16 + 40 + 24 = 134 high.
        QCOMPARE(body->height(), 24 + title->height() + 16 + action->height() + 24);
        view.screenshot(QStringLiteral("messagepanel"), QStringLiteral("title-and-action"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void scrollsOnlyWhenTaller()
    {
        ViewHarness view(QSize(420, 240));
        QQuickItem *root = view.load(panelQml);
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        QQuickItem *panel = view.find(QStringLiteral("panel"));
        QQuickItem *scroll = view.find(QStringLiteral("messagePanelScroll"));
        QQuickItem *body = view.find(QStringLiteral("messagePanelBody"));
        // The window is 240 high and the margins take 32, which leaves the panel 208. A body that
        // fitted would make the scrolling checks below meaningless, so this is settled first.
        QVERIFY2(body->height() > panel->height(), qPrintable(QString::number(body->height())));
        QVERIFY(panel->property("scrolls").toBool());
        QVERIFY(scroll->property("interactive").toBool());
        // While it scrolls, the body starts at the top. Centred in too small a space, it would
        // begin above the point that scrolling can reach.
        QCOMPARE(body->y(), 0.0);
        view.screenshot(QStringLiteral("messagepanel"), QStringLiteral("scrolling-top"));

        // The keyboard reaches the buttons below the fold, and the panel scrolls to show them.
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QQuickItem *secondary = view.find(QStringLiteral("messagePanelSecondary"));
        QTRY_VERIFY(secondary->hasActiveFocus());
        QTRY_VERIFY(scroll->property("contentY").toDouble() > 0);
        // The rectangle is taken only after contentY has moved, because scrolling changes the
        // button's place in the window.
        const QRectF shown = inWindow(secondary);
        QVERIFY2(inWindow(panel).contains(shown), qPrintable(described(shown)));
        view.screenshot(QStringLiteral("messagepanel"), QStringLiteral("scrolling-focused"));

        // Given the room, the same panel stands on its own: no scrolling, nothing to bounce.
        view.window().resize(420, 720);
        // The root gets its new size by hand, and measure follows the resize because it reads the
        // window's size for the layout.
        root->setSize(QSizeF(420, 720));
        measure(view, root);
        QTRY_VERIFY(!panel->property("scrolls").toBool());
        QVERIFY(!scroll->property("interactive").toBool());
        QCOMPARE(scroll->property("contentY").toDouble(), 0.0);
        QVERIFY(body->y() > 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void buttonsRunTheirOwnAction()
    {
        ViewHarness view(QSize(560, 520));
        QQuickItem *root = view.load(panelQml, {{QStringLiteral("actionBusy"), true}});
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        QQuickItem *panel = view.find(QStringLiteral("panel"));
        // The panel is a QML type without a C++ class here, so its signals are named by string. A
        // spy counts only what is emitted after it was made, so both stand before the first click.
        QSignalSpy action(panel, SIGNAL(actionActivated()));
        QSignalSpy secondary(panel, SIGNAL(secondaryActivated()));

        // A busy primary does not hold up the secondary.
        view.click(view.find(QStringLiteral("messagePanelAction")));
        view.click(view.find(QStringLiteral("messagePanelSecondary")));
        QCOMPARE(action.count(), 0);
        QCOMPARE(secondary.count(), 1);
        view.screenshot(QStringLiteral("messagepanel"), QStringLiteral("action-busy"));

        // The change reaches the panel through its binding to the root. The secondary's count then
        // staying at 1 shows that the primary runs nothing but its own action.
        root->setProperty("actionBusy", false);
        view.click(view.find(QStringLiteral("messagePanelAction")));
        QCOMPARE(action.count(), 1);
        QCOMPARE(secondary.count(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(MessagePanelViewTest)

} // namespace tst_messagepanel

#include "tst_messagepanel.moc"
