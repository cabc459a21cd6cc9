// The settings pages under each family of layouts on a television-sized screen, driven by keys: on television the
// settings, a choice page and an about page keep the account panel's width in the middle of the screen, the About
// header stands further apart, and an about page's headings are larger with more room above them; the desktop family
// keeps the whole width and its own look.

#include "screens/settings/SettingsModel.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_settingstelevision
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using zavelo::ui::FontRole;
using zavelo::ui::ZaveloEnvironment;
using zavelo::ui::ZaveloTheme;

namespace
{

const QSize screen(1920, 1080);

// Stands in for the account navigation: pushes the subtitle page and the privacy page.
const QByteArray hostQml = R"(
import QtQuick
import QtQuick.Controls
import Zavelo.Screens.Settings

Item {
    id: host
    required property SettingsModel settings

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: screenPage
    }

    Component {
        id: screenPage
        SettingsScreen {
            objectName: "screen"
            settings: host.settings
            onOpened: (page, argument) => {
                if (page === "subtitles")
                    stack.push(subtitlePage, {}, StackView.Immediate)
                else if (page === "about" && argument === "privacy")
                    stack.push(privacyPage, {}, StackView.Immediate)
            }
        }
    }
    Component {
        id: subtitlePage
        SubtitleModePage { objectName: "subtitlePage"; settings: host.settings; onDone: stack.pop(StackView.Immediate) }
    }
    Component {
        id: privacyPage
        AboutPage { objectName: "aboutPage"; document: "privacy" }
    }
}
)";

struct Fixture {
    Fixture()
        : store(std::make_shared<RecordingSettingsStore>(storedSettings()))
        , model(store, [] {
            return QList<LanguageCode>();
        })
    {
    }

    std::shared_ptr<RecordingSettingsStore> store;
    SettingsModel model;
};

double centreX(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, 0)).x();
}

// The switch's knob has come to rest at the trailing end of its track, as it does for a switch that is on.
bool knobRestsOn(const ViewHarness &view, const QString &row)
{
    const QQuickItem *item = view.find(row);
    const auto *track = item ? item->findChild<QQuickItem *>(u"switchTrack"_s) : nullptr;
    const auto *knob = item ? item->findChild<QQuickItem *>(u"switchKnob"_s) : nullptr;
    if (!track || !knob)
        return false;
    const qreal inset = (track->height() - knob->height()) / 2;
    return qFuzzyCompare(1 + knob->x(), 1 + track->width() - inset - knob->width());
}

// Presses Tab until the named control has the focus, at most once per control of the screen.
bool tabTo(ViewHarness &view, const QString &name)
{
    for (int presses = 0; presses < 16; ++presses) {
        view.keyClick(Qt::Key_Tab);
        const QQuickItem *focused = view.window().activeFocusItem();
        if (focused && focused->objectName() == name)
            return true;
    }
    return false;
}

} // namespace

class SettingsTelevisionViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePagesKeepTheirFamilysWidth_data()
    {
        QTest::addColumn<ZaveloTheme>("theme");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<double>("aboutGap");
        QTest::addColumn<FontRole>("headingFont");
        QTest::addColumn<double>("headingSpace");
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const ZaveloTheme tv = ZaveloTheme::television();
        QTest::newRow("desktop") << desktop << double(screen.width()) << desktop.section << FontRole::Headline
                                 << desktop.lineGap;
        QTest::newRow("tv") << tv << tv.accountPanelWidth << 2 * tv.section << FontRole::Title << tv.heading;
    }

    void thePagesKeepTheirFamilysWidth()
    {
        QFETCH(ZaveloTheme, theme);
        QFETCH(double, contentWidth);
        QFETCH(double, aboutGap);
        QFETCH(FontRole, headingFont);
        QFETCH(double, headingSpace);
        const QString family = QString::fromLatin1(QTest::currentDataTag());

        Fixture f;
        ViewHarness view(screen);
        QQuickItem *root = view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}});
        QVERIFY(root);
        ZaveloEnvironment::of(root)->setTheme(theme);
        QTRY_VERIFY(view.find(u"playbackSection"_s) && view.find(u"playbackSection"_s)->isVisible());
        // The stored settings are shown: Today's Picks are hidden.
        QTRY_VERIFY(knobRestsOn(view, u"hideTodaysPicksRow"_s));

        const QQuickItem *scroll = view.find(u"settingsScroll"_s);
        QTRY_COMPARE(scroll->width(), contentWidth);
        QCOMPARE(centreX(scroll), screen.width() / 2.0);
        const QQuickItem *playback = view.find(u"playbackSection"_s);
        const QQuickItem *about = view.find(u"aboutSection"_s);
        QCOMPARE(about->y() - (playback->y() + playback->height()), aboutGap);
        view.screenshot(u"settingstelevision"_s, family + u"-settings"_s);

        QVERIFY(tabTo(view, u"subtitlesRow"_s));
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(view.findShown(u"choicePanel"_s));
        const QQuickItem *choices = view.findShown(u"choicePanel"_s);
        QCOMPARE(choices->width(), contentWidth - 2 * theme.screenHorizontal);
        QCOMPARE(centreX(choices), screen.width() / 2.0);
        view.screenshot(u"settingstelevision"_s, family + u"-subtitles"_s);
        QVERIFY(tabTo(view, u"choice0"_s));
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(!view.findShown(u"choicePanel"_s));

        QVERIFY(tabTo(view, u"privacyRow"_s));
        view.screenshot(u"settingstelevision"_s, family + u"-settings-about"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(view.findShown(u"aboutScroll"_s));
        const QQuickItem *aboutScroll = view.findShown(u"aboutScroll"_s);
        QCOMPARE(aboutScroll->width(), contentWidth);
        QCOMPARE(centreX(aboutScroll), screen.width() / 2.0);
        const QQuickItem *heading = view.findShown(u"aboutHeading"_s);
        QVERIFY(heading);
        QCOMPARE(heading->y(), headingSpace);
        const auto *text = heading->findChild<QQuickItem *>(u"labelText"_s);
        QVERIFY(text);
        const QFont shown = text->property("font").value<QFont>();
        const QFont expected = theme.font(headingFont, ZaveloEnvironment::of(root)->textSize());
        QCOMPARE(shown.pixelSize(), expected.pixelSize());
        QCOMPARE(shown.pointSizeF(), expected.pointSizeF());
        QCOMPARE(shown.weight(), expected.weight());
        view.screenshot(u"settingstelevision"_s, family + u"-about"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SettingsTelevisionViewTest)

} // namespace tst_settingstelevision

#include "tst_settingstelevision.moc"
