// Where focus goes on the television title page and when its column scrolls: the season and episode a focus
// lands on, the wanted episode's life, the page's first focus, and the page's answers to sequences of changes.

#include "screens/detail/views/tv/TvDetailFocusRules.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvdetailfocusrules
{

using namespace zavelo;
using namespace zavelo::TvDetailFocusRules;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

/// Seasons named after their number ("0" is the specials); "x" has none.
QList<Item> seasonsNamed(const QStringList &names)
{
    // The name serves as the id too. toLongLong() reports failure for "x", which then gets no
    // number at all instead of 0, since 0 would make it the specials.
    QList<Item> seasons;
    for (const auto &name : names) {
        bool numbered = false;
        const qint64 number = name.toLongLong(&numbered);
        seasons.append(season(name, numbered ? std::optional(number) : std::nullopt));
    }
    return seasons;
}

QList<Item> episodes(int count)
{
    QList<Item> list;
    // Counting starts at 1, so the episode at index 2 is "e3".
    for (int n = 1; n <= count; ++n)
        list.append(episode(u"e"_s + QString::number(n), 1, n));
    return list;
}

std::optional<QString> maybe(const QString &text)
{
    // Data rows hold plain strings, and an empty one stands for "none", both for inputs such as
    // the selection and for expected results.
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

/// A show with the specials, seasons 1 and 2, nothing shown or selected yet.
Title show(bool primaryPlays)
{
    // Fields not set here keep their defaults; the tests and run() fill in the shown and selected
    // season, the settling and the requests as needed.
    Title title;
    title.hasItem = true;
    title.isShow = true;
    title.primaryPlays = primaryPlays;
    title.seasons = seasonsNamed({u"0"_s, u"1"_s, u"2"_s});
    return title;
}

void describe(QStringList &out, const Reaction &reaction)
{
    // The scroll is always written before the focus, so the expected lists use this order for a
    // reaction that has both. A reaction with neither adds no line, which is how a row shows that
    // nothing happened.
    if (reaction.scroll) {
        QString line = u"scroll "_s + reaction.scroll->anchor;
        if (reaction.scroll->centred)
            line += u" centred"_s;
        if (reaction.scroll->animated)
            line += u" animated"_s;
        out.append(line);
    }
    if (reaction.focus)
        out.append(u"focus "_s + *reaction.focus);
}

/// Runs events on a page: "moved <key>" (or "moved" for none), "request episode|season <id>", "shown <id>",
/// "settled", "select <id>", and "wanted", which notes the wanted episode.
QStringList run(TvDetailFocusRules::Page &page, Title title, const QStringList &events)
{
    // The title is a copy: what an event changes in it lasts for the later events of this run, but
    // the caller's title stays as it was. The page is a reference and keeps its state after the
    // run.
    QStringList out;
    for (const auto &event : events) {
        const QStringList words = event.split(u' ');
        // value() gives an empty string when the word is missing, so a bare "moved" becomes focus
        // on nothing through maybe().
        const QString arg = words.value(1);
        if (words.first() == u"moved") {
            describe(out, page.focusMoved(title, maybe(arg)));
        } else if (words.first() == u"request") {
            const auto kind = arg == u"episode" ? DetailFocusRequest::Kind::episode : DetailFocusRequest::Kind::season;
            // The request is pending only while the page is told of it. It is cleared afterwards
            // so that later events see a title without one, as when it has been served.
            title.hasFocusRequest = true;
            describe(out, page.requestArrived(title, DetailFocusRequest(kind, words.value(2))));
            title.hasFocusRequest = false;
        } else if (words.first() == u"shown") {
            title.shownSeasonID = arg;
            describe(out, page.shownSeasonChanged(title));
        } else if (words.first() == u"settled") {
            // The flag stays set, so a second "settled" repeats the call with the title unchanged.
            title.playSettled = true;
            describe(out, page.playSettledChanged(title));
        } else if (words.first() == u"select") {
            // The page is told only that the selection changed; the id is kept in the title for
            // later events. In "select 2", "settled" the second event is what brings focus to
            // season-2.
            title.selectedSeasonID = arg;
            page.selectedSeasonChanged();
        } else if (words.first() == u"wanted") {
            const auto wanted = page.wantedEpisode();
            out.append(wanted ? u"wanted "_s + wanted->id + (wanted->isCarried ? u" carried"_s : QString())
                              : u"wanted none"_s);
        }
    }
    return out;
}

} // namespace

// The free rules are checked with single calls first; after them, whole pages are driven by event
// lists through run(). Those event tests matter because a page remembers things between calls,
// such as the last focus, a waiting scroll or having seen the show settle, so the same event can
// give different answers depending on what came before.
class DetailFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seasonTarget_data()
    {
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("target");
        QTest::newRow("no selection: the first numbered season")
            << QStringList{u"0"_s, u"1"_s, u"2"_s} << QString() << u"1"_s;
        QTest::newRow("only the specials") << QStringList{u"0"_s} << QString() << u"0"_s;
        QTest::newRow("a selection among the seasons") << QStringList{u"0"_s, u"1"_s, u"2"_s} << u"2"_s << u"2"_s;
        QTest::newRow("the specials selected") << QStringList{u"0"_s, u"1"_s} << u"0"_s << u"0"_s;
        // A selection that is not in the list is treated as no selection, so the answer is the
        // first season after the specials.
        QTest::newRow("a selection that is not among them") << QStringList{u"0"_s, u"1"_s, u"2"_s} << u"9"_s << u"1"_s;
        // Only the season numbered 0 is passed over. "x" has no number but is not the specials, so
        // it wins over "1" by coming first.
        QTest::newRow("a season without a number keeps its place")
            << QStringList{u"0"_s, u"x"_s, u"1"_s} << QString() << u"x"_s;
        QTest::newRow("no seasons") << QStringList{} << u"1"_s << QString();
    }

    void seasonTarget()
    {
        QFETCH(QStringList, seasons);
        QFETCH(QString, selected);
        QFETCH(QString, target);
        // Qualified because the test slot of the same name hides the free function inside this
        // class; the same goes for episodeFocusID() and updatedWanted() below.
        QCOMPARE(TvDetailFocusRules::seasonTarget(seasonsNamed(seasons), maybe(selected)), maybe(target));
    }

    void episodeFocusID_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("seasonID");
        QTest::addColumn<QString>("key");
        QTest::newRow("a row that is there") << 2 << 5 << u"s"_s << u"episode-e3"_s;
        // Index 6 is past the last index, 4, and lands on the last episode. A negative index lands
        // there too, not on the first.
        QTest::newRow("the seventh of five lands on the fifth") << 6 << 5 << u"s"_s << u"episode-e5"_s;
        QTest::newRow("a negative index lands on the last") << -1 << 5 << u"s"_s << u"episode-e5"_s;
        // With no episodes the index has no meaning and the season's poster takes its place;
        // without a season id there is no key to give.
        QTest::newRow("a season without episodes: its poster") << 0 << 0 << u"s"_s << u"season-s"_s;
        QTest::newRow("no episodes and no season: nothing") << 0 << 0 << QString() << QString();
    }

    void episodeFocusID()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, seasonID);
        QFETCH(QString, key);
        QCOMPARE(TvDetailFocusRules::episodeFocusID(index, episodes(count), maybe(seasonID)), maybe(key));
    }

    void updatedWanted_data()
    {
        QTest::addColumn<bool>("carried");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("kept");
        // The two kinds end in opposite ways. A requested episode waits through any other focus
        // and ends when its own row gets it; a carried one is kept by focus on its own row or
        // nowhere and ends when focus goes anywhere else.
        QTest::newRow("a request survives focus on the button") << false << u"primary"_s << true;
        QTest::newRow("a request survives focus on another episode") << false << u"episode-e2"_s << true;
        QTest::newRow("a request survives focus leaving the page") << false << QString() << true;
        QTest::newRow("a request is served when its row takes focus") << false << u"episode-e1"_s << false;
        QTest::newRow("a carried episode stays while focus is on it") << true << u"episode-e1"_s << true;
        QTest::newRow("a carried episode stays while focus is nowhere") << true << QString() << true;
        QTest::newRow("a carried episode goes when focus moves to another episode") << true << u"episode-e2"_s << false;
        QTest::newRow("a carried episode goes when focus moves up") << true << u"primary"_s << false;
    }

    void updatedWanted()
    {
        QFETCH(bool, carried);
        QFETCH(QString, focused);
        QFETCH(bool, kept);
        const WantedEpisode wanted{u"e1"_s, carried};
        QCOMPARE(TvDetailFocusRules::updatedWanted(wanted, maybe(focused)), kept ? std::optional(wanted) : std::nullopt);
        // With nothing wanted, no focus may bring a wanted episode into being, so this is checked
        // for the focus of each row.
        QCOMPARE(TvDetailFocusRules::updatedWanted(std::nullopt, maybe(focused)), std::nullopt);
    }

    void firstFocus_data()
    {
        QTest::addColumn<bool>("isShow");
        QTest::addColumn<bool>("primaryPlays");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("hasRequest");
        QTest::addColumn<QString>("defaultFocus");
        QTest::addColumn<bool>("sectionsTakeFocus");
        QTest::newRow("a movie always lets its cast take focus")
            << false << true << false << QStringList{} << false << u"primary"_s << true;
        // The primary does not play here, yet the default is still the button: the season becomes
        // the default only after settling, as the next row shows.
        QTest::newRow("a settling show keeps its sections still")
            << true << false << false << QStringList{} << false << u"primary"_s << false;
        QTest::newRow("a settled show whose primary does not play starts on its season")
            << true << false << true << QStringList{u"settled"_s} << false << u"season-1"_s << true;
        QTest::newRow("a settled show that plays starts on the button")
            << true << true << true << QStringList{u"settled"_s} << false << u"primary"_s << true;
        // Being settled is not enough: the page must also have been told through
        // playSettledChanged(). The row after this one has it the other way round, told once but
        // no longer settled, and the sections stay closed as well.
        QTest::newRow("settled now but not seen yet")
            << true << true << true << QStringList{} << false << u"primary"_s << false;
        QTest::newRow("seen settled once, checking again")
            << true << true << false << QStringList{u"settled"_s} << false << u"primary"_s << false;
        QTest::newRow("a request waiting lets the sections take focus")
            << true << true << false << QStringList{} << true << u"primary"_s << true;
        // The request is gone from the title by the time of the check, so the page itself must
        // remember having served it.
        QTest::newRow("a served request keeps letting them")
            << true << true << false << QStringList{u"request season 2"_s} << false << u"primary"_s << true;
    }

    void firstFocus()
    {
        QFETCH(bool, isShow);
        QFETCH(bool, primaryPlays);
        QFETCH(bool, settled);
        QFETCH(QStringList, events);
        QFETCH(bool, hasRequest);
        QFETCH(QString, defaultFocus);
        QFETCH(bool, sectionsTakeFocus);

        Title title = show(primaryPlays);
        title.isShow = isShow;
        TvDetailFocusRules::Page page;
        // The events run before the two flags are set. Since run() works on a copy, a "settled"
        // event leaves its mark on the page only, and the columns alone decide what the title says
        // at the check.
        run(page, title, events);
        title.playSettled = settled;
        title.hasFocusRequest = hasRequest;
        QCOMPARE(page.defaultFocusID(title), defaultFocus);
        QCOMPARE(page.sectionsTakeFocus(title), sectionsTakeFocus);
    }

    void changes_data()
    {
        QTest::addColumn<bool>("primaryPlays");
        QTest::addColumn<bool>("reloadFailed");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("requests");

        QTest::newRow("a settled show that plays focuses its button")
            << true << false << false << QStringList{u"settled"_s} << QStringList{u"focus primary"_s};
        QTest::newRow("a settled show that cannot play focuses its first season")
            << false << false << false << QStringList{u"settled"_s} << QStringList{u"focus season-1"_s};
        QTest::newRow("a settled show focuses its selected season")
            << false << false << false << QStringList{u"select 2"_s, u"settled"_s} << QStringList{u"focus season-2"_s};
        // The show could play, but the failed reload comes first and sends focus to the retry
        // button.
        QTest::newRow("a failed reload focuses the retry button")
            << true << true << false << QStringList{u"settled"_s} << QStringList{u"focus retry"_s};
        QTest::newRow("the retry button keeps its focus")
            << false << true << false << QStringList{u"moved retry"_s, u"settled"_s} << QStringList{};
        QTest::newRow("focus already on its target stays")
            << true << false << false << QStringList{u"moved primary"_s, u"settled"_s} << QStringList{};
        // Focus has left the page before the second "settled", so nothing but the page's memory of
        // the first one keeps the button from being focused again.
        QTest::newRow("settling counts once")
            << true << false << false << QStringList{u"settled"_s, u"moved"_s, u"settled"_s}
            << QStringList{u"focus primary"_s};
        // The request brings its scroll and its focus in one reaction; "settled" afterwards adds
        // nothing, or it would pull focus off the requested season.
        QTest::newRow("a served request leaves the first focus alone")
            << true << false << false << QStringList{u"request season 2"_s, u"settled"_s}
            << QStringList{u"scroll seasons animated"_s, u"focus season-2"_s};
        // This scroll is not animated although Reduce Motion is off, unlike the season scroll
        // above. The request is served in the same call, so no wanted episode is left over.
        QTest::newRow("a request for an episode centres its row at once and focuses it")
            << true << false << false << QStringList{u"moved primary"_s, u"request episode e3"_s, u"wanted"_s}
            << QStringList{u"scroll e3 centred"_s, u"focus episode-e3"_s, u"wanted none"_s};
        // When focus reaches season-1 no season is shown yet, so the scroll is held back. "shown
        // 1" releases it, and "shown 2" finds nothing waiting, which leaves one scroll in the
        // list.
        QTest::newRow("down to a season before the shown season loads waits, then scrolls")
            << true << false << false
            << QStringList{u"moved primary"_s, u"moved season-1"_s, u"shown 1"_s, u"shown 2"_s}
            << QStringList{u"scroll seasons animated"_s};
        // The one scroll here comes from moving back up to the button. "shown 1" gives none, since
        // the scroll that waited for it was dropped on that move.
        QTest::newRow("a waiting scroll is forgotten once focus leaves the seasons")
            << true << false << false
            << QStringList{u"moved primary"_s, u"moved season-1"_s, u"moved primary"_s, u"shown 1"_s}
            << QStringList{u"scroll summary animated"_s};
        QTest::newRow("a waiting scroll is forgotten when focus leaves the page")
            << true << false << false << QStringList{u"moved primary"_s, u"moved season-1"_s, u"moved"_s, u"shown 1"_s}
            << QStringList{};
        QTest::newRow("down to a shown season scrolls at once")
            << true << false << false << QStringList{u"shown 1"_s, u"moved primary"_s, u"moved season-1"_s}
            << QStringList{u"scroll seasons animated"_s};
        QTest::newRow("down to a season of a show that cannot play does not scroll")
            << false << false << false << QStringList{u"shown 1"_s, u"moved primary"_s, u"moved season-1"_s}
            << QStringList{};
        QTest::newRow("along the seasons does not scroll")
            << true << false << false << QStringList{u"shown 1"_s, u"moved season-1"_s, u"moved season-2"_s}
            << QStringList{};
        // There is no earlier focus to have come down from, so season-1 gets no scroll even though
        // its season is shown.
        QTest::newRow("the first focus of the page does not scroll")
            << true << false << false << QStringList{u"shown 1"_s, u"moved season-1"_s} << QStringList{};
        QTest::newRow("from the cast back up to the button scrolls the summary in")
            << true << false << false << QStringList{u"moved person-0"_s, u"moved primary"_s}
            << QStringList{u"scroll summary animated"_s};
        QTest::newRow("from the button to the next button does not scroll")
            << true << false << false << QStringList{u"moved primary"_s, u"moved retry"_s} << QStringList{};
        QTest::newRow("from an episode down to the cast does not scroll")
            << true << false << false << QStringList{u"moved episode-e1"_s, u"moved person-0"_s} << QStringList{};
        QTest::newRow("under Reduce Motion every scroll is immediate")
            << true << false << true
            << QStringList{u"moved person-0"_s, u"moved primary"_s, u"request season 2"_s, u"request episode e1"_s}
            << QStringList{u"scroll summary"_s,
                           u"scroll seasons"_s,
                           u"focus season-2"_s,
                           u"scroll e1 centred"_s,
                           u"focus episode-e1"_s};
        // Focus on e2 itself keeps the carried episode, so the first "wanted" still reports it;
        // the move to e3 ends it.
        QTest::newRow("a carried episode lasts until focus moves on")
            << true << false << false
            << QStringList{u"carried e2"_s, u"moved episode-e2"_s, u"wanted"_s, u"moved episode-e3"_s, u"wanted"_s}
            << QStringList{u"wanted e2 carried"_s, u"wanted none"_s};
        QTest::newRow("a new selected season forgets the wanted episode")
            << true << false << false << QStringList{u"carried e2"_s, u"select 2"_s, u"wanted"_s}
            << QStringList{u"wanted none"_s};
    }

    void changes()
    {
        QFETCH(bool, primaryPlays);
        QFETCH(bool, reloadFailed);
        QFETCH(bool, reduceMotion);
        QFETCH(QStringList, events);
        QFETCH(QStringList, requests);

        Title title = show(primaryPlays);
        title.reloadFailed = reloadFailed;
        TvDetailFocusRules::Page page(reduceMotion);
        QStringList rest;
        for (const auto &event : events) {
            // The episode pages carry focus by writing the wanted episode themselves.
            if (event.startsWith(u"carried "))
                page.setWantedEpisode(WantedEpisode{event.mid(8), true});
            else
                rest.append(event);
        }
        QCOMPARE(run(page, title, rest), requests);
    }

    void backdropDimsDownInAShow_data()
    {
        QTest::addColumn<bool>("isShow");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("a show's button") << true << u"primary"_s << false;
        QTest::newRow("a show's season") << true << u"season-1"_s << true;
        QTest::newRow("a show's episode") << true << u"episode-e1"_s << true;
        QTest::newRow("a show's cast") << true << u"person-0"_s << true;
        // Focus on nothing does not dim, although it is not on the button either.
        QTest::newRow("a show, focus nowhere") << true << QString() << false;
        QTest::newRow("a movie's cast") << false << u"person-0"_s << false;
    }

    void backdropDimsDownInAShow()
    {
        QFETCH(bool, isShow);
        QFETCH(QString, focused);
        QFETCH(bool, dimmed);
        Title title = show(true);
        title.isShow = isShow;
        TvDetailFocusRules::Page page;
        // The reaction is ignored here. The call is made so that the page knows the focus, which
        // dimmed() then needs along with the title.
        page.focusMoved(title, maybe(focused));
        QCOMPARE(page.dimmed(title), dimmed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailFocusTest)

} // namespace tst_tvdetailfocusrules

#include "tst_tvdetailfocusrules.moc"
