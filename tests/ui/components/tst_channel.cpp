/*
 * Shows the same kinds of channel data as cards and as rows and checks how each form deals with
 * missing values. One entry has all its values and the other little more than a name, so comparing
 * the two shows what is hidden and what keeps its room. Texts are read with textOf, which treats a
 * hidden text like an absent one. The single test then checks the spoken description and the
 * keyboard focus.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QTest>

namespace tst_channel
{

namespace
{

// The undefined arguments stand for values a channel lacks. "full" comes first because the test
// expects one Tab to focus it.
const QByteArray channelsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    color: ZaveloEnvironment.theme.canvas

    Column {
        x: 16; y: 16
        spacing: 16

        Row {
            spacing: 16
            Activated {
                objectName: "full"
                contentItem: ChannelCard {
                    content: ChannelRules.content("Arte", "12", "Tracks", 0.4, "20 min left · Then: News", "20 min left", true, "Favourite")
                }
            }
            Activated {
                objectName: "bare"
                contentItem: ChannelCard {
                    content: ChannelRules.content("A channel with a rather long name", undefined, undefined, undefined, undefined, undefined, false, "Favourite")
                }
            }
            ChannelCardSkeleton { objectName: "skeleton" }
        }

        Rectangle {
            width: 420
            height: rows.height
            radius: 12
            color: ZaveloEnvironment.theme.surface
            Column {
                id: rows
                width: parent.width
                Activated {
                    objectName: "fullRow"
                    width: parent.width
                    contentItem: ChannelRow {
                        overSurface: true
                        content: ChannelRules.content("Arte", "12", "Tracks", 0.4, "20 min left · Then: News", "20 min left", true, "Favourite")
                    }
                }
                Activated {
                    objectName: "bareRow"
                    width: parent.width
                    contentItem: ChannelRow {
                        overSurface: true
                        content: ChannelRules.content("Das Erste", undefined, undefined, undefined, undefined, undefined, false, "Favourite")
                    }
                }
            }
        }
    }
}
)";

// Gives an empty string when the text is missing, hidden or really empty. A comparison with
// QString() therefore means that nothing can be read there, not that the item does not exist.
QString textOf(QQuickItem *item, const char *name)
{
    QQuickItem *text = item->findChild<QQuickItem *>(QString::fromLatin1(name));
    return text && text->isVisible() ? text->property("text").toString() : QString();
}

} // namespace

class ChannelViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reads cards first and then rows, since the two forms treat the same data differently.
    void cardsStayLevelAndRowsJoinTheirTitle()
    {
        ViewHarness view(QSize(640, 520));
        QQuickItem *root = view.load(channelsQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *full = view.find(QStringLiteral("full"));
        QQuickItem *bare = view.find(QStringLiteral("bare"));
        // A card shows the number as a text of its own, with the separator. Without a number the
        // separator goes too.
        QCOMPARE(textOf(full, "channelNumber"), QStringLiteral("12 ·"));
        QCOMPARE(textOf(bare, "channelNumber"), QString());
        // No programme: a blank line keeps the card as tall as one with a programme.
        QCOMPARE(textOf(bare, "channelProgramme"), QStringLiteral(" "));
        QCOMPARE(bare->height(), full->height());
        QVERIFY(full->findChild<QQuickItem *>(QStringLiteral("channelFavorite"))->isVisible());
        QVERIFY(!bare->findChild<QQuickItem *>(QStringLiteral("channelFavorite"))->isVisible());
        QVERIFY(!bare->findChild<QQuickItem *>(QStringLiteral("channelProgress"))->isVisible());

        QQuickItem *fullRow = view.find(QStringLiteral("fullRow"));
        QQuickItem *bareRow = view.find(QStringLiteral("bareRow"));
        // A row joins number and name in one title, and a missing number leaves just the name.
        QCOMPARE(textOf(fullRow, "channelTitle"), QStringLiteral("12 · Arte"));
        QCOMPARE(textOf(bareRow, "channelTitle"), QStringLiteral("Das Erste"));
        // Unlike the card, a row keeps no blank line for a missing programme.
        QCOMPARE(textOf(bareRow, "channelProgramme"), QString());
        QCOMPARE(textOf(fullRow, "channelDetail"), QStringLiteral("20 min left · Then: News"));
        // Even a row with nothing but a title must be at least 44 tall.
        QVERIFY(bareRow->height() >= 44);

        // This switch applies to the whole process, so it is turned off again after the query.
        QAccessible::setActive(true);
        // The description is asked of the card, not of the wrapper around it. It is the short
        // text, without the part about the next programme.
        auto *card = full->property("contentItem").value<QQuickItem *>();
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(card);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Description), QStringLiteral("20 min left"));
        QAccessible::setActive(false);
        view.screenshot(QStringLiteral("channel"), QStringLiteral("rest"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(full->hasActiveFocus());
        view.screenshot(QStringLiteral("channel"), QStringLiteral("keyboard-focus"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// The moc output is included after the namespace closes, because the class is declared in a source
// file.
ZAVELO_TEST_MAIN(ChannelViewTest)

} // namespace tst_channel

#include "tst_channel.moc"
