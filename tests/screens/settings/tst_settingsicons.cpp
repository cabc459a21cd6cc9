/*
 * Drives the icon part of SettingsModel against FakePlatform, whose ManualClock keeps a change
 * pending until the test moves it on by a second. A test starts a change, looks at the marker for
 * the change in progress, advances the clock and reads the outcome. Two kinds of absence meet
 * here: an IconName without a value is the primary icon, while a changing or failed marker without
 * a value means that there is no such change or failure.
 */
#include "core/async/ManualClock.h"
#include "screens/settings/SettingsModel.h"
#include "support/RecordingSettingsStore.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_settingsicons
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

const IconName primary;
const IconName sleepy = QStringLiteral("AppIcon-Sleepy");
const IconName sleepyDark = QStringLiteral("AppIcon-Sleepy-Dark");
const IconName primaryLight = QStringLiteral("AppIcon-Light");

/// A change or failure marker holding `name`; a marker for the primary icon is present and holds an absent name.
std::optional<IconName> marker(const IconName &name)
{
    return std::make_optional<IconName>(name);
}

// The order counts: the tests take first() as the primary design and [1] as Sleepy.
QList<AppIconOption> iconOptions()
{
    return {
        {std::nullopt,
         QStringLiteral("Play"),
         QStringLiteral("IconPreview-Play"),
         QStringLiteral("AppIcon-Light"),
         QStringLiteral("AppIcon-Dark")},
        {sleepy,
         QStringLiteral("Sleepy"),
         QStringLiteral("IconPreview-Sleepy"),
         QStringLiteral("AppIcon-Sleepy-Light"),
         QStringLiteral("AppIcon-Sleepy-Dark")},
    };
}

/// A platform whose icon changes take a second of the clock and may be refused.
struct FakePlatform {
    // Starts without a value, so a new platform has the primary icon in use.
    IconName current;
    bool refuses = false;
    /// What a refused change leaves in use; absent: the icon before it.
    std::optional<IconName> afterRefusal;
    // Filled when a request arrives, before the wait and whatever its outcome, so a request the
    // model dropped can be told from one the platform refused.
    QList<IconName> requests;
    /// Last, so that it goes first: the changes it wakes at its end still find the rest.
    ManualClock clock;

    // The callbacks hold this, so the platform has to stay at its address and outlive the calls
    // made through the control.
    AppIconControl control()
    {
        return AppIconControl{
            iconOptions(),
            [] {
                return true;
            },
            [this] {
                return current;
            },
            [this](IconName name) {
                return apply(this, std::move(name));
            },
        };
    }

    // Static, with the platform as a parameter: a coroutine keeps its parameters in its own frame,
    // so after the wait it needs neither the lambda that called it nor that lambda's captures. The
    // platform itself still has to be there.
    static Task<Result<void>> apply(FakePlatform *platform, IconName name)
    {
        platform->requests.append(name);
        // Suspends here until the test advances the clock; up to then the request is recorded but
        // the icon in use is unchanged.
        const bool slept = co_await platform->clock.sleep(Duration::seconds(1));
        // How the sleep ended makes no difference: the change goes on either way.
        Q_UNUSED(slept);
        if (platform->refuses) {
            // A refusal can still switch the icon. The outer optional tells "leave it alone" from
            // "switch to the primary icon", whose name is itself absent.
            if (platform->afterRefusal)
                platform->current = *platform->afterRefusal;
            co_return ZaveloError::unreachable();
        }
        platform->current = name;
        co_return Result<void>::success();
    }
};

// The platform is declared first, so it exists when control() is called for the model, and it is
// destroyed after the model.
struct Fixture {
    FakePlatform platform;
    SettingsModel model{std::make_shared<RecordingSettingsStore>(storedSettings()), {}, platform.control()};
};

} // namespace

class SettingsIconsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a control a refresh reads nothing and a choice ends at once, leaving no marker
    // behind.
    void withoutAControlNothingShowsOrChanges()
    {
        SettingsModel model(std::make_shared<RecordingSettingsStore>(storedSettings()), {});
        QVERIFY(!model.showsIconSection());
        model.refreshIcon();
        QVERIFY(!model.iconRead());
        const auto set = model.chooseAppearance(AppIconAppearance::dark);
        QVERIFY(set.isFinished());
        QVERIFY(!model.changingIcon());
        QVERIFY(!model.currentChoice());
        QVERIFY(!model.appearanceTarget());
    }

    void aChangeReadsTheIconAppliesItAndEnds()
    {
        Fixture f;
        QVERIFY(f.model.showsIconSection());
        // Nothing read yet: no choice, and a version choice would go to the first design.
        QVERIFY(!f.model.currentChoice());
        QCOMPARE(f.model.appearanceTarget(), std::optional(iconOptions().first()));

        // Runs as far as the platform's sleep before it returns, so the reading and the marker can
        // be checked at once, without an event loop.
        const auto change = f.model.chooseIcon(iconOptions()[1], AppIconAppearance::dark);
        QVERIFY(f.model.iconRead());
        QCOMPARE(f.model.changingIcon(), marker(sleepyDark));
        f.platform.clock.advance(Duration::seconds(1));
        QVERIFY(change.isFinished());
        QVERIFY(!f.model.changingIcon());
        QVERIFY(!f.model.iconFailed());
        QCOMPARE(f.model.currentIcon(), sleepyDark);
        // The name in use is resolved back to its design and version; the icon name shown below is
        // the design's alone, without "dark".
        QCOMPARE(f.model.currentChoice(), std::optional(AppIconChoice{iconOptions()[1], AppIconAppearance::dark}));
        QCOMPARE(f.model.currentIconName(), std::optional(QStringLiteral("Sleepy")));
    }

    // The second request is neither queued nor put in place of the first.
    void aRequestDuringAChangeIsDropped()
    {
        Fixture f;
        QSignalSpy changing(&f.model, &SettingsModel::changingIconChanged);
        const auto first = f.model.setIcon(sleepy);
        const auto second = f.model.setIcon(primaryLight);
        // Finished although the clock has not moved; as the list of requests shows later,
        // primaryLight does not reach the platform.
        QVERIFY(second.isFinished());
        QCOMPARE(f.model.changingIcon(), marker(sleepy));
        f.platform.clock.advance(Duration::seconds(1));
        QCOMPARE(f.platform.requests, QList{sleepy});
        QCOMPARE(f.model.currentIcon(), sleepy);
        // One signal when the marker is set and one when it is cleared; the dropped request adds
        // none.
        QCOMPARE(changing.count(), 2);
    }

    void aRefusedChangeIsMarkedUnlessTheIconIsInUseAfterAll_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("refused, the old icon stays") << false;
        QTest::newRow("refused, yet the platform switched") << true;
    }

    void aRefusedChangeIsMarkedUnlessTheIconIsInUseAfterAll()
    {
        QFETCH(bool, applied);
        Fixture f;
        f.platform.refuses = true;
        if (applied)
            f.platform.afterRefusal = sleepyDark;

        const auto change = f.model.setIcon(sleepyDark);
        f.platform.clock.advance(Duration::seconds(1));
        QVERIFY(change.isFinished());
        QVERIFY(!f.model.changingIcon());
        // The error alone does not decide. In the second row the platform holds sleepyDark despite
        // refusing, so the model has to read the icon again after the failure, and it marks none
        // if the wanted icon is in use.
        QCOMPARE(f.model.currentIcon(), applied ? sleepyDark : primary);
        QCOMPARE(f.model.failedIcon(), applied ? std::optional<IconName>() : marker(sleepyDark));
    }

    void theMarkerOfAFailureStaysUntilAChangeIsCarriedOut()
    {
        Fixture f;
        f.platform.refuses = true;
        auto change = f.model.setIcon(primaryLight);
        f.platform.clock.advance(Duration::seconds(1));
        QCOMPARE(f.model.failedIcon(), marker(primaryLight));

        // The icon in use asked for again: nothing is applied and the marker stays.
        change = f.model.chooseIcon(iconOptions().first(), AppIconAppearance::automatic);
        // The automatic version of the first design has the absent name that is already in use, so
        // the task ends without the clock moving.
        QVERIFY(change.isFinished());
        QVERIFY(f.platform.requests.size() == 1);
        QCOMPARE(f.model.failedIcon(), marker(primaryLight));

        // A version of the current design: the marker goes as the change starts.
        f.platform.refuses = false;
        // The primary design is in use, so dark leads to AppIcon-Dark and not to a version of
        // another design.
        change = f.model.chooseAppearance(AppIconAppearance::dark);
        QVERIFY(!f.model.iconFailed());
        f.platform.clock.advance(Duration::seconds(1));
        QCOMPARE(f.model.currentIcon(), IconName(QStringLiteral("AppIcon-Dark")));
    }

    void aFailureOfThePrimaryIconIsADistinctMarker()
    {
        Fixture f;
        // Another icon has to be in use first, or asking for the primary one would ask for no
        // change.
        f.platform.current = sleepy;
        f.platform.refuses = true;
        const auto change = f.model.setIcon(primary);
        f.platform.clock.advance(Duration::seconds(1));
        // Present, holding the primary icon's absent name: not the same as no marker.
        QVERIFY(f.model.iconFailed());
        QCOMPARE(f.model.failedIcon(), marker(primary));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsIconsTest)

} // namespace tst_settingsicons

#include "tst_settingsicons.moc"
