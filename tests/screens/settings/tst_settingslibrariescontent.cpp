/*
 * Checks how SettingsLibrariesContent::build() turns the state of the libraries into rows,
 * summary, footers and load state, and how moveOffsets() finds where a row can go. State goes in
 * as plain values and the whole result comes back at once, so neither a server nor a clock takes
 * part. The rows come in two lists with an order of their own, one for what is shown and one for
 * Home; the last flag of a row tells whether it can be switched.
 */
#include "screens/settings/SettingsLibrariesContent.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_settingslibrariescontent
{

using namespace zavelo;
using namespace Qt::StringLiterals;

using Phase = HomePages::Phase;
using State = SettingsLibrariesContent::State;
using Rows = QList<SettingsLibraryRow>;

namespace
{

const Library films{QStringLiteral("films"), QStringLiteral("Films"), LibraryKind::movies()};
const Library shows{QStringLiteral("shows"), QStringLiteral("Shows"), LibraryKind::shows()};
const Library clips{QStringLiteral("clips"), QStringLiteral("Clips"), LibraryKind::homeVideos()};
// The library is called "Channels", yet its rows read "Live TV": for this kind the library's own
// name is not used.
const Library live{QStringLiteral("live"), QStringLiteral("Channels"), LibraryKind::liveTV()};

// Leaves the rest of the state at its defaults, for the cases in which no rows have been read.
SettingsLibrariesState noRows(Phase phase)
{
    SettingsLibrariesState state;
    state.homePhase = phase;
    return state;
}

} // namespace

class SettingsLibrariesContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRowsSummaryAndStateFollowTheLibraries_data()
    {
        QTest::addColumn<SettingsLibrariesState>("state");
        QTest::addColumn<Rows>("shown");
        QTest::addColumn<Rows>("onHome");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<State>("contentState");

        // One video library is on, so films cannot be switched off. Clips is off and may be
        // switched on, and live TV does not count towards the video library that has to stay. The
        // summary does count it: films and live make 2 of 3. The Home rows follow the order of the
        // Home list and carry no lock.
        QTest::newRow("the last shown video library is locked, live TV is not")
            << SettingsLibrariesState{{{films, true}, {clips, false}, {live, true}},
                                      {{live, true}, {films, false}},
                                      1,
                                      true,
                                      Phase::shelves}
            << Rows{{u"films"_s, u"Films"_s, true, false},
                    {u"clips"_s, u"Clips"_s, false, true},
                    {u"live"_s, u"Live TV"_s, true, true}}
            << Rows{{u"live"_s, u"Live TV"_s, true, true}, {u"films"_s, u"Films"_s, false, true}} << u"2 of 3 shown"_s
            << State::loaded;
        // The third value, the number of video libraries shown, is 2 here, so neither row is the
        // last one and both can be switched.
        QTest::newRow("with two video libraries shown every row switches")
            << SettingsLibrariesState{{{shows, true}, {films, true}}, {{films, true}}, 2, true, Phase::shelves}
            << Rows{{u"shows"_s, u"Shows"_s, true, true}, {u"films"_s, u"Films"_s, true, true}}
            << Rows{{u"films"_s, u"Films"_s, true, true}} << u"2 of 2 shown"_s << State::loaded;
        // Live TV is in the Home list that goes in, but without video libraries no Home row comes
        // out. The state is noLibraries although there is a row to show.
        QTest::newRow("live TV alone: no Home rows, no libraries")
            << SettingsLibrariesState{{{live, true}}, {{live, true}}, 0, false, Phase::noLibraries}
            << Rows{{u"live"_s, u"Live TV"_s, true, true}} << Rows{} << u"1 of 1 shown"_s << State::noLibraries;
        // The lock is for the last video library that is on; with none on, all three rows can be
        // switched. Rows have been read, so the state is loaded even though Home is empty.
        QTest::newRow("none on counts every row")
            << SettingsLibrariesState{{{films, false}, {shows, false}, {live, false}}, {}, 0, true, Phase::empty}
            << Rows{{u"films"_s, u"Films"_s, false, true},
                    {u"shows"_s, u"Shows"_s, false, true},
                    {u"live"_s, u"Live TV"_s, false, true}}
            << Rows{} << u"0 of 3 shown"_s << State::loaded;
        QTest::newRow("nothing read, home loading")
            << noRows(Phase::loading) << Rows{} << Rows{} << u"0 of 0 shown"_s << State::loading;
        // Shelves on Home do not prove that the rows are there: with nothing read the state stays
        // loading. The empty phase below is treated the same way.
        QTest::newRow("nothing read, home showing old shelves")
            << noRows(Phase::shelves) << Rows{} << Rows{} << u"0 of 0 shown"_s << State::loading;
        QTest::newRow("nothing read, home empty")
            << noRows(Phase::empty) << Rows{} << Rows{} << u"0 of 0 shown"_s << State::loading;
        // Unlike the phases above, unreachable and noLibraries show through as they are, since
        // waiting would be the wrong thing to tell the user.
        QTest::newRow("nothing read, server unreachable")
            << noRows(Phase::unreachable) << Rows{} << Rows{} << u"0 of 0 shown"_s << State::unreachable;
        QTest::newRow("nothing read, server has no libraries")
            << noRows(Phase::noLibraries) << Rows{} << Rows{} << u"0 of 0 shown"_s << State::noLibraries;
    }

    void theRowsSummaryAndStateFollowTheLibraries()
    {
        QFETCH(SettingsLibrariesState, state);
        QFETCH(Rows, shown);
        QFETCH(Rows, onHome);
        QFETCH(QString, summary);
        QFETCH(State, contentState);

        const auto content = SettingsLibrariesContent::build(state, ZaveloPlatform::Desktop);
        QCOMPARE(content.shown, shown);
        QCOMPARE(content.onHome, onHome);
        QCOMPARE(content.summary, summary);
        QCOMPARE(content.state, contentState);
        QCOMPARE(content.title, u"Libraries"_s);
        QCOMPARE(content.shownHeader, u"Shown"_s);
        QCOMPARE(content.homeHeader, u"On Home"_s);
        // Ties the footer to the flag in the state; the wording itself is checked in
        // theFootersNameTheSidebar().
        QCOMPARE(content.shownFooter,
                 SettingsLibrariesContent::shownFooterText(ZaveloPlatform::Desktop, state.offersVideoLibraries));
    }

    void theFootersNameTheSidebar_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<bool>("offers");
        QTest::addColumn<QString>("shownFooter");

        // The desktop family's places are the window's sidebar: no footer speaks of a tab bar.
        QTest::newRow("desktop")
            << ZaveloPlatform::Desktop << true
            << u"One library always stays shown. The sidebar follows this order. Downloads appears "
               "in the sidebar while something is downloaded."_s;
        // The television text tells how to move a row and leaves out the sentence on Downloads.
        QTest::newRow("tv") << ZaveloPlatform::Television << true
                            << u"One library always stays shown. The sidebar follows this order. Press and hold a row "
                               "to move it."_s;
        // Without video libraries the footer is empty on both platforms, not just shorter.
        QTest::newRow("desktop without video libraries") << ZaveloPlatform::Desktop << false << QString();
        QTest::newRow("tv without video libraries") << ZaveloPlatform::Television << false << QString();
    }

    void theFootersNameTheSidebar()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(bool, offers);
        QFETCH(QString, shownFooter);

        // The films row is there whatever the flag says, so the footer has to follow the flag and
        // not the rows.
        SettingsLibrariesState state{{{films, true}}, {{films, true}}, 1, offers, Phase::shelves};
        const auto content = SettingsLibrariesContent::build(state, platform);
        QCOMPARE(content.shownFooter, shownFooter);
        // The Home footer depends on neither the platform nor the flag: all four rows of the table
        // expect this one text.
        QCOMPARE(content.homeFooter, u"Home's shelves follow this order. A library off Home stays in the sidebar."_s);
    }

    // An offset is a step the row may take: -1 is one place up, 1 one place down. A missing
    // neighbour drops its step, so a single row has none.
    void aRowMovesWhereItHasNeighbours_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<int>>("offsets");

        const SettingsLibraryRow a{u"a"_s, u"A"_s, true, true};
        const SettingsLibraryRow b{u"b"_s, u"B"_s, true, true};
        const SettingsLibraryRow c{u"c"_s, u"C"_s, true, true};
        QTest::newRow("single row") << Rows{a} << u"a"_s << QList<int>{};
        QTest::newRow("first row") << Rows{a, b, c} << u"a"_s << QList<int>{1};
        QTest::newRow("middle row") << Rows{a, b, c} << u"b"_s << QList<int>{-1, 1};
        QTest::newRow("last row") << Rows{a, b, c} << u"c"_s << QList<int>{-1};
        // An identifier without a row gives no offsets, the same answer as for a row that cannot
        // move.
        QTest::newRow("unknown identifier") << Rows{a, b} << u"z"_s << QList<int>{};
        QTest::newRow("empty list") << Rows{} << u"a"_s << QList<int>{};
        // The first "a" has index 0 and can go down, which gives {1}; going by the last one, at
        // index 2, would give {-1}.
        QTest::newRow("the first of two rows with one identifier decides") << Rows{a, b, a} << u"a"_s << QList<int>{1};
    }

    void aRowMovesWhereItHasNeighbours()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, id);
        QFETCH(QList<int>, offsets);
        QCOMPARE(moveOffsets(id, rows), offsets);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsLibrariesContentTest)

} // namespace tst_settingslibrariescontent

#include "tst_settingslibrariescontent.moc"
