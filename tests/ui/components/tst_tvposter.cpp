/*
 * Checks that a caption line too long for its poster card scrolls while the card has focus and
 * returns to its start once focus leaves. The scene is a QML template whose marks are filled in
 * for each data row before it is loaded. After that the television theme is set, the marquee gets
 * a ManualClock, and arrow keys move focus between two posters. The clock has to be in place
 * before the second poster is focused, so that the scroll follows the test's time and not real
 * time.
 */
#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/MarqueeRunner.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_tvposter
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// Two posters of a tv shelf; Right moves from the first to the second, whose @LINE@ is too long for its line.
// @SHELF@ is the shelf's container: a plain Item, or the home page's HomeShelfLayout.
const QByteArray shelfQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    @SHELF@ {
        x: 60; y: 40
        width: 840; height: 560

        Row {
            width: parent.width
            spacing: 60

            Activated {
                id: first
                objectName: "first"
                Accessible.name: "Heat"
                KeyNavigation.right: second
                contentItem: PosterCard { title: "Heat"; subtitle: "1995"; placeholderSymbol: ZaveloSymbol.Movies }
            }

            Activated {
                id: second
                objectName: "second"
                Accessible.name: "Alien"
                KeyNavigation.left: first
                contentItem: PosterCard {
                    objectName: "secondPoster"
                    title: @TITLE@
                    @SUBTITLE@
                    placeholderSymbol: ZaveloSymbol.Movies
                }
            }
        }
    }
}
)";

// Gives the width as drawn: mapping to the scene includes the scale of the item and its ancestors,
// which width() leaves out. An item 200 wide drawn at a scale of 1.1 gives 220.
double sceneWidth(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
}

// Has to stay wider than the widest card tested, 248, or the line would fit and nothing would
// scroll.
const QString longTitle = u"Alien: The Director’s Cut with the Original Theatrical Ending"_s;
// Worded differently from longTitle, so comparing the marquee's text shows which of the two lines
// it holds.
const QString longSubtitle = u"The Director’s Cut with the original theatrical ending restored"_s;

} // namespace

class TvPosterViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusedOverflowingLineScrollsAndJumpsBack_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("homeShelf");
        // The caption item holding the line, and the marquee inside it.
        QTest::addColumn<QString>("caption");
        // The name captionMarquee is used below both posterTitle and posterCaption, so the caption
        // item is looked up first and the marquee only within it.
        QTest::addColumn<QString>("marquee");
        QTest::addColumn<double>("cardWidth");
        QTest::newRow("subtitle") << u"Alien"_s << longSubtitle << false << u"posterCaption"_s
                                  << u"posterMarqueeSubtitle"_s << 248.0;
        // A title on its own sits in posterTitle; together with a subtitle it sits in
        // posterCaption, as in the next case.
        QTest::newRow("title without a subtitle")
            << longTitle << QString() << false << u"posterTitle"_s << u"captionMarquee"_s << 248.0;
        QTest::newRow("title over a subtitle")
            << longTitle << u"1979"_s << false << u"posterCaption"_s << u"captionMarquee"_s << 248.0;
        // The same title as above, but the home shelf makes the card 168 wide where a plain
        // container leaves it at 248.
        QTest::newRow("title in a home shelf")
            << longTitle << QString() << true << u"posterTitle"_s << u"captionMarquee"_s << 168.0;
    }

    void focusedOverflowingLineScrollsAndJumpsBack()
    {
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(bool, homeShelf);
        QFETCH(QString, caption);
        QFETCH(QString, marquee);
        QFETCH(double, cardWidth);
        QByteArray qml = shelfQml;
        qml.replace("@LINE@", subtitle == longSubtitle ? "subtitle" : "title");
        qml.replace("@SHELF@", homeShelf ? "HomeShelfLayout" : "Item");
        // The template holds the mark without quotes, so they are added here. The texts contain no
        // quotes or backslashes and need no escaping; a new one that does would break the QML.
        qml.replace("@TITLE@", '"' + title.toUtf8() + '"');
        // Without a subtitle the whole assignment is left out, so the card keeps its own default
        // instead of receiving an empty string.
        qml.replace("@SUBTITLE@", subtitle.isEmpty() ? QByteArray() : "subtitle: \"" + subtitle.toUtf8() + '"');
        ViewHarness view(QSize(900, 620));
        QQuickItem *root = view.load(qml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *poster = view.find(u"secondPoster"_s);
        QQuickItem *holder = poster->findChild<QQuickItem *>(caption);
        QVERIFY(holder);
        QQuickItem *scroller = holder->findChild<QQuickItem *>(marquee);
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->isVisible());
        // The theme arrives after loading, so the card's width is awaited. Once it is right, the
        // marquee's width must match without a further wait.
        QTRY_COMPARE(poster->width(), cardWidth);
        QCOMPARE(scroller->width(), cardWidth);
        QCOMPARE(scroller->property("text").toString(), title == longTitle ? longTitle : longSubtitle);
        ManualClock clock;
        scroller->findChild<MarqueeRunner *>()->setClock(clock);
        QQuickItem *moving = scroller->findChild<QQuickItem *>(u"marqueeLine"_s);
        // Puts focus on the first poster, so that the second can be seen at rest before the Right
        // key reaches it.
        view.find(u"first"_s)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(view.waitForFrame());
        // Spaces become hyphens: "title in a home shelf" gives tvposter-title-in-a-home-shelf.
        const QString test = u"tvposter-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        view.screenshot(test, u"rest"_s);
        QVERIFY(!moving->isVisible());

        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(view.find(u"second"_s)->hasActiveFocus());
        QTRY_VERIFY(moving->isVisible());
        // The focused card grows, and the ring that shows the key's focus grows around it.
        const QQuickItem *artwork = poster->findChild<QQuickItem *>(u"posterArtwork"_s);
        const QQuickItem *ring = view.find(u"second"_s)->findChild<QQuickItem *>(u"focusRing"_s);
        // Retried while the card grows to its focused size. The ring is then compared just once,
        // so it has to match the artwork at that same moment.
        QTRY_COMPARE(sceneWidth(artwork), cardWidth * ZaveloTheme::television().focusedCardScale);
        QCOMPARE(sceneWidth(ring), sceneWidth(artwork));
        clock.advance(Duration::seconds(1));
        // Scrolling to the left makes x negative. One second of manual time has to be enough to
        // move the line by more than 20 pixels.
        QTRY_VERIFY(moving->x() < -20);
        view.screenshot(test, u"focused-mid-scroll"_s);

        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(view.find(u"first"_s)->hasActiveFocus());
        // Neither check is retried: as soon as focus is back on the first poster, the line must be
        // hidden and at 0, so a gradual scroll back would fail.
        QVERIFY(!moving->isVisible());
        QCOMPARE(moving->x(), 0.0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvPosterViewTest)

} // namespace tst_tvposter

#include "tst_tvposter.moc"
