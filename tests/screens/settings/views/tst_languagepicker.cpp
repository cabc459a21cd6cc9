// The language picker in a real window over the real settings model and settings kept in memory: searching,
// choosing with the keyboard, the panel for a search without results, the letter index and the marks.

#include "screens/settings/SettingsModel.h"
#include "screens/settings/views/LanguagePickerState.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/resources/FontCoverage.h"

#include <QQmlComponent>
#include <QTest>

namespace tst_languagepicker
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Stands in for the account navigation: counts the times the picker asks to go back.
const QByteArray hostQml = R"(
import QtQuick
import Zavelo.Screens.Settings

Item {
    id: host
    required property SettingsModel settings
    required property string slot
    property int pops: 0

    LanguagePickerScreen {
        objectName: "picker"
        anchors.fill: parent
        settings: host.settings
        slot: host.slot
        onDone: host.pops += 1
    }
}
)";

// The result of fromTag is dereferenced without a check, so this is only for tags known to be
// valid, such as the literals and table rows of these tests.
LanguageCode code(const QString &tag)
{
    return *LanguageCode::fromTag(tag);
}

/// Audio follows the device; subtitles are French.
RecordingSettingsStore frenchSubtitles()
{
    // The values are given by position. The first is the audio choice and the third the subtitle
    // choice; the tests rely on these two, since the French one gives the subtitle picker its
    // "chosenLanguage" row.
    return RecordingSettingsStore(PlaybackSettings{LanguageChoice::device(),
                                                   SubtitleMode::always,
                                                   LanguageChoice::language(code(u"fr"_s)),
                                                   true,
                                                   false,
                                                   SegmentSkipMode::showButton},
                                  DownloadSettings{false},
                                  HomeSettings{true, true});
}

// The settings model over a store kept in memory. The store is shared between the two, so a test
// can read from `store` what the model has saved.
struct Fixture {
    explicit Fixture(RecordingSettingsStore stored)
        : store(std::make_shared<RecordingSettingsStore>(std::move(stored)))
        , model(store, [] {
            // The languages the device is said to prefer, in order. They come out as "English,
            // German" under the device row.
            return QList<LanguageCode>{code(u"en"_s), code(u"de"_s)};
        })
    {
    }

    // Waits for the model to become idle and tells whether it did. Tests call it after loading, so
    // that the stored settings have been read, and again after a choice, before they look into the
    // store.
    bool settled() const
    {
        return finishes(model.idle());
    }

    // Has to stay above `model`: members are initialised in the order they are declared, and the
    // model is constructed from the store.
    std::shared_ptr<RecordingSettingsStore> store;
    SettingsModel model;
};

// An item that does not exist counts as not shown. That suits list rows, which a view creates only
// when it needs them, but a negative answer does not tell a hidden item from a misspelt name.
bool isShown(const ViewHarness &view, const QString &name)
{
    const QQuickItem *item = view.find(name);
    return item && item->isVisible();
}

// False also when the row or its checkmark does not exist, so a check that a row is not marked
// says nothing about the row being there.
bool marked(const ViewHarness &view, const QString &row)
{
    const QQuickItem *item = view.find(row);
    const auto *mark = item ? item->findChild<QQuickItem *>(u"checkmark"_s) : nullptr;
    return mark && mark->isVisible();
}

/// The object name of the row the keyboard focus is in, or the focused item's own.
QString focusedRow(ViewHarness &view)
{
    // The focus may be on an item inside a row, so the parents are followed upwards until one has
    // a row's name. The result is empty when nothing has the focus or when it is outside the rows,
    // as in the search field.
    for (const QQuickItem *item = view.window().activeFocusItem(); item; item = item->parentItem()) {
        if (item->objectName().startsWith(u"language."_s) || item->objectName() == u"deviceLanguage"_s
            || item->objectName() == u"chosenLanguage"_s)
            return item->objectName();
    }
    return {};
}

// Sends each UTF-16 unit as a press and a release, so the text has to consist of characters that
// fit in one unit, as the queries here do. It goes to whichever item has the focus, so the search
// field must be focused first.
void typeText(ViewHarness &view, const QString &text)
{
    // Typed as text, so that letters outside Latin-1's keys arrive too.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, &view.window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &view.window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    // A failure here is recorded against the running test but returns only from this function.
    QVERIFY(view.waitForFrame());
}

} // namespace

