// The two about pages in a real window: the program's icon at the top, every block of the document in order, the
// web link only for a usable address and last, activated from the keyboard, and paragraphs that stay whole in a
// narrow window.

#include "screens/settings/AboutDocument.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/mark/ZaveAppIcon.h"
#include "ui/theme/ZaveloTheme.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

namespace tst_aboutpage
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using zavelo::ui::ZaveloEnvironment;
using zavelo::ui::ZaveloTheme;
using zavelo::ui::zaveAppIconImage;

namespace
{

// The host for the tests that set no theme. The page fills it, and the address of each activated
// link is added to `opened`. A new array is assigned rather than pushing into the old one, because
// a change inside a `var` property does not signal. `document` is required, while `address` may be
// left out and is then an empty url.
const QByteArray hostQml = R"(
import QtQuick
import Zavelo.Screens.Settings

Item {
    id: host
    required property string document
    property url address
    property var opened: []

    AboutPage {
        objectName: "aboutPage"
        anchors.fill: parent
        document: host.document
        webAddress: host.address
        onLinkRequested: address => host.opened = host.opened.concat([address])
    }
}
)";

// The page made only once its host is in the window, so that it starts in the window's theme rather than change to it.
const QByteArray themedHostQml = R"(
import QtQuick
import Zavelo.Screens.Settings

Item {
    id: host
    required property string document

    Loader {
        anchors.fill: parent
        active: host.Window.window !== null
        sourceComponent: AboutPage {
            document: host.document
        }
    }
}
)";

/// The texts of the page's blocks in the order they are laid out, headings marked with "# ".
QStringList shownBlocks(const ViewHarness &view)
{
    // A block is recognised by having a `heading` property. Children with an object name and
    // hidden ones are left out, so the web link and the icon, which are found by name, do not end
    // up among the texts.
    QList<const QQuickItem *> blocks;
    const QQuickItem *column = view.find(u"aboutBlocks"_s);
    for (const QQuickItem *child : column->childItems()) {
        if (child->objectName().isEmpty() && child->isVisible() && child->metaObject()->indexOfProperty("heading") >= 0)
            blocks.append(child);
    }
    // The order of child items is their stacking order, which need not be the order on screen, so
    // the blocks are sorted by their top edge.
    std::sort(blocks.begin(), blocks.end(), [](const QQuickItem *left, const QQuickItem *right) {
        return left->y() < right->y();
    });
    // The "# " prefix is the same as in documentTexts, so a single list comparison checks the
    // wording, the order and which blocks are headings.
    QStringList texts;
    for (const QQuickItem *block : blocks)
        texts.append((block->property("heading").toBool() ? u"# "_s : QString()) + block->property("text").toString());
    return texts;
}

// The expected side of the comparison with shownBlocks. It is read from aboutBlocks, so a change
// to the document's wording needs no change here.
QStringList documentTexts(AboutDocument document)
{
    QStringList texts;
    for (const auto &block : aboutBlocks(document))
        texts.append((block.kind == AboutBlock::Kind::heading ? u"# "_s : QString()) + block.text);
    return texts;
}

} // namespace

