/*
 * Tests a model that greets the user while a home screen loads, adds an activity indicator after 2
 * seconds and turns slow after 8. Time comes from a manual clock and the end of the load from a
 * fake home model, so the tests step through these stages without waiting. Either the end of the
 * load or reset() ends the greeting, after which no timer may change anything.
 */
#include "core/async/ManualClock.h"
#include "screens/home/AbstractHomeModel.h"
#include "screens/home/GreetingModel.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_greetingmodel
{

using namespace zavelo;

namespace
{

/// A home model whose load the test ends.
class FakeHomeModel final : public AbstractHomeModel
{
public:
    bool isReloading() const override
    {
        return false;
    }

    void finishLoad()
    {
        Q_EMIT loadEnded();
    }
};

const QString readyText = QStringLiteral("Getting your shelves ready.");
const QString slowText = QStringLiteral("Still loading. Big libraries can take a moment.");

} // namespace

class GreetingModelTest : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<ManualClock> m_clock;
    std::unique_ptr<GreetingModel> m_model;
    // Unlike the clock and the model, this is not renewed for each test. It outlives every model
    // that listens to it.
    FakeHomeModel m_home;

    void advance(int seconds)
    {
        m_clock->advance(Duration::seconds(seconds));
    }

private Q_SLOTS:
    // Qt Test calls this before and cleanup() after each test function and each data row, so no
    // greeting or elapsed time carries over.
    void init()
    {
        m_clock = std::make_shared<ManualClock>();
        m_model = std::make_unique<GreetingModel>(m_clock);
    }

    void cleanup()
    {
        m_model.reset();
        m_clock.reset();
    }

    void theGreetingNamesTheUser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");

        QTest::newRow("a name") << QStringLiteral("Ana") << QStringLiteral("Hi, Ana.");
        QTest::newRow("an empty name") << QString() << QStringLiteral("Hi.");
        // The blanks are kept: "Hi, " followed by " Ana " and a full stop gives two blanks before
        // the name and one after it.
        QTest::newRow("a name is not trimmed") << QStringLiteral(" Ana ") << QStringLiteral("Hi,  Ana .");
    }

    void theGreetingNamesTheUser()
    {
        QFETCH(QString, name);
        QFETCH(QString, greeting);
        m_model->greet(name, &m_home);
        QCOMPARE(m_model->greeting(), std::optional<QString>(greeting));
        QVERIFY(m_model->hasGreeting());
        QCOMPARE(m_model->statusText(), readyText);
    }

    void aQuickLoadEndsTheGreetingBeforeAnyIndicator()
    {
        // The spies are in place before greet(), so even a brief change would be counted and not
        // just the final state.
        QSignalSpy activity(m_model.get(), &GreetingModel::showsActivityChanged);
        QSignalSpy slow(m_model.get(), &GreetingModel::isSlowChanged);
        m_model->greet(QStringLiteral("Ana"), &m_home);
        advance(1);
        m_home.finishLoad();
        QVERIFY(!m_model->hasGreeting());

        // Goes past both the 2 and the 8 second marks, so a timer still running after the load
        // would raise one of the counts.
        advance(10);
        QCOMPARE(activity.count(), 0);
        QCOMPARE(slow.count(), 0);
    }

    void aLoadOfFiveSecondsShowsActivityButNeverTheSlowNote()
    {
        QSignalSpy slow(m_model.get(), &GreetingModel::isSlowChanged);
        m_model->greet(QStringLiteral("Ana"), &m_home);
        advance(1);
        QVERIFY(!m_model->showsActivity());
        advance(1);
        QVERIFY(m_model->showsActivity());

        // 1 + 1 + 3 = 5 seconds in all: past the indicator, but short of the slow note.
        advance(3);
        m_home.finishLoad();
        QVERIFY(!m_model->hasGreeting());
        QVERIFY(!m_model->showsActivity());
        advance(10);
        QCOMPARE(slow.count(), 0);
    }

    void aLoadThatNeverEndsTurnsSlowAfterEightSeconds()
    {
        m_model->greet(QStringLiteral("Ana"), &m_home);
        advance(7);
        QVERIFY(!m_model->isSlow());
        advance(1);
        QVERIFY(m_model->isSlow());
        QCOMPARE(m_model->statusText(), slowText);

        // Being slow is no time limit. After 68 seconds the greeting still stands, and only
        // reset() ends it.
        advance(60);
        QVERIFY(m_model->hasGreeting());
        QVERIFY(m_model->isSlow());
        m_model->reset();
        QVERIFY(!m_model->hasGreeting());
        QVERIFY(!m_model->showsActivity());
        QVERIFY(!m_model->isSlow());
    }

    void aResetEndsTheGreetingAndItsTimer()
    {
        QSignalSpy activity(m_model.get(), &GreetingModel::showsActivityChanged);
        m_model->greet(QStringLiteral("Ana"), &m_home);
        // One second before the indicator is due, so a timer that survived the reset would show it
        // during the next advance.
        advance(1);
        m_model->reset();
        QVERIFY(!m_model->hasGreeting());
        advance(10);
        QCOMPARE(activity.count(), 0);
        QVERIFY(!m_model->isSlow());
    }

    void theHomeOfAnEarlierGreetingLeavesANewerOneAlone()
    {
        FakeHomeModel earlierHome;
        m_model->greet(QStringLiteral("Ana"), &earlierHome);
        m_model->reset();
        m_model->greet(QStringLiteral("Bo"), &m_home);
        // The first home ends its load late, when its greeting is already gone. Only the home
        // passed with the current greeting may end it.
        earlierHome.finishLoad();
        QCOMPARE(m_model->greeting(), std::optional<QString>(QStringLiteral("Hi, Bo.")));

        m_home.finishLoad();
        QVERIFY(!m_model->hasGreeting());
    }

    void aSecondGreetingRestartsTheTimer()
    {
        m_model->greet(QStringLiteral("Ana"), &m_home);
        advance(1);
        m_model->greet(QStringLiteral("Bo"), &m_home);
        // Two seconds after the first greeting but only one after the second, so a leftover first
        // timer would show activity here.
        advance(1);
        QVERIFY(!m_model->showsActivity());
        advance(1);
        QVERIFY(m_model->showsActivity());
        // Now 2 + 5 = 7 seconds after the second greeting and 8 after the first: the slow note
        // counts from the second one too.
        advance(5);
        QVERIFY(!m_model->isSlow());
        advance(1);
        QVERIFY(m_model->isSlow());
    }

    void aModelDestroyedWhileGreetingLeavesTheTimerAndHomeHarmless()
    {
        m_model->greet(QStringLiteral("Ana"), &m_home);
        // No check follows, because the test passes if neither the clock nor the signal reaches
        // the destroyed model. The reset in cleanup() then finds an empty pointer and does
        // nothing.
        m_model.reset();
        advance(10);
        m_home.finishLoad();
    }
};

ZAVELO_TEST_GUILESS_MAIN(GreetingModelTest)

} // namespace tst_greetingmodel

#include "tst_greetingmodel.moc"