// Each test declares its fixture before its view. Locals are destroyed in reverse order, so the
// window and its items are gone before the model they point to.
class LanguagePickerViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aQueryThenReturnOnARowStoresItAndGoesBack_data()
    {
        // `slot` says which of the two language choices the picker edits, and `chosen` is the tag
        // of the row that the query should find.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("chosen");

        // Both queries are only the start of a name. The second is also in capitals and has a
        // letter outside ASCII, so it needs a match that ignores case beyond A to Z.
        QTest::newRow("audio by its English name") << u"audio"_s << u"germ"_s << u"de"_s;
        QTest::newRow("subtitles by the language's own name") << u"subtitle"_s << u"ESPAÑ"_s << u"es"_s;
    }

    void aQueryThenReturnOnARowStoresItAndGoesBack()
    {
        QFETCH(QString, slot);
        QFETCH(QString, query);
        QFETCH(QString, chosen);
        Fixture f(frenchSubtitles());
        ViewHarness view(QSize(640, 720));
        // The model is handed over as a pointer and stays the property of the fixture.
        QQuickItem *host = view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}, {u"slot"_s, slot}});
        QVERIFY2(host, qPrintable(view.warnings().join(u'\n')));
        QVERIFY(f.settled());
        // Tab reaches the search field first.
        view.keyClick(Qt::Key_Tab);
        QCOMPARE(view.window().activeFocusItem()->objectName(), u"languageSearch"_s);

        typeText(view, query);
        QTRY_VERIFY(isShown(view, u"language."_s + chosen));
        view.screenshot(u"languagepicker"_s, u"query-"_s + slot);
        // The search field, "Device Language", for subtitles the chosen French, then the match.
        for (int tab = 0; tab < 4 && focusedRow(view) != u"language."_s + chosen; ++tab)
            view.keyClick(Qt::Key_Tab);
        // Audio needs two presses of Tab from the search field and subtitles three, because of
        // their additional row. The limit of four ends the loop if the row never gets the focus,
        // and this comparison then reports where the focus was.
        QCOMPARE(focusedRow(view), u"language."_s + chosen);
        view.keyClick(Qt::Key_Return);

        // Checked before the model has settled: the picker has asked to go back by the time the
        // key press returns and does not wait for the save.
        QCOMPARE(host->property("pops").toInt(), 1);
        QVERIFY(f.settled());
        const auto stored = slot == u"audio"_s ? f.store->playback.audioLanguage : f.store->playback.subtitleLanguage;
        QCOMPARE(stored, LanguageChoice::language(code(chosen)));
        // Exactly one save, so neither the loading nor the search may have written anything of its
        // own.
        QCOMPARE(f.store->playbackSaves.size(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSearchWithoutMatchesSaysSoUntilItIsCleared()
    {
        Fixture f(frenchSubtitles());
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}, {u"slot"_s, u"subtitle"_s}}));
        QVERIFY(f.settled());

        // The click puts the focus in the search field, which the typing and the later Ctrl+A and
        // Backspace depend on.
        view.click(view.find(u"languageSearch"_s));
        typeText(view, u"klingon "_s);
        // Only the panel is waited for. The list, the device row and the letter index must be
        // hidden by the time it shows.
        QTRY_VERIFY(isShown(view, u"noResults"_s));
        QVERIFY(!isShown(view, u"languageList"_s));
        QVERIFY(!isShown(view, u"deviceLanguage"_s));
        QVERIFY(!isShown(view, u"letterIndex"_s));
        // The heading quotes the search as typed.
        QCOMPARE(view.find(u"noResultsTitle"_s)->property("text").toString(), u"No Results for “klingon ”"_s);
        view.screenshot(u"languagepicker"_s, u"no-results"_s);

        // Selecting everything and deleting it empties the field in one step, with no shorter
        // query in between.
        view.keyClick(Qt::Key_A, Qt::ControlModifier);
        view.keyClick(Qt::Key_Backspace);
        QTRY_VERIFY(isShown(view, u"languageList"_s));
        QVERIFY(!isShown(view, u"noResults"_s));
        QVERIFY(isShown(view, u"deviceLanguage"_s));
        // The stored subtitle language is French, so the row for the chosen language has to come
        // back along with the device row.
        QVERIFY(isShown(view, u"chosenLanguage"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theLetterIndexScrollsToItsSection()
    {
        Fixture f(frenchSubtitles());
        ViewHarness view(QSize(640, 720));
        QVERIFY(view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}, {u"slot"_s, u"audio"_s}}));
        QVERIFY(f.settled());
        QQuickItem *list = view.find(u"languageList"_s);
        // A list view's content need not begin at 0, so being at the top means that contentY
        // equals originY.
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        // The section must start out of sight, or the click would prove nothing. Its header may
        // not have been created yet, may be hidden, or may lie below the list's lower edge.
        QVERIFY(!view.find(u"letterHeader.S"_s) || !view.find(u"letterHeader.S"_s)->isVisible()
                || view.find(u"letterHeader.S"_s)->mapToItem(list, QPointF()).y() > list->height());

        view.click(view.find(u"indexLetter.S"_s));
        // The header is looked up anew each time, because scrolling can create it or replace it.
        QTRY_VERIFY(view.find(u"letterHeader.S"_s) && view.find(u"letterHeader.S"_s)->isVisible());
        const qreal top = view.find(u"letterHeader.S"_s)->mapToItem(list, QPointF()).y();
        // Measured from the list's upper edge. The header has to be near the top, with up to 60
        // units allowed, and not merely somewhere in view.
        QVERIFY2(top >= 0 && top < 60, qPrintable(QString::number(top)));
        view.screenshot(u"languagepicker"_s, u"letter-s"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void ownNamesShowInTheirScriptsOrNotAtAll_data()
    {
        // `query` finds the row by its English name, `language` is the tag in the row's object
        // name, and `ownName` is the exact text expected below the name.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ownName");

        QTest::newRow("Devanagari") << u"sanskrit"_s << u"sa"_s << u"संस्कृत भाषा"_s;
        QTest::newRow("Yi") << u"sichuan"_s << u"ii"_s << u"ꆈꌠꉙ"_s;
        QTest::newRow("Ethiopic") << u"amharic"_s << u"am"_s << u"አማርኛ"_s;
        QTest::newRow("Hangul") << u"korean"_s << u"ko"_s << u"한국어"_s;
        QTest::newRow("Han and kana") << u"japanese"_s << u"ja"_s << u"日本語"_s;
    }

    void ownNamesShowInTheirScriptsOrNotAtAll()
    {
        QFETCH(QString, query);
        QFETCH(QString, language);
        QFETCH(QString, ownName);
        Fixture f(frenchSubtitles());
        ViewHarness view(QSize(640, 720));
        QQuickItem *host =
            view.load(hostQml, {{u"settings"_s, QVariant::fromValue(&f.model)}, {u"slot"_s, u"audio"_s}});
        QVERIFY(host);
        QVERIFY(f.settled());
        // No row of the whole list shows a name that the fonts would draw as empty boxes.
        LanguagePickerState everyLanguage;
        everyLanguage.setSettings(&f.model);
        // An empty list would let the loop below pass without checking a name.
        QVERIFY(!everyLanguage.rows().isEmpty());
        // The rows are read from the state object rather than from the window, so languages whose
        // rows the list has not created are checked too.
        for (const QVariant &entry : everyLanguage.rows()) {
            const QString name = entry.toMap().value(u"ownName"_s).toString();
            QVERIFY2(ui::interfaceFontsDraw(name), qPrintable(name));
        }
        // The fonts that come with the program draw this script.
        view.find(u"languageSearch"_s)->forceActiveFocus(Qt::TabFocusReason);
        typeText(view, query);
        const QString row = u"language."_s + language;
        QTRY_VERIFY(isShown(view, row));
        // Comparing the exact text also shows that the name was not left out, which the check of
        // the whole list could not tell.
        QCOMPARE(view.find(row)->findChild<QObject *>(u"rowSubtitle"_s)->property("text").toString(), ownName);
        view.screenshot(u"languagepicker"_s, u"own-name-"_s + language);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theMarksFollowTheStoredChoiceOnceItIsRead()
    {
        Fixture f(frenchSubtitles());
        ViewHarness view(QSize(640, 720));
        // Made and shown without a turn of the event loop: the stored settings have not been read yet.
        QQmlComponent component(&view.engine());
        // The QML comes from the byte array. The address only gives the component a base for
        // relative paths and a name in error messages.
        component.setData(hostQml, QUrl(u"qrc:/view-test/Host.qml"_s));
        auto *host = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{u"settings"_s, QVariant::fromValue(&f.model)}, {u"slot"_s, u"subtitle"_s}}));
        QVERIFY2(host, qPrintable(component.errorString()));
        // This sets only the visual parent, which makes the item appear in the window. It does not
        // take ownership, so the test deletes the host itself.
        host->setParentItem(view.window().contentItem());
        host->setSize(view.window().size());
        // Guards the two checks below: they describe the picker before the settings are read and
        // would mean nothing if loading had already finished.
        QVERIFY(!f.model.isLoaded());
        // Until then the picker falls back to the device's language and shows no chosen row,
        // although French is what is stored.
        QVERIFY(marked(view, u"deviceLanguage"_s));
        QVERIFY(!isShown(view, u"chosenLanguage"_s));

        QVERIFY(f.settled());
        QTRY_VERIFY(isShown(view, u"chosenLanguage"_s));
        QVERIFY(marked(view, u"chosenLanguage"_s));
        QVERIFY(!marked(view, u"deviceLanguage"_s));
        // The device row lists the fixture's two device languages, "en" and "de", by their English
        // names and in the order given.
        QCOMPARE(view.find(u"deviceLanguage"_s)->findChild<QObject *>(u"rowSubtitle"_s)->property("text").toString(),
                 u"English, German"_s);
        QCOMPARE(view.find(u"chosenLanguage"_s)->findChild<QObject *>(u"rowSubtitle"_s)->property("text").toString(),
                 u"français"_s);
        // The chosen language is marked in its letter section too.
        view.find(u"languageSearch"_s)->forceActiveFocus(Qt::TabFocusReason);
        typeText(view, u"fren"_s);
        QTRY_VERIFY(isShown(view, u"language.fr"_s));
        QVERIFY(marked(view, u"language.fr"_s));
        view.screenshot(u"languagepicker"_s, u"subtitle-french"_s);
        // Deleted before the last check, so that warnings raised while the picker is taken down
        // count as well, and while the component, the view and the model still exist.
        delete host;
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(LanguagePickerViewTest)

} // namespace tst_languagepicker

#include "tst_languagepicker.moc"