// Each test builds its own window and ends by checking that loading and use left no warnings.
// Slots ending in `_data` supply the rows for the test of the same name.
class AboutPageViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePageShowsItsDocumentAndALinkOnlyForAUsableAddress_data()
    {
        // The document is given twice, as the string the QML property takes and as the value
        // aboutBlocks takes. Both must name the same document in a row. `state` only names the
        // screenshot.
        QTest::addColumn<QString>("document");
        QTest::addColumn<AboutDocument>("blocks");
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("state");

        // An empty QUrl stands for a missing address, for which the link has to stay hidden.
        QTest::newRow("privacy, no address configured")
            << u"privacy"_s << AboutDocument::privacy << QUrl() << u"privacy"_s;
        QTest::newRow("support, no address configured")
            << u"support"_s << AboutDocument::support << QUrl() << u"support"_s;
        QTest::newRow("privacy with its page") << u"privacy"_s << AboutDocument::privacy
                                               << QUrl(u"https://zavelo.example/privacy"_s) << u"privacy-with-link"_s;
    }

    void thePageShowsItsDocumentAndALinkOnlyForAUsableAddress()
    {
        QFETCH(QString, document);
        QFETCH(AboutDocument, blocks);
        QFETCH(QUrl, address);
        QFETCH(QString, state);
        ViewHarness view(QSize(640, 900));
        QQuickItem *host = view.load(hostQml, {{u"document"_s, document}, {u"address"_s, address}});
        QVERIFY2(host, qPrintable(view.warnings().join(u'\n')));
        QCOMPARE(shownBlocks(view), documentTexts(blocks));

        QQuickItem *link = view.find(u"webLink"_s);
        // The link item is there in both cases and only its visibility changes, so it can be
        // looked up before it is known whether it shows.
        QCOMPARE(link->isVisible(), !address.isEmpty());
        if (!address.isEmpty()) {
            const QQuickItem *column = view.find(u"aboutBlocks"_s);
            for (const QQuickItem *child : column->childItems()) {
                // Being last means that the top of every other visible child lies above the top of
                // the link.
                if (child != link && child->isVisible())
                    QVERIFY(child->y() < link->y());
            }
            // A single Tab in the fresh window has to land on the link, so nothing else on the
            // page may take the focus before it.
            view.keyClick(Qt::Key_Tab);
            QCOMPARE(view.window().activeFocusItem(), link);
            view.keyClick(Qt::Key_Return);
            // The whole list is compared, so a second request from one press of Return would fail
            // as well as a changed address.
            QCOMPARE(host->property("opened").toList(), QVariantList{address});
        }
        view.screenshot(u"aboutpage"_s, state);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void thePrivacyPageSaysWhereTheFilesStay()
    {
        // Run under the program's own name, with the XDG folders at their defaults in the test's home.
        const QString testName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(u"zavelo"_s);
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        ViewHarness view(QSize(640, 1500));
        QVERIFY(view.load(hostQml, {{u"document"_s, u"privacy"_s}}));
        // The texts are copied out while the changed name and folders still apply. Only then are
        // they put back, so the screenshot and checks below work on what was read here.
        const QStringList blocks = shownBlocks(view);
        QCoreApplication::setApplicationName(testName);
        // qgetenv gives an empty array for a variable that was not set, and such a variable stays
        // unset.
        if (!config.isEmpty())
            qputenv("XDG_CONFIG_HOME", config);
        if (!data.isEmpty())
            qputenv("XDG_DATA_HOME", data);

        // The heading is searched with its "# " mark, so a paragraph with the same words would not
        // match. indexOf gives -1 when it is absent, and the check of both bounds keeps the `at`
        // below within the list.
        const qsizetype removing = blocks.indexOf(u"# Removing your data"_s);
        QVERIFY(removing >= 0 && removing + 1 < blocks.size());
        const QString paragraph = blocks.at(removing + 1);
        QVERIFY2(paragraph.contains(u"Removing Zavelo from this computer leaves your files in place: your settings "
                                    "in ~/.config/zavelo, your downloads and other data in ~/.local/share/zavelo."_s),
                 qPrintable(paragraph));
        QVERIFY(!paragraph.contains(u"Deleting the app"_s));
        view.screenshot(u"aboutpage"_s, u"privacy-folders"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void thePageIsHeadedByTheProgramsIcon_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ZaveloTheme>("theme");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("state");

        QTest::newRow("smallest window") << QSize(640, 400) << ZaveloTheme::desktop() << u"privacy"_s << u"icon-small"_s;
        QTest::newRow("full screen") << QSize(1920, 1080) << ZaveloTheme::desktop() << u"support"_s << u"icon-full"_s;
        QTest::newRow("television") << QSize(1920, 1080) << ZaveloTheme::television() << u"privacy"_s << u"icon-tv"_s;
    }

    void thePageIsHeadedByTheProgramsIcon()
    {
        QFETCH(QSize, size);
        QFETCH(ZaveloTheme, theme);
        QFETCH(QString, document);
        QFETCH(QString, state);
        ViewHarness view(size);
        // The theme is set before the load, because themedHostQml creates its page as soon as the
        // host has a window.
        ZaveloEnvironment::of(view.window().contentItem())->setTheme(theme);
        QVERIFY2(view.load(themedHostQml, {{u"document"_s, document}}), qPrintable(view.warnings().join(u'\n')));

        // Shown whole at the top of the page, in line with the text below it.
        QTRY_VERIFY(view.findShown(u"aboutIcon"_s));
        QQuickItem *icon = view.findShown(u"aboutIcon"_s);
        // The side is rounded to whole pixels because it is also the size of the picture drawn for
        // comparison. The item must have exactly this rounded size, or the two pictures would not
        // line up.
        const int side = qRound(theme.panelMarkSize);
        QTRY_COMPARE(icon->width(), double(side));
        QCOMPARE(icon->height(), double(side));
        const QRectF shown = icon->mapRectToScene(QRectF(0, 0, side, side));
        // Scene coordinates start at the window's top left corner, so this fails if any edge of
        // the icon is cut off by the window.
        QVERIFY(QRectF(QPointF(), size).contains(shown));
        const QQuickItem *paragraph = view.findShown(u"aboutParagraph"_s);
        QVERIFY(paragraph);
        const QRectF text = paragraph->mapRectToScene(QRectF(0, 0, paragraph->width(), paragraph->height()));
        QCOMPARE(shown.left(), text.left());
        QVERIFY(shown.bottom() < text.top());

        // The same picture as the window's frame and the launchers: the icon's tile with the mark on it.
        QVERIFY(view.waitForFrame());
        // Both pictures are brought to the same format before their colours are compared. The
        // icon's scene position is used directly as a pixel position, which takes the grabbed
        // picture to have one pixel per unit.
        const QImage window = view.window().grabWindow().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = zaveAppIconImage(side).convertToFormat(QImage::Format_ARGB32);
        const QPoint origin = shown.topLeft().toPoint();
        qint64 difference = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor expected = drawn.pixelColor(x, y);
                // Outside the tile's rounded corners the page shows through.
                if (expected.alpha() < 255)
                    continue;
                const QColor seen = window.pixelColor(origin + QPoint(x, y));
                difference += std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                    + std::abs(seen.blue() - expected.blue());
            }
        }
        // The limit is an average difference of less than one colour level per pixel, summed over
        // red, green and blue. With a side of 64 the total has to stay below 4096, so one level
        // off in one channel of every pixel would already fail. The product is formed in 64 bits.
        QVERIFY2(difference < qint64(side) * side, qPrintable(u"differs by %1 in all"_s.arg(difference)));

        // Decoration: the document's first words name the program, so assistive technology skips the picture and
        // reads the page from its text.
        QCOMPARE(QQmlProperty(icon, u"Accessible.ignored"_s, qmlContext(icon)).read().toBool(), true);
        // A breadth-first walk from the window through the accessible tree. The list grows while
        // it is read, so it is walked by index: appending may move its storage and would
        // invalidate iterators.
        QList<QAccessibleInterface *> elements{QAccessible::queryAccessibleInterface(&view.window())};
        QStringList read;
        for (qsizetype next = 0; next < elements.size(); ++next) {
            QAccessibleInterface *element = elements.at(next);
            QVERIFY(element->object() != icon);
            QVERIFY(element->role() != QAccessible::Graphic);
            read.append(element->text(QAccessible::Name));
            for (int child = 0; child < element->childCount(); ++child)
                elements.append(element->child(child));
        }
        // The icon is skipped on the ground that the text names the program, so the first block
        // has to be among the names that were read.
        QVERIFY(read.contains(aboutBlocks(document == u"privacy"_s ? AboutDocument::privacy : AboutDocument::support)
                                  .first()
                                  .text));
        view.screenshot(u"aboutpage"_s, state);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void paragraphsStayWholeInANarrowWindow()
    {
        ViewHarness view(QSize(260, 900));
        QVERIFY(view.load(hostQml, {{u"document"_s, u"privacy"_s}}));
        QVERIFY(view.waitForFrame());
        // The search covers the whole window. The check for an empty list keeps the loop below
        // from passing without having looked at anything.
        const auto labels = itemsNamed(view.window().contentItem(), u"labelText"_s);
        QVERIFY(!labels.isEmpty());
        for (const QQuickItem *label : labels) {
            // Reading a property that does not exist gives false here, so `truncated` alone would
            // also pass for an item that is not a text. The line count closes that gap: a missing
            // one reads as 0 and fails.
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString()));
            QVERIFY(label->property("lineCount").toInt() >= 1);
        }
        view.screenshot(u"aboutpage"_s, u"privacy-narrow"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(AboutPageViewTest)

} // namespace tst_aboutpage

#include "tst_aboutpage.moc"
