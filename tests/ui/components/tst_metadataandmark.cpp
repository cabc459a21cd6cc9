/*
 * Checks how the panel mark is placed and drawn, and how a metadata line looks on the canvas and
 * over media. One QML page holds the marks and lines, found by object name, and each test loads it
 * into a fresh window through the shared load helper. No test sets a theme: the expected sizes and
 * colours come from the desktop theme, so the tests rely on the page starting with it.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/mark/ZaveMarkPainter.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace tst_metadataandmark
{

using namespace zavelo::ui;

namespace
{

const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        objectName: "markStack"
        x: 40; y: 24
        spacing: 8
        PanelMark { objectName: "mark"; pose: ZavePose.Offline }
        MetadataLine { objectName: "plain"; text: "2024 · 1h 58m" }
        MetadataLine { objectName: "empty"; text: "" }
    }

    Rectangle {
        x: 300; y: 24
        width: 260; height: 120
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a6f8f" }
            GradientStop { position: 1; color: "#1d2b36" }
        }
        MetadataLine {
            objectName: "overMedia"
            x: 16; y: 84
            text: "S1 E3 · 42m"
            overMedia: true
        }
    }

    Row {
        objectName: "poses"
        x: 40; y: 200
        spacing: 16
        PanelMark { pose: ZavePose.Play }
        PanelMark { pose: ZavePose.Offline }
        PanelMark { pose: ZavePose.Sleepy }
        PanelMark { pose: ZavePose.CannotPlay }
    }
}
)";

// A null root alone would not say what is wrong with the QML, so the warnings are printed here.
// The null is still returned, and the caller's QVERIFY ends the test.
QQuickItem *load(ViewHarness &view)
{
    QQuickItem *root = view.load(pageQml);
    if (!root)
        qWarning().noquote() << view.warnings().join(u'\n');
    return root;
}

} // namespace

class MetadataAndMarkViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markReachesPastTheLeadingEdge()
    {
        ViewHarness view(QSize(600, 320));
        QVERIFY(load(view));
        const double size = ZaveloTheme::desktop().panelMarkSize;
        QQuickItem *stack = view.find(QStringLiteral("markStack"));
        QQuickItem *mark = view.find(QStringLiteral("mark"));
        auto *drawing = mark->findChild<QQuickItem *>(QStringLiteral("panelMarkDrawing"));
        // The drawing starts 0.17 of its size before the column, and the mark reports only the
        // other 0.83 as its width. With a size of 100 and the column at 40, it runs from 23 to
        // 123, which is also where the mark ends: 40 + 83.
        QCOMPARE(drawing->mapToScene(QPointF()).x(), stack->x() - 0.17 * size);
        QCOMPARE(drawing->width(), size);
        QCOMPARE(drawing->height(), size);
        // The stack measures the mark narrower than its square; the metadata line is wider still.
        QCOMPARE(mark->width(), 0.83 * size);
        QCOMPARE(mark->height(), size);
        view.screenshot(QStringLiteral("metadataandmark"), QStringLiteral("page"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void everyPoseIsFullyDrawn()
    {
        ViewHarness view(QSize(600, 320));
        QVERIFY(load(view));
        // The painters are collected by type from the whole row, in the order of their
        // declaration, which the list of poses below depends on.
        const auto drawings = view.find(QStringLiteral("poses"))->findChildren<ZaveMarkPainter *>();
        QCOMPARE(drawings.size(), 4);
        QList<ZavePose> poses;
        for (ZaveMarkPainter *drawing : drawings) {
            // A single comparison without retries: the mark has to be complete by now, not still
            // on its way to 1.
            QCOMPARE(drawing->appearance(), 1.0);
            poses.append(drawing->pose());
        }
        QCOMPARE(poses, (QList<ZavePose>{ZavePose::Play, ZavePose::Offline, ZavePose::Sleepy, ZavePose::CannotPlay}));
    }

    void metadataDiffersOverMediaOnlyInColour()
    {
        ViewHarness view(QSize(600, 320));
        QVERIFY(load(view));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QQuickItem *plain = view.find(QStringLiteral("plain"));
        QQuickItem *overMedia = view.find(QStringLiteral("overMedia"));
        // Comparing rgba values sets the colours side by side at 8 bits a channel, so a difference
        // in how QColor stores them does not count.
        QCOMPARE(plain->property("color").value<QColor>().rgba(), desktop.contentSecondary.rgba());
        QCOMPARE(overMedia->property("color").value<QColor>().rgba(), desktop.contentOnMediaSecondary.rgba());
        QCOMPARE(plain->property("font").value<QFont>(), overMedia->property("font").value<QFont>());
        QCOMPARE(plain->property("font").value<QFont>().pixelSize(), int(desktop.metadata.size));
        QCOMPARE(plain->property("text").toString(), QStringLiteral("2024 · 1h 58m"));
        QCOMPARE(view.find(QStringLiteral("empty"))->property("text").toString(), QString());
    }

    void markIsNotAnnounced()
    {
        ViewHarness view(QSize(600, 320));
        QVERIFY(load(view));
        QAccessible::setActive(true);
        // A drawing counts as unannounced if it has no accessible interface, is marked invisible
        // or has no name. The null test comes first because the other two use the interface.
        QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(
            view.find(QStringLiteral("mark"))->findChild<QQuickItem *>(QStringLiteral("panelMarkDrawing")));
        QVERIFY(!mark || mark->state().invisible || mark->text(QAccessible::Name).isEmpty());
        // The flag holds for the whole process, so it is switched off again for the tests that
        // follow.
        QAccessible::setActive(false);
    }
};

ZAVELO_TEST_MAIN(MetadataAndMarkViewTest)

} // namespace tst_metadataandmark

#include "tst_metadataandmark.moc"
