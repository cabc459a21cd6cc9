// The settings screen and its choice pages in a real window, over the real settings model and settings kept in
// memory: the sections that come with the load, the switches and what they store, and the choice pages pushed
// from the screen.

#include "screens/settings/SettingsModel.h"
#include "screens/settings/SettingsTexts.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace tst_settingsscreen
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Stands in for the account navigation: pushes the two choice pages and pops them when they are done.
const QByteArray hostQml = R"(
import QtQuick
import QtQuick.Controls
import Zavelo.Screens.Settings

Item {
    id: host
    required property SettingsModel settings
    property string opened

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
                host.opened = page + " " + argument
                if (page === "subtitles")
                    stack.push(subtitlePage, {}, StackView.Immediate)
                else if (page === "segmentSkip")
                    stack.push(skipPage, {}, StackView.Immediate)
            }
        }
    }
    Component {
        id: subtitlePage
        SubtitleModePage { objectName: "subtitlePage"; settings: host.settings; onDone: stack.pop(StackView.Immediate) }
    }
    Component {
        id: skipPage
        SegmentSkipPage { objectName: "skipPage"; settings: host.settings; onDone: stack.pop(StackView.Immediate) }
    }
}
)";

// Every switch and link of a loaded screen in keyboard order, with the subtitle language shown.
const QStringList tabOrder{u"librariesRow"_s,
                           u"hideTodaysPicksRow"_s,
                           u"hideUpNextRow"_s,
                           u"audioLanguageRow"_s,
                           u"subtitlesRow"_s,
                           u"subtitleLanguageRow"_s,
                           u"autoplayRow"_s,
                           u"rememberRow"_s,
                           u"skipRow"_s,
                           u"privacyRow"_s,
                           u"supportRow"_s};

// Subtitles are automatic, autoplay is on, remembering is off and both home sections are shown.
// The four switches therefore start in both positions, the first choice is the marked one on both
// choice pages, and the subtitle language row stays hidden until a test picks a mode that needs
// it.
RecordingSettingsStore automaticSettings()
{
    return RecordingSettingsStore(PlaybackSettings{LanguageChoice::device(),
                                                   SubtitleMode::automatic,
                                                   LanguageChoice::device(),
                                                   true,
                                                   false,
                                                   SegmentSkipMode::showButton},
                                  DownloadSettings{false},
                                  HomeSettings{true, true});
}

// The test and the model share one store, so a test can read straight from it what the model has
// saved.
struct Fixture {
    explicit Fixture(RecordingSettingsStore stored)
        : store(std::make_shared<RecordingSettingsStore>(std::move(stored)))
        , model(store, [] {
            return QList<LanguageCode>();
        })
    {
    }

    // Waits for the model's idle() task and tells whether it finished. Tests call it between an
    // input and reading the store, because a save need not be complete when the key press or click
    // returns.
    bool settled() const
    {
        return finishes(model.idle());
    }

    // Must stay declared before the model: members are initialised in declaration order, and the
    // model's constructor is handed this pointer.
    std::shared_ptr<RecordingSettingsStore> store;
    SettingsModel model;
};

