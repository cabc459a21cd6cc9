// The panels that screens show when something needs the user: each one's texts and parts, its button run by a
// click and by the keyboard, and the screen's focus value moving onto the button and back.

#include "screens/browse/StatePanelTexts.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/mark/ZavePose.h"

#include <QTest>
#include <cmath>

namespace tst_statepanels
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// Each panel on the canvas in a column that gives it the window's width, as a screen lays it out. `actions`
// counts what the panel reported; `focusedId` is the screen's focus value.
const QByteArray noticeQml = R"(
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse

Rectangle {
    id: root
    property var mark: ZavePose.Sleepy
    property var detail: "Your library lists <b>42</b> titles; pull to refresh."
    property bool fillsWidth: false
    property bool focusBound: false
    property string focusedId
    property int actions: 0
    color: root.ZaveloEnvironment.theme.canvas

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16

        NoticePanel {
            objectName: "panel"
            mark: root.mark
            title: "Season <i>2</i> is missing"
            detail: root.detail
            actionTitle: "Open Downloads"
            fillsWidth: root.fillsWidth
            focusBound: root.focusBound
            focusedId: root.focusedId
            onFocusedIdChanged: root.focusedId = focusedId
            onAction: root.actions++
        }

        Item { Layout.fillHeight: true }
    }
}
)";

// Wired like the notice scene: the focus value goes down through the binding and comes back
// through the change handler. The panel is given no texts, so what it shows is its own, and its
// retry signal feeds the same `actions` counter, which lets one test body drive all the scenes.
const QByteArray unreachablePanelQml = R"(
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse

Rectangle {
    id: root
    property bool fillsWidth: false
    property bool focusBound: false
    property string focusedId
    property int actions: 0
    color: root.ZaveloEnvironment.theme.canvas

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16

        UnreachablePanel {
            objectName: "panel"
            fillsWidth: root.fillsWidth
            focusBound: root.focusBound
            focusedId: root.focusedId
            onFocusedIdChanged: root.focusedId = focusedId
            onRetry: root.actions++
        }

        Item { Layout.fillHeight: true }
    }
}
)";

// Over a picture-like backdrop, where the television home places it.
const QByteArray unreachableRowQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse

Rectangle {
    id: root
    property bool focusBound: false
    property string focusedId
    property int actions: 0
    gradient: Gradient {
        GradientStop { position: 0; color: "#3a5f7d" }
        GradientStop { position: 1; color: "#1b2633" }
    }

    UnreachableRow {
        objectName: "panel"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
        focusBound: root.focusBound
        focusedId: root.focusedId
        onFocusedIdChanged: root.focusedId = focusedId
        onRetry: root.actions++
    }
}
)";

// The panel is as wide as the window whatever `insetsToMargin` says, so any margin seen at the
// sides comes from the panel itself. Its height is the implicit one, which makes the bottom edge
// depend on the two labels.
const QByteArray desktopPanelQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse

Rectangle {
    id: root
    property bool insetsToMargin: false
    color: root.ZaveloEnvironment.theme.canvas

    PagePanel {
        objectName: "panel"
        y: 24
        width: root.width
        height: implicitHeight
        insetsToMargin: root.insetsToMargin

        ZaveloLabel {
            objectName: "first"
            width: parent.width
            text: "Downloads"
            font: FontRole.Title
        }
        ZaveloLabel {
            objectName: "second"
            width: parent.width
            text: "3 episodes · 1.2 GB"
            color: ColorRole.ContentSecondary
        }
    }
}
)";

// Puts the desktop theme and a layout of the window's size into the scene's environment. Call it
// after loading and before waiting for a frame: the expected sizes are computed from
// ZaveloTheme::desktop() and only match a scene laid out with that theme.
void measure(ViewHarness &view, QQuickItem *root)
{
    ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
    environment->setTheme(ZaveloTheme::desktop());
    // The layout is built from the actual window size, so each harness gets the one that fits it,
    // whether 640, 420 or another width.
    environment->setLayout(
        ZaveloLayout(view.window().width(), view.window().height(), std::nullopt, ZaveloTheme::desktop()));
}

// Maps the item's own rectangle into scene coordinates, so that edges of items with different
// parents can be compared directly.
QRectF inWindow(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The named item has to be in the loaded scene, because the result of the lookup is used without a
// check.
QString labelText(ViewHarness &view, const QString &objectName)
{
    return view.find(objectName)->property("text").toString();
}

/// The control inside a ZaveloButton that takes focus and clicks.
QQuickItem *control(QQuickItem *button)
{
    return button->findChild<QQuickItem *>(QStringLiteral("buttonControl"));
}

} // namespace

