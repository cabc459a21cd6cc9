// The App Icon page and the settings screen's "Appearance" section in a real window, over the real settings model:
// with this desktop's own window icon control, whose changes reach the window's icon, and with stand-ins that
// hold a change open, record what is asked, or refuse.

#include "app/view/WindowIconControl.h"
#include "core/async/ManualClock.h"
#include "screens/settings/AppIconPictures.h"
#include "screens/settings/SettingsModel.h"
#include "screens/settings/views/AppIconPageState.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace tst_appiconpage
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The settings model isn't set here; tests pass it to load as the page's settings property.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Screens.Settings

AppIconPage {}
)";

const QByteArray screenQml = R"(
import QtQuick
import Zavelo.Screens.Settings

SettingsScreen {}
)";

// sourceSize has each SVG drawn at 160 by 160 instead of scaled afterwards, and cache is off so
// that each picture is really loaded here.
const QByteArray picturesQml = R"(
import QtQuick

Grid {
    columns: 4
    spacing: 8
    Repeater {
        model: ["Play-Light", "Play-Dark", "Sleepy-Light", "Sleepy-Dark",
                "NoddingOff-Light", "NoddingOff-Dark", "EyesClosed-Light", "EyesClosed-Dark"]
        Image {
            required property string modelData
            source: "qrc:/ZaveloUi/appicons/IconPreview-" + modelData + ".svg"
            sourceSize: Qt.size(160, 160)
            cache: false
        }
    }
}
)";

/// The platform behind the page: this desktop's own control when there is one, else a record of the icon in
/// use. A held change waits for a second of its clock; a refusing one leaves the icon as it was.
struct Platform {
    // Not owned. When it is null, changes go to the record below instead of a real window.
    WindowIconControl *window = nullptr;
    // The record for tests without a window. The empty name stands for the design "Play" in its
    // automatic version.
    IconName current;
    bool holds = false;
    bool refuses = false;
    // Every name asked for, in order, including those that are later refused.
    QList<IconName> requests;
    ManualClock clock;

    // The closures keep a pointer to this platform, so it has to stay in place for as long as the
    // control is used. Whether there is a window is settled here, once; holds, refuses and current
    // are read when a closure runs, so tests may set them afterwards.
    AppIconControl control()
    {
        // Without a window this is an empty control, and the closures test its functions before
        // they call them.
        const AppIconControl own = window ? window->control() : AppIconControl{};
        return AppIconControl{
            AppIconOption::all(),
            [] {
                return true;
            },
            [this, own] {
                return own.current ? own.current() : current;
            },
            [this, own](IconName name) {
                return apply(this, own, std::move(name));
            },
        };
    }

    // A static function with its arguments by value, because a coroutine keeps its parameters
    // across a suspension, while a lambda's captures live in the lambda and could be gone when it
    // resumes.
    static Task<Result<void>> apply(Platform *platform, AppIconControl own, IconName name)
    {
        // Recorded before any wait, so a test can compare the requests right after a click, even
        // while the change is held.
        platform->requests.append(name);
        if (platform->holds)
            std::ignore = co_await platform->clock.sleep(Duration::seconds(1));
        // Asked after the wait, so a held change can be refused at its end. Returning here leaves
        // the icon in use as it was.
        if (platform->refuses)
            co_return ZaveloError::unreachable();
        // With a window, its own control does the change and gives the result. The record isn't
        // updated, as the current closure then reads the window's control.
        if (own.set)
            co_return co_await own.set(name);
        platform->current = name;
        co_return Result<void>::success();
    }
};

struct Fixture {
    explicit Fixture(IconName inUse = {}, WindowIconControl *window = nullptr)
    {
        // Has to come before control(), which looks at window as soon as it is called.
        platform.window = window;
        platform.current = std::move(inUse);
        model = std::make_unique<SettingsModel>(
            std::make_shared<RecordingSettingsStore>(storedSettings()),
            [] {
                return QList<LanguageCode>();
            },
            platform.control());
    }

    // Declared before the model, so it is destroyed after it: the model's control points into the
    // platform.
    Platform platform;
    std::unique_ptr<SettingsModel> model;
};

// Passes a null item through, so lookups can be nested and a missing row ends as a null child.
QQuickItem *child(QQuickItem *item, const QString &name)
{
    return item ? item->findChild<QQuickItem *>(name) : nullptr;
}

