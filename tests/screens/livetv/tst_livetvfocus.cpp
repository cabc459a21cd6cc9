// The television Live TV page's grid and focus: channels cut into rows with clear fillers, what scrolls to the top
// as a card takes focus, and where a request from the root puts focus.

#include "screens/livetv/LiveTVFocus.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_livetvfocus
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using Request = ui::ContentFocusRequest;
using Key = std::optional<QString>;

namespace
{

// Builds channels from ids alone, in the order given. The order matters, since the expected rows
// are cut from it; no ids give an empty list.
QList<Channel> channels(const QStringList &ids)
{
    QList<Channel> list;
    for (const QString &id : ids)
        list.append(channel(id));
    return list;
}

/// Each row as its channels' ids joined by spaces, then "+" and its fillers; a row not named by its first channel
/// shows its name in front.
QStringList shape(const QList<LiveTVFocus::ChannelRow> &rows)
{
    QStringList shapes;
    // Takes the first channel of each row, so a row must never be empty. With no channels there
    // must be no row at all, which the "no channels" case checks.
    for (const auto &row : rows) {
        const QString name = row.id == row.channels.first().id ? QString() : row.id + u": "_s;
        // In five columns the row holding 6 and 7 becomes "6 7+3". Were its id x instead of 6, the
        // text would be "x: 6 7+3" and the comparison would fail.
        shapes.append(name + ids(row.channels).join(u' ') + u'+' + QString::number(row.fillers));
    }
    return shapes;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. Q_OBJECT in a source file needs the .moc include at the end, or the
// class will not link.
class LiveTVFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");

        const QStringList seven{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
        // Seven channels fill one row of five and leave two, so the last row needs 5 - 2 = 3
        // fillers. A full row has none.
        QTest::newRow("7 in 5 columns") << seven << 5 << QStringList{u"1 2 3 4 5+0"_s, u"6 7+3"_s};
        QTest::newRow("5 in 5 columns") << seven.mid(0, 5) << 5 << QStringList{u"1 2 3 4 5+0"_s};
        QTest::newRow("7 in 4 columns") << seven << 4 << QStringList{u"1 2 3 4+0"_s, u"5 6 7+1"_s};
        QTest::newRow("one column") << seven.mid(0, 2) << 1 << QStringList{u"1+0"_s, u"2+0"_s};
        // Zero columns must not divide by zero or loop without end; the result is the same as for
        // one column.
        QTest::newRow("no columns count as one") << seven.mid(0, 2) << 0 << QStringList{u"1+0"_s, u"2+0"_s};
        QTest::newRow("no channels") << QStringList() << 5 << QStringList();
    }
    void rows()
    {
        QFETCH(QStringList, channels);
        QFETCH(int, columns);
        QFETCH(QStringList, rows);

        // The fetched variable hides the helper of the same name, hence the qualified call.
        QCOMPARE(shape(LiveTVFocus::rows(tst_livetvfocus::channels(channels), columns)), rows);
    }

    void scrollTarget_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("favourites");
        QTest::addColumn<Key>("target");

        const QStringList favourites{u"f1"_s, u"f2"_s, u"f3"_s, u"f4"_s, u"f5"_s, u"f6"_s};
        // A card in a section's first row scrolls to the section itself, so that its heading comes
        // into view too. Later rows scroll to "row-" and the id of their first channel.
        QTest::newRow("first row of the favourites") << u"f3"_s << favourites << Key(u"section-favourites"_s);
        QTest::newRow("second row of the favourites") << u"f6"_s << favourites << Key(u"row-f6"_s);
        QTest::newRow("first row of all channels") << u"a5"_s << favourites << Key(u"section-all"_s);
        // With five columns a7 sits in the row that starts at a6, so the target names a6 and not
        // the focused card.
        QTest::newRow("second row of all channels") << u"a7"_s << favourites << Key(u"row-a6"_s);
        QTest::newRow("all channels without favourites") << u"a2"_s << QStringList() << Key(u"section-all"_s);
        // An id found in neither list gives no target, so nothing scrolls.
        QTest::newRow("the notice") << u"notice"_s << favourites << Key();
        QTest::newRow("a channel no longer listed") << u"gone"_s << favourites << Key();
    }
    void scrollTarget()
    {
        QFETCH(QString, focused);
        QFETCH(QStringList, favourites);
        QFETCH(Key, target);

        const QList<Channel> others = channels({u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"a6"_s, u"a7"_s});
        QCOMPARE(LiveTVFocus::scrollTarget(focused, channels(favourites), others, 5), target);
    }

    void placeFocus_data()
    {
        QTest::addColumn<std::optional<Request>>("request");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<Key>("lastFocus");
        QTest::addColumn<LiveTVFocus::Placement>("placement");

        using Asked = std::optional<Request>;
        using Placement = LiveTVFocus::Placement;
        const QStringList listed{u"a"_s, u"b"_s};
        // A default Placement has no target and is not marked as handled, so the request stays
        // open for a later call. Placement{Key(), true} also has no target but ends the request.
        QTest::newRow("none") << Asked() << true << listed << false << Key() << Placement{};
        QTest::newRow("first while loading stays pending")
            << Asked(Request::First) << false << listed << false << Key() << Placement{};
        QTest::newRow("resume while loading stays pending")
            << Asked(Request::Resume) << false << listed << false << Key(u"b"_s) << Placement{};
        // The remembered b plays no part in a First request.
        QTest::newRow("first: the first card")
            << Asked(Request::First) << true << listed << false << Key(u"b"_s) << Placement{u"a"_s, true};
        QTest::newRow("first with cards while unreachable: the first card")
            << Asked(Request::First) << true << listed << true << Key() << Placement{u"a"_s, true};
        QTest::newRow("first without cards, unreachable: the notice")
            << Asked(Request::First) << true << QStringList() << true << Key() << Placement{u"notice"_s, true};
        // An empty list from a reachable server offers neither a card nor the notice, so the
        // request waits.
        QTest::newRow("first without cards, reachable: stays pending")
            << Asked(Request::First) << true << QStringList() << false << Key() << Placement{};
        QTest::newRow("resume to a listed card")
            << Asked(Request::Resume) << true << listed << false << Key(u"b"_s) << Placement{u"b"_s, true};
        QTest::newRow("resume to a card no longer listed: stays put")
            << Asked(Request::Resume) << true << listed << false << Key(u"gone"_s) << Placement{Key(), true};
        // Only listed cards can be resumed to. The notice is not one of them, even while the
        // server is unreachable.
        QTest::newRow("resume to the notice: stays put")
            << Asked(Request::Resume) << true << QStringList() << true << Key(u"notice"_s) << Placement{Key(), true};
        QTest::newRow("resume with nothing remembered")
            << Asked(Request::Resume) << true << listed << false << Key() << Placement{Key(), true};
    }
    void placeFocus()
    {
        QFETCH(std::optional<Request>, request);
        QFETCH(bool, loaded);
        QFETCH(QStringList, listed);
        QFETCH(bool, unreachable);
        QFETCH(Key, lastFocus);
        QFETCH(LiveTVFocus::Placement, placement);

        QCOMPARE(LiveTVFocus::placeFocus(request, loaded, listed, unreachable, lastFocus), placement);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVFocusTest)

} // namespace tst_livetvfocus

#include "tst_livetvfocus.moc"
