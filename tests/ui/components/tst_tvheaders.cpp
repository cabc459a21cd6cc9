/*
 * Checks the size, visibility and line limits of a backdrop hero and a channel header, each
 * through a table of cases. A test loads its QML scene first and sets the television theme on the
 * root's environment afterwards, so the items have to follow a theme change after they were
 * created. Waiting for a frame or retrying a comparison gives the layout time to settle before
 * values are read. Both tests end by requiring that the scene raised no warnings.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_tvheaders
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// The height is bound to implicitHeight, so the test measures the height the component asks for.
// The overview has to stay long enough to overflow three lines at a width of 960, or the check for
// cut text fails.
const QByteArray heroQml = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root
    BackdropHero {
        objectName: "hero"
        width: root.width
        height: implicitHeight
        title: "Arrival"
        metadata: "2016 · 1h 56m · PG-13"
        overview: "A linguist works with the military to communicate with alien lifeforms after twelve mysterious spacecraft appear around the world. As the nations of the world edge towards war, she races against time to find a way to talk with the visitors, and to learn what they came for, before it is too late for anyone on Earth to listen. What she learns changes how she sees her own past, and the future she has yet to live, in ways no one around her can follow."
        picture: Rectangle { gradient: Gradient { GradientStop { position: 0; color: "#4a6a8a" } GradientStop { position: 1; color: "#1a2a3a" } } }
        hasPicture: true
    }
}
)";

// The header of a channel with a logo, over a dark backdrop, at the fit the test chooses.
const QByteArray channelQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property int fit: ChannelHeaderFit.Full
    property bool programme: true
    color: "#1c2530"

    ChannelHeader {
        objectName: "header"
        x: 48; y: 48
        width: root.width - 96
        fit: root.fit
        content: ChannelHeaderRules.content("BBC One", root.programme ? "The News at Six" : undefined,
                                            "18:00 – 18:30 · News", "The latest national and international news stories from the BBC News team, followed by weather.",
                                            "Up Next", "18:30 The One Show")
        logo: Rectangle { color: "#e8e8e8"; radius: 6 }
        hasLogo: true
        logoSize: Qt.size(320, 120)
    }
}
)";

} // namespace

class TvHeadersViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop frame is 280 high with corners rounded by 16; the television frame is 480 high
    // with square corners.
    void backdropHeroFrameByFamily_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("radius");
        QTest::newRow("desktop") << false << 280.0 << 16.0;
        QTest::newRow("tv") << true << 480.0 << 0.0;
    }

    void backdropHeroFrameByFamily()
    {
        QFETCH(bool, tv);
        QFETCH(double, height);
        QFETCH(double, radius);
        ViewHarness view(QSize(960, 520));
        QQuickItem *root = view.load(heroQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The desktop case sets no theme and so relies on the one a newly loaded scene starts
        // with.
        if (tv)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *hero = view.find(u"hero"_s);
        // Retried because the height may follow the theme change only after a moment.
        QTRY_COMPARE(hero->height(), height);
        QCOMPARE(view.find(u"backdropClip"_s)->property("radius").toDouble(), radius);
        // A long overview is cut at three lines.
        QQuickItem *overview = view.find(u"backdropOverview"_s);
        QCOMPARE(overview->property("lineCount").toInt(), 3);
        // Three lines alone could also be a text that just fits; this shows that some of it was
        // left out.
        QVERIFY(overview->property("truncated").toBool());
        QVERIFY(view.waitForFrame());
        view.screenshot(u"tvheaders"_s, tv ? u"backdrop-tv"_s : u"backdrop-desktop"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Fit is passed as a plain number. Going from 0 to 2, the header first gives up one overview
    // line and then the logo, which the name as text replaces. Without a programme at fit 0, the
    // logo stays, the name appears beneath it and the overview keeps its two lines.
    void channelHeaderRowsByFit_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<bool>("programme");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("nameUnderLogo");
        QTest::addColumn<int>("overviewLines");
        QTest::newRow("full") << 0 << true << true << false << 2;
        QTest::newRow("short-overview") << 1 << true << true << false << 1;
        QTest::newRow("name-as-text") << 2 << true << false << false << 1;
        QTest::newRow("no-programme") << 0 << false << true << true << 2;
    }

    void channelHeaderRowsByFit()
    {
        QFETCH(int, fit);
        QFETCH(bool, programme);
        QFETCH(bool, logo);
        QFETCH(bool, nameUnderLogo);
        QFETCH(int, overviewLines);
        ViewHarness view(QSize(900, 420));
        // Both values are properties of the scene's root, and the bindings in the QML carry them
        // on to the header and its content.
        QQuickItem *root = view.load(channelQml, {{u"fit"_s, fit}, {u"programme"_s, programme}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QVERIFY(view.waitForFrame());
        QCOMPARE(view.find(u"channelLogo"_s)->isVisible(), logo);
        // Logo and name exclude each other: the name stands as text exactly when the logo is
        // hidden.
        QCOMPARE(view.find(u"channelName"_s)->isVisible(), !logo);
        // A separate item from channelName, so in the no-programme case the logo and this name
        // show together while channelName stays hidden.
        QCOMPARE(view.find(u"channelNameUnderLogo"_s)->isVisible(), nameUnderLogo);
        QCOMPARE(view.find(u"channelTitle"_s)->isVisible(), programme);
        // Reads the permitted number of lines, not the number laid out, so the result does not
        // depend on how the font wraps the text.
        QCOMPARE(view.find(u"channelOverview"_s)->property("maximumLineCount").toInt(), overviewLines);
        QVERIFY(view.find(u"channelUpNext"_s)->isVisible());
        // The tag of the data row becomes part of the picture's name, such as channel-full, so
        // tags should stay distinct.
        view.screenshot(u"tvheaders"_s, u"channel-"_s + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvHeadersViewTest)

} // namespace tst_tvheaders

#include "tst_tvheaders.moc"
