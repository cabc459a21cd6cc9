// The seasons grid of a downloaded show on its wide page, in a real window over the real downloads model and a
// fake download service: a cell per season in the show's order with its title, count and size, lines as tall as
// the first season's cell, a click or Enter that opens the season's downloads, a change that updates the cells in
// place, edit mode whose remove control asks to remove the season, and the page telling when its content has
// scrolled under the title row.

#include "screens/browse/Route.h"
#include "screens/browse/texts/DownloadTexts.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/ViewHarness.h"

#include <QSignalSpy>
#include <QTest>

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    property var pushed: []

    Rectangle { anchors.fill: parent; color: root.ZaveloEnvironment.theme.canvas }

    DownloadsEditingModifier {
        objectName: "editing"
        anchors.fill: parent
        showsButton: true
        empty: false

        WideDownloadsPage {
            objectName: "page"
            anchors.fill: parent
            macTitle: "Severance"
            topGap: ShelfRules.headingGap(root.ZaveloEnvironment.theme, root.ZaveloEnvironment.textSize)

            WideSeasonEntries {
                objectName: "seasons"
                width: parent.width
                focus: true
                downloads: root.downloads
                seriesID: "sev"
                onPush: route => root.pushed = root.pushed.concat([route])
            }
        }
    }
}
)";

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

