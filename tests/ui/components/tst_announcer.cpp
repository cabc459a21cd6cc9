// The window's announcer: each announcement becomes the name of its one alert message and reaches assistive
// technology as a name change, the same text again included; it answers whether a screen reader listens, and
// for a listened one tells when it counts as spoken or as cut short.

#include "core/async/ManualClock.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Announcer.h"
#include "ui/environment/Motion.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_announcer
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

/// An announcer whose alert message is in a window.
struct Shown {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Announcer announcer{clock, *Motion::instance()};
    ViewHarness view{QSize(200, 100)};
    QQuickItem *alert;

    Shown()
        : alert(view.addAnnouncer(&announcer))
    {
    }
};

} // namespace

class AnnouncerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyAnnouncementIsTheAlertsNewName()
    {
        Shown shown;
        QVERIFY2(shown.alert, qPrintable(shown.view.warnings().join(u'\n')));
        QCOMPARE(shown.announcer.item(), shown.alert);
        AccessibilityEvents events;
        QVERIFY(events.active());

        shown.announcer.announce(u"Skip Intro available"_s);
        // The same text again is told again: a screen reader speaks it once more.
        shown.announcer.announce(u"Skip Intro available"_s);
        shown.announcer.announce(u"Next episode in 10 seconds"_s);

        QCOMPARE(events.spoken(),
                 (QStringList{u"Skip Intro available"_s, u"Skip Intro available"_s, u"Next episode in 10 seconds"_s}));
        for (const auto &event : events.events()) {
            if (event.type == QAccessible::NameChanged)
                QCOMPARE(event.object, shown.alert);
        }
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(shown.alert);
        QVERIFY(element);
        QCOMPARE(element->role(), QAccessible::AlertMessage);
        QCOMPARE(element->text(QAccessible::Name), u"Next episode in 10 seconds"_s);
        QVERIFY2(shown.view.warnings().isEmpty(), qPrintable(shown.view.warnings().join(u'\n')));
    }

    void announceAnswersWhetherAScreenReaderListens_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("no screen reader") << false;
        QTest::newRow("a screen reader") << true;
    }

    void announceAnswersWhetherAScreenReaderListens()
    {
        QFETCH(bool, listening);
        Shown shown;
        QVERIFY(shown.alert);
        ScreenReader reader(listening);
        AccessibilityEvents events;
        QSignalSpy finished(&shown.announcer, &Announcer::finished);

        QCOMPARE(shown.announcer.announce(u"Preparing video"_s), listening);
        // The alert tells it either way; only a listened one waits to be spoken.
        QCOMPARE(events.spoken(), QStringList{u"Preparing video"_s});
        shown.clock->advance(Duration::seconds(10));
        QCOMPARE(finished.size(), listening ? 1 : 0);
    }

    void aListenedAnnouncementEndsSpokenOrCutShort()
    {
        Shown shown;
        ScreenReader reader(true);
        QSignalSpy finished(&shown.announcer, &Announcer::finished);
        const QString countdown = u"Next episode in 10 seconds"_s;
        const Duration speaking = Announcer::speakingTime(countdown);

        QVERIFY(shown.announcer.announce(countdown));
        shown.clock->advance(speaking - Duration::milliseconds(1));
        QVERIFY(finished.isEmpty());
        shown.clock->advance(Duration::milliseconds(1));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.takeFirst(), (QVariantList{countdown, true}));

        // A newer announcement cuts the one still being said.
        QVERIFY(shown.announcer.announce(countdown));
        shown.clock->advance(Duration::seconds(1));
        QVERIFY(shown.announcer.announce(u"Skip Intro available"_s));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.takeFirst(), (QVariantList{countdown, false}));
        shown.clock->advance(Duration::seconds(10));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.takeFirst(), (QVariantList{u"Skip Intro available"_s, true}));
    }

    void theSpeakingTimeFollowsTheTextWithinBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::newRow("a word is at least a second") << u"Done"_s << 1.0;
        QTest::newRow("the countdown") << u"Next episode in 10 seconds"_s << 0.5 + 26 / 15.0;
        QTest::newRow("a long text is at most ten seconds") << QString(500, u'a') << 10.0;
    }

    void theSpeakingTimeFollowsTheTextWithinBounds()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        QCOMPARE(Announcer::speakingTime(text), Duration::fromSeconds(seconds));
    }
};

ZAVELO_TEST_MAIN(AnnouncerTest)

} // namespace tst_announcer

#include "tst_announcer.moc"