// A missing item and a hidden one both give false, so a negated check does not tell them apart.
// isVisible() also turns false when an ancestor is hidden, but it says nothing about whether the
// item is scrolled out of view.
bool isShown(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

// Looks the label up by object name at any depth below the row. A missing row or label gives an
// empty string, so a comparison with the expected text fails instead of crashing.
QString rowValue(const ViewHarness &view, const QString &row)
{
    const QQuickItem *item = view.find(row);
    const auto *value = item ? item->findChild<QObject *>(u"rowValue"_s) : nullptr;
    return value ? value->property("text").toString() : QString();
}

// What the store holds for a switch, in the switch's sense: the home switches hide what is stored as shown.
bool switchedOn(const QString &row, const RecordingSettingsStore &store)
{
    // Inverted: with showsUpNext stored as true the "hide" switch is off, so this gives false.
    if (row == u"hideUpNextRow"_s)
        return !store.home.showsUpNext;
    if (row == u"hideTodaysPicksRow"_s)
        return !store.home.showsTodaysPicks;
    if (row == u"autoplayRow"_s)
        return store.playback.autoplayNextEpisode;
    // Reached for every other row name, so a switch added to the tests needs its own branch above.
    return store.playback.rememberPerSeries;
}

// Returns null when either the row or the named part is missing; callers have to check before
// using it.
QQuickItem *part(const ViewHarness &view, const QString &row, const QString &name)
{
    const QQuickItem *item = view.find(row);
    return item ? item->findChild<QQuickItem *>(name) : nullptr;
}

// The switch's knob has come to rest at the trailing end of its track (on) or at the leading end (off).
bool knobRestsAt(const ViewHarness &view, const QString &row, bool end)
{
    const QQuickItem *track = part(view, row, u"switchTrack"_s);
    const QQuickItem *knob = part(view, row, u"switchKnob"_s);
    if (!track || !knob)
        return false;
    // The knob keeps the same gap at the ends of the track as above and below it. With a track of
    // 40 by 24 and a knob of 20 by 20 the inset is 2, so the knob rests at x = 2 when off and at
    // 40 - 2 - 20 = 18 when on.
    const qreal inset = (track->height() - knob->height()) / 2;
    // qFuzzyCompare works with a relative tolerance and is of no use when one side is 0, which is
    // the off position of a knob as tall as its track. Adding 1 to both sides avoids that.
    return qFuzzyCompare(1 + knob->x(), 1 + (end ? track->width() - inset - knob->width() : inset));
}

// A missing part gives an invalid colour, which does not equal any valid theme colour, so the
// comparison fails rather than crashes.
QColor switchColour(const ViewHarness &view, const QString &row, const QString &name)
{
    const QQuickItem *item = part(view, row, name);
    return item ? item->property("color").value<QColor>() : QColor();
}

// The texts a row shows, its title and subtitle among them.
QStringList shownTexts(const ViewHarness &view, const QString &row)
{
    QStringList texts;
    const QQuickItem *item = view.find(row);
    for (const QQuickItem *child : item ? item->findChildren<QQuickItem *>() : QList<QQuickItem *>()) {
        // Items without a "text" property give an invalid variant here and are passed over, as are
        // hidden items and empty texts.
        const QVariant text = child->property("text");
        if (child->isVisible() && text.isValid() && !text.toString().isEmpty())
            texts.append(text.toString());
    }
    return texts;
}

// A choice counts as checked only while its checkmark is visible. A choice that does not exist
// counts as unchecked, so a caller may ask for more options than a page has.
bool checked(const ViewHarness &view, int choice)
{
    const QQuickItem *row = view.find(u"choice%1"_s.arg(choice));
    const auto *mark = row ? row->findChild<QQuickItem *>(u"checkmark"_s) : nullptr;
    return mark && mark->isVisible();
}

} // namespace

