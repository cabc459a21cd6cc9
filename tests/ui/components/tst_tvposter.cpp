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

// Two posters of a tv shelf; Right moves from the first to the second, whose subtitle is too long for its line.
const QByteArray shelfQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Row {
        x: 60; y: 40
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
                title: "Alien"
                subtitle: "The Director’s Cut with the original theatrical ending restored"
                placeholderSymbol: ZaveloSymbol.Movies
            }
        }
    }
}
)";

} // namespace

class TvPosterViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusedOverflowingSubtitleScrollsAndJumpsBack()
    {
        ViewHarness view(QSize(900, 620));
        QQuickItem *root = view.load(shelfQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::tv());
        QQuickItem *poster = view.find(u"secondPoster"_s);
        QQuickItem *caption = poster->findChild<QQuickItem *>(u"posterCaption"_s);
        QQuickItem *marquee = caption->findChild<QQuickItem *>(u"posterMarqueeSubtitle"_s);
        QVERIFY(marquee);
        QTRY_VERIFY(marquee->isVisible());
        ManualClock clock;
        marquee->findChild<MarqueeRunner *>()->setClock(clock);
        QQuickItem *line = marquee->findChild<QQuickItem *>(u"marqueeLine"_s);
        view.find(u"first"_s)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(view.waitForFrame());
        view.screenshot(u"tvposter"_s, u"rest"_s);
        QVERIFY(!line->isVisible());

        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(view.find(u"second"_s)->hasActiveFocus());
        QTRY_VERIFY(line->isVisible());
        clock.advance(Duration::seconds(1));
        QTRY_VERIFY(line->x() < -20);
        view.screenshot(u"tvposter"_s, u"focused-mid-scroll"_s);

        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(view.find(u"first"_s)->hasActiveFocus());
        QVERIFY(!line->isVisible());
        QCOMPARE(line->x(), 0.0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvPosterViewTest)

} // namespace tst_tvposter

#include "tst_tvposter.moc"
