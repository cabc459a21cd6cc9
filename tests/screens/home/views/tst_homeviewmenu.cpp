// What the item menu of the home cards offers for a title's download, from the downloads this device holds.

#include "screens/browse/ItemMenuDownload.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_homeviewmenu
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Checks that itemMenuDownload picks the asked title's record out of a list and turns its state
// into the button state that DownloadRules gives for it. The data rows pair a download state, or
// none, with the expected button state. The test body turns the row into records with held(),
// which fills in just the item id and the state, and compares the answer.
DownloadRecord held(const QString &itemID, DownloadState state)
{
    DownloadRecord record;
    record.item.id = itemID;
    record.state = state;
    return record;
}

} // namespace

class HomeViewMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuFollowsTheTitlesOwnDownload_data()
    {
        QTest::addColumn<std::optional<DownloadState>>("state");
        QTest::addColumn<ui::DownloadButtonState>("expected");
        // The empty optional stands for a title with no record at all, which has to read as idle.
        QTest::newRow("not downloaded") << std::optional<DownloadState>()
                                        << ui::DownloadRules::settled(ui::DownloadKind::Idle);
        // A queued download has no look of its own here: it is shown as progress that stands at 0.
        QTest::newRow("queued") << std::optional(DownloadState::queued()) << ui::DownloadRules::progress(0);
        QTest::newRow("downloading") << std::optional(DownloadState::downloading(0.4))
                                     << ui::DownloadRules::progress(0.4);
        QTest::newRow("waiting for Wi-Fi") << std::optional(DownloadState{DownloadState::Kind::waitingForWiFi})
                                           << ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi);
        QTest::newRow("downloaded") << std::optional(DownloadState{DownloadState::Kind::downloaded})
                                    << ui::DownloadRules::settled(ui::DownloadKind::Downloaded);
        QTest::newRow("failed") << std::optional(DownloadState{DownloadState::Kind::failed})
                                << ui::DownloadRules::settled(ui::DownloadKind::Failed);
    }
    void theMenuFollowsTheTitlesOwnDownload()
    {
        QFETCH(std::optional<DownloadState>, state);
        QFETCH(ui::DownloadButtonState, expected);
        // Another title's download never counts for this one.
        QList<DownloadRecord> records{held(u"other"_s, DownloadState{DownloadState::Kind::downloaded})};
        // The title's record goes in second, after one that is downloaded. For the row "failed",
        // taking the first record of the list would give Downloaded and not Failed.
        if (state)
            records.append(held(u"title"_s, *state));
        QCOMPARE(itemMenuDownload(records, u"title"_s), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeViewMenuTest)

} // namespace tst_homeviewmenu

#include "tst_homeviewmenu.moc"
