// The account sheet's path as the browse model drives it: the Settings command opens or keeps the settings
// page, the Back command pops one page, the depth reaches the menus, and however the sheet closes its path
// empties and the account cover is released.

#include "screens/browse/AccountSheetState.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_accountsheetstate
{

using namespace zavelo;
using namespace zavelo::test;

using Steps = std::function<void(BrowseModel &, AccountSheetState &)>;

namespace
{

// Turns the path into texts, bottom page first, so that a failed comparison is readable. A
// language page with the argument audio becomes "language:audio", one without an argument just its
// kind. A kind that is not in the table gives an empty name, so a row that uses a new kind needs
// an entry here.
QStringList kinds(const AccountSheetState &sheet)
{
    static const QHash<AccountPage::Kind, QString> names{
        {AccountPage::Kind::settings, QStringLiteral("settings")},
        {AccountPage::Kind::subtitles, QStringLiteral("subtitles")},
        {AccountPage::Kind::about, QStringLiteral("about")},
        {AccountPage::Kind::language, QStringLiteral("language")},
    };
    QStringList result;
    for (const auto &page : sheet.path())
        result.append(names.value(page.kind) + (page.argument.isEmpty() ? QString() : u':' + page.argument));
    return result;
}

/// The sheet comes up as the view shows it: shown, then its content appears.
void open(BrowseModel &model, AccountSheetState &sheet)
{
    model.navigator().setAccountShown(true);
    sheet.appear();
}

} // namespace

class AccountSheetStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is a script of steps run on a fresh model and sheet, followed by the path expected
    // in the form kinds() gives and whether the sheet is still up.
    void thePathFollowsTheRequests_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("shown");

        QTest::newRow("the panel alone when the sheet comes up unasked") << Steps(open) << QStringList{} << true;
        // The command comes before the sheet's content exists, so the navigator keeps the
        // requested page until appear() takes it. openSettings() also shows the sheet, which is
        // why open() is not used here.
        QTest::newRow("the settings command opens a closed sheet on settings")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   model.openSettings();
                   sheet.appear();
               })
            << QStringList{QStringLiteral("settings")} << true;
        // The sheet is already up here, so the request reaches it without another appear().
        // Settings is at the bottom of the path, and subtitles above it must survive.
        QTest::newRow("the settings command keeps settings and the pages above it")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   sheet.push(QStringLiteral("settings"), {});
                   sheet.push(QStringLiteral("subtitles"), {});
                   model.openSettings();
               })
            << QStringList{QStringLiteral("settings"), QStringLiteral("subtitles")} << true;
        QTest::newRow("the settings command replaces a path without settings")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   sheet.push(QStringLiteral("about"), QStringLiteral("privacy"));
                   model.openSettings();
               })
            << QStringList{QStringLiteral("settings")} << true;
        // Back is not a way to close the sheet: with an empty path it changes neither the path nor
        // whether the sheet is shown.
        QTest::newRow("back with nothing pushed leaves the sheet up at the panel")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   model.goBack();
               })
            << QStringList{} << true;
        // Three pages and two backs leave one: subtitles goes first, then language.
        QTest::newRow("each back pops exactly one page") << Steps([](BrowseModel &model, AccountSheetState &sheet) {
            open(model, sheet);
            sheet.push(QStringLiteral("settings"), {});
            sheet.push(QStringLiteral("language"), QStringLiteral("audio"));
            sheet.push(QStringLiteral("subtitles"), {});
            model.goBack();
            model.goBack();
        }) << QStringList{QStringLiteral("settings")} << true;
        QTest::newRow("a page of no known kind is not pushed")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   sheet.push(QStringLiteral("help"), {});
               })
            << QStringList{} << true;
        // Closing has two halves: close() hides the sheet, and dismissed() follows once it is
        // really gone and empties the path.
        QTest::newRow("done hides the sheet and its dismissal empties the path")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   sheet.push(QStringLiteral("settings"), {});
                   sheet.close();
                   sheet.dismissed();
               })
            << QStringList{} << false;
        // No close() comes first here, so dismissed() alone has to tell the model that the sheet
        // is hidden as well as empty the path.
        QTest::newRow("a sheet the window system closed reports itself hidden")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   sheet.push(QStringLiteral("settings"), {});
                   sheet.dismissed();
               })
            << QStringList{} << false;
        // The first opening started on settings; nothing of that path or of the request may be
        // left when the sheet comes up again unasked.
        QTest::newRow("reopened after closing on a deep page it starts at the panel")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   model.openSettings();
                   sheet.appear();
                   sheet.push(QStringLiteral("subtitles"), {});
                   sheet.close();
                   sheet.dismissed();
                   open(model, sheet);
               })
            << QStringList{} << true;
    }
    void thePathFollowsTheRequests()
    {
        QFETCH(Steps, steps);
        QFETCH(QStringList, path);
        QFETCH(bool, shown);

        // The harness is declared before the sheet, so the sheet is destroyed first, while the
        // model it was given still exists.
        BrowseHarness harness;
        auto &model = harness.browse();
        AccountSheetState sheet;
        sheet.setBrowse(&model);
        steps(model, sheet);
        QCOMPARE(kinds(sheet), path);
        QCOMPARE(model.accountShown(), shown);
        // The menus count only pages above the one the sheet came up at. After the settings
        // command on a closed sheet the path has one page and the root depth is 1, so the depth is
        // 0; with settings and subtitles pushed over the panel it is 2 - 0 = 2. A hidden sheet
        // counts as 0.
        QCOMPARE(model.accountDepth(), shown ? path.size() - sheet.rootDepth() : 0);
        // The sheet's own depth counts the whole path, including a page it came up at.
        QCOMPARE(sheet.depth(), int(path.size()));
        // A request is read once, whatever it did to the path.
        QVERIFY(!model.navigator().pendingAccountPage());
    }

    // The root depth is the length of the path at the moment the sheet came up: 0 for the panel, 1
    // when the settings command opened it. Backs stop there.
    void theSheetStartsAtThePageItCameUpAt_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("rootDepth");
        QTest::addColumn<QStringList>("pathAfterBacks");
        QTest::newRow("unasked, at the panel") << Steps([](BrowseModel &model, AccountSheetState &sheet) {
            open(model, sheet);
            sheet.push(QStringLiteral("settings"), {});
        }) << 0 << QStringList{};
        // The path is settings and subtitles with a root depth of 1: the first back removes
        // subtitles, the second must leave settings.
        QTest::newRow("the settings command opens a closed sheet")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   model.openSettings();
                   sheet.appear();
                   sheet.push(QStringLiteral("subtitles"), {});
               })
            << 1 << QStringList{QStringLiteral("settings")};
        // The same command gives a root depth of 0 here, because the panel was on screen before
        // it. Settings therefore counts as pushed, and back returns to the panel.
        QTest::newRow("the settings command over the panel the user sees")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   open(model, sheet);
                   model.openSettings();
               })
            << 0 << QStringList{};
        // The root depth of 1 from the first opening must not carry over to the second.
        QTest::newRow("reopened unasked after the settings command")
            << Steps([](BrowseModel &model, AccountSheetState &sheet) {
                   model.openSettings();
                   sheet.appear();
                   sheet.close();
                   sheet.dismissed();
                   open(model, sheet);
               })
            << 0 << QStringList{};
    }
    void theSheetStartsAtThePageItCameUpAt()
    {
        QFETCH(Steps, steps);
        QFETCH(int, rootDepth);
        QFETCH(QStringList, pathAfterBacks);
        BrowseHarness harness;
        auto &model = harness.browse();
        AccountSheetState sheet;
        sheet.setBrowse(&model);
        steps(model, sheet);
        QCOMPARE(sheet.rootDepth(), rootDepth);
        // Back goes down to where the sheet came up, and no further; the menus hear of the pages above it.
        model.goBack();
        // No row has more than one page above its root, so this second back finds nothing to pop.
        // It must neither remove the root page nor hide the sheet.
        model.goBack();
        QCOMPARE(kinds(sheet), pathAfterBacks);
        QCOMPARE(model.accountDepth(), 0);
        QVERIFY(model.accountShown());
    }

    // The followed signal carries how many pages to keep, counted from the bottom, and a list of
    // pages to push on top of them. Opening on settings gives 0 and settings, pushing the language
    // page gives 1 and that page, and going back gives 1 and an empty list.
    void theStackIsToldWhatToKeepAndPush()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        AccountSheetState sheet;
        sheet.setBrowse(&model);
        QSignalSpy followed(&sheet, &AccountSheetState::followed);
        model.openSettings();
        sheet.appear();
        sheet.push(QStringLiteral("language"), QStringLiteral("subtitle"));
        model.goBack();

        // Checked before any indexing: QCOMPARE leaves the function on a mismatch, so the lines
        // below can rely on three entries.
        QCOMPARE(followed.size(), 3);
        QCOMPARE(followed[0][0].toInt(), 0);
        const auto settings = followed[0][1].toList();
        QCOMPARE(settings.size(), 1);
        QCOMPARE(settings[0].toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("settings"));
        // value(0) gives an empty variant when the list is empty, so a missing page fails the
        // comparisons below instead of reading out of range.
        const auto language = followed[1][1].toList().value(0).toMap();
        QCOMPARE(followed[1][0].toInt(), 1);
        QCOMPARE(language.value(QStringLiteral("kind")).toString(), QStringLiteral("language"));
        QCOMPARE(language.value(QStringLiteral("argument")).toString(), QStringLiteral("subtitle"));
        QCOMPARE(followed[2][0].toInt(), 1);
        QVERIFY(followed[2][1].toList().isEmpty());
    }

    void closingReleasesWhoeverWaitsForTheSheetToGo()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        AccountSheetState sheet;
        sheet.setBrowse(&model);
        open(model, sheet);
        // The browse model clears the screen: it hides the sheet and waits for it to be gone.
        auto covers = model.covers().dismiss(harness.clock);
        // Hiding takes effect at once, but the account cover stays pending, and the task
        // unfinished, until the sheet reports that it is gone.
        QVERIFY(!model.accountShown());
        QVERIFY(model.covers().pending().contains(BrowseCover::account));
        QVERIFY(!covers.isFinished());
        sheet.dismissed();
        QVERIFY(model.covers().pending().isEmpty());
        // The clock is not advanced in this test, so it is the dismissal and not a timeout that
        // ends the wait. QTRY_VERIFY runs the event loop in case the task resumes from there.
        QTRY_VERIFY(covers.isFinished());
    }

    // The column built says whether the sheet can build the page without a settings model.
    // Settings, libraries and about can do without one.
    void pagesThatChangeASettingNeedTheSettingsModel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("built");

        QTest::newRow("settings") << QStringLiteral("settings") << true;
        QTest::newRow("libraries") << QStringLiteral("libraries") << true;
        QTest::newRow("about") << QStringLiteral("about") << true;
        QTest::newRow("subtitles") << QStringLiteral("subtitles") << false;
        QTest::newRow("skip") << QStringLiteral("segmentSkip") << false;
        QTest::newRow("language") << QStringLiteral("language") << false;
        QTest::newRow("app icon") << QStringLiteral("appIcon") << false;
        QTest::newRow("the language search has no page") << QStringLiteral("languageSearch") << false;
    }
    void pagesThatChangeASettingNeedTheSettingsModel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, built);

        // The harness's browse model has no settings model.
        BrowseHarness harness;
        AccountSheetState sheet;
        sheet.setBrowse(&harness.browse());
        // The expected values hold only for a sheet without a settings model, so that condition is
        // checked before the row.
        QVERIFY(!sheet.settings());
        QCOMPARE(sheet.buildsPage(kind), built);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AccountSheetStateTest)

} // namespace tst_accountsheetstate

#include "tst_accountsheetstate.moc"