// Takes the design's name as shown to the user, spaces and capitals included, such as "Nodding
// off".
QQuickItem *row(const ViewHarness &view, const QString &design)
{
    return view.find(u"appIconRow."_s + design);
}

// A missing item counts as not shown, so a negative check also passes for an item that was never
// created.
bool shown(QQuickItem *item)
{
    return item && item->isVisible();
}

// Reads what a screen reader would be told. No accessible interface gives an empty string, the
// same as an item without a name.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QQuickItem *item)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Description) : QString();
}

bool ringSelected(QQuickItem *tile)
{
    QQuickItem *ring = child(tile, u"ring"_s);
    return ring && ring->property("selected").toBool();
}

/// The icons the window manager reads for the window, by side: the window's _NET_WM_ICON as xprop prints it.
QMap<int, QImage> windowManagerIcons(const QQuickWindow &window)
{
    QProcess xprop;
    xprop.start(u"xprop"_s,
                {u"-id"_s,
                 QString::number(window.winId()),
                 u"-notype"_s,
                 u"-f"_s,
                 u"_NET_WM_ICON"_s,
                 u"32c"_s,
                 u"_NET_WM_ICON"_s});
    // False when xprop can't be started as well as when it takes over ten seconds.
    if (!xprop.waitForFinished(10'000))
        return {};
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = text.indexOf(u'=');
    // Without the property, xprop prints a message that has no equals sign.
    if (equals < 0)
        return {};
    QList<quint32> values;
    for (const auto &part : text.mid(equals + 1).split(u','))
        values.append(part.trimmed().toUInt());
    QMap<int, QImage> icons;
    // The property is a run of icons, each a width, a height and then one number per pixel. A 64
    // by 64 icon takes 2 + 4096 values, so the one after it starts 4098 further on.
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        at += 2;
        // Stops at a size that is zero or negative or asks for more pixels than are left, and
        // keeps the icons read so far. The product is taken in qsizetype so that large sides don't
        // overflow an int.
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size())
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        // Row by row from the top left. Each value is alpha, red, green and blue from the highest
        // byte down, the layout setPixel expects, so it needs no conversion.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at++]);
        // Keyed by width alone, so a later icon of the same width replaces an earlier one.
        icons.insert(width, image);
    }
    return icons;
}

