/*
 * Loads a preview page whose controls are pinned to a chosen interaction state, and checks that
 * they draw that state with no input at all. A short string of letters describes the state; it is
 * turned into properties for the page and into an InteractionState for the theme. The expected
 * colours and scale are then asked of the theme and compared with what the items show. A second
 * test checks the insets around the content in both themes. Motion is reduced during each test, so
 * values can be read straight after loading.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_preview
{

using namespace zavelo::ui;

namespace
{

// The action controls and a row, pinned to one state.
const QByteArray previewQml = R"(
import QtQuick
import Zavelo.Ui

ZaveloPreview {
    id: preview
    required property bool tv
    required property bool focused
    required property bool pressed
    required property bool selected
    required property bool disabled

    theme: preview.tv ? PreviewStyle.tv() : undefined
    interaction.focused: preview.focused
    interaction.pressed: preview.pressed
    interaction.selected: preview.selected
    interaction.disabled: preview.disabled

    Column {
        spacing: 16
        width: 560
        Row {
            spacing: 12
            ZaveloButton { objectName: "primary"; title: ZaveloSample.title }
            ZaveloButton {
                objectName: "secondary"
                title: ZaveloSample.episodeTitle
                emphasis: Emphasis.Secondary
            }
            ZaveloButton {
                objectName: "destructive"
                title: "Remove"
                emphasis: Emphasis.Secondary
                destructive: true
            }
            ZaveloCloseButton {}
        }
        ZaveloRowButton {
            objectName: "row"
            width: parent.width
            Accessible.name: ZaveloSample.title
            label: ZaveloLinkRowLabel { content: ZaveloLabel { text: ZaveloSample.title } }
        }
        MetadataLine { text: ZaveloSample.metadata }
        ZaveloLabel { width: parent.width; text: ZaveloSample.overview; color: ColorRole.ContentBody }
    }
}
)";

// The page declares these five properties as required, so it cannot be created unless all of them
// are passed. Each letter switches on one state and their order does not matter: "f" gives focused
// true and the other three false, and an empty string gives the rest state.
QVariantMap pinned(bool tv, QStringView flags)
{
    return {{QStringLiteral("tv"), tv},
            {QStringLiteral("focused"), flags.contains(u'f')},
            {QStringLiteral("pressed"), flags.contains(u'p')},
            {QStringLiteral("selected"), flags.contains(u's')},
            {QStringLiteral("disabled"), flags.contains(u'd')}};
}

// Looks up the control first and then the part inside it, because part names such as "capsule" may
// repeat from one button to the next. Both names must exist, as the results are used without a
// check.
QQuickItem *part(ViewHarness &view, const char *control, const char *name)
{
    return view.find(QLatin1String(control))->findChild<QQuickItem *>(QLatin1String(name));
}

// Comparing packed values with 8 bits a channel avoids false differences between two QColor
// objects that store the same colour in different ways.
QRgb colour(QQuickItem *item)
{
    return item->property("color").value<QColor>().rgba();
}

} // namespace

class PreviewViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and each data row. With motion reduced, a colour
    // or scale need not be waited for.
    void init()
    {
        Motion::instance()->setReduceMotion(true);
    }

    // The setting lives in a shared instance and would outlast the test. QTest runs this even when
    // a check has failed.
    void cleanup()
    {
        Motion::instance()->setReduceMotion(false);
    }

    void pinsTheState_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("shot");
        QTest::newRow("rest") << false << ""
                              << "rest";
        QTest::newRow("pressed") << false << "p"
                                 << "pressed";
        QTest::newRow("selected") << false << "s"
                                  << "selected";
        QTest::newRow("disabled") << false << "d"
                                  << "disabled";
        QTest::newRow("focused on the desktop") << false << "f"
                                                << "focused";
        QTest::newRow("focused on the television") << true << "f"
                                                   << "tv-focused";
    }

    void pinsTheState()
    {
        QFETCH(bool, tv);
        QFETCH(QString, flags);
        QFETCH(QString, shot);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        // The fields are filled in the order focused, pressed, selected, disabled, from the same
        // letters that pinned() reads. Both sides must agree on the letters, or the page and the
        // expectation would describe different states.
        const InteractionState state{flags.contains(u'f'),
                                     flags.contains(u'p'),
                                     flags.contains(u's'),
                                     flags.contains(u'd')};
        ViewHarness view(QSize(760, 360));
        QQuickItem *root = view.load(previewQml, pinned(tv, flags));
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        view.screenshot(QStringLiteral("preview"), shot);

        // Nothing was touched: every control draws the pinned state.
        const ControlChrome primary = theme.controlChrome(Emphasis::Primary, false, state);
        // The expected values come from the theme itself, so changing a theme colour does not
        // break the test; only a control that ignores its state does.
        QCOMPARE(colour(part(view, "primary", "capsule")), primary.fill.rgba());
        QCOMPARE(colour(part(view, "primary", "labelTitle")), primary.foreground.rgba());
        QCOMPARE(part(view, "secondary", "labelFace")->scale(),
                 theme.controlChrome(Emphasis::Secondary, false, state).scale);
        // The third value is fixed to false, so pinning the selected state must not reach the row.
        // With "s" all four values are false and the row is expected to look as it does at rest.
        const RowChrome row = theme.rowChrome({state.focused, state.pressed, false, state.disabled});
        QCOMPARE(colour(part(view, "row", "rowFill")), row.fill.rgba());
        QCOMPARE(colour(part(view, "row", "labelText")), row.name.rgba());
        QCOMPARE(colour(root), theme.canvas.rgba());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void contentSitsWithinTheScreenInsets_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::newRow("desktop") << false;
        QTest::newRow("television") << true;
    }

    void contentSitsWithinTheScreenInsets()
    {
        QFETCH(bool, tv);
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        ViewHarness view(QSize(760, 360));
        QVERIFY(view.load(previewQml, pinned(tv, u"")));
        QQuickItem *content = view.find(QStringLiteral("previewContent"));
        // The content's own origin, mapped to the scene, has to land exactly on the theme's
        // horizontal and vertical insets.
        QCOMPARE(content->mapToScene(QPointF()), QPointF(theme.screenHorizontal, theme.screenVertical));
        // The horizontal inset is taken off both sides: an inset of 20 would leave 720 of the 760.
        QCOMPARE(content->width(), 760 - 2 * theme.screenHorizontal);
    }
};

ZAVELO_TEST_MAIN(PreviewViewTest)

} // namespace tst_preview

#include "tst_preview.moc"
