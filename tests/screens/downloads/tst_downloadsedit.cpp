// The edit mode of a downloads page: a write of the mode it has notifies nobody, and editing ends when the page
// comes to have nothing to edit or stops offering the mode, but never for the values the page starts with.

#include "screens/downloads/views/DownloadsEditMode.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_downloadsedit
{

using namespace zavelo;

namespace
{

/// A mode made as the QML engine makes it: first values set between the two parser calls.
std::unique_ptr<DownloadsEditMode> mode(bool showsButton, bool empty, bool startEditing)
{
    auto made = std::make_unique<DownloadsEditMode>();
    made->classBegin();
    made->setShowsButton(showsButton);
    made->setEmpty(empty);
    made->componentComplete();
    made->setEditing(startEditing);
    return made;
}

} // namespace

class DownloadsEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameModeNotifiesNobody()
    {
        DownloadsEditMode state;
        QSignalSpy changes(&state, &DownloadsEditMode::editingChanged);
        state.setEditing(false);
        QCOMPARE(changes.size(), 0);
        state.setEditing(true);
        state.setEditing(true);
        QCOMPARE(changes.size(), 1);
        state.toggle();
        QCOMPARE(state.editing(), false);
        QCOMPARE(changes.size(), 2);
    }

    void changesEndEditing_data()
    {
        QTest::addColumn<bool>("showsButton");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("editing");

        QTest::newRow("list emptied") << true << true << false;
        QTest::newRow("button withdrawn") << false << false << false;
        QTest::newRow("neither offered nor anything to edit") << false << true << false;
        QTest::newRow("list still has entries") << true << false << true;
    }

    void changesEndEditing()
    {
        QFETCH(bool, showsButton);
        QFETCH(bool, empty);
        QFETCH(bool, editing);

        auto editMode = mode(true, false, true);
        editMode->setShowsButton(showsButton);
        editMode->setEmpty(empty);
        QCOMPARE(editMode->editing(), editing);
    }

    void firstValuesEndNothing()
    {
        // The first values the engine sets come before the mode could edit; a page that starts with nothing to
        // edit keeps a mode that a later change alone may end.
        auto editMode = std::make_unique<DownloadsEditMode>();
        editMode->setEditing(true);
        editMode->classBegin();
        editMode->setEmpty(true);
        editMode->componentComplete();
        QVERIFY(editMode->editing());
    }

    void endingAgainNotifiesNobody()
    {
        auto editMode = mode(true, false, false);
        QSignalSpy changes(editMode.get(), &DownloadsEditMode::editingChanged);
        editMode->setEmpty(true);
        editMode->setShowsButton(false);
        QCOMPARE(changes.size(), 0);
    }

    void widenedAgainIsNotEditing()
    {
        auto editMode = mode(true, false, true);
        editMode->setShowsButton(false);
        editMode->setShowsButton(true);
        QVERIFY(!editMode->editing());
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadsEditTest)

} // namespace tst_downloadsedit

#include "tst_downloadsedit.moc"
