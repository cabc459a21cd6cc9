// The downloaded show and season pages in a real window over the real downloads model and a fake download
// service: the show's seasons in order with their labels and sizes, a season opening its page, a season's swipe
// asking first and removing the season on "Remove" with the announcement after, an episode's swipe removing it at
// once, a season without downloads offering no removal, and the edit control in wide windows only.

#include "core/async/ManualClock.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/Swipe.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Announcer.h"
#include "ui/environment/Motion.h"

#include <QTest>

namespace tst_downloadedshowpages
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QSize narrow(560, 760);
const QSize wide(1200, 820);

const QByteArray showQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    property var pushed: []

    DownloadedShowPage {
        anchors.fill: parent
        downloads: root.downloads
        seriesID: "sev"
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

const QByteArray seasonQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var season
    property var pushed: []

    DownloadedSeasonPage {
        anchors.fill: parent
        downloads: root.downloads
        browse: root.browse
        seriesID: "sev"
        season: root.season
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

DownloadRecord episode(const QString &id,
                       std::optional<qint64> season,
                       qint64 number,
                       qint64 bytes,
                       DownloadState state = DownloadState::downloaded())
{
    Item item = episodeItem(id, u"sev"_s, season, number, u"Severance"_s);
    item.name = u"Episode "_s + QString::number(number);
    return recordOf(item, state, bytes);
}

QList<DownloadRecord> severance()
{
    return {
        episode(u"s1e1"_s, 1, 1, 900'000'000),
        episode(u"s1e2"_s, 1, 2, 800'000'000),
        episode(u"s2e1"_s, 2, 1, 1'000'000'000),
        episode(u"s2e2"_s, 2, 2, 0, DownloadState::downloading(0.5)),
        episode(u"sp1"_s, 0, 1, 300'000'000),
        episode(u"loose"_s, std::nullopt, 1, 100'000'000),
    };
}

} // namespace

class DownloadedShowPagesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DownloadsPageFixture> m_pages;

    QQuickItem *openShow(ViewHarness &view)
    {
        return m_pages->open(view, showQml);
    }

    QQuickItem *openSeason(ViewHarness &view, const QVariant &season)
    {
        return m_pages->open(view, seasonQml, {{u"browse"_s, m_pages->browseModel()}, {u"season"_s, season}});
    }

    QList<QQuickItem *> rows(ViewHarness &view, const QString &name)
    {
        return shownItemsNamed(view.window().contentItem(), name);
    }

    QQuickItem *episodeRow(ViewHarness &view, const QString &itemID)
    {
        for (QQuickItem *row : rows(view, u"downloadsListRow"_s)) {
            if (row->property("entryID").toString() == itemID)
                return row;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_pages = std::make_unique<DownloadsPageFixture>(severance(), DownloadsPageFixture::Browse::with);
    }

    void cleanup()
    {
        m_pages.reset();
    }

    void showPageListsItsSeasonsAndOpensThem()
    {
        ViewHarness view(narrow);
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 4);
        QStringList titles;
        QStringList lines;
        for (QQuickItem *row : rows(view, u"seasonRow"_s)) {
            titles.append(row->property("label").toString());
            lines.append(row->property("line").toString());
        }
        QCOMPARE(titles, (QStringList{u"Season 1"_s, u"Season 2"_s, u"Specials"_s, u"Episodes"_s}));
        QCOMPARE(lines,
                 (QStringList{u"2 episodes · 1.7 GB"_s,
                              u"2 episodes · 1 GB"_s,
                              u"1 episode · 300 MB"_s,
                              u"1 episode · 100 MB"_s}));
        QVERIFY(rows(view, u"editTitleItem"_s).isEmpty());
        view.screenshot(u"downloadedshowpages"_s, u"show-narrow"_s);

        view.click(shownItemsNamed(rows(view, u"seasonRow"_s).at(1), u"seasonButton"_s).first());
        const QVariantList pushed = root->property("pushed").toList();
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().value<Route>(), Route::downloadedSeason(u"sev"_s, 2));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void seasonSwipeAsksThenRemovesTheSeasonAndAnnounces()
    {
        // The announcer outlives the window whose alert message reads it.
        ui::Announcer announcer(std::make_shared<ManualClock>(), *ui::Motion::instance());
        ViewHarness view(narrow);
        QVERIFY(view.addAnnouncer(&announcer));
        AccessibilityEvents events;
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 4);
        QQuickItem *season2 = rows(view, u"seasonRow"_s).at(1);
        swipeTowardsLeading(view, season2, season2->width() * 0.8);
        QTRY_VERIFY(view.find(u"seasonDeletionAlertContent"_s)
                    && view.find(u"seasonDeletionAlertContent"_s)->isVisible());
        QCOMPARE(view.find(u"alertHeading"_s)->property("text").toString(), u"Remove downloads of 2 episodes?"_s);
        QCOMPARE(view.find(u"alertMessage"_s)->property("text").toString(),
                 u"Severance, Season 2 (1 GB) will be removed from this device, including 1 not yet downloaded. "
                 "Your Jellyfin library won't change."_s);
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        view.screenshot(u"downloadedshowpages"_s, u"season-alert"_s);

        view.click(view.find(u"seasonDeletionRemove"_s));
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s2e1"_s, u"s2e2"_s}}));
        QVERIFY(!m_pages->model->seasonDeletion());
        // The alert keeps its title while it closes; its content has left the window by now.
        QVERIFY(!view.find(u"seasonDeletionAlertContent"_s));
        QObject *alert = root->findChild<QObject *>(u"seasonDeletionAlert"_s);
        QVERIFY(alert);
        QCOMPARE(alert->property("heading").toString(), u"Remove downloads of 2 episodes?"_s);
        QVERIFY(events.spoken().isEmpty());
        m_pages->service.removals.first().give(true);
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 3);
        // Once the removal is over, the window's alert message says so, once.
        QTRY_COMPARE(events.spoken(), QStringList{u"Season downloads removed"_s});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void episodeSwipeRemovesItAtOnce()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, 1), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(episodeRow(view, u"s1e2"_s));
        QVERIFY(view.find(u"removeSeasonDownloads"_s));
        view.screenshot(u"downloadedshowpages"_s, u"season-narrow"_s);
        QQuickItem *episode = episodeRow(view, u"s1e2"_s);
        swipeTowardsLeading(view, episode, episode->width() * 0.8);
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s1e2"_s}}));
        QVERIFY(!m_pages->model->seasonDeletion());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void removeSeasonDownloadsAsksForTheSeason()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, QVariant()), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"removeSeasonDownloads"_s));
        view.click(view.find(u"removeSeasonDownloads"_s));
        QTRY_VERIFY(m_pages->model->seasonDeletion());
        QCOMPARE(m_pages->model->seasonDeletion()->season, std::nullopt);
        QCOMPARE(m_pages->model->seasonDeletion()->seasonLabel, u"Episodes"_s);
        QCOMPARE(view.find(u"alertHeading"_s)->property("text").toString(), u"Remove the download of 1 episode?"_s);
        view.click(view.find(u"seasonDeletionCancel"_s));
        QTRY_VERIFY(!m_pages->model->seasonDeletion());
        QVERIFY(m_pages->service.removedIDs.isEmpty());
    }

    void aSeasonWithoutDownloadsOffersNoRemoval()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, 9), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"episodeList"_s));
        QVERIFY(rows(view, u"downloadsListRow"_s).isEmpty());
        QVERIFY(rows(view, u"removeSeasonDownloads"_s).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideWindowsOfferEditing()
    {
        ViewHarness view(wide);
        QVERIFY2(openSeason(view, 2), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(episodeRow(view, u"s2e2"_s));
        QCOMPARE(rows(view, u"editTitleItem"_s).size(), 1);
        QObject *state = view.find(u"editing"_s)->property("mode").value<QObject *>();
        QMetaObject::invokeMethod(state, "toggle");
        QTRY_COMPARE(rows(view, u"rowRemoveControl"_s).size(), 2);
        view.screenshot(u"downloadedshowpages"_s, u"season-wide-editing"_s);
        view.click(shownItemsNamed(episodeRow(view, u"s2e1"_s), u"rowRemoveControl"_s).first());
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s2e1"_s}}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(DownloadedShowPagesTest)

} // namespace tst_downloadedshowpages

#include "tst_downloadedshowpages.moc"
