/*
 * Checks which actions an item's menu offers, and in which order, for a given item, place,
 * download state and platform. The data function fills a table, and the test body runs once per
 * row, reading the columns back by name. Each row is used twice: its expected list is compared
 * with the result, and whether that list is empty must agree with hasMenu. Since hasMenu sees just
 * kind, place and platform, a row that expects no actions must be empty for those reasons alone,
 * not because of the played or download state.
 */
#include "screens/home/ItemMenu.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_itemmenu
{

using namespace zavelo;
using Action = ItemMenuAction;
using Place = ItemMenu::Place;

namespace
{

// Without positionSeconds the position stays unset, which is not the same as a position of zero.
Item item(ItemKind kind, bool played = false, std::optional<qint64> positionSeconds = std::nullopt)
{
    Item item;
    item.id = QStringLiteral("x");
    item.kind = kind;
    item.userData.played = played;
    if (positionSeconds)
        item.userData.position = Duration::seconds(*positionSeconds);
    // Gives episodes a show to go to; a row that needs an episode without one has to clear the
    // field afterwards.
    if (kind == ItemKind::episode)
        item.seriesID = QStringLiteral("show");
    return item;
}

} // namespace

class ItemMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actions_data()
    {
        // The names and types here must match the QFETCH calls in actions(), and each row streams
        // its values in this order.
        QTest::addColumn<Item>("item");
        QTest::addColumn<Place>("place");
        QTest::addColumn<std::optional<ui::DownloadButtonState>>("download");
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QList<Action>>("expected");

        const auto desktop = ZaveloPlatform::Desktop;
        const auto tv = ZaveloPlatform::Television;
        // An empty optional stands for having no downloads model at all, unlike Idle, which is a
        // real state and offers a download.
        const std::optional<ui::DownloadButtonState> none;
        QTest::newRow("unplayed movie, no download yet")
            << item(ItemKind::movie) << Place::home << std::optional(ui::DownloadRules::settled(ui::DownloadKind::Idle))
            << desktop << QList<Action>{Action::markWatched, Action::download};
        // At 600 seconds and not played, the episode can go either way, so both watch actions
        // appear. A failed download can be started again.
        QTest::newRow("started episode on Home whose download failed")
            << item(ItemKind::episode, false, 600) << Place::home
            << std::optional(ui::DownloadRules::settled(ui::DownloadKind::Failed)) << desktop
            << QList<Action>{Action::markWatched, Action::markUnwatched, Action::goToShow, Action::download};
        // Differs from the row above just in its place, so the missing goToShow is due to the
        // episode list alone.
        QTest::newRow("the same episode in its season's list")
            << item(ItemKind::episode, false, 600) << Place::episodeList
            << std::optional(ui::DownloadRules::settled(ui::DownloadKind::Failed)) << desktop
            << QList<Action>{Action::markWatched, Action::markUnwatched, Action::download};
        QTest::newRow("played, downloaded episode")
            << item(ItemKind::episode, true) << Place::home
            << std::optional(ui::DownloadRules::settled(ui::DownloadKind::Downloaded)) << desktop
            << QList<Action>{Action::markUnwatched, Action::goToShow};
        // A half-finished download leaves only the watch action, because there is nothing new to
        // start.
        QTest::newRow("queued download counts as progress")
            << item(ItemKind::video) << Place::browse << std::optional(ui::DownloadRules::progress(0.5)) << desktop
            << QList<Action>{Action::markWatched};
        QTest::newRow("waiting for Wi-Fi")
            << item(ItemKind::movie) << Place::browse
            << std::optional(ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi)) << desktop
            << QList<Action>{Action::markWatched};
        QTest::newRow("no downloads model")
            << item(ItemKind::movie) << Place::home << none << desktop << QList<Action>{Action::markWatched};
        // item() fills in a series for episodes, so the lambda builds one and clears the series
        // before the row takes it.
        QTest::newRow("episode without a series") << [] {
            auto loose = item(ItemKind::episode);
            loose.seriesID.reset();
            return loose;
        }() << Place::home << none << desktop << QList<Action>{Action::markWatched};
        QTest::newRow("season in a library grid")
            << item(ItemKind::season) << Place::browse << none << tv << QList<Action>();
        QTest::newRow("played season on Home")
            << item(ItemKind::season, true) << Place::home << none << desktop << QList<Action>{Action::markUnwatched};
        QTest::newRow("collection on the desktop")
            << item(ItemKind::collection) << Place::browse << none << desktop << QList<Action>();
        // Same item and place as the row above; the platform alone turns an empty menu into one
        // with markWatched.
        QTest::newRow("collection on the television")
            << item(ItemKind::collection) << Place::browse << none << tv << QList<Action>{Action::markWatched};
        QTest::newRow("played folder on the television")
            << item(ItemKind::folder, true) << Place::browse << none << tv << QList<Action>{Action::markUnwatched};
        // Idle gives a movie its download action, so its absence here comes from the kind.
        QTest::newRow("show never goes to itself or downloads")
            << item(ItemKind::show) << Place::home << std::optional(ui::DownloadRules::settled(ui::DownloadKind::Idle))
            << desktop << QList<Action>{Action::markWatched};
    }

    void actions()
    {
        QFETCH(Item, item);
        QFETCH(Place, place);
        QFETCH(std::optional<ui::DownloadButtonState>, download);
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QList<Action>, expected);
        // List comparison includes order, so moving an action within the menu fails here too.
        QCOMPARE(ItemMenu::actions(item, place, download, platform), expected);
        // A card gets a menu exactly when its kind, place and platform can offer something.
        QCOMPARE(ItemMenu::hasMenu(item.kind, place, platform), !expected.isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(ItemMenuTest)

} // namespace tst_itemmenu

#include "tst_itemmenu.moc"