// Converted to the format that windowManagerIcons uses, so that the two images can be compared
// pixel by pixel.
QImage pictureAt(const QString &resource, int side)
{
    return QIcon(resource).pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class AppIconPageViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theScreenShowsTheIconInUse()
    {
        QTemporaryDir folder;
        auto defaults = std::make_shared<PreferenceFile>(folder.filePath(u"defaults.json"_s));
        // Written before the control is made, as if an earlier run had chosen this icon.
        defaults->set(u"windowIconName"_s, u"AppIcon-Sleepy-Dark"_s);
        WindowIconControl window(defaults);
        SettingsModel settings(
            std::make_shared<RecordingSettingsStore>(storedSettings()),
            [] {
                return QList<LanguageCode>();
            },
            window.control());
        ViewHarness view(QSize(640, 1100));
        QVERIFY(view.load(screenQml, {{u"settings"_s, QVariant::fromValue(&settings)}}));
        QVERIFY(finishes(settings.idle()));
        QTRY_VERIFY(shown(view.find(u"appearanceSection"_s)));
        // The row gives the design's name alone; the dark version isn't part of it.
        QCOMPARE(child(view.find(u"appIconRow"_s), u"rowValue"_s)->property("text").toString(), u"Sleepy"_s);
        view.screenshot(u"appiconpage"_s, u"screen-appearance"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aTileChangesTheWindowsIcon()
    {
        QTemporaryDir folder;
        WindowIconControl window(std::make_shared<PreferenceFile>(folder.filePath(u"defaults.json"_s)));
        Fixture f({}, &window);
        // Keeps the change open until the clock is advanced, which gives time to look at the page
        // in between.
        f.platform.holds = true;
        ViewHarness view(QSize(640, 1100));
        QVERIFY(view.load(pageQml, {{u"settings"_s, QVariant::fromValue(f.model.get())}}));
        QTRY_VERIFY(shown(row(view, u"Play"_s)));
        // The preference file is new and names no icon, so the page starts on "Play" with the
        // automatic version.
        QVERIFY(shown(child(row(view, u"Play"_s), u"checkmark"_s)));
        QCOMPARE(child(row(view, u"Play"_s), u"rowFill"_s)->opacity(), 1.0);
        QVERIFY(view.find(u"appearance.Automatic"_s)->property("checked").toBool());
        view.screenshot(u"appiconpage"_s, u"idle"_s);

        QQuickItem *sleepy = row(view, u"Sleepy"_s);
        view.click(child(sleepy, u"darkTile"_s));
        QCOMPARE(f.platform.requests, QList<IconName>{u"AppIcon-Sleepy-Dark"_s});
        QTRY_VERIFY(shown(child(sleepy, u"activity"_s)));
        // The indicator fades in.
        QTRY_COMPARE(qvariant_cast<QQuickItem *>(child(sleepy, u"activity"_s)->property("contentItem"))->opacity(),
                     1.0);
        QVERIFY(!shown(child(sleepy, u"checkmark"_s)));
        // The design being changed stays at full strength while the others fade to 0.4 and stop
        // taking input.
        QCOMPARE(sleepy->opacity(), 1.0);
        for (const auto &other : {u"Play"_s, u"Nodding off"_s, u"Eyes closed"_s}) {
            QCOMPARE(row(view, other)->opacity(), 0.4);
            QVERIFY(!child(row(view, other), u"rowButton"_s)->isEnabled());
            QVERIFY(!child(row(view, other), u"darkTile"_s)->isEnabled());
        }
        // The other tile of the same design is locked too, as one change runs at a time.
        QVERIFY(!child(sleepy, u"lightTile"_s)->isEnabled());
        QCOMPARE(child(row(view, u"Play"_s), u"rowFill"_s)->opacity(), 0.4);
        QCOMPARE(accessibleDescription(child(sleepy, u"rowButton"_s)), u"Changing. Changes the app icon"_s);
        // The picker already shows the version asked for, though the change hasn't ended, and is
        // disabled until it has.
        QVERIFY(view.find(u"appearance.Dark"_s)->property("checked").toBool());
        QVERIFY(!view.find(u"appearance.Dark"_s)->isEnabled());
        view.screenshot(u"appiconpage"_s, u"changing"_s);
        // Taps while the change runs are not taken.
        view.click(child(row(view, u"Nodding off"_s), u"rowButton"_s));
        QCOMPARE(f.platform.requests.size(), 1);

        // Ends the held second, after which the real window control makes the change.
        f.platform.clock.advance(Duration::seconds(1));
        QTRY_VERIFY(shown(child(sleepy, u"checkmark"_s)));
        QVERIFY(!shown(child(sleepy, u"activity"_s)));
        QVERIFY(ringSelected(child(sleepy, u"darkTile"_s)));
        QVERIFY(!ringSelected(child(sleepy, u"lightTile"_s)));
        QVERIFY(!shown(child(row(view, u"Play"_s), u"rowFill"_s)));
        QCOMPARE(row(view, u"Play"_s)->opacity(), 1.0);
        QVERIFY(view.find(u"appearance.Dark"_s)->property("checked").toBool());
        QVERIFY(view.find(u"appearance.Dark"_s)->isEnabled());
        QCOMPARE(window.current(), IconName(u"AppIcon-Sleepy-Dark"_s));
        view.screenshot(u"appiconpage"_s, u"changed"_s);

        // Read from the window system, so this covers the whole way from the tile to the window.
        const auto icons = windowManagerIcons(view.window());
        QVERIFY2(icons.contains(64), qPrintable(QString::number(icons.size())));
        // Index 1 is "Sleepy", the design whose dark tile was clicked.
        const QString picture = appIconPicture(AppIconOption::all()[1], ColorScheme::dark);
        QCOMPARE(icons.value(64), pictureAt(picture, 64));
        // Shows that the comparison above can tell the versions apart; it would mean nothing if
        // light and dark had the same picture.
        QVERIFY(icons.value(64) != pictureAt(appIconPicture(AppIconOption::all()[1], ColorScheme::light), 64));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aVersionFromThePickerKeepsTheDesignInUse()
    {
        // No window here, so the platform's own record is changed. A name with no -Light or -Dark
        // ending is the automatic version.
        Fixture f(u"AppIcon-EyesClosed"_s);
        ViewHarness view(QSize(640, 1100));
        QVERIFY(view.load(pageQml, {{u"settings"_s, QVariant::fromValue(f.model.get())}}));
        QQuickItem *light = view.find(u"appearance.Light"_s);
        QTRY_VERIFY(view.find(u"appearance.Automatic"_s)->property("checked").toBool());
        QVERIFY(!light->property("checked").toBool());

        light->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        // The picker changes the version alone: the design stays and -Light is added to its name.
        QCOMPARE(f.platform.requests, QList<IconName>{u"AppIcon-EyesClosed-Light"_s});
        QTRY_VERIFY(light->property("checked").toBool());
        QVERIFY(ringSelected(child(row(view, u"Eyes closed"_s), u"lightTile"_s)));
        QCOMPARE(accessibleDescription(child(row(view, u"Eyes closed"_s), u"lightTile"_s)),
                 u"Selected. Keeps this version whatever the Home Screen setting."_s);
        QCOMPARE(accessibleName(child(row(view, u"Eyes closed"_s), u"lightTile"_s)), u"Eyes closed, light version"_s);

        // The design's name brings the automatic version back.
        view.click(child(row(view, u"Eyes closed"_s), u"rowButton"_s));
        QCOMPARE(f.platform.requests.last(), IconName(u"AppIcon-EyesClosed"_s));
        QTRY_VERIFY(view.find(u"appearance.Automatic"_s)->property("checked").toBool());
        QVERIFY(shown(child(row(view, u"Eyes closed"_s), u"rowFill"_s)));
        // Its name again, while its automatic version is in use, asks nothing.
        const auto asked = f.platform.requests.size();
        view.click(child(row(view, u"Eyes closed"_s), u"rowButton"_s));
        QVERIFY(!f.model->changingIcon());
        // Compared with the count taken before the click, so a request that had already ended
        // would be noticed too.
        QCOMPARE(f.platform.requests.size(), asked);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aRefusedChangeShowsAndSaysWhatToTap()
    {
        Fixture f;
        // Each change fails from here on, and the record keeps the empty name, so "Play" stays
        // selected throughout.
        f.platform.refuses = true;
        ViewHarness view(QSize(640, 1100));
        QQuickItem *page = view.load(pageQml, {{u"settings"_s, QVariant::fromValue(f.model.get())}});
        QVERIFY(page);
        QQuickItem *noddingOff = row(view, u"Nodding off"_s);
        QTRY_VERIFY(noddingOff);
        QQuickItem *alert = view.find(u"iconFailureAlert"_s);
        // The alert exists from the start but has no name, so a screen reader has nothing to say
        // until a change fails.
        QCOMPARE(accessibleName(alert), QString());

        QQuickItem *button = child(noddingOff, u"rowButton"_s);
        button->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(f.platform.requests, QList<IconName>{u"AppIcon-NoddingOff"_s});
        const QString failure = u"The icon couldn't be changed. Tap the name to try again."_s;
        QTRY_VERIFY(shown(child(noddingOff, u"failureLine"_s)));
        QCOMPARE(child(noddingOff, u"failureLine"_s)->property("text").toString(), failure);
        QCOMPARE(accessibleName(alert), failure);
        QCOMPARE(accessibleDescription(button), failure + u". Changes the app icon"_s);
        for (const auto &other : {u"Play"_s, u"Sleepy"_s, u"Eyes closed"_s})
            QVERIFY(!shown(child(row(view, other), u"failureLine"_s)));
        // The picker's own failure belongs to the selected design, which is still "Play".
        QVERIFY(!shown(view.find(u"appearanceFailure"_s)));
        QVERIFY(shown(child(row(view, u"Play"_s), u"checkmark"_s)));
        view.screenshot(u"appiconpage"_s, u"failed"_s);

        // A refused version of the selected design shows under the picker too.
        view.click(view.find(u"appearance.Dark"_s));
        // "Play" adds no design to the name, so its dark version is AppIcon-Dark, not
        // AppIcon-Play-Dark.
        QCOMPARE(f.platform.requests.last(), IconName(u"AppIcon-Dark"_s));
        QTRY_VERIFY(shown(view.find(u"appearanceFailure"_s)));
        QCOMPARE(view.find(u"appearanceFailure"_s)->property("text").toString(),
                 u"The icon couldn't be changed. Tap to try again."_s);
        QTRY_COMPARE(accessibleName(alert), u"The icon couldn't be changed. Tap the dark version to try again."_s);
        // The newer failure takes the place of the older one, so the line under "Nodding off" has
        // gone.
        QVERIFY(!shown(child(noddingOff, u"failureLine"_s)));
        view.screenshot(u"appiconpage"_s, u"failed-picker"_s);

        // The same refusal again is said again: the alert's name changes even though its text is the same.
        auto *iconState = page->findChild<AppIconPageState *>();
        QVERIFY(iconState);
        // Counts changes of the announcement, as the text alone would look the same before and
        // after the second refusal.
        QSignalSpy said(iconState, &AppIconPageState::announcementChanged);
        view.click(view.find(u"appearance.Dark"_s));
        QTRY_VERIFY(said.size() >= 2);
        QCOMPARE(accessibleName(alert), u"The icon couldn't be changed. Tap the dark version to try again."_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anAccessibilityTextSizeMakesThePickerAMenu()
    {
        Fixture f(u"AppIcon-Sleepy-Light"_s);
        ViewHarness view(QSize(640, 1100));
        QQuickItem *page = view.load(pageQml, {{u"settings"_s, QVariant::fromValue(f.model.get())}});
        QVERIFY(page);
        QTRY_VERIFY(shown(view.find(u"appearanceSegments"_s)));
        QVERIFY(!shown(view.find(u"appearanceMenu"_s)));

        // Changed while the page is open, so the segments have to give way to the menu without a
        // reload.
        ui::ZaveloEnvironment::of(page)->setTextSize(ui::TextSize::Accessibility2);
        QTRY_VERIFY(shown(view.find(u"appearanceMenu"_s)));
        QVERIFY(!shown(view.find(u"appearanceSegments"_s)));
        QQuickItem *menu = view.find(u"appearanceMenu"_s);
        // Index 1 is the light version, as the fixture's icon says. Down then moves to index 2,
        // the dark one.
        QCOMPARE(menu->property("currentIndex").toInt(), 1);
        QCOMPARE(accessibleName(menu), u"Appearance"_s);
        view.screenshot(u"appiconpage"_s, u"accessibility-size"_s);

        // The menu's third entry keeps the design's dark version.
        menu->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Down);
        QCOMPARE(f.platform.requests, QList<IconName>{u"AppIcon-Sleepy-Dark"_s});
        QTRY_COMPARE(menu->property("currentIndex").toInt(), 2);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void withoutAControlThePageIsEmpty()
    {
        // Built without the third argument, so the model has no icon control and the page has no
        // designs to list.
        SettingsModel settings(std::make_shared<RecordingSettingsStore>(storedSettings()), [] {
            return QList<LanguageCode>();
        });
        ViewHarness view(QSize(640, 600));
        QVERIFY(view.load(pageQml, {{u"settings"_s, QVariant::fromValue(&settings)}}));
        QVERIFY(view.find(u"appIconScroll"_s)->isVisible());
        QVERIFY(!row(view, u"Play"_s));
        QVERIFY(!shown(view.find(u"appearanceSection"_s)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theEightPictures()
    {
        ViewHarness view(QSize(680, 340));
        QQuickItem *grid = view.load(picturesQml);
        QVERIFY(grid);
        // Nine, because the Repeater is itself a child item of the grid beside its eight images.
        QTRY_COMPARE(grid->childItems().size(), 9);
        for (QQuickItem *image : grid->childItems()) {
            // The Repeater has no status property and is passed over. For an Image, status 1 is
            // Ready, so a missing or unreadable picture fails here.
            if (image->property("status").isValid())
                QTRY_COMPARE(image->property("status").toInt(), 1);
        }
        view.screenshot(u"appiconpage"_s, u"pictures"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// These tests open windows, so they use this main and not the guiless one that the model tests
// use.
ZAVELO_TEST_MAIN(AppIconPageViewTest)

} // namespace tst_appiconpage

#include "tst_appiconpage.moc"
