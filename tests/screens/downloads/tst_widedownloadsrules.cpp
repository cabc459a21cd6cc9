// The wide downloads page's rules: the entry that sets a grid row's height, which grids follow another, the
// footer's size line and the season titles; and the flat rows of a page: notices first, a heading and grid lines
// per section, the footer last, with the flags that page them around a hinge.

#include "screens/downloads/views/WideDownloadRows.h"
#include "screens/downloads/views/WideDownloadSections.h"
#include "screens/downloads/views/WideDownloadsRules.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_widedownloadsrules
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The name is the id as well, so names within one list should differ.
DownloadGrouping::Entry film(const QString &name)
{
    return {recordOf(movieItem(name, name))};
}

// An entry that holds a show instead of a record, the other kind whose name has to be measured.
DownloadGrouping::Entry show(const QString &name)
{
    return {DownloadGrouping::Show{name, name, 1, 0, {}}};
}

// Writes each row as a short text, so that a whole page can be compared as one list. Headings
// carry their text and grid lines their number of entries, as in "cells 2"; there is one text per
// row, in the same order.
QStringList kindsOf(const QList<WideDownloadRows::Row> &rows)
{
    QStringList kinds;
    for (const auto &row : rows) {
        // Without a default case the compiler can warn when a kind is added and not handled here.
        switch (row.kind) {
        case WideDownloadRows::Kind::offline:
            kinds.append(u"offline"_s);
            break;
        case WideDownloadRows::Kind::disk:
            kinds.append(u"disk"_s);
            break;
        case WideDownloadRows::Kind::heading:
            kinds.append(u"heading "_s + row.text);
            break;
        case WideDownloadRows::Kind::cells:
            kinds.append(u"cells "_s + QString::number(row.entries.size()));
            break;
        case WideDownloadRows::Kind::footer:
            kinds.append(u"footer"_s);
            break;
        }
    }
    return kinds;
}

} // namespace

