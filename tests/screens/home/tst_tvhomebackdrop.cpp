// What the television Home shows behind its hero: the hero title, the picture of the programme on air for a
// channel, or nothing.

#include "screens/home/views/tv/TvHomeBackdrop.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvhomebackdrop
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// A fixed instant keeps the cases independent of the clock; the programme times are measured from
// it.
const Instant moment{5000};

/// A channel whose programme began ten minutes before the moment and ends `secondsLeft` after it.
Channel channel(double secondsLeft, bool withArtwork)
{
    // With secondsLeft at 0 the end equals the moment itself, which tests the boundary. The values
    // are positional, so they must follow the order of the members.
    Programme programme{u"p1"_s,
                        u"Evening News"_s,
                        {},
                        {},
                        moment.addingSeconds(-600),
                        moment.addingSeconds(secondsLeft),
                        withArtwork ? std::optional(ArtworkRef{u"p1"_s, ArtworkKind::backdrop, u"t"_s}) : std::nullopt};
    // The channel's id differs from its programme's, so an expected p1 proves that the programme
    // is shown and not the channel.
    return Channel{u"c1"_s, u"News"_s, u"4"_s, {}, false, programme, {}};
}

} // namespace

class HomeBackdropTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void item_data()
    {
        // An empty hero means the page has none; an empty expected id means that no backdrop is
        // shown.
        QTest::addColumn<std::optional<HomePages::Hero>>("hero");
        QTest::addColumn<std::optional<QString>>("expected");

        QTest::newRow("no hero") << std::optional<HomePages::Hero>() << std::optional<QString>();
        QTest::newRow("a title is its own backdrop")
            << std::optional(HomePages::Hero{titled(u"film"_s)}) << std::optional(u"film"_s);
        QTest::newRow("a channel shows its programme on air")
            << std::optional(HomePages::Hero{channel(60, true)}) << std::optional(u"p1"_s);
        // The end is exclusive: a programme ending exactly now is off air, even though it has a
        // picture.
        QTest::newRow("a programme that ended at the moment shows nothing")
            << std::optional(HomePages::Hero{channel(0, true)}) << std::optional<QString>();
        // 60 seconds remain, so the missing picture is the sole reason for showing nothing.
        QTest::newRow("a programme without a picture shows nothing")
            << std::optional(HomePages::Hero{channel(60, false)}) << std::optional<QString>();
    }
    void item()
    {
        QFETCH(std::optional<HomePages::Hero>, hero);
        QFETCH(std::optional<QString>, expected);
        const auto shown = TvHomeBackdrop::item(hero, moment);
        // Reduces the result to an optional id, so that nothing shown and the wrong item shown
        // both fail as a plain comparison.
        QCOMPARE(shown ? std::optional(shown->id) : std::nullopt, expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeBackdropTest)

} // namespace tst_tvhomebackdrop

#include "tst_tvhomebackdrop.moc"
