// The settings screen's "Downloads" section in a real window over the real settings, browse and downloads
// models: the remove-all row in each state of the removal, its question, and what it tells assistive technology.
// The download service is scripted, so each state can be held while the row is looked at.

#include "core/async/ManualClock.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/settings/SettingsModel.h"
#include "screens/settings/views/RemoveAllRowState.h"
#include "screens/texts/DownloadTexts.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"

#include <QTest>

namespace tst_removeallrow
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray screenQml = R"(
import QtQuick
import Zavelo.Screens.Settings

SettingsScreen {
    objectName: "screen"
}
)";

struct Fixture {
    // The settings exist before the downloads model that takes their address, and both are handed
    // to the browse model here because the screen is given just `settings` and `browse`.
    Fixture()
        : store(std::make_shared<RecordingSettingsStore>(storedSettings()))
        , settings(store,
                   [] {
                       return QList<LanguageCode>();
                   })
        , downloads(service, &settings)
    {
        browse.browse->setSettings(&settings);
        browse.browse->setDownloads(&downloads);
    }
    ~Fixture()
    {
        // A removal still waiting ends before the models go.
        for (const auto &call : service.removeAlls)
            call.give(true);
    }

    /// A finished download of 3 000 bytes and one still queued.
    void addRecords()
    {
        service.setRecords({recordOf(movieItem(u"m1"_s, u"Arrival"_s), DownloadState::downloaded(), 3000),
                            recordOf(movieItem(u"m2"_s, u"Sicario"_s), DownloadState::queued(), 0)});
    }

    // The order of these members matters. They are built from the top down, so `service` and
    // `settings` are ready when `downloads` takes them, and destroyed from the bottom up, so
    // `browse` goes before the two models it was given.
    std::shared_ptr<RecordingSettingsStore> store;
    SettingsModel settings;
    FakeDownloadService service;
    DownloadsModel downloads;
    BrowseFixture browse;
};

// A missing item counts as not shown, so a negative check also passes when the name is not found.
// Tests therefore pair it with positive checks in another state.
bool isShown(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

QString text(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item ? item->property("text").toString() : QString();
}

// The button inside the row is what takes focus, clicks and the enabled state. The row item around
// it has the name `removeAllRow`.
QQuickItem *rowButton(const ViewHarness &view)
{
    return view.find(u"removeAllButton"_s);
}

/// The alert, which lives in the window's overlay rather than under the row.
QObject *alert(const ViewHarness &view)
{
    return view.find(u"removeAllRow"_s)->findChild<QObject *>(u"removeAllAlert"_s);
}

// Reads `opened` rather than `visible`. In Qt Quick Controls a popup is opened once its enter
// transition has ended and stops being opened when closing begins, so tests poll this value.
bool alertOpen(const ViewHarness &view)
{
    const QObject *dialog = alert(view);
    return dialog && dialog->property("opened").toBool();
}

// Looks among the alert's own object children first and then in the whole window, because a
// popup's content can hang under the window's overlay instead of under the popup object. The alert
// itself must exist, since its pointer is used unchecked.
QQuickItem *inAlert(ViewHarness &view, const QString &name)
{
    if (auto *button = alert(view)->findChild<QQuickItem *>(name))
        return button;
    return view.window().findChild<QQuickItem *>(name);
}

// The settings screen in a window, with two separate records of what was said: the texts the row's
// state object emits, and the accessibility events that reach the platform side. The announcer is
// declared before the window so that it outlives it. It has a manual clock of its own.
struct Shown {
    ui::Announcer announcer{std::make_shared<ManualClock>(), *ui::Motion::instance()};
    ViewHarness view{QSize(720, 1100)};
    QStringList announcements;
    AccessibilityEvents events;

    explicit Shown(Fixture &f)
    {
        // The announcer joins the window before the screen loads, so it is in place for whatever
        // the row says from the start.
        QVERIFY(view.addAnnouncer(&announcer));
        QVERIFY(view.load(screenQml,
                          {{u"settings"_s, QVariant::fromValue(&f.settings)},
                           {u"browse"_s, QVariant::fromValue(f.browse.browse.get())}}));
        // Waits for the settings model to have no work left before looking for the section, so the
        // tests start from loaded settings.
        QVERIFY(finishes(f.settings.idle()));
        QTRY_VERIFY(isShown(view, u"downloadsSection"_s));
        // Found by type, since the state object is not a visual item and the harness looks for
        // items by name.
        auto *state = view.find(u"removeAllRow"_s)->findChild<RemoveAllRowState *>();
        QVERIFY(state);
        // The text is read inside the handler, at the moment of the signal, so two announcements
        // in a row are kept as two entries rather than as the latest one twice.
        QObject::connect(state, &RemoveAllRowState::announced, state, [this, state] {
            announcements.append(state->announcement());
        });
    }
};

} // namespace

class RemoveAllRowViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Walks through a whole removal: idle, confirming, removing, nothing to remove. The scripted
    // service leaves the call unanswered until the test gives the answer, which is what keeps the
    // removing state still for its checks and its picture.
    void removeDownloadsEmptiesTheDeviceAndSaysSo()
    {
        Fixture f;
        f.addRecords();
        Shown shown(f);
        QQuickItem *row = rowButton(shown.view);
        QVERIFY(row->isEnabled());
        QCOMPARE(text(shown.view, u"removeAllTitle"_s), u"Remove All Downloads"_s);
        QVERIFY(!isShown(shown.view, u"removeAllSubtitle"_s));
        QVERIFY(!isShown(shown.view, u"removeAllActivity"_s));
        shown.view.screenshot(u"removeallrow"_s, u"idle"_s);

        // Focus is given with the reason Tab would have, so Return reaches the row as it does for
        // someone using the keyboard.
        row->forceActiveFocus(Qt::TabFocusReason);
        shown.view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(alertOpen(shown.view));
        QCOMPARE(alert(shown.view)->property("heading").toString(), u"Remove All Downloads?"_s);
        // Every record counts; only the finished one has a size.
        QCOMPARE(alert(shown.view)->property("message").toString(), removeAllDownloadsMessage(2, 3000));
        shown.view.screenshot(u"removeallrow"_s, u"confirming"_s);

        shown.view.click(inAlert(shown.view, u"removeAllConfirm"_s));
        QTRY_VERIFY(!alertOpen(shown.view));
        // One confirmation makes exactly one call to the service. It has no answer yet, so the
        // checks that follow see the row in the middle of the removal.
        QCOMPARE(f.service.removeAlls.size(), 1);
        QCOMPARE(text(shown.view, u"removeAllTitle"_s), u"Removing Downloads…"_s);
        QVERIFY(!row->isEnabled());
        QVERIFY(isShown(shown.view, u"removeAllActivity"_s));
        // The indicator fades in; the picture is for people to look at.
        QTest::qWait(400);
        shown.view.screenshot(u"removeallrow"_s, u"removing"_s);

        // The answer ends the removal. The subtitle is polled first; once it has appeared the
        // model has reached its end state and the remaining checks can be made without waiting.
        f.service.removeAlls.first().give(true);
        QTRY_COMPARE(text(shown.view, u"removeAllSubtitle"_s), u"No downloads on this device."_s);
        QVERIFY(f.downloads.records().isEmpty());
        QCOMPARE(text(shown.view, u"removeAllTitle"_s), u"Remove All Downloads"_s);
        QVERIFY(!row->isEnabled());
        QVERIFY(!isShown(shown.view, u"removeAllActivity"_s));
        // Two texts in this order and nothing else: neither the question nor its confirmation is
        // announced.
        QCOMPARE(shown.announcements, (QStringList{u"Removing downloads"_s, u"Downloads removed."_s}));
        // Said by the window's one alert message.
        QCOMPARE(shown.events.spoken(), shown.announcements);
        shown.view.screenshot(u"removeallrow"_s, u"nothing-to-remove"_s);
        QVERIFY2(shown.view.warnings().isEmpty(), qPrintable(shown.view.warnings().join(u'\n')));
    }

    void closingTheQuestionWithEscapeCancelsIt()
    {
        Fixture f;
        f.addRecords();
        Shown shown(f);
        QQuickItem *row = rowButton(shown.view);
        shown.view.click(row);
        QTRY_VERIFY(alertOpen(shown.view));
        // The open question is a state of the downloads model too, not just of the dialog. Escape
        // has to bring the model back to idle; a dialog that closed without telling it would leave
        // it at `confirming`.
        QCOMPARE(f.downloads.removeAllState().kind, RemoveAllState::Kind::confirming);

        shown.view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!alertOpen(shown.view));
        QCOMPARE(f.downloads.removeAllState().kind, RemoveAllState::Kind::idle);
        QVERIFY(row->isEnabled());
        QCOMPARE(text(shown.view, u"removeAllTitle"_s), u"Remove All Downloads"_s);
        // A cancelled question leaves no trace: no call to the service, no announcement and no
        // accessibility event.
        QVERIFY(f.service.removeAlls.isEmpty());
        QVERIFY(shown.announcements.isEmpty());
        QVERIFY(shown.events.spoken().isEmpty());

        // The next activation asks again; "Cancel" is a cancel too.
        shown.view.click(row);
        QTRY_VERIFY(alertOpen(shown.view));
        shown.view.click(inAlert(shown.view, u"removeAllCancel"_s));
        QTRY_VERIFY(!alertOpen(shown.view));
        QCOMPARE(f.downloads.removeAllState().kind, RemoveAllState::Kind::idle);
        QVERIFY(f.service.removeAlls.isEmpty());
        QVERIFY2(shown.view.warnings().isEmpty(), qPrintable(shown.view.warnings().join(u'\n')));
    }

    void withoutDownloadsTheRowCannotBeUsed()
    {
        Fixture f;
        // No records were added, so the screen opens in the nothing-to-remove state.
        Shown shown(f);
        QQuickItem *row = rowButton(shown.view);
        QVERIFY(!row->isEnabled());
        QCOMPARE(text(shown.view, u"removeAllSubtitle"_s), u"No downloads on this device."_s);
        shown.view.click(row);
        // A dialog that should not open cannot be polled for. Letting a frame pass gives a wrongly
        // opened one the chance to show before the check.
        QVERIFY(shown.view.waitForFrame());
        QVERIFY(!alertOpen(shown.view));
        QCOMPARE(f.downloads.removeAllState().kind, RemoveAllState::Kind::nothingToRemove);

        // A download arriving makes it usable.
        f.addRecords();
        // The records were set on the service, so the change has to travel through the downloads
        // model to the row, hence the wait.
        QTRY_VERIFY(row->isEnabled());
        QVERIFY(!isShown(shown.view, u"removeAllSubtitle"_s));
        QVERIFY2(shown.view.warnings().isEmpty(), qPrintable(shown.view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(RemoveAllRowViewTest)

} // namespace tst_removeallrow

#include "tst_removeallrow.moc"