// Each test loads a QML scene into a window of its own, calls measure(), waits for a frame and
// only then reads positions, since the layout has to settle first. Screenshot names are built from
// the row's state, so states must stay distinct within a test.
class StatePanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The state column does two jobs: it names the screenshot, and the value "empty-detail" makes
    // the test pass an empty string as the detail.
    void noticePanelShowsWhatItIsGiven_data()
    {
        QTest::addColumn<bool>("withMark");
        QTest::addColumn<bool>("withDetail");
        QTest::addColumn<bool>("fillsWidth");
        QTest::addColumn<QString>("state");
        QTest::newRow("mark, detail, hugging its content") << true << true << false << QStringLiteral("full");
        QTest::newRow("title and button only") << false << false << false << QStringLiteral("title-only");
        // Differs from a missing detail in what is passed, an empty string instead of no value,
        // but must look the same: the detail label is hidden.
        QTest::newRow("an empty detail is no detail") << false << true << false << QStringLiteral("empty-detail");
        QTest::newRow("stretched across the width") << true << true << true << QStringLiteral("fills-width");
    }

    void noticePanelShowsWhatItIsGiven()
    {
        QFETCH(bool, withMark);
        QFETCH(bool, withDetail);
        QFETCH(bool, fillsWidth);
        QFETCH(QString, state);
        ViewHarness view(QSize(640, 480));
        // Properties left out of this map keep the defaults written in the QML, so the full rows
        // show the sleepy mark and the long detail.
        QVariantMap properties{{QStringLiteral("fillsWidth"), fillsWidth}};
        // An invalid QVariant arrives in the QML `var` property as undefined, which stands for no
        // mark at all.
        if (!withMark)
            properties.insert(QStringLiteral("mark"), QVariant());
        // Three cases are kept apart here: undefined for no detail, an empty string for the empty
        // one, and the scene's default when nothing is inserted.
        if (!withDetail)
            properties.insert(QStringLiteral("detail"), QVariant());
        else if (state == u"empty-detail")
            properties.insert(QStringLiteral("detail"), QString());
        QQuickItem *root = view.load(noticeQml, properties);
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());

        QQuickItem *panel = view.find(QStringLiteral("panel"));
        QQuickItem *mark = view.find(QStringLiteral("noticeMark"));
        QQuickItem *title = view.find(QStringLiteral("noticeTitle"));
        QQuickItem *detail = view.find(QStringLiteral("noticeDetail"));
        QQuickItem *button = view.find(QStringLiteral("noticeButton"));
        QCOMPARE(mark->isVisible(), withMark);
        // The row with an empty string has withDetail set, so the state has to be asked as well.
        QCOMPARE(detail->isVisible(), withDetail && state != u"empty-detail");
        QVERIFY(title->isVisible() && button->isVisible());
        // Text from the server is never read as markup.
        const auto *titleText = title->findChild<QQuickItem *>(QStringLiteral("labelText"));
        // The title holds tags on purpose. Both the format and the unchanged string are checked,
        // as rich text would keep the string but draw it differently.
        QCOMPARE(titleText->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(titleText->property("text").toString(), QStringLiteral("Season <i>2</i> is missing"));

        const ZaveloInsets insets = ZaveloTheme::desktop().panelInsets;
        // A panel that hugs its content is as wide as its widest visible part. Hidden parts count
        // as 0, because an invisible item can still report an implicit width.
        const double widest = std::max({withMark ? mark->implicitWidth() : 0.0,
                                        title->implicitWidth(),
                                        detail->isVisible() ? detail->implicitWidth() : 0.0,
                                        button->implicitWidth()});
        if (fillsWidth) {
            // The column has a margin of 16 on both sides, so a stretched panel is 640 - 32 = 608
            // wide, and the button fills what the insets leave of that.
            QCOMPARE(panel->width(), 640.0 - 32);
            QCOMPARE(button->width(), panel->width() - insets.leading - insets.trailing);
        } else {
            // Layouts give whole points.
            QCOMPARE(panel->width(), std::ceil(insets.leading + widest + insets.trailing));
            // Without stretching, the button keeps its natural width even when the title or detail
            // makes the panel wider.
            QCOMPARE(button->width(), button->implicitWidth());
        }
        // From the leading edge of the column.
        QCOMPARE(inWindow(panel).left(), 16.0);
        // Holds in both modes: stretching moves the button's trailing edge and leaves the leading
        // one where it was.
        QCOMPARE(inWindow(button).left(), 16.0 + insets.leading);
        view.screenshot(QStringLiteral("statepanels"), QStringLiteral("notice-") + state);
        // Anything the QML engine complained about fails the test, with the messages joined as the
        // failure text.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The unreachable panel's button answers to the same object name as the notice panel's, while
    // the row has a button name of its own.
    void buttonsRunByClickAndKeyboard_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("buttonTitle");
        QTest::addColumn<QString>("state");
        QTest::newRow("notice panel") << noticeQml << QStringLiteral("noticeButton") << QStringLiteral("Open Downloads")
                                      << QStringLiteral("notice");
        QTest::newRow("unreachable panel retries") << unreachablePanelQml << QStringLiteral("noticeButton")
                                                   << QStringLiteral("Try Again") << QStringLiteral("unreachable");
        QTest::newRow("unreachable row retries") << unreachableRowQml << QStringLiteral("retryButton")
                                                 << QStringLiteral("Try Again") << QStringLiteral("row");
    }

    // The `actions` counter is never reset, so the expected values climb from 1 for the click to 2
    // for Space and 3 for Return. A key that ran the button twice would show up as a wrong count.
    void buttonsRunByClickAndKeyboard()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, buttonName);
        QFETCH(QString, buttonTitle);
        QFETCH(QString, state);
        ViewHarness view(QSize(640, 480));
        QQuickItem *root = view.load(qml);
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        QQuickItem *button = view.find(buttonName);
        QCOMPARE(button->property("title").toString(), buttonTitle);
        view.screenshot(QStringLiteral("statepanels"), state + QStringLiteral("-rest"));

        // Without a focus binding the button still works.
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        // The click goes to the window at the button's centre in scene coordinates, so it also
        // fails if something else covers the button. The count is polled because the signal may
        // arrive after the click returns.
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(root->property("actions").toInt(), 1);

        // A click leaves the button focused without a ring; the keyboard comes from elsewhere.
        root->forceActiveFocus();
        // Focus was put back on the root just before, so it is the Tab key that brings it to the
        // button and not the earlier click.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(control(button)->hasActiveFocus());
        view.screenshot(QStringLiteral("statepanels"), state + QStringLiteral("-keyboard-focus"));
        view.keyClick(Qt::Key_Space);
        QTRY_COMPARE(root->property("actions").toInt(), 2);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(root->property("actions").toInt(), 3);
        // Nothing on the panel but the button takes the keyboard.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(control(button)->hasActiveFocus());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Checks the fixed texts of the panel and the row. The panel's are written out here, while the
    // row's message is compared with the shared title function, so both views stay on one wording.
    void unreachableTexts()
    {
        ViewHarness view(QSize(640, 480));
        QQuickItem *root = view.load(unreachablePanelQml);
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        // The apostrophe is the typographic one, U+2019; a straight one would not compare equal.
        QCOMPARE(labelText(view, QStringLiteral("noticeTitle")),
                 QStringLiteral("Can\u2019t reach your Jellyfin server."));
        QCOMPARE(labelText(view, QStringLiteral("noticeDetail")),
                 QStringLiteral("Check that your Jellyfin server is on and this computer is on the same network."));
        QQuickItem *mark = view.find(QStringLiteral("noticeMark"));
        QVERIFY(mark->isVisible());
        // The pose is read as a plain number through the property system, hence the casts on both
        // sides.
        QCOMPARE(mark->property("pose").toInt(), int(ZavePose::Offline));

        // The row gets a second harness, so its items are looked up in its own scene and the
        // panel's window stays as it was.
        ViewHarness rowView(QSize(640, 200));
        QQuickItem *row = rowView.load(unreachableRowQml);
        QVERIFY(row);
        measure(rowView, row);
        QVERIFY(rowView.waitForFrame());
        QCOMPARE(labelText(rowView, QStringLiteral("unreachableMessage")), StatePanelTexts::unreachableTitle());
        // Message and button on one line, centred on each other.
        QQuickItem *message = rowView.find(QStringLiteral("unreachableMessage"));
        QQuickItem *button = rowView.find(QStringLiteral("retryButton"));
        QCOMPARE(inWindow(message).center().y(), inWindow(button).center().y());
        // The button starts exactly one action gap after the message ends, which also pins their
        // order on the line.
        QCOMPARE(inWindow(button).left(), inWindow(message).right() + ZaveloTheme::desktop().actionGap);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The identifier is not the button's object name: both panels call their button "notice" in
    // the focus value, the row calls it "retry".
    void focusBindingMovesTheButtonFocus_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("focusId");
        QTest::addColumn<QString>("state");
        QTest::newRow("notice panel") << noticeQml << QStringLiteral("noticeButton") << QStringLiteral("notice")
                                      << QStringLiteral("notice");
        QTest::newRow("unreachable panel") << unreachablePanelQml << QStringLiteral("noticeButton")
                                           << QStringLiteral("notice") << QStringLiteral("unreachable");
        QTest::newRow("unreachable row") << unreachableRowQml << QStringLiteral("retryButton")
                                         << QStringLiteral("retry") << QStringLiteral("row");
    }

    // Tests the binding in both directions: a value written by the screen moves the keyboard
    // focus, and a focus change made by the user writes the value.
    void focusBindingMovesTheButtonFocus()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, buttonName);
        QFETCH(QString, focusId);
        QFETCH(QString, state);
        ViewHarness view(QSize(640, 480));
        // The binding is switched on as the scene loads, with the focus value still empty.
        QQuickItem *root = view.load(qml, {{QStringLiteral("focusBound"), true}});
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        QQuickItem *button = control(view.find(buttonName));
        // An empty focus value must not pull focus to the button on load, or the next step would
        // prove nothing.
        QVERIFY(!button->hasActiveFocus());

        // The screen asks for the button by its identifier.
        root->setProperty("focusedId", focusId);
        // Polled, since focus may follow the changed value only after the event loop has run.
        QTRY_VERIFY(button->hasActiveFocus());
        view.screenshot(QStringLiteral("statepanels"), state + QStringLiteral("-bound-focus"));

        // Focus leaving the button empties the value; the keyboard coming back reports the identifier.
        root->forceActiveFocus();
        // The root is not a target of the focus value, so leaving the button clears it instead of
        // keeping the old identifier.
        QTRY_COMPARE(root->property("focusedId").toString(), QString());
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(button->hasActiveFocus());
        // Focus and value are awaited separately, because the value may be reported a moment after
        // the button has become focused.
        QTRY_COMPARE(root->property("focusedId").toString(), focusId);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The margin column is what the panel should leave free on each side of the window, in points.
    void desktopPanelMargins_data()
    {
        QTest::addColumn<bool>("insetsToMargin");
        QTest::addColumn<double>("margin");
        QTest::newRow("touches the container's edges") << false << 0.0;
        QTest::newRow("keeps the screen margin") << true << 16.0;
    }

    void desktopPanelMargins()
    {
        QFETCH(bool, insetsToMargin);
        QFETCH(double, margin);
        ViewHarness view(QSize(420, 300));
        QQuickItem *root = view.load(desktopPanelQml, {{QStringLiteral("insetsToMargin"), insetsToMargin}});
        QVERIFY(root);
        measure(view, root);
        QVERIFY(view.waitForFrame());
        // The drawn surface is measured, not the panel item: the item spans the window in both
        // rows and only the surface moves inwards.
        const QRectF surface = inWindow(view.find(QStringLiteral("panelSurface")));
        QCOMPARE(surface.left(), margin);
        // With a margin of 16 the surface runs from 16 to 420 - 16 = 404, so it is 388 wide;
        // without one it covers the full 420.
        QCOMPARE(surface.right(), 420 - margin);

        // Its content stacked from the leading edge inside the panel's insets, the screen's gap between.
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const QRectF first = inWindow(view.find(QStringLiteral("first")));
        const QRectF second = inWindow(view.find(QStringLiteral("second")));
        QCOMPARE(first.left(), margin + theme.panelInsets.leading);
        // The label asks for its parent's width, and that parent is the content area inside the
        // insets, not the whole panel.
        QCOMPARE(first.width(), surface.width() - theme.panelInsets.leading - theme.panelInsets.trailing);
        QCOMPARE(first.top(), surface.top() + theme.panelInsets.top);
        QCOMPARE(second.top(), first.bottom() + theme.actionGap);
        // Closes the vertical sum: top inset, first label, gap, second label and bottom inset have
        // to add up to the surface's height with nothing left over.
        QCOMPARE(surface.bottom(), second.bottom() + theme.panelInsets.bottom);
        view.screenshot(QStringLiteral("statepanels"),
                        insetsToMargin ? QStringLiteral("desktop-margin") : QStringLiteral("desktop-edge"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// The harness opens a window, so this test does not use the guiless macro that the text-only tests
// take.
ZAVELO_TEST_MAIN(StatePanelsTest)

} // namespace tst_statepanels

#include "tst_statepanels.moc"
