/*
 * Checks the context menu of an item: which entries it offers, what they are called, and which
 * hook an action ends in. `entries` asks the `downloadState` hook and returns the entries as
 * variants, while `perform` takes an action as a number and passes the item to the matching hook.
 * The hooks here write a line into a log, so a test compares the log with the expected calls. The
 * log is held by pointer and has to outlive the actions object.
 */
#include "screens/home/ItemContextActions.h"
#include "screens/home/ItemMenuEntry.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_itemcontextactions
{

using namespace zavelo;
using ui::ZaveloSymbol;
using namespace Qt::StringLiterals;

namespace
{

// A coroutine, because the hooks for watching and downloading return a task. `entry` is taken by
// value so that it lives in the coroutine frame. A test reads the log right after `perform`,
// without an event loop, so the body has to run at once.
Task<> record(QStringList *log, QString entry)
{
    log->append(entry);
    co_return;
}

Item episode(bool played)
{
    Item item;
    item.id = QStringLiteral("e1");
    item.kind = ItemKind::episode;
    item.seriesID = QStringLiteral("show");
    item.userData.played = played;
    return item;
}

/// Hooks that write what they were asked into `log`; the item's download state is `download`.
ItemContextActions::Hooks recordingHooks(QStringList *log, std::optional<ui::DownloadButtonState> download)
{
    // Designated initialisers must follow the order in which the members are declared, so a new
    // hook has to be added at its matching place.
    return {
        .setWatched =
            [log](Item item, bool watched) {
                return record(log, QStringLiteral("setWatched %1 %2").arg(item.id, watched ? u"true" : u"false"));
            },
        .goToShow =
            [log](Item item) {
                log->append(QStringLiteral("goToShow ") + item.id);
            },
        .startDownload =
            [log](Item item) {
                return record(log, QStringLiteral("startDownload ") + item.id);
            },
        .downloadState =
            [download](QString) {
                // Captured by copy, so this answer is fixed when the hooks are made. A test that
                // needs it to change replaces the hook.
                return download;
            },
    };
}

QStringList titles(const QVariantList &entries)
{
    QStringList list;
    for (const QVariant &entry : entries)
        list.append(entry.value<ItemMenuEntry>().title);
    return list;
}

// `entries` takes the place and the platform as plain numbers, so the enum values are converted
// once here.
const int home = int(ItemMenu::Place::home);
const int tv = int(ZaveloPlatform::Television);

} // namespace

class ItemContextActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titlesAndSymbols_data()
    {
        QTest::addColumn<ItemMenuAction>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<ZaveloSymbol>("symbol");
        QTest::newRow("mark watched") << ItemMenuAction::markWatched << u"Mark as Watched"_s << ZaveloSymbol::Watched;
        QTest::newRow("mark unwatched") << ItemMenuAction::markUnwatched << u"Mark as Unwatched"_s
                                        << ZaveloSymbol::Unwatched;
        QTest::newRow("go to show") << ItemMenuAction::goToShow << u"Go to Show"_s << ZaveloSymbol::TvShows;
        QTest::newRow("download") << ItemMenuAction::download << u"Download"_s << ZaveloSymbol::Download;
        QTest::newRow("remove download") << ItemMenuAction::removeDownload << u"Remove Download"_s
                                         << ZaveloSymbol::RemoveDownload;
        QTest::newRow("cancel download") << ItemMenuAction::cancelDownload << u"Cancel Download"_s
                                         << ZaveloSymbol::CancelDownload;
        QTest::newRow("retry download") << ItemMenuAction::retryDownload << u"Retry"_s << ZaveloSymbol::Retry;
    }

    void titlesAndSymbols()
    {
        QFETCH(ItemMenuAction, action);
        QFETCH(QString, title);
        QFETCH(ZaveloSymbol, symbol);
        const ItemMenuEntry entry = itemMenuEntry(action);
        QCOMPARE(entry.action, action);
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.symbol, symbol);
    }

    // The same actions object is asked twice and must not remember the first answer. A failed
    // download offers "Download" again; one that is half done offers no download entry.
    void entriesReadTheDownloadStateWhenAsked()
    {
        QStringList log;
        std::optional<ui::DownloadButtonState> download = ui::DownloadRules::settled(ui::DownloadKind::Failed);
        auto hooks = recordingHooks(&log, std::nullopt);
        // Captures by reference, so assigning `download` further down changes what the next call
        // to `entries` sees. The variable is declared before `actions` and so outlives it.
        hooks.downloadState = [&download](const QString &) {
            return download;
        };
        ItemContextActions actions(std::move(hooks));
        const QVariant item = QVariant::fromValue(episode(false));
        QCOMPARE(titles(actions.entries(item, home, tv)),
                 (QStringList{u"Mark as Watched"_s, u"Go to Show"_s, u"Download"_s}));
        download = ui::DownloadRules::progress(0.5);
        QCOMPARE(titles(actions.entries(item, home, tv)), (QStringList{u"Mark as Watched"_s, u"Go to Show"_s}));
    }

    void withoutADownloadsModelNothingDownloads()
    {
        QStringList log;
        auto hooks = recordingHooks(&log, std::nullopt);
        // Only the state hook is removed; `startDownload` is still set. A missing state alone has
        // to keep the download entry out of the menu.
        hooks.downloadState = nullptr;
        ItemContextActions actions(std::move(hooks));
        QCOMPARE(titles(actions.entries(QVariant::fromValue(episode(true)), home, tv)),
                 (QStringList{u"Mark as Unwatched"_s, u"Go to Show"_s}));
    }

    void performCallsTheHookOfTheAction_data()
    {
        QTest::addColumn<ItemMenuAction>("action");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("mark watched") << ItemMenuAction::markWatched << QStringList{u"setWatched e1 true"_s};
        QTest::newRow("mark unwatched") << ItemMenuAction::markUnwatched << QStringList{u"setWatched e1 false"_s};
        QTest::newRow("go to show") << ItemMenuAction::goToShow << QStringList{u"goToShow e1"_s};
        QTest::newRow("download") << ItemMenuAction::download << QStringList{u"startDownload e1"_s};
        // An empty list means that no hook ran: `perform` ignores actions that this menu does not
        // handle.
        QTest::newRow("download management is not this menu's") << ItemMenuAction::removeDownload << QStringList();
    }

    void performCallsTheHookOfTheAction()
    {
        QFETCH(ItemMenuAction, action);
        QFETCH(QStringList, calls);
        QStringList log;
        ItemContextActions actions(recordingHooks(&log, ui::DownloadRules::settled(ui::DownloadKind::Idle)));
        // The item is unplayed in each row, also for "mark unwatched", so the value passed to
        // `setWatched` follows from the action and not from the item's state.
        actions.perform(QVariant::fromValue(episode(false)), int(action));
        QCOMPARE(log, calls);
    }

    void unsetHooksDoNothing()
    {
        ItemContextActions actions({});
        // Walks the enum by number from `markWatched` to `retryDownload`; an action added outside
        // these two would not be covered. An unset hook must be skipped rather than called.
        for (int action = int(ItemMenuAction::markWatched); action <= int(ItemMenuAction::retryDownload); ++action)
            actions.perform(QVariant::fromValue(episode(false)), action);
        // "Go to Show" is offered even though its hook is unset, while the download entry is
        // missing because nothing can tell its state.
        QCOMPARE(titles(actions.entries(QVariant::fromValue(episode(false)), home, tv)),
                 (QStringList{u"Mark as Watched"_s, u"Go to Show"_s}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ItemContextActionsTest)

} // namespace tst_itemcontextactions

#include "tst_itemcontextactions.moc"
