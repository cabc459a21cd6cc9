// The edit mode of a downloads page: a write of the mode it has notifies nobody, its rules, and the page's scope
// that ends editing when the page comes to have nothing to edit or stops offering the mode, but never for the
// values the page starts with.

#include "screens/downloads/views/DownloadsEditRules.h"
#include "screens/downloads/views/DownloadsEditing.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_downloadsedit
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

/// A scope made as the QML engine makes it: first values set between the two parser calls.
std::unique_ptr<DownloadsEditing> scope(bool showsButton, bool empty, bool startEditing)
{
    auto made = std::make_unique<DownloadsEditing>();
    made->classBegin();
    made->setShowsButton(showsButton);
    made->setEmpty(empty);
    made->componentComplete();
    made->state()->setEditing(startEditing);
    return made;
}

} // namespace

class DownloadsEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameModeNotifiesNobody()
    {
        DownloadsEditState state;
        QSignalSpy changes(&state, &DownloadsEditState::editingChanged);
        state.setEditing(false);
        QCOMPARE(changes.size(), 0);
        state.setEditing(true);
        state.setEditing(true);
        QCOMPARE(changes.size(), 1);
        state.toggle();
        QCOMPARE(state.editing(), false);
        QCOMPARE(changes.size(), 2);
    }

    void rules_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("showsButton");
        QTest::addColumn<bool>("ends");

        QTest::newRow("something to edit, offered") << false << true << false;
        QTest::newRow("nothing to edit") << true << true << true;
        QTest::newRow("mode not offered") << false << false << true;
        QTest::newRow("neither") << true << false << true;
    }

    void rules()
    {
        QFETCH(bool, empty);
        QFETCH(bool, showsButton);
        QFETCH(bool, ends);

        QCOMPARE(DownloadsEditRules::endsEditing(empty, showsButton), ends);
    }

    void textsAndOpening()
    {
        QCOMPARE(DownloadsEditRules::buttonTitle(false), u"Edit"_s);
        QCOMPARE(DownloadsEditRules::buttonTitle(true), u"Done"_s);
        QVERIFY(DownloadsEditRules::opensEntries(false));
        QVERIFY(!DownloadsEditRules::opensEntries(true));
        QVERIFY(DownloadsEditRules::offersTitleItem(true));
        QVERIFY(!DownloadsEditRules::offersTitleItem(false));
    }

    void changesEndEditing_data()
    {
        QTest::addColumn<bool>("showsButton");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("editing");

        QTest::newRow("list emptied") << true << true << false;
        QTest::newRow("button withdrawn") << false << false << false;
        QTest::newRow("list still has entries") << true << false << true;
    }

    void changesEndEditing()
    {
        QFETCH(bool, showsButton);
        QFETCH(bool, empty);
        QFETCH(bool, editing);

        auto editingScope = scope(true, false, true);
        editingScope->setShowsButton(showsButton);
        editingScope->setEmpty(empty);
        QCOMPARE(editingScope->state()->editing(), editing);
    }

    void firstValuesEndNothing()
    {
        // The first values the engine sets come before the state could edit; a page that starts with nothing to
        // edit keeps a state that a later change alone may end.
        auto editingScope = std::make_unique<DownloadsEditing>();
        editingScope->state()->setEditing(true);
        editingScope->classBegin();
        editingScope->setEmpty(true);
        editingScope->componentComplete();
        QVERIFY(editingScope->state()->editing());
    }

    void endingAgainNotifiesNobody()
    {
        auto editingScope = scope(true, false, false);
        QSignalSpy changes(editingScope->state(), &DownloadsEditState::editingChanged);
        editingScope->setEmpty(true);
        editingScope->setShowsButton(false);
        QCOMPARE(changes.size(), 0);
    }

    void widenedAgainShowsEditNotDone()
    {
        auto editingScope = scope(true, false, true);
        editingScope->setShowsButton(false);
        editingScope->setShowsButton(true);
        QCOMPARE(DownloadsEditRules::buttonTitle(editingScope->state()->editing()), u"Edit"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadsEditTest)

} // namespace tst_downloadsedit

#include "tst_downloadsedit.moc"