// The functions under test are called without an object and take plain values or records, so these
// tests need no model, service or event loop.
class WideDownloadsRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected value is the index of the entry with the longest name, not its length, and it
    // is empty when there are no entries to measure.
    void probe_data()
    {
        QTest::addColumn<QList<DownloadGrouping::Entry>>("entries");
        QTest::addColumn<std::optional<qsizetype>>("probe");

        QTest::newRow("empty section") << QList<DownloadGrouping::Entry>{} << std::optional<qsizetype>();
        // Arrival has 7 letters against 2 and 4, so the answer is index 1, neither the first nor
        // the last.
        QTest::newRow("longest wins") << QList<DownloadGrouping::Entry>{film(u"Up"_s),
                                                                        film(u"Arrival"_s),
                                                                        film(u"Dune"_s)}
                                      << std::optional<qsizetype>(1);
        // All three names have 4 letters; a later one of equal length must not replace the first.
        QTest::newRow("first among ties")
            << QList<DownloadGrouping::Entry>{film(u"Dune"_s), film(u"Heat"_s), film(u"Jaws"_s)}
            << std::optional<qsizetype>(0);
        // Severance has 9 letters against 4 for Heat, so a show is measured by its name just as a
        // film is.
        QTest::newRow("a show's name counts")
            << QList<DownloadGrouping::Entry>{film(u"Heat"_s), show(u"Severance"_s)} << std::optional<qsizetype>(1);
    }

    void probe()
    {
        QFETCH(QList<DownloadGrouping::Entry>, entries);
        QFETCH(std::optional<qsizetype>, probe);

        QCOMPARE(WideDownloadsRules::probe(entries), probe);
    }

    void footer_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");

        // Zero is a case of its own: it is written in KB, while 999 is written in bytes.
        QTest::newRow("nothing") << qint64(0) << u"0 KB used"_s;
        QTest::newRow("below a kilobyte") << qint64(999) << u"999 bytes used"_s;
        // The units go by 1000: 1,500,000 / 1,000,000 = 1.5. With steps of 1024 it would come to
        // about 1.4.
        QTest::newRow("megabytes") << qint64(1'500'000) << u"1.5 MB used"_s;
    }

    void footer()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);

        QCOMPARE(WideDownloadsRules::footerText(bytes), text);
    }

    // A missing number and the number 0 have different titles, so the optional must be tested for
    // having a value and not for being zero.
    void seasonTitles_data()
    {
        QTest::addColumn<std::optional<qint64>>("number");
        QTest::addColumn<QString>("title");

        QTest::newRow("no number") << std::optional<qint64>() << u"Episodes"_s;
        QTest::newRow("season 0") << std::optional<qint64>(0) << u"Specials"_s;
        QTest::newRow("season 12") << std::optional<qint64>(12) << u"Season 12"_s;
    }

    void seasonTitles()
    {
        QFETCH(std::optional<qint64>, number);
        QFETCH(QString, title);

        QCOMPARE(WideDownloadsRules::seasonTitle(number), title);
    }

    void pictureWidths()
    {
        QCOMPARE(WideDownloadsRules::pictureWidth(true), 640);
        QCOMPARE(WideDownloadsRules::pictureWidth(false), 480);
    }

    // The same three films and one show are laid out for each case; only the notices and the
    // number of columns differ.
    void rows_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("disk");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("kinds");

        // Three films in two columns make lines of 2 and 1. The show does not fill the free place,
        // because a section starts with its own heading and line.
        QTest::newRow("two sections in lines of two") << false << false << 2
                                                      << QStringList{u"heading films"_s,
                                                                     u"cells 2"_s,
                                                                     u"cells 1"_s,
                                                                     u"heading shows"_s,
                                                                     u"cells 1"_s,
                                                                     u"footer"_s};
        // Four columns would have room for all four entries on one line, yet the sections stay
        // apart as 3 and 1.
        QTest::newRow("notices come first, the offline one above") << true << true << 4
                                                                   << QStringList{u"offline"_s,
                                                                                  u"disk"_s,
                                                                                  u"heading films"_s,
                                                                                  u"cells 3"_s,
                                                                                  u"heading shows"_s,
                                                                                  u"cells 1"_s,
                                                                                  u"footer"_s};
    }

    void rows()
    {
        QFETCH(bool, offline);
        QFETCH(bool, disk);
        QFETCH(int, columns);
        QFETCH(QStringList, kinds);

        // The sizes are 10 + 20 + 0 + 30 = 60 bytes, the total that the last row must show. The
        // longest film name belongs to b, in the middle of its section.
        const QList<DownloadRecord> records{
            recordOf(movieItem(u"a"_s, u"Arrival"_s), DownloadState::downloaded(), 10, u"films"_s),
            recordOf(movieItem(u"b"_s, u"Blade Runner 2049"_s), DownloadState::downloaded(), 20, u"films"_s),
            recordOf(movieItem(u"c"_s, u"Contact"_s), DownloadState::queued(), 0, u"films"_s),
            recordOf(episodeItem(u"e"_s, u"s"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 30)};
        // The disk notice appears when there is a text for it, so the flag is turned into a text
        // or an empty optional.
        const auto rows = WideDownloadRows::rowsOf(records,
                                                   disk ? std::optional(u"No space left on device"_s) : std::nullopt,
                                                   offline,
                                                   columns);
        QCOMPARE(kindsOf(rows), kinds);

        // Every line of a section is measured by the section's longest name; only the first section's grid does
        // not follow another.
        for (const auto &row : rows) {
            if (row.kind != WideDownloadRows::Kind::cells)
                continue;
            // Checked before the probe is dereferenced, since QVERIFY leaves the test when it
            // fails.
            QVERIFY(row.probe);
            // The show's entry goes by an id made from the series id s, not by the id of its
            // episode e. That id tells the two sections apart here.
            const bool films = row.entries.first().id() != u"show-s"_s;
            // In two columns the second line holds only Contact but must still carry b as its
            // probe. Measured by its own entries, it could get a different height from the line
            // above.
            QCOMPARE(row.probe->id(), films ? u"b"_s : u"show-s"_s);
            QCOMPARE(row.afterGrid, !films);
        }
        QCOMPARE(rows.last().text, u"60 bytes used"_s);
    }

    // Each section's grid holds all of its entries, however many, measured by its longest name.
    void sectionsHoldEveryEntry()
    {
        QList<DownloadRecord> records;
        for (int i = 0; i < 40; ++i)
            records.append(
                recordOf(movieItem(u"m%1"_s.arg(i), u"Film %1"_s.arg(i)), DownloadState::downloaded(), 1, u"films"_s));
        // The other names have at most 7 characters, as in "Film 39". The long one sits at index
        // 17, so a probe that took the first or last entry would not pass.
        records[17].item.name = u"The Longest Film Name"_s;
        records.append(recordOf(episodeItem(u"e"_s, u"s"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 30));
        const auto sections = WideDownloadSections::sectionsOf(records);

        // Here a section is one row with all its entries, not a heading followed by lines, so two
        // sections and the footer make three rows.
        QCOMPARE(kindsOf(sections), (QStringList{u"heading films"_s, u"heading shows"_s, u"footer"_s}));
        QCOMPARE(sections[0].entries.size(), 40);
        QVERIFY(sections[0].probe);
        QCOMPARE(sections[0].probe->id(), u"m17"_s);
        QCOMPARE(sections[1].entries.size(), 1);
        QVERIFY(sections[2].entries.isEmpty());
        // Forty films of 1 byte and an episode of 30 make 70.
        QCOMPARE(sections[2].text, u"70 bytes used"_s);
    }

    // Paged around a hinge, each section's grid runs on right below the one before, and only the footer fills
    // its page; notices come before any grid. The region grids see each section whole, with the same flags.
    void pagingFlags_data()
    {
        // Chooses which of the two builders makes the rows. `row` names the row to look up,
        // written as kindsOf writes it.
        QTest::addColumn<bool>("sections");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("afterGrid");
        QTest::addColumn<bool>("padsToPage");

        QTest::newRow("offline notice") << false << u"offline"_s << false << false;
        QTest::newRow("disk notice") << false << u"disk"_s << false << false;
        QTest::newRow("first section's heading") << false << u"heading films"_s << false << false;
        // Two films in two columns fill one line, and the single show makes a line of one. The
        // counts 2 and 1 are thus enough to tell the sections' lines apart.
        QTest::newRow("first section's line") << false << u"cells 2"_s << false << false;
        QTest::newRow("later section's heading") << false << u"heading shows"_s << true << false;
        QTest::newRow("later section's line") << false << u"cells 1"_s << true << false;
        QTest::newRow("footer") << false << u"footer"_s << true << true;
        QTest::newRow("first section as one grid") << true << u"heading films"_s << false << false;
        QTest::newRow("later section as one grid") << true << u"heading shows"_s << true << false;
        QTest::newRow("footer after the section grids") << true << u"footer"_s << true << true;
    }

    void pagingFlags()
    {
        QFETCH(bool, sections);
        QFETCH(QString, row);
        QFETCH(bool, afterGrid);
        QFETCH(bool, padsToPage);

        const QList<DownloadRecord> records{
            recordOf(movieItem(u"a"_s, u"Arrival"_s), DownloadState::downloaded(), 10, u"films"_s),
            recordOf(movieItem(u"b"_s, u"Blade Runner"_s), DownloadState::downloaded(), 20, u"films"_s),
            recordOf(episodeItem(u"e"_s, u"s"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 30)};
        // The flat rows are built with both notices, so that every kind of row can be found in one
        // list. The section builder takes the records alone.
        const auto rows = sections ? WideDownloadSections::sectionsOf(records)
                                   : WideDownloadRows::rowsOf(records, u"No space left on device"_s, true, 2);
        // kindsOf gives one text per row in the same order, so a position in its list is also the
        // position in `rows`. It is -1 when no such row was made, which has to be ruled out before
        // indexing.
        const qsizetype at = kindsOf(rows).indexOf(row);
        QVERIFY(at >= 0);
        QCOMPARE(rows[at].afterGrid, afterGrid);
        QCOMPARE(rows[at].padsToPage, padsToPage);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WideDownloadsRulesTest)

} // namespace tst_widedownloadsrules

#include "tst_widedownloadsrules.moc"