// Each test builds its own window and, where it needs a model, its own store, so nothing one test
// stores reaches the next. The usual course is to load the host, wait for the playback section as
// the sign that the settings have been read, send input, wait for settled(), and then compare both
// the store and the screen. QML warnings are collected throughout and must be empty at the end.
class SettingsScreenViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sectionsComeWithTheLoad()
    {
        Fixture f(storedSettings());
        ViewHarness view(QSize(720, 1000));

        // Made and placed without a turn of the event loop, so the load it asked for has not run yet.
        QQmlComponent component(&view.engine());
        component.setData(hostQml, QUrl(u"qrc:/view-test/Host.qml"_s));
        // The host declares settings as a required property, so it has to be given at creation;
        // setting it afterwards would be too late and creation would fail.
        auto *host = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QVERIFY2(host, qPrintable(component.errorString()));
        // An item made from a component has no visual parent and no size from the window. Without
        // these two lines it would not be drawn, and the anchored stack inside it would stay empty
        // in size.
        host->setParentItem(view.window().contentItem());
        host->setSize(view.window().size());
        // From here to the screenshot the checks are plain QVERIFY, not QTRY_VERIFY: a retrying
        // check turns the event loop, which would let the load run and end the state under test.
        QVERIFY(!f.model.isLoaded());
        QVERIFY(isShown(view, u"librariesRow"_s));
        QVERIFY(!isShown(view, u"hideTodaysPicksRow"_s));
        QVERIFY(!isShown(view, u"hideUpNextRow"_s));
        QVERIFY(!isShown(view, u"playbackSection"_s));
        QVERIFY(!isShown(view, u"appearanceSection"_s));
        QVERIFY(isShown(view, u"aboutSection"_s));
        QCOMPARE(view.find(u"versionValue"_s)->property("text").toString(), bundleVersionText());
        const QString folder = QStringLiteral(ZAVELO_BUILD_DIR "/screenshots");
        QDir().mkpath(folder);
        QVERIFY(view.window().grabWindow().save(folder + u"/settingsscreen-before-load.png"_s));

        // Turns the event loop until the section appears, which lets the pending load run. The
        // checks after it do not retry, so they also require that the other rows change together
        // with this section.
        QTRY_VERIFY(isShown(view, u"playbackSection"_s));
        QVERIFY(isShown(view, u"hideTodaysPicksRow"_s));
        QVERIFY(isShown(view, u"hideUpNextRow"_s));
        // Without a downloads model there is nothing to remove; this build has no icon control.
        QVERIFY(!isShown(view, u"downloadsSection"_s));
        QVERIFY(!isShown(view, u"appearanceSection"_s));
        QVERIFY(isShown(view, u"subtitleLanguageRow"_s));
        QCOMPARE(rowValue(view, u"audioLanguageRow"_s), u"French"_s);
        QCOMPARE(rowValue(view, u"subtitlesRow"_s), u"Always"_s);
        QCOMPARE(rowValue(view, u"subtitleLanguageRow"_s), u"German"_s);
        QCOMPARE(rowValue(view, u"skipRow"_s), u"Off"_s);
        QVERIFY(view.find(u"hideUpNextRow"_s)->property("checked").toBool());
        QVERIFY(!view.find(u"autoplayRow"_s)->property("checked").toBool());
        view.screenshot(u"settingsscreen"_s, u"after-load"_s);

        // The caller owns the created item, since setParentItem() sets only the visual parent. It
        // is deleted before the component, view and model go out of scope, and before the warnings
        // are read, so that warnings raised while it is torn down count too.
        delete host;
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void withoutModelOnlyTheLibrariesLinkAndAboutShow()
    {
        ViewHarness view(QSize(720, 600));
        // A typed null pointer still fills the required property, so the host is created and the
        // screen has to cope with having no model. No load is pending, hence the immediate checks
        // below.
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue<SettingsModel *>(nullptr)}}));
        QVERIFY(isShown(view, u"aboutSection"_s));
        QVERIFY(isShown(view, u"librariesRow"_s));
        QCOMPARE(rowValue(view, u"librariesRow"_s), u"0 of 0 shown"_s);
        QVERIFY(!isShown(view, u"hideTodaysPicksRow"_s));
        QVERIFY(!isShown(view, u"hideUpNextRow"_s));
        QVERIFY(!isShown(view, u"downloadsSection"_s));
        QVERIFY(!isShown(view, u"playbackSection"_s));
        QVERIFY(!isShown(view, u"appearanceSection"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void keyboardReachesEverySwitchAndLink()
    {
        // Shorter than the screen, so that Tab has to scroll.
        Fixture f(storedSettings());
        ViewHarness view(QSize(720, 400));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QTRY_VERIFY(isShown(view, u"playbackSection"_s));

        QStringList reached;
        for (qsizetype i = 0; i < tabOrder.size(); ++i) {
            view.keyClick(Qt::Key_Tab);
            const QQuickItem *focused = view.window().activeFocusItem();
            // An empty name stands for a press that left nothing focused. It keeps the list in
            // step with the expected order, and since the two are compared only after the loop, a
            // failure can be seen against the whole walk.
            reached.append(focused ? focused->objectName() : QString());
            if (!focused)
                continue;
            // The focused row must lie entirely inside the window, 400 high, right after the key
            // press. A row 50 high whose top is at 360 ends at 410 and fails.
            const QRectF frame = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
            QVERIFY2(frame.top() >= 0 && frame.bottom() <= 400, qPrintable(focused->objectName()));
        }
        view.screenshot(u"settingsscreen"_s, u"support-focused"_s);
        QCOMPARE(reached, tabOrder);
        // One more Tab after the last link has to wrap round to the first row.
        view.keyClick(Qt::Key_Tab);
        QCOMPARE(view.window().activeFocusItem()->objectName(), tabOrder.first());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void switchesStoreWhatTheySay_data()
    {
        // Only the row is given; the starting position is read from the store in the test, so a
        // row works whichever way its switch begins.
        QTest::addColumn<QString>("row");

        QTest::newRow("hide up next") << u"hideUpNextRow"_s;
        QTest::newRow("hide today's picks") << u"hideTodaysPicksRow"_s;
        QTest::newRow("autoplay") << u"autoplayRow"_s;
        QTest::newRow("remember per series") << u"rememberRow"_s;
    }

    void switchesStoreWhatTheySay()
    {
        QFETCH(QString, row);
        Fixture f(automaticSettings());
        ViewHarness view(QSize(720, 1000));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QTRY_VERIFY(isShown(view, u"playbackSection"_s));
        QQuickItem *toggle = view.find(row);
        // The expected values are relative to this one. Autoplay, for instance, starts on, is
        // stored as off after the first Space and as on again after the second, which shows that
        // the switch works in both directions.
        const bool before = switchedOn(row, *f.store);
        QCOMPARE(toggle->property("checked").toBool(), before);

        // Key presses go to the focused item, so the switch needs the focus first; the Tab reason
        // makes it the same kind of focus a keyboard user would give it.
        toggle->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        QVERIFY(f.settled());
        QCOMPARE(switchedOn(row, *f.store), !before);
        QCOMPARE(toggle->property("checked").toBool(), !before);

        view.keyClick(Qt::Key_Space);
        QVERIFY(f.settled());
        QCOMPARE(switchedOn(row, *f.store), before);
        QCOMPARE(toggle->property("checked").toBool(), before);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void switchesAreDrawnAsSwitches()
    {
        // Autoplay is on, "Remember Choices per Series" off.
        Fixture f(automaticSettings());
        ViewHarness view(QSize(720, 1000));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QTRY_VERIFY(isShown(view, u"playbackSection"_s));
        const ui::ZaveloTheme desktop = ui::ZaveloTheme::desktop();
        for (const QString &row : {u"hideTodaysPicksRow"_s, u"hideUpNextRow"_s, u"autoplayRow"_s, u"rememberRow"_s}) {
            QVERIFY2(part(view, row, u"switchTrack"_s) && part(view, row, u"switchTrack"_s)->isVisible(),
                     qPrintable(row));
            // The state must be shown by the drawn switch alone, not spelled out as a text beside
            // it.
            const QStringList texts = shownTexts(view, row);
            QVERIFY2(!texts.contains(u"On"_s) && !texts.contains(u"Off"_s), qPrintable(texts.join(u", "_s)));
            const bool on = switchedOn(row, *f.store);
            // Retried because the knob may still be on its way to its resting place. Of the four
            // rows only autoplay is on here, so both ends of the track and both track colours are
            // covered.
            QTRY_VERIFY2(knobRestsAt(view, row, on), qPrintable(row));
            QTRY_COMPARE(switchColour(view, row, u"switchTrack"_s), on ? desktop.accentTint : desktop.control);
        }
        // Switched on before the interface is queried, and off again at the end because the
        // setting holds for the whole process. The interface belongs to Qt and is not deleted
        // here; it is asked again after the key press to see that its checked state follows the
        // switch.
        QAccessible::setActive(true);
        QAccessibleInterface *remember = QAccessible::queryAccessibleInterface(view.find(u"rememberRow"_s));
        QCOMPARE(remember->role(), QAccessible::CheckBox);
        QCOMPARE(remember->text(QAccessible::Name), u"Remember Choices per Series"_s);
        QVERIFY(remember->state().checkable);
        QVERIFY(!remember->state().checked);
        view.screenshot(u"settingsscreen"_s, u"switches"_s);

        // Keyboard focus fills the row with the accent, on which the switch takes the on-accent colour; Return
        // flips it and stores it.
        view.find(u"rememberRow"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTRY_COMPARE(switchColour(view, u"rememberRow"_s, u"switchKnob"_s), desktop.contentOnAccent);
        view.screenshot(u"settingsscreen"_s, u"switch-focused-off"_s);
        view.keyClick(Qt::Key_Return);
        QVERIFY(f.settled());
        QVERIFY(f.store->playback.rememberPerSeries);
        QVERIFY(remember->state().checked);
        QTRY_VERIFY(knobRestsAt(view, u"rememberRow"_s, true));
        // On a focused row that is on, the colours are the reverse of the off state: the track
        // takes the on-accent colour and the knob the accent, so the knob stands out from its
        // track.
        QTRY_COMPARE(switchColour(view, u"rememberRow"_s, u"switchTrack"_s), desktop.contentOnAccent);
        QTRY_COMPARE(switchColour(view, u"rememberRow"_s, u"switchKnob"_s), desktop.accent);
        view.screenshot(u"settingsscreen"_s, u"switch-focused-on"_s);

        // A click anywhere on the row flips it too, without the keyboard's focus look.
        view.click(view.find(u"autoplayRow"_s));
        QVERIFY(f.settled());
        QVERIFY(!f.store->playback.autoplayNextEpisode);
        QTRY_VERIFY(knobRestsAt(view, u"autoplayRow"_s, false));
        QTRY_COMPARE(switchColour(view, u"autoplayRow"_s, u"switchTrack"_s), desktop.control);
        // The click elsewhere has taken the focus look from this row. It is still on, so its track
        // returns to the ordinary tint for on rather than to the off colour.
        QTRY_COMPARE(switchColour(view, u"rememberRow"_s, u"switchTrack"_s), desktop.accentTint);
        view.screenshot(u"settingsscreen"_s, u"switch-clicked-off"_s);
        QAccessible::setActive(false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void choicePagesStoreAndGoBack_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("initiallyChecked");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("value");

        // The numbers are positions on the page, counted from 0. The first choice is marked at the
        // start in every row because the tests begin from automaticSettings().
        QTest::newRow("subtitles always") << u"subtitlesRow"_s << u"subtitlePage"_s << 0 << 2 << u"Always"_s;
        QTest::newRow("subtitles for foreign audio")
            << u"subtitlesRow"_s << u"subtitlePage"_s << 0 << 3 << u"Only When the Audio Isn't My Language"_s;
        QTest::newRow("subtitles the current one again")
            << u"subtitlesRow"_s << u"subtitlePage"_s << 0 << 0 << u"Automatic"_s;
        QTest::newRow("skip automatically") << u"skipRow"_s << u"skipPage"_s << 0 << 1 << u"Skip Automatically"_s;
    }

    void choicePagesStoreAndGoBack()
    {
        QFETCH(QString, row);
        QFETCH(QString, page);
        QFETCH(int, initiallyChecked);
        QFETCH(int, choice);
        QFETCH(QString, value);
        Fixture f(automaticSettings());
        ViewHarness view(QSize(720, 1000));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QTRY_VERIFY(isShown(view, u"playbackSection"_s));
        QVERIFY(!isShown(view, u"subtitleLanguageRow"_s));

        view.find(row)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(isShown(view, page));
        // Goes through all four positions rather than just the expected one, so a second mark left
        // showing would be noticed.
        for (int option = 0; option < 4; ++option)
            QCOMPARE(checked(view, option), option == initiallyChecked);
        view.screenshot(u"settingsscreen"_s, page);

        view.click(view.find(u"choice%1"_s.arg(choice)));
        // The page was made by the stack from a component, so popping it also destroys it. Waiting
        // for find() to return null thus shows that the choice led back to the settings screen.
        QTRY_VERIFY(!view.find(page));
        QVERIFY(f.settled());
        QCOMPARE(rowValue(view, row), value);
        const bool subtitles = page == u"subtitlePage"_s;
        // Exactly one save for every row of the table, including the one that picks the already
        // marked choice: choosing the current value again still stores once and goes back.
        QCOMPARE(f.store->playbackSaves.size(), 1);
        // The language row appears only for the subtitle choices 2 and 3. Choice 0 leaves it
        // hidden, and so does the skip page, whose choice 1 has nothing to do with subtitles.
        QCOMPARE(isShown(view, u"subtitleLanguageRow"_s), subtitles && choice >= 2);
        if (subtitles && choice == 2)
            view.screenshot(u"settingsscreen"_s, u"subtitle-language-added"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void choicePageMarksFollowTheLoad()
    {
        // Shown before the stored settings are read: the marks sit on the initial values, then move.
        Fixture f(storedSettings());
        ViewHarness view(QSize(720, 600));
        QQmlComponent component(&view.engine());
        // The page is made on its own, without the host and its stack, so that it exists before
        // the model has loaded; in the host it is reached only through a row of the loaded screen.
        component.setData(
            "import QtQuick\nimport Zavelo.Screens.Settings\n"
            "SubtitleModePage { objectName: \"subtitlePage\" }",
            QUrl(u"qrc:/view-test/Page.qml"_s));
        auto *page = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{u"settings"_s, QVariant::fromValue(&f.model)}}));
        QVERIFY2(page, qPrintable(component.errorString()));
        view.show(page);
        QVERIFY(f.settled());
        // The stored mode is "Always", the third choice, so the mark has to leave position 0 and
        // arrive at position 2 without the page being made anew.
        QTRY_VERIFY(checked(view, 2));
        QVERIFY(!checked(view, 0));
        // Deleted by hand for the same reason as the host in the first test: the caller owns it,
        // and it must go before the model it is bound to.
        delete page;
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SettingsScreenViewTest)

} // namespace tst_settingsscreen

#include "tst_settingsscreen.moc"
