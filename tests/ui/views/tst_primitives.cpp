/*
 * Loads small QML scenes into a ViewHarness window and checks what the themed views end up
 * showing: text, colours, sizes and accessible names. Views are looked up by objectName, and two
 * helpers reach the inner text item of a label or card, so the checks read the text and colour set
 * there rather than the values handed to the outer view. Expected colours and the wordmark's
 * height come from the desktop theme, while symbol widths and text limits are written out as
 * numbers. Server text enters each scene as a required property, so it has to be passed when the
 * scene is loaded. Each test builds its own view, but switching accessibility on or off reaches
 * the whole process.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QTcpServer>
#include <QTest>

namespace tst_primitives
{

using namespace zavelo::ui;

namespace
{

// The smallest themed views side by side, as a screen would use them.
const QByteArray galleryQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    required property string serverText
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 24; y: 24
        spacing: 16

        Wordmark { objectName: "wordmark"; label: "Zavelo" }

        Row {
            spacing: 16
            ZaveloSurface {
                objectName: "surface"
                role: ColorRole.Panel
                contentItem: Column {
                    padding: 16
                    spacing: 4
                    ZaveloLabel { objectName: "title"; text: "Title"; font: FontRole.Title }
                    ZaveloLabel {
                        objectName: "secondary"
                        text: "Secondary metadata"
                        font: FontRole.Metadata
                        color: ColorRole.ContentSecondary
                    }
                }
            }
            Item {
                objectName: "disabledControl"
                enabled: false
                implicitWidth: disabledLabel.implicitWidth
                implicitHeight: disabledLabel.implicitHeight
                ZaveloLabel {
                    id: disabledLabel
                    objectName: "disabledLabel"
                    text: "Disabled accent"
                    color: ColorRole.AccentTint
                }
            }
        }

        ZaveloLabel { objectName: "server"; width: 400; text: root.serverText }

        Row {
            spacing: 16
            ZaveloLabel {
                objectName: "reserved"
                width: 200
                text: "One line"
                lineLimit: 2
                reservesSpace: true
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#444" }
            }
            ZaveloLabel { objectName: "twoLines"; width: 200; text: "First line\nSecond line" }
            ZaveloLabel {
                objectName: "limited"
                width: 200
                text: "A long summary that runs on well past the two lines its label allows it to take"
                lineLimit: 2
            }
        }

        Row {
            spacing: 16
            ZaveloSymbolView { objectName: "home"; symbol: ZaveloSymbol.Home }
            ZaveloSymbolView { objectName: "play"; symbol: ZaveloSymbol.Play }
            Item {
                objectName: "selectedHolder"
                implicitWidth: selectedSymbol.implicitWidth
                implicitHeight: selectedSymbol.implicitHeight
                ZaveloSymbolView { id: selectedSymbol; objectName: "selectedSymbol"; symbol: ZaveloSymbol.Favorite }
            }
            ZaveloActivity { objectName: "activity" }
            ZaveloActivity { objectName: "tintedActivity"; tint: root.ZaveloEnvironment.theme.accentTint }
        }
    }
}
)";

// A label and a card's text over a server's text, each with a line limit or none, in a narrow column.
const QByteArray serverTextsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    required property string serverText
    color: root.ZaveloEnvironment.theme.canvas

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        Column {
            id: column
            x: 24; y: 24
            width: 360
            spacing: 16
            ZaveloLabel { objectName: "name"; width: 360; text: root.serverText; font: FontRole.Title; lineLimit: 2 }
            CardText { objectName: "cardName"; width: 160; text: root.serverText; lineLimit: 1 }
            ZaveloLabel { objectName: "overview"; width: 360; text: root.serverText }
        }
    }
}
)";

/// The text that the Text inside a label or a card's text lays out.
QString laidOut(ViewHarness &view, const char *name)
{
    // A label's inner text is looked up first, then a card's. When the view or its inner text is
    // missing the result is an empty string, which fails the callers' comparisons because no test
    // row has an empty text.
    const QQuickItem *item = view.find(QLatin1String(name));
    const auto *text = item ? item->findChild<QQuickItem *>(QStringLiteral("labelText")) : nullptr;
    if (!text && item)
        text = item->findChild<QQuickItem *>(QStringLiteral("cardText"));
    return text ? text->property("text").toString() : QString();
}

// Reads the colour from the inner text, after role and enabled state have been applied. A missing
// view or inner text gives an invalid QColor, which equals no valid theme colour, so the
// comparison fails instead of crashing.
QColor textColor(ViewHarness &view, const char *label)
{
    QQuickItem *item = view.find(QLatin1String(label));
    QQuickItem *text = item ? item->findChild<QQuickItem *>(QStringLiteral("labelText")) : nullptr;
    return text ? text->property("color").value<QColor>() : QColor();
}

} // namespace

class PrimitivesViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gallery()
    {
        // The server has to listen before the text is built: with no port given the system picks a
        // free one, and that number goes into the image address. Any fetch caused by the text
        // would then arrive here.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString serverText =
            QStringLiteral("<b>x</b><img src=\"http://127.0.0.1:%1/\">").arg(server.serverPort());

        ViewHarness view(QSize(720, 520));
        QVERIFY(view.load(galleryQml, {{QStringLiteral("serverText"), serverText}}));
        QVERIFY(view.find(QStringLiteral("wordmark")));
        const ZaveloTheme desktop = ZaveloTheme::desktop();

        // Server text is shown as written and nothing it names is fetched.
        QQuickItem *serverLabel =
            view.find(QStringLiteral("server"))->findChild<QQuickItem *>(QStringLiteral("labelText"));
        QCOMPARE(serverLabel->property("text").toString(), serverText);
        // The text property holds the same string even when it is drawn as rich text, so the
        // format needs its own check. In a rich format the bold tag would vanish and the image
        // would be requested.
        QCOMPARE(serverLabel->property("textFormat").toInt(), 0 /* Text.PlainText */);
        view.screenshot(QStringLiteral("primitives"), QStringLiteral("rest"));
        // Waits after the screenshot, when the text has been shown, so a request started by the
        // drawing has time to arrive. A passing run spends the full 300 ms here.
        QVERIFY(!server.waitForNewConnection(300));

        QCOMPARE(textColor(view, "title"), desktop.contentPrimary);
        QCOMPARE(textColor(view, "secondary"), desktop.contentSecondary);
        // This label asks for the accent tint itself and only its parent item is disabled, so the
        // disabled state must pass down to it and win over its own colour role.
        QCOMPARE(textColor(view, "disabledLabel"), desktop.contentDisabled);

        // A label that reserves two lines is as tall as two lines of text, and a limit cuts longer text.
        const double reserved = view.find(QStringLiteral("reserved"))->height();
        const double twoLines = view.find(QStringLiteral("twoLines"))->height();
        // One point of slack allows for rounding. The reserved label holds a single line, so it
        // matches only if the unused second line still counts in its height.
        QVERIFY2(qAbs(reserved - twoLines) <= 1, qPrintable(QStringLiteral("%1 %2").arg(reserved).arg(twoLines)));
        QVERIFY(qAbs(view.find(QStringLiteral("limited"))->height() - twoLines) <= 1);

        QCOMPARE(view.find(QStringLiteral("surface"))
                     ->findChild<QObject *>(QStringLiteral("surfaceFill"))
                     ->property("radius"),
                 QVariant(16.0));

        // These are the widths at the default text size, and they differ by symbol.
        QCOMPARE(view.find(QStringLiteral("home"))->width(), 20.0);
        QCOMPARE(view.find(QStringLiteral("play"))->width(), 17.0);
        QCOMPARE(view.find(QStringLiteral("play"))->property("tint").value<QColor>(), desktop.contentSecondary);
        // The selection is set on the holder, not on the symbol, to show that children take the
        // interaction state from an item above them. The tint is read straight afterwards without
        // waiting, so the change must arrive at once.
        ZaveloEnvironment::of(view.find(QStringLiteral("selectedHolder")))
            ->setInteraction(InteractionState::selectedState());
        QCOMPARE(view.find(QStringLiteral("selectedSymbol"))->property("tint").value<QColor>(), desktop.accentTint);

        QCOMPARE(view.find(QStringLiteral("activity"))->property("drawnTint").value<QColor>(),
                 desktop.contentSecondary);
        // A tint given by the scene replaces the secondary colour that the plain indicator falls
        // back to.
        QCOMPARE(view.find(QStringLiteral("tintedActivity"))->property("drawnTint").value<QColor>(),
                 desktop.accentTint);

        QAccessible::setActive(true);
        // The scene gives the indicator no name, so this one must come from the view itself; the
        // wordmark's is the same as its label.
        QCOMPARE(QAccessible::queryAccessibleInterface(view.find(QStringLiteral("activity")))->text(QAccessible::Name),
                 QStringLiteral("Loading"));
        QCOMPARE(QAccessible::queryAccessibleInterface(view.find(QStringLiteral("wordmark")))->text(QAccessible::Name),
                 QStringLiteral("Zavelo"));
        QAccessible::setActive(false);

        QQuickItem *wordmark = view.find(QStringLiteral("wordmark"));
        QCOMPARE(wordmark->height(), desktop.wordmarkHeight);
        QVERIFY(wordmark->width() > 2 * wordmark->height());
        view.screenshot(QStringLiteral("primitives"), QStringLiteral("selected-symbol"));
        // Checked last so that QML warnings from any earlier step also fail the test.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void serverTextIsCutToWhatTheLinesCanShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const QString markup = QStringLiteral("<b>Films</b> <a href=\"http://127.0.0.1:1/\">more</a> ");
        QTest::newRow("an ordinary name") << QStringLiteral("Arrival") << false;
        // The markup is 52 characters long, well under the smallest limit of 300, so it must come
        // through whole, tags included.
        QTest::newRow("markup is shown as written") << markup << false;
        QTest::newRow("right to left, zero-width joins")
            << QStringLiteral("\u05e9\u05dc\u05d5\u05dd\u200d\u200b a") << false;
        QTest::newRow("a hundred thousand characters") << QStringLiteral("long text ").repeated(10'000) << true;
        QTest::newRow("a hundred thousand right to left")
            << QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 ").repeated(8'400) << true;
        // These characters take up no width, so they never fill a line. A cut judged by drawn
        // width would not come; only a limit on the number of characters holds here.
        QTest::newRow("a hundred thousand zero-width spaces") << QString(100'000, QChar(0x200b)) << true;
        // 52 characters repeated 2,500 times make 130,000, far beyond the largest limit of 5,000.
        QTest::newRow("a hundred thousand of markup") << markup.repeated(2'500) << true;
    }
    void serverTextIsCutToWhatTheLinesCanShow()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        ViewHarness view(QSize(420, 520));
        QVERIFY(view.load(serverTextsQml, {{QStringLiteral("serverText"), text}}));

        // A few hundred characters for a name's lines, a few thousand for a text without a limit; short texts
        // whole. Readers of the screen still get the whole text.
        QAccessible::setActive(true);
        const struct {
            const char *item;
            qsizetype most;
        } labels[] = {{"name", 600}, {"cardName", 300}, {"overview", 5'000}};
        for (const auto &label : labels) {
            const QString shown = laidOut(view, label.item);
            if (cut) {
                // The length may miss the limit by one either way, so the name passes with 599 to
                // 601 characters. The lower bound catches a text cut much too early.
                QVERIFY2(shown.size() <= label.most + 1, label.item);
                QVERIFY2(shown.size() >= label.most - 1, label.item);
                // Without its last character, the ellipsis checked next, the shown text must be an
                // unchanged beginning of the original.
                QVERIFY(text.startsWith(shown.chopped(1)));
                QVERIFY(shown.endsWith(QChar(0x2026)));
            } else {
                QCOMPARE(shown, text);
            }
            // Holds for cut and whole texts alike: the accessible name is compared with the full
            // text, not with what is laid out.
            QCOMPARE(
                QAccessible::queryAccessibleInterface(view.find(QLatin1String(label.item)))->text(QAccessible::Name),
                text);
        }
        QAccessible::setActive(false);
        // The row's name, with spaces turned into hyphens, ends the picture's name, so each row
        // keeps its own, such as "server-text-an-ordinary-name".
        view.screenshot(QStringLiteral("primitives"),
                        QStringLiteral("server-text-")
                            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void symbolsGrowWithTheTextSize()
    {
        ViewHarness view(QSize(200, 100));
        QVERIFY(view.load(QByteArray(R"(
import QtQuick
import Zavelo.Ui
Row {
    ZaveloSymbolView { objectName: "home"; symbol: ZaveloSymbol.Home }
    ZaveloLabel { objectName: "label"; text: "Aa" }
}
)")));
        QQuickItem *home = view.find(QStringLiteral("home"));
        // Must be read before the text size changes, as it is the height the label has to outgrow.
        const double labelHeight = view.find(QStringLiteral("label"))->height();
        // Set on the row that holds both views, so the symbol and the label take the new size from
        // the same place.
        ZaveloEnvironment::of(view.find(QStringLiteral("home"))->parentItem())
            ->setTextSize(TextSize::Accessibility1);
        // The default width of 20 grows by 28/17 to about 32.94. Starting from 20.0 keeps the sum
        // in floating point; 28 / 17 alone would be 1 in whole numbers.
        QCOMPARE(home->width(), 20.0 * 28 / 17);
        QVERIFY(view.find(QStringLiteral("label"))->height() > labelHeight);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(PrimitivesViewTest)

} // namespace tst_primitives

#include "tst_primitives.moc"
