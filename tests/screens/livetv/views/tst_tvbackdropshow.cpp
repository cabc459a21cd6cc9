// Which backdrop may fade in while focus moves: only the latest target's picture, once, and a fade out only of
// something shown and only for the latest target.

#include "screens/livetv/views/tv/TvBackdropShow.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvbackdropshow
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

Item item(const QString &id)
{
    Item item;
    item.id = id;
    return item;
}

// One step of a script: "begin:<id>" (empty: no target) remembers the generation under that id, "show:<id>" shows
// that item with its generation, "clear:<id>" clears with it; each show and clear adds its answer to the result.
QList<bool> play(TvBackdropShow &backdrop, const QStringList &script)
{
    QHash<QString, int> tokens;
    QList<bool> answers;
    for (const QString &step : script) {
        const QString verb = step.section(u':', 0, 0);
        const QString id = step.section(u':', 1);
        if (verb == u"begin")
            tokens.insert(id, backdrop.begin(id.isEmpty() ? std::nullopt : std::optional(item(id))));
        else if (verb == u"show")
            answers.append(backdrop.show(item(id), tokens.value(id)));
        else
            answers.append(backdrop.clear(tokens.value(id)));
    }
    return answers;
}

} // namespace

class TvBackdropShowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generations_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("shown");

        QTest::newRow("A, then B and C while B loads: B never shows")
            << QStringList{u"begin:A"_s, u"show:A"_s, u"begin:B"_s, u"begin:C"_s, u"show:B"_s, u"show:C"_s}
            << QList<bool>{true, false, true} << u"C"_s;
        QTest::newRow("a picture already cached shows at once")
            << QStringList{u"begin:A"_s, u"show:A"_s} << QList<bool>{true} << u"A"_s;
        QTest::newRow("a second run for the same item changes nothing")
            << QStringList{u"begin:A"_s, u"show:A"_s, u"begin:A"_s, u"show:A"_s} << QList<bool>{true, false} << u"A"_s;
        QTest::newRow("no target: the latest generation fades out")
            << QStringList{u"begin:A"_s, u"show:A"_s, u"begin:"_s, u"clear:"_s} << QList<bool>{true, true} << QString();
        QTest::newRow("nothing shown: nothing to fade out")
            << QStringList{u"begin:"_s, u"clear:"_s} << QList<bool>{false} << QString();
        QTest::newRow("an earlier generation cannot fade out a later picture")
            << QStringList{u"begin:A"_s, u"begin:B"_s, u"show:B"_s, u"clear:A"_s} << QList<bool>{true, false} << u"B"_s;
        QTest::newRow("a target without an id of its own shows nothing")
            << QStringList{u"begin:"_s, u"show:"_s} << QList<bool>{false} << QString();
    }
    void generations()
    {
        QFETCH(QStringList, script);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, shown);

        TvBackdropShow backdrop;
        QCOMPARE(play(backdrop, script), answers);
        QCOMPARE(backdrop.shown() ? backdrop.shown()->id : QString(), shown);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TvBackdropShowTest)

} // namespace tst_tvbackdropshow

#include "tst_tvbackdropshow.moc"
