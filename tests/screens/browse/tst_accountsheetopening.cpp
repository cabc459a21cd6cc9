// The account sheet's path when a page is asked for: a page already on the path keeps the path (and the pages
// above it), any other replaces the path; with nothing asked the sheet coming up with nothing pushed opens its
// launch pages.

#include "screens/browse/AccountPage.h"
#include "screens/browse/AccountSheetOpening.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_accountsheetopening
{

using namespace zavelo;

using Path = QList<AccountPage>;
using Opened = std::optional<Path>;

namespace
{

const AccountPage settings = AccountPage::settings();
const AccountPage subtitles{AccountPage::Kind::subtitles, {}};
const AccountPage privacy{AccountPage::Kind::about, QStringLiteral("privacy")};
// Differs from subtitleLanguage in the argument alone; the two together show that a page is
// matched by kind and argument, not by kind.
const AccountPage audio{AccountPage::Kind::language, QStringLiteral("audio")};
const AccountPage subtitleLanguage{AccountPage::Kind::language, QStringLiteral("subtitle")};
const AccountPage libraries{AccountPage::Kind::libraries, {}};

} // namespace

class AccountSheetOpeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<std::optional<AccountPage>>("requested");
        QTest::addColumn<bool>("launching");
        QTest::addColumn<Path>("launchPath");
        // No value means that the path stays as it is. That is not the same as a value holding an
        // empty path, which would clear it.
        QTest::addColumn<Opened>("opened");

        // A typed empty optional, because a test row must stream exactly the type its column was
        // declared with; a bare std::nullopt has another type.
        const std::optional<AccountPage> none;
        QTest::newRow("the settings command opens a closed sheet on settings")
            << Path{} << std::optional(settings) << true << Path{} << Opened(Path{settings});
        // Settings sits at the bottom with subtitles above it, so the result has no value and the
        // user stays on subtitles.
        QTest::newRow("settings already on the path keeps the pages above it")
            << Path{settings, subtitles} << std::optional(settings) << false << Path{} << Opened();
        QTest::newRow("another page without settings below it gives way to settings")
            << Path{privacy} << std::optional(settings) << false << Path{} << Opened(Path{settings});
        // The whole path is replaced, not just its top: settings and audio both go, and the
        // subtitle language page stands alone.
        QTest::newRow("the same kind with another payload is another page")
            << Path{settings, audio} << std::optional(subtitleLanguage) << false << Path{}
            << Opened(Path{subtitleLanguage});
        QTest::newRow("a request wins over the launch pages")
            << Path{} << std::optional(settings) << true << Path{libraries} << Opened(Path{settings});
        QTest::newRow("coming up with nothing asked and nothing pushed opens the launch pages")
            << Path{} << none << true << Path{libraries} << Opened(Path{libraries});
        // Launch pages need three things at once: nothing requested, the sheet just coming up, and
        // an empty path. This row breaks the last condition, the next one the second.
        QTest::newRow("the launch pages never replace pushed pages")
            << Path{settings} << none << true << Path{libraries} << Opened();
        QTest::newRow("a sheet that is already up opens no launch pages")
            << Path{} << none << false << Path{libraries} << Opened();
        QTest::newRow("no launch pages leave the panel") << Path{} << none << true << Path{} << Opened();
    }
    void opening()
    {
        QFETCH(Path, path);
        QFETCH(std::optional<AccountPage>, requested);
        QFETCH(bool, launching);
        QFETCH(Path, launchPath);
        QFETCH(Opened, opened);

        // One comparison covers both whether there is a new path and which pages it holds, in
        // order.
        QVERIFY(openedAccountPath(path, requested, launching, launchPath) == opened);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AccountSheetOpeningTest)

} // namespace tst_accountsheetopening

#include "tst_accountsheetopening.moc"