QQuickItem *child(QQuickItem *root, const QString &name)
{
    const auto found = itemsNamed(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

DownloadRecord episode(const QString &id, std::optional<qint64> season, qint64 number, qint64 bytes)
{
    Item item = episodeItem(id, u"sev"_s, season, number, u"Severance"_s);
    item.name = u"An episode whose name is long enough to wrap onto a second line in a narrow cell"_s;
    return recordOf(item, DownloadState::downloaded(), bytes);
}

QList<DownloadRecord> show()
{
    return {episode(u"s2e1"_s, 2, 1, 700'000'000),
            episode(u"s1e1"_s, 1, 1, 900'000'000),
            episode(u"s1e2"_s, 1, 2, 800'000'000),
            episode(u"sp1"_s, 0, 1, 300'000'000),
            recordOf(movieItem(u"film"_s, u"Arrival"_s), DownloadState::downloaded(), 2'000'000'000, u"films"_s)};
}

} // namespace

class WideSeasonEntriesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDownloadService> m_service;
    std::unique_ptr<DownloadsModel> m_model;

    QQuickItem *open(ViewHarness &view)
    {
        return view.load(pageQml, {{u"downloads"_s, QVariant::fromValue(m_model.get())}});
    }

    static QStringList titles(ViewHarness &view)
    {
        QStringList found;
        for (QQuickItem *cell : itemsNamed(view.window().contentItem(), u"seasonEntry"_s))
            found.append(cell->property("title").toString() + u": "_s + cell->property("line").toString());
        return found;
    }

    QList<Route> pushed(QQuickItem *root) const
    {
        QList<Route> routes;
        for (const QVariant &route : root->property("pushed").toList())
            routes.append(route.value<Route>());
        return routes;
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<FakeDownloadService>();
        m_service->held = show();
        m_model = std::make_unique<DownloadsModel>(*m_service, nullptr);
    }

    void cleanup()
    {
        m_model.reset();
        m_service.reset();
    }

    void showsACellPerSeasonThatOpensIt()
    {
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        QCOMPARE(titles(view),
                 (QStringList{u"Season 1: "_s + episodeCountAndSize(2, 1'700'000'000),
                              u"Season 2: "_s + episodeCountAndSize(1, 700'000'000),
                              u"Specials: "_s + episodeCountAndSize(1, 300'000'000)}));
        const auto cells = itemsNamed(view.window().contentItem(), u"seasonEntry"_s);
        for (QQuickItem *cell : cells)
            QCOMPARE(cell->height(), cells.first()->height());
        QVERIFY(cells.first()->height() > 0);
        view.screenshot(u"wideseasonentries"_s, u"seasons"_s);

        view.click(child(cells.at(1), u"cellRow"_s));
        QTRY_COMPARE(pushed(root), QList<Route>{Route::downloadedSeason(u"sev"_s, 2)});
        for (int i = 0; i < 20 && !cells.at(2)->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(cells.at(2)->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(pushed(root).size(), 2);
        QCOMPARE(pushed(root).last(), Route::downloadedSeason(u"sev"_s, 0));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void episodesWithoutASeasonShareOneCell()
    {
        m_service->setRecords({episode(u"a"_s, std::nullopt, 1, 100'000'000),
                               episode(u"b"_s, std::nullopt, 2, 200'000'000)});
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view), QStringList{u"Episodes: "_s + episodeCountAndSize(2, 300'000'000)});
        view.click(child(child(root, u"seasonEntry"_s), u"cellRow"_s));
        QTRY_COMPARE(pushed(root), QList<Route>{Route::downloadedSeason(u"sev"_s, std::nullopt)});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aChangeUpdatesTheCellsInPlace()
    {
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        const auto before = itemsNamed(view.window().contentItem(), u"seasonEntry"_s);

        auto records = show();
        records.append(episode(u"s2e2"_s, 2, 2, 600'000'000));
        m_service->setRecords(records);
        QTRY_COMPARE(titles(view).at(1), u"Season 2: "_s + episodeCountAndSize(2, 1'300'000'000));
        QCOMPARE(itemsNamed(view.window().contentItem(), u"seasonEntry"_s), before);

        // A season that goes takes its cell with it.
        records.removeIf([](const DownloadRecord &record) {
            return record.item.seasonNumber == 0;
        });
        m_service->setRecords(records);
        QTRY_COMPARE(titles(view).size(), 2);
        QCOMPARE(titles(view).first(), u"Season 1: "_s + episodeCountAndSize(2, 1'700'000'000));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void thePageTellsWhenContentIsUnderTheTitleRow()
    {
        QList<DownloadRecord> records;
        for (qint64 season = 1; season <= 12; ++season)
            records.append(episode(u"e"_s + QString::number(season), season, 1, 500'000'000));
        m_service->setRecords(records);
        ViewHarness view(QSize(900, 420));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 12);
        QQuickItem *page = view.find(u"page"_s);
        QCOMPARE(child(page, u"pageTitleText"_s)->property("text").toString(), u"Severance"_s);
        QVERIFY(page->property("contentHeight").toReal() > page->height());
        QVERIFY(!page->property("underTitleRow").toBool());
        view.screenshot(u"wideseasonentries"_s, u"page-top"_s);

        // Half a point is not yet under the row; a little more is.
        page->setProperty("contentY", 0.5);
        QVERIFY(!page->property("underTitleRow").toBool());
        page->setProperty("contentY", 120);
        QVERIFY(page->property("underTitleRow").toBool());
        view.screenshot(u"wideseasonentries"_s, u"page-scrolled"_s);
        page->setProperty("contentY", 0);
        QVERIFY(!page->property("underTitleRow").toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void editModeAsksToRemoveTheSeason()
    {
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        QMetaObject::invokeMethod(view.find(u"editing"_s)->property("state").value<QObject *>(), "toggle");
        QQuickItem *specials = itemsNamed(view.window().contentItem(), u"seasonEntry"_s).last();
        QCOMPARE(specials->property("title").toString(), u"Specials"_s);
        QTRY_VERIFY(child(specials, u"removeControl"_s));
        view.screenshot(u"wideseasonentries"_s, u"edit-mode"_s);

        view.click(child(specials, u"cellRow"_s));
        QVERIFY(root->property("pushed").toList().isEmpty());
        view.click(child(specials, u"removeControl"_s));
        QTRY_VERIFY(m_model->seasonDeletion().has_value());
        QCOMPARE(m_model->seasonDeletion()->seriesID, u"sev"_s);
        QCOMPARE(m_model->seasonDeletion()->season, std::optional<qint64>(0));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

QTEST_MAIN(WideSeasonEntriesTest)
#include "tst_wideseasonentries.moc"
