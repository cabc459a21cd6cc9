// The television person page in a real window over a person model reading the fake server, driven by keys: focus
// lands on the first title when titles come and on "Try Again" when the server cannot be reached, and follows the
// state as it changes; the focused title's look; the loading, empty and unreachable states.

#include "screens/library/PersonModel.h"
#include "screens/library/tv/TvPersonScreenFocus.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/FocusLook.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QQuickItem>
#include <QTest>

namespace tst_tvperson
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using State = PersonModel::State;

namespace
{

// The wrapper takes both objects as required properties, so open() must pass them when the page is
// created, and hands them on to the screen. focusedKey() finds the screen by the name
// "personScreen"; renaming it here breaks that lookup.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property PersonModel model

    TvPersonScreen {
        objectName: "personScreen"
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)";

} // namespace

class TvPersonTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init() for each test function. Models and windows are locals of the tests, so
    // they are gone before cleanup() drops the fixture whose client and browse model they use.
    std::unique_ptr<BrowseFixture> m_fixture;
    // The libraries a model sees. Models read it through a callback, so changing it in the middle
    // of a test changes what a later load looks through.
    QList<Library> m_libraries;

    // Builds a model with only an id and a name filled in for the person. The callback captures
    // this test object rather than a list, so the model must not outlive it.
    std::unique_ptr<PersonModel> person(const QString &id, const QString &name)
    {
        return std::make_unique<PersonModel>(Person{id, name, {}, std::nullopt, std::nullopt},
                                             m_fixture->client,
                                             [this] {
                                                 // Gives the member as it stands at the time of the
                                                 // call, which lets a test narrow the libraries and
                                                 // then call tryAgain() on the same model.
                                                 return m_libraries;
                                             });
    }

    // Loads the page over the given model and switches it to the television theme. The result is
    // null when loading failed, and callers check it with QVERIFY2 so that the view's warnings
    // explain the failure.
    QQuickItem *open(ViewHarness &view, PersonModel *model)
    {
        QQuickItem *root = view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}, {u"model"_s, QVariant::fromValue(model)}});
        // The theme belongs to the environment of the loaded root, so it can be set only after the
        // load, and a null root has to reach the caller untouched.
        if (root)
            ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        return root;
    }

    // The key the page's own focus state holds: "grid-0" for the first title, "notice" for the
    // retry button, empty for none. It is read apart from the window's focus, so the tests compare
    // both. The page must have been opened first.
    static QString focusedKey(ViewHarness &view)
    {
        return view.find(u"personScreen"_s)->property("focusState").value<TvPersonScreenFocus *>()->focused();
    }

    /// The name of the item whose cell holds the window's focus, empty when none does.
    static QString focusedTitle(ViewHarness &view)
    {
        // The focus may sit on an item inside the cell, so the walk goes up through the parents
        // until it meets the cell by its object name.
        for (QQuickItem *item = view.window().activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == u"personTitle"_s)
                return item->property("item").value<Item>().name;
        }
        return {};
    }

    /// The object name of the parent of the item holding the window's focus.
    static QString focusedParent(ViewHarness &view)
    {
        QQuickItem *item = view.window().activeFocusItem();
        return item && item->parentItem() ? item->parentItem()->objectName() : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<BrowseFixture>();
        // Both libraries are the starting point; tests that want a person without titles cut the
        // list down.
        m_libraries = {BrowseFixture::movies(), BrowseFixture::shows()};
    }

    void cleanup()
    {
        m_fixture.reset();
    }

    void focusLandsOnTheFirstTitle()
    {
        // Holding the lists back for 800 ms leaves time to see the loading state, and still fits
        // well within the waiting time of the QTRY checks.
        m_fixture->delayLists(std::chrono::milliseconds(800));
        // The model is declared before the view, here and in the other tests, so the view is
        // destroyed first and its page doesn't outlive the model it shows.
        auto model = person(catalogid::villeneuve, u"Denis Villeneuve"_s);
        ViewHarness view(QSize(1600, 900));
        QVERIFY2(open(view, model.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"personPlaceholder"_s));
        // Checked once, without waiting: while the titles load there is nothing to focus.
        QCOMPARE(focusedKey(view), QString());
        view.screenshot(u"tvperson"_s, u"loading"_s);

        QTRY_COMPARE(model->state(), State::loaded);
        // The state can change before the focus has settled, so the focus is waited for on its
        // own.
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);
        // The key may be set before the window's focus reaches the cell. Waiting for a name here
        // makes the single read below reliable.
        QTRY_VERIFY(!focusedTitle(view).isEmpty());
        const QString first = focusedTitle(view);
        QCOMPARE(first, model->items().first().name);
        // An empty text means no fault in the focus look. It is polled because the look may still
        // be on its way when the focus arrives.
        QTRY_COMPARE(cardFocusFault(view.window().activeFocusItem()), QString());
        view.screenshot(u"tvperson"_s, u"loaded"_s);

        // The next title takes the look along with the focus.
        QVERIFY(model->items().size() >= 2);
        // The size check above keeps at(1) in range for the comparison after the key press.
        view.keyClick(Qt::Key_Right);
        QTRY_COMPARE(focusedKey(view), u"grid-1"_s);
        QCOMPARE(focusedTitle(view), model->items().at(1).name);
        QTRY_COMPARE(cardFocusFault(view.window().activeFocusItem()), QString());
        view.screenshot(u"tvperson"_s, u"second-title"_s);

        // Without a context menu the Menu key opens nothing.
        view.keyClick(Qt::Key_Menu);
        QVERIFY(!view.findShown(u"menuEntry"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void focusFollowsEachChangeOfState_data()
    {
        // The columns give whether the first load reaches the server, the focus key after it, the
        // state the second load must end in and the key after that.
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("first");
        QTest::addColumn<State>("then");
        QTest::addColumn<QString>("after");
        // The second load answers with the person's titles, or with none of them.
        QTest::newRow("unreachable, then titles: the notice, then the first title")
            << false << u"notice"_s << State::loaded << u"grid-0"_s;
        // The key stays "grid-0" although no title is left, unlike a page that starts out empty,
        // where noTitlesAndNoServer() expects no key.
        QTest::newRow("titles, then none: focus left where it was")
            << true << u"grid-0"_s << State::empty << u"grid-0"_s;
    }

    void focusFollowsEachChangeOfState()
    {
        QFETCH(bool, reachable);
        QFETCH(QString, first);
        QFETCH(State, then);
        QFETCH(QString, after);
        // The path of the user's item lists. The refusal is set before the model exists, so its
        // first load already meets the 503.
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        if (!reachable)
            m_fixture->server.forceResponse(items, 503);
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1600, 900));
        QVERIFY2(open(view, model.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(model->state(), reachable ? State::loaded : State::unreachable);
        QTRY_COMPARE(focusedKey(view), first);

        // A later load that changes the state moves the focus by the new state.
        m_fixture->server.clearOverrides(items);
        // The shows library holds nothing with this person, so the second load succeeds with an
        // empty list. Only the libraries change; the server stays reachable.
        if (then == State::empty)
            m_libraries = {BrowseFixture::shows()};
        // The model is told directly here, because one row has no retry button on screen;
        // noTitlesAndNoServer() goes through the button.
        model->tryAgain();
        QTRY_COMPARE(model->state(), then);
        QTRY_COMPARE(focusedKey(view), after);
        // In the other row the list is empty, and first() must not be called on it.
        if (then == State::loaded)
            QTRY_COMPARE(focusedTitle(view), model->items().first().name);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void noTitlesAndNoServer()
    {
        m_libraries = {BrowseFixture::shows()};
        // The inner block closes the first window before the second opens, so the two don't
        // compete for the keyboard focus.
        auto empty = person(catalogid::adams, u"Amy Adams"_s);
        {
            ViewHarness view(QSize(1600, 900));
            QVERIFY2(open(view, empty.get()), qPrintable(view.warnings().join(u'\n')));
            QTRY_COMPARE(empty->state(), State::empty);
            QTRY_VERIFY(view.findShown(u"personEmptyText"_s));
            QCOMPARE(view.find(u"personEmptyText"_s)->property("text").toString(),
                     u"Nothing with Amy Adams in your libraries."_s);
            QCOMPARE(focusedKey(view), QString());
            view.screenshot(u"tvperson"_s, u"empty"_s);
            QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
        }

        m_libraries = {BrowseFixture::movies()};
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        m_fixture->server.forceResponse(items, 503);
        auto unreachable = person(catalogid::blunt, u"Emily Blunt"_s);
        ViewHarness view(QSize(1600, 900));
        QVERIFY2(open(view, unreachable.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(unreachable->state(), State::unreachable);
        // Three things have to agree: the page's key, the item that really holds the window's
        // focus, and the focus look of its "capsule" fill.
        QTRY_COMPARE(focusedKey(view), u"notice"_s);
        QTRY_COMPARE(focusedParent(view), u"noticeButton"_s);
        QTRY_COMPARE(fillFocusFault(view.window().activeFocusItem(), u"capsule"_s), QString());
        view.screenshot(u"tvperson"_s, u"unreachable"_s);

        // The refusal must be lifted before the key press, or the retry would meet the same 503
        // and the state would stay unreachable.
        m_fixture->server.clearOverrides(items);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(unreachable->state(), State::loaded);
        QTRY_COMPARE(focusedKey(view), u"grid-0"_s);
        QTRY_VERIFY(!focusedTitle(view).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvPersonTest)

} // namespace tst_tvperson

#include "tst_tvperson.moc"
