// The settings pages as the account sheet's page stack builds them, over the real browse model and the fake
// server: which pages are built with and without a settings model, and the about page's link reaching the browse
// model, which hands it to the application's browser.

#include "screens/settings/SettingsModel.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/behaviours/ScreenTitle.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_accountpages
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Builds one page the way the sheet does. The three required properties are filled from the map
// each test passes to load, so its keys must match these names; browse also reaches the page
// through the sheet's state.
const QByteArray hostQml = R"(
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

Item {
    id: host
    required property BrowseModel browse
    required property string kind
    required property string argument

    AccountSheetState {
        id: sheet
        browse: host.browse
    }

    // As in the sheet, the page comes once the sheet's state has its browse model.
    Loader {
        anchors.fill: parent
        active: sheet.browse !== null
        sourceComponent: AccountPageView {
            sheetState: sheet
            kind: host.kind
            argument: host.argument
            position: 1
        }
    }
}
)";

// An item that can't be found counts as not shown, so a false result covers both a missing and a
// hidden item.
bool isShown(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

} // namespace

class AccountPagesViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachSettingsPageIsBuiltWhereItCanBe_data()
    {
        // The content column holds the name of an item the page must contain. An empty one means
        // that no page can be built, and then the title is empty too.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("title");

        QTest::newRow("libraries") << u"libraries"_s << QString() << false << u"librariesLoading"_s << u"Libraries"_s;
        QTest::newRow("privacy") << u"about"_s << u"privacy"_s << false << u"aboutBlocks"_s << u"Privacy Policy"_s;
        QTest::newRow("support") << u"about"_s << u"support"_s << false << u"aboutBlocks"_s << u"Support"_s;
        QTest::newRow("subtitle language")
            << u"language"_s << u"subtitle"_s << true << u"languageSearch"_s << u"Subtitle Language"_s;
        QTest::newRow("app icon") << u"appIcon"_s << QString() << true << u"appIconScroll"_s << u"App Icon"_s;
        // The same kinds as rows that do build, but without a settings model: language and appIcon
        // need one, while libraries and about come up without it.
        QTest::newRow("app icon without a settings model")
            << u"appIcon"_s << QString() << false << QString() << QString();
        QTest::newRow("audio language without a settings model")
            << u"language"_s << u"audio"_s << false << QString() << QString();
    }

    void eachSettingsPageIsBuiltWhereItCanBe()
    {
        QFETCH(QString, kind);
        QFETCH(QString, argument);
        QFETCH(bool, withSettings);
        QFETCH(QString, content);
        QFETCH(QString, title);
        BrowseFixture f;
        // Made for every row but handed to the browse model only when the row asks for it.
        SettingsModel settings(std::make_shared<RecordingSettingsStore>(storedSettings()), [] {
            return QList<LanguageCode>();
        });
        if (withSettings)
            f.browse->setSettings(&settings);
        // Declared after the models, so it is destroyed before them and the QML never outlives the
        // objects it is bound to.
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(
            hostQml,
            {{u"browse"_s, QVariant::fromValue(f.browse.get())}, {u"kind"_s, kind}, {u"argument"_s, argument}}));
        // Lets the model's queued load end before the page is inspected. Where nothing was queued,
        // this ends at once.
        QVERIFY(finishes(settings.idle()));

        QQuickItem *page = view.find(u"accountPage."_s + kind);
        // The page's outer item is there even when its content can't be built, so the empty rows
        // are told apart by the Done button and not by this item.
        QVERIFY(page);
        QCOMPARE(isShown(view, u"accountDone"_s), !content.isEmpty());
        if (!content.isEmpty()) {
            QVERIFY2(view.find(content), qPrintable(content));
            // The outer item's page property holds the page that was built; the title is read from
            // what that page declares about itself, not from text on the screen.
            const auto *shown = qvariant_cast<QObject *>(page->property("page"));
            QVERIFY(shown);
            const auto *declared = ui::ScreenTitle::of(shown);
            QVERIFY(declared);
            QCOMPARE(declared->title(), title);
            QVERIFY(view.find(content)->isVisible());
        }
        // QML reports a failed binding as a warning and carries on, so a page can look right and
        // still be broken. The warnings are joined to serve as the failure message.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void viewOnTheWebReachesTheBrowseModel()
    {
        BrowseFixture f;
        ViewHarness view(QSize(640, 1000));
        QVERIFY(view.load(hostQml,
                          {{u"browse"_s, QVariant::fromValue(f.browse.get())},
                           {u"kind"_s, u"about"_s},
                           {u"argument"_s, u"privacy"_s}}));
        // This build names no page of the maker's; the page takes one as a configured build would give it.
        QQuickItem *aboutPage = view.find(u"aboutScroll"_s)->parentItem();
        const QUrl address(u"https://zavelo.example/privacy"_s);
        aboutPage->setProperty("webAddress", address);
        // Waits, because the link appears only in answer to the address set from here.
        QTRY_VERIFY(isShown(view, u"webLink"_s));
        // Attached just before the key press, so the count below is of requests that the press
        // caused.
        QSignalSpy requested(f.browse.get(), &BrowseModel::linkRequested);

        // Return goes to the item with focus, so this tests the keyboard's way to the link instead
        // of a click.
        view.find(u"webLink"_s)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Return);
        QCOMPARE(requested.size(), 1);
        // The signal's first argument has to be the address set above, which shows that it passed
        // through unchanged.
        QCOMPARE(requested.first().first().toUrl(), address);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(AccountPagesViewTest)

} // namespace tst_accountpages

#include "tst_accountpages.moc"
