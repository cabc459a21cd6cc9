// Which places a compact tab bar moves under its overflow entry: from the fifth on, once there are six, and
// never in a regular width such as the desktop window's.

#include "screens/window/MoreList.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_morelist
{

using namespace zavelo;

namespace
{

// Home comes first and counts as a place, so the list is one longer than the number of libraries:
// placesOf(4) holds five. The libraries get the ids 0, 1, 2 and so on, which keeps them distinct.
QList<Destination> placesOf(int libraries)
{
    QList<Destination> places{Destination::home()};
    for (int i = 0; i < libraries; ++i)
        places.append(Destination::libraryWith(QString::number(i)));
    return places;
}

} // namespace

class MoreListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moreList_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QList<Destination>>("places");
        QTest::addColumn<Destination>("place");
        QTest::addColumn<bool>("inMore");

        // Indexes 0 to 5 are home, the libraries 0 to 3, and downloads, so six[3] is the fourth
        // place and six[4] the fifth.
        const auto six = placesOf(4) + QList<Destination>{Destination::downloads()};
        // The place asked about is the fifth, the same position that moves in the list of six: the
        // length of the list decides, not the position alone.
        QTest::newRow("five places all fit the bar") << true << placesOf(4) << placesOf(4).last() << false;
        QTest::newRow("of six, the fourth stays in the bar") << true << six << six[3] << false;
        QTest::newRow("of six, the fifth goes to the more list") << true << six << six[4] << true;
        QTest::newRow("of six, the sixth goes to the more list") << true << six << Destination::downloads() << true;
        QTest::newRow("a regular width has no more list") << false << six << Destination::downloads() << false;
        // Being absent has to answer false even though the bar does overflow here.
        QTest::newRow("a place that is not listed") << true << six << Destination::liveTV() << false;
    }
    void moreList()
    {
        QFETCH(bool, compact);
        QFETCH(QList<Destination>, places);
        QFETCH(Destination, place);
        QFETCH(bool, inMore);

        QCOMPARE(isInMoreList(compact, places, place), inMore);
    }
};

ZAVELO_TEST_GUILESS_MAIN(MoreListTest)

} // namespace tst_morelist

#include "tst_morelist.moc"
