/*
 * Loads small QML scenes of poster, landscape, person, season and category cards and checks their
 * sizes, texts, focus and press behaviour. The scenes name their items with objectName, and the
 * tests reach them by those names through ViewHarness. A test first loads a scene, then sets a
 * layout or theme on the root's ZaveloEnvironment, and then reads sizes or waits for them to
 * settle, because the cards take their widths and fonts from that environment. Screenshots are
 * taken in between, while the wanted focus or press state still holds. The tests end by requiring
 * that the scene logged no warnings.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/views/rules/BadgeRules.h"

#include <QTest>

namespace tst_cards
{

using namespace zavelo::ui;

namespace
{

// Makes the scene under root behave as if it had a window of this size. The harness window itself
// is not resized, so 1000 x 800 can be tested in a view 420 wide. It needs a loaded root, and a
// frame should pass before sizes are read.
void setLayout(QQuickItem *root, double width, double height)
{
    ZaveloEnvironment *environment = ZaveloEnvironment::of(root);
    // The layout is built from the theme that is set at this moment, so a theme has to be in place
    // before this call to count here.
    environment->setLayout(ZaveloLayout(width, height, std::nullopt, environment->theme()));
}

// Two posters reserve the subtitle line and two do not, which gives two pairs of equal height to
// compare. Within a pair the texts, badge and progress differ on purpose. "oneWord" has to stay
// first, since the test expects a single Tab to land on it.
const QByteArray postersQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    color: ZaveloEnvironment.theme.canvas

    component Picture: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#3d6e8f" }
            GradientStop { position: 1; color: "#1b2a35" }
        }
    }

    Row {
        x: 16; y: 16
        spacing: 16

        Activated {
            objectName: "oneWord"
            contentItem: PosterCard { title: "Heat"; reservesSubtitle: true; placeholderSymbol: ZaveloSymbol.Movies }
        }
        Activated {
            objectName: "twoLines"
            contentItem: PosterCard {
                title: "The Grand Budapest Hotel"
                subtitle: "2014 · Comedy"
                reservesSubtitle: true
                picture: Picture {}
                hasPicture: true
                progress: 0.4
                badge: BadgeRules.count(3)
            }
        }
        Activated {
            objectName: "plain"
            contentItem: PosterCard { title: "Alien"; progress: 0; badge: BadgeRules.watched() }
        }
        Activated {
            objectName: "empty"
            contentItem: PosterCard { title: "" }
        }
    }
}
)";

// The order of the cards matters: the test presses Tab three times and expects "personWithRole",
// the third card. The category cards carry zero, two and five pictures; the fifth picture is plain
// red, so it would stand out in a screenshot if the mosaic drew more than four.
const QByteArray othersQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    color: ZaveloEnvironment.theme.canvas

    component Picture: Rectangle {
        property color tint: "#3d6e8f"
        gradient: Gradient {
            GradientStop { position: 0; color: tint }
            GradientStop { position: 1; color: "#1b2a35" }
        }
    }

    Column {
        x: 16; y: 16
        spacing: 24

        Row {
            spacing: 16
            Activated {
                objectName: "landscape"
                contentItem: LandscapeCard { title: "Arrival"; metadata: "2016 · 1h 56m"; hasPicture: true; progress: 0.7; picture: Picture {} }
            }
            Activated {
                objectName: "landscapeEmpty"
                contentItem: LandscapeCard { title: "A title much too long for the width of a landscape card"; metadata: "2016" }
            }
        }

        Row {
            spacing: 16
            Activated {
                objectName: "personWithRole"
                contentItem: PersonCard { name: "Amy Adams"; role: "Louise Banks" }
            }
            Activated {
                objectName: "personWithoutRole"
                contentItem: PersonCard { name: "Villeneuve" }
            }
            Activated {
                objectName: "season"
                contentItem: SeasonCard { title: "Season 1"; episodeCaption: "10 episodes"; watched: true; selected: true; hasPicture: true; picture: Picture {} }
            }
            Activated {
                objectName: "seasonPlain"
                contentItem: SeasonCard { title: "Season 2" }
            }
        }

        Row {
            spacing: 16
            Activated {
                objectName: "categoryNone"
                width: 190
                contentItem: CategoryCard { title: "Drama" }
            }
            Activated {
                objectName: "categoryOne"
                width: 190
                contentItem: CategoryCard { title: "Comedy"; pictures: [Picture { tint: "#8f3d6e" }, Picture {}] }
            }
            Activated {
                objectName: "categoryMosaic"
                width: 190
                contentItem: CategoryCard {
                    title: "Science Fiction"
                    pictures: [Picture { tint: "#8f3d6e" }, Picture { tint: "#3d8f6e" }, Picture { tint: "#6e3d8f" },
                               Picture { tint: "#8f6e3d" }, Picture { tint: "#ff0000" }]
                }
            }
        }
    }
}
)";

// Two person cards of a tv shelf; Right moves from the first to the second, whose role needs two lines.
const QByteArray tvPeopleQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Row {
        x: 60; y: 60
        spacing: 40

        Activated {
            id: first
            objectName: "firstPerson"
            Accessible.name: "Al Pacino"
            KeyNavigation.right: second
            contentItem: PersonCard { name: "Al Pacino"; role: "Vincent Hanna" }
        }

        Activated {
            id: second
            objectName: "secondPerson"
            Accessible.name: "Robert De Niro"
            KeyNavigation.left: first
            contentItem: PersonCard { name: "Robert De Niro"; role: "Neil McCauley, a professional thief and crew leader" }
        }
    }
}
)";

} // namespace

// The private slots are the tests, and a slot ending in _data fills the table for the slot of the
// same name without that ending. The tests build their own ViewHarness, so focus, text size and
// disabled cards do not carry over from one to the next.
class CardsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Compares cards of one row with each other rather than with fixed heights, then follows one
    // card through press and release.
    void postersOfARowAreEquallyTall()
    {
        ViewHarness view(QSize(560, 320));
        QQuickItem *root = view.load(postersQml);
        // If the QML fails to load there is no root, and the collected warnings become the failure
        // message.
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, 400, 800);
        // Text wrapping and row positions are settled by the time a frame is drawn, so line counts
        // and heights are read after this.
        QVERIFY(view.waitForFrame());
        QQuickItem *oneWord = view.find(QStringLiteral("oneWord"));
        QQuickItem *twoLines = view.find(QStringLiteral("twoLines"));
        QQuickItem *plain = view.find(QStringLiteral("plain"));
        QVERIFY(oneWord && twoLines && plain);
        // The long title really takes two lines and the subtitle shows, yet both cards are as tall.
        int longestTitle = 0;
        // The texts inside a card share the name "cardText", so the largest line count among them
        // is taken. The subtitle here is short, so the 2 expected below comes from the title.
        for (const QQuickItem *text : twoLines->findChildren<QQuickItem *>(QStringLiteral("cardText")))
            longestTitle = std::max(longestTitle, text->property("lineCount").toInt());
        QCOMPARE(longestTitle, 2);
        QCOMPARE(oneWord->width(), 110.0);
        // The bound works out at 165 + 34 = 199, and the comparison is strict, so a card of
        // exactly 199 fails.
        QVERIFY(oneWord->height() > 165 + 2 * 17);
        QCOMPARE(twoLines->height(), oneWord->height());
        // A card that reserves no subtitle line is shorter by that line.
        QVERIFY(plain->height() < oneWord->height());
        // The empty title still takes up its line. "plain" also has a badge and a progress of 0,
        // so equal heights show that neither adds to the height.
        QCOMPARE(view.find(QStringLiteral("empty"))->height(), plain->height());
        view.screenshot(QStringLiteral("cards"), QStringLiteral("posters-rest"));

        view.keyClick(Qt::Key_Tab);
        QVERIFY(oneWord->hasActiveFocus());
        view.screenshot(QStringLiteral("cards"), QStringLiteral("posters-keyboard-focus"));

        // The card itself shrinks, so that a focus ring around it follows.
        QQuickItem *chrome = twoLines->property("contentItem").value<QQuickItem *>();
        QVERIFY(chrome);
        // The button stays down until the release below, so the screenshot between them shows the
        // pressed look. QTRY_COMPARE polls until the scale arrives, so the test does not depend on
        // how many frames that takes.
        view.press(twoLines, QPointF(50, 50));
        QTRY_COMPARE(chrome->scale(), 0.97);
        view.screenshot(QStringLiteral("cards"), QStringLiteral("posters-pressed"));
        view.release(twoLines, QPointF(50, 50));
        QTRY_COMPARE(chrome->scale(), 1.0);
        // Checked last, so that a binding error raised by the focus or press steps fails the test
        // too.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A row names the property to set, the part that must appear, and the item and property in
    // which the value can be read back. For the badge these are two items, "posterBadge" and the
    // "badgeNumber" inside it; for progress and subtitle the part shows the value itself.
    void aPosterShowsItsPartsOnlyWhileItHasThem_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("part");
        // The item of the part that shows the value, and the property that holds it.
        QTest::addColumn<QString>("shower");
        QTest::addColumn<QByteArray>("shownProperty");
        QTest::addColumn<QString>("shown");
        QTest::newRow("badge") << QByteArray("badge") << QVariant::fromValue(BadgeRules::count(3))
                               << QStringLiteral("posterBadge") << QStringLiteral("badgeNumber") << QByteArray("text")
                               << QStringLiteral("3");
        // The bar is checked through its accessible value: 0.4 has to read as "40 percent".
        QTest::newRow("progress") << QByteArray("progress") << QVariant(0.4) << QStringLiteral("posterProgress")
                                  << QStringLiteral("posterProgress") << QByteArray("accessibleValue")
                                  << QStringLiteral("40 percent");
        QTest::newRow("subtitle") << QByteArray("subtitle") << QVariant(QStringLiteral("2014"))
                                  << QStringLiteral("posterCaption") << QStringLiteral("posterCaption")
                                  << QByteArray("subtitle") << QStringLiteral("2014");
    }

    // Cards of a grid come and go as it scrolls, so a card makes its badge, progress bar and subtitle caption only
    // while its item has them; an item's values change while its card is shown.
    void aPosterShowsItsPartsOnlyWhileItHasThem()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls above.
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, part);
        QFETCH(QString, shower);
        QFETCH(QByteArray, shownProperty);
        QFETCH(QString, shown);
        ViewHarness view(QSize(420, 420));
        // Only "card" is changed by the test. "plain" and "reserving" stay as loaded and serve as
        // the two reference heights, so the three must keep the same width and title.
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Ui
Rectangle {
    color: ZaveloEnvironment.theme.canvas
    Row {
        x: 16; y: 16
        spacing: 16
        PosterCard { objectName: "card"; width: 130; fillsWidth: true; title: "Heat" }
        PosterCard { objectName: "reserving"; width: 130; fillsWidth: true; title: "Heat"; reservesSubtitle: true }
        PosterCard { objectName: "plain"; width: 130; fillsWidth: true; title: "Heat" }
    }
}
)");
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, 400, 800);
        QVERIFY(view.waitForFrame());
        QQuickItem *card = view.find(QStringLiteral("card"));
        // Looks the part up afresh on each call and returns null when it is missing or hidden. A
        // part may be destroyed when its value goes away, so a pointer kept from an earlier call
        // could dangle.
        const auto shownPart = [card, &part]() -> QQuickItem * {
            auto *item = card->findChild<QQuickItem *>(part);
            return item && item->isVisible() ? item : nullptr;
        };
        QVERIFY(!shownPart());

        card->setProperty(property, value);
        QTRY_VERIFY(shownPart());
        // findChild searches below an item and does not return the item itself, so the case where
        // the part is its own shower needs the name check first.
        QQuickItem *showing =
            shownPart()->objectName() == shower ? shownPart() : shownPart()->findChild<QQuickItem *>(shower);
        QVERIFY(showing);
        QCOMPARE(showing->property(shownProperty).toString(), shown);
        // A subtitle line makes the card as tall as one that keeps room for it.
        QCOMPARE(card->height(),
                 view.find(property == "subtitle" ? QStringLiteral("reserving") : QStringLiteral("plain"))->height());
        // The property name is part of the picture's name, so the three rows do not overwrite each
        // other's screenshot.
        view.screenshot(QStringLiteral("cards"), QStringLiteral("poster-part-") + QString::fromLatin1(property));

        // An invalid QVariant takes the value away again. The part must then disappear, and a card
        // that had grown by a subtitle line must shrink back to the plain height.
        card->setProperty(property, QVariant());
        QTRY_VERIFY(!shownPart());
        QCOMPARE(card->height(), view.find(QStringLiteral("plain"))->height());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Reads the title's font size of one card under two layouts, 400 and then 1000 wide. The card
    // keeps its width of 130, so the difference comes from the layout and not from the card's own
    // size.
    void gridPostersUseTheSmallerTitleInANarrowWindow()
    {
        ViewHarness view(QSize(420, 320));
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Ui
Rectangle {
    color: ZaveloEnvironment.theme.canvas
    PosterCard { objectName: "grid"; x: 16; y: 16; width: 130; fillsWidth: true; title: "Heat" }
}
)");
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *card = view.find(QStringLiteral("grid"));
        setLayout(root, 400, 800);
        QVERIFY(view.waitForFrame());
        // No subtitle is set, so the "cardText" found here is the title. The same item is read
        // again after the layout changes.
        auto *title = card->findChild<QQuickItem *>(QStringLiteral("cardText"));
        const int narrowSize = title->property("font").value<QFont>().pixelSize();
        setLayout(root, 1000, 800);
        QVERIFY(view.waitForFrame());
        const int wideSize = title->property("font").value<QFont>().pixelSize();
        // Only the order of the two sizes is required, so the theme's font sizes can change
        // without breaking the test. Equal sizes fail.
        QVERIFY2(narrowSize < wideSize, qPrintable(QStringLiteral("%1 vs %2").arg(narrowSize).arg(wideSize)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Goes through three stages on one scene, and their order matters: sizes and parts in the
    // narrow layout, then focus and disabled cards, then the wide layout with large text. The
    // later stages build on the state the earlier ones leave behind.
    void otherCards()
    {
        ViewHarness view(QSize(900, 720));
        QQuickItem *root = view.load(othersQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, 400, 800);
        QVERIFY(view.waitForFrame());
        // Cut at the landscape width.
        QCOMPARE(view.find(QStringLiteral("landscape"))->width(), 190.0);
        QVERIFY(view.find(QStringLiteral("landscapeEmpty"))
                    ->findChild<QQuickItem *>(QStringLiteral("landscapeTitle"))
                    ->property("truncated")
                    .toBool());
        // A person without a role keeps the role line.
        QCOMPARE(view.find(QStringLiteral("personWithoutRole"))->height(),
                 view.find(QStringLiteral("personWithRole"))->height());
        // This is the width at the default text size, and the last stage compares against it.
        QCOMPARE(view.find(QStringLiteral("personWithRole"))->width(), 128.0);
        QVERIFY(
            view.find(QStringLiteral("season"))->findChild<QQuickItem *>(QStringLiteral("seasonWatched"))->isVisible());
        // Without an episode caption the caption item still exists but is hidden, which is why it
        // can be looked up and asked for its visibility.
        QVERIFY(!view.find(QStringLiteral("seasonPlain"))
                     ->findChild<QQuickItem *>(QStringLiteral("seasonCaption"))
                     ->isVisible());
        // Two pictures are not enough for the mosaic, so it stays hidden here; the card with five
        // pictures below shows it.
        QVERIFY(!view.find(QStringLiteral("categoryOne"))
                     ->findChild<QQuickItem *>(QStringLiteral("categoryMosaic"))
                     ->isVisible());
        // The wrapper in the scene and the mosaic inside the card have the same name. The first
        // lookup gives the wrapper, and findChild then searches below it, so it yields the inner
        // item.
        QQuickItem *mosaic =
            view.find(QStringLiteral("categoryMosaic"))->findChild<QQuickItem *>(QStringLiteral("categoryMosaic"));
        QVERIFY(mosaic->isVisible());
        // The card was given five pictures, so this also checks that the fifth gets no cell. The
        // repeater counts because it is itself a child item.
        QCOMPARE(mosaic->childItems().size(), 5); // four cells and their repeater
        view.screenshot(QStringLiteral("cards"), QStringLiteral("others-narrow"));

        // Set on single cards, so the rest of the scene stays enabled. Both cards come after
        // "personWithRole" in the scene, so the Tab presses below do not reach them.
        ZaveloEnvironment::of(view.find(QStringLiteral("seasonPlain")))
            ->setInteraction(InteractionState::disabledState());
        ZaveloEnvironment::of(view.find(QStringLiteral("categoryOne")))
            ->setInteraction(InteractionState::disabledState());
        // Three presses go from "landscape" to "landscapeEmpty" to "personWithRole". A focusable
        // card added before these in the scene changes the count.
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("personWithRole"))->hasActiveFocus());
        view.screenshot(QStringLiteral("cards"), QStringLiteral("others-focus-and-disabled"));

        // Both changes are made before one wait, and they are told apart by the cards they affect:
        // the landscape card goes from 190 to 280, and the person card grows past its 128.
        setLayout(root, 1000, 800);
        ZaveloEnvironment::of(root)->setTextSize(TextSize::Accessibility1);
        QVERIFY(view.waitForFrame());
        QCOMPARE(view.find(QStringLiteral("landscape"))->width(), 280.0);
        QVERIFY(view.find(QStringLiteral("personWithRole"))->width() > 128.0);
        view.screenshot(QStringLiteral("cards"), QStringLiteral("others-wide-accessibility-size"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The line counts are expectations about how these names wrap at the card's width. The test
    // checks them first, so a change of font or width is reported there and not as a wrong gap.
    void aPersonsRoleFollowsTheNamesLastLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nameLines");
        QTest::newRow("one-line name") << QStringLiteral("Amy Adams") << 1;
        QTest::newRow("two-line name") << QStringLiteral("Jeremy Renner Lowell") << 2;
    }
    void aPersonsRoleFollowsTheNamesLastLine()
    {
        QFETCH(QString, name);
        QFETCH(int, nameLines);
        ViewHarness view(QSize(360, 300));
        // The name is handed over with the load and reaches the card through the root's property,
        // so one scene serves both rows. "withoutRole" is the reference for the height.
        QQuickItem *root = view.load(R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property string name
    color: root.ZaveloEnvironment.theme.canvas

    Row {
        x: 16; y: 16
        spacing: 16
        Activated {
            objectName: "person"
            contentItem: PersonCard { name: root.name; role: "Louise Banks" }
        }
        Activated {
            objectName: "withoutRole"
            contentItem: PersonCard { name: "Villeneuve" }
        }
    }
}
)",
                                     {{QStringLiteral("name"), name}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        setLayout(root, 400, 800);
        QVERIFY(view.waitForFrame());
        QQuickItem *person = view.find(QStringLiteral("person"));
        // The name and the role each contain a "cardText", so the lookup goes through "personName"
        // first to get the right one.
        auto *nameText = person->findChild<QQuickItem *>(QStringLiteral("personName"))
                             ->findChild<QQuickItem *>(QStringLiteral("cardText"));
        QCOMPARE(nameText->property("lineCount").toInt(), nameLines);
        // No blank line between the name and the role: the role starts within one line gap of the name's last
        // line.
        const double nameBottom = nameText->mapToScene(QPointF(0, nameText->property("contentHeight").toDouble())).y();
        const double roleTop = person->findChild<QQuickItem *>(QStringLiteral("personRole"))->mapToScene(QPointF()).y();
        const double lineGap = ZaveloEnvironment::of(root)->theme().lineGap;
        // The role may start from the name's bottom edge down to one line gap below it, plus one
        // pixel of tolerance. With a line gap of 4, distances from 0 to 5 pass, and a role
        // overlapping the name fails.
        QVERIFY2(roleTop >= nameBottom && roleTop - nameBottom <= lineGap + 1,
                 qPrintable(QStringLiteral("%1 below the name").arg(roleTop - nameBottom)));
        // Every person card of a shelf is as tall, whatever its texts.
        QCOMPARE(person->height(), view.find(QStringLiteral("withoutRole"))->height());
        // Turns the row's tag into a file name: "one-line name" gives "person-role-one-line-name".
        view.screenshot(QStringLiteral("cards"),
                        QStringLiteral("person-role-")
                            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Compares the second card before and after it gains focus. The theme is set directly, without
    // a layout, and the expected values are read from the same theme object, so they follow
    // changes to the theme.
    void tvPersonCardKeepsItsWidthAndRevealsTheRoleWhenFocused()
    {
        ViewHarness view(QSize(760, 620));
        QQuickItem *root = view.load(tvPeopleQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        const ZaveloTheme tv = ZaveloTheme::television();
        ZaveloEnvironment::of(root)->setTheme(tv);
        // The tv card's width never follows the text size.
        ZaveloEnvironment::of(root)->setTextSize(TextSize::Accessibility1);
        QQuickItem *first = view.find(QStringLiteral("firstPerson"));
        QQuickItem *second = view.find(QStringLiteral("secondPerson"));
        QTRY_COMPARE(second->width(), tv.headshotSize + tv.itemGap);
        // The large text size was needed only for the width check. It is taken back here because
        // the role's line counts below hold for the normal size.
        ZaveloEnvironment::of(root)->resetTextSize();
        auto part = [](QQuickItem *card, const char *name) {
            return card->findChild<QQuickItem *>(QString::fromLatin1(name));
        };
        // Goes through "personRole", since the name has a "cardText" of its own.
        auto roleLines = [&](QQuickItem *card) {
            return part(card, "personRole")->findChild<QQuickItem *>(QStringLiteral("cardText"))->property("lineCount").toInt();
        };
        // Focus is put on the first card so that the second one is at rest, and so that Right has
        // a card to start from.
        first->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(view.waitForFrame());
        // At rest a tv card is dimmed and shows one role line.
        QVERIFY(part(second, "personDim")->isVisible());
        QCOMPARE(part(second, "personDim")->opacity(), tv.cardChrome(InteractionState::restState()).dimOpacity);
        QCOMPARE(roleLines(second), 1);
        // Kept from before the key press. Both cards must still have this height afterwards, so
        // revealing the second role line does not move the row.
        const double restHeight = second->height();
        QCOMPARE(first->height(), restHeight);
        view.screenshot(QStringLiteral("cards"), QStringLiteral("tv-people-rest"));

        // Follows KeyNavigation.right of the first card. The checks that follow poll, because
        // focus, the longer role and the scale may take several frames.
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(second->hasActiveFocus());
        QTRY_COMPARE(roleLines(second), 2);
        QVERIFY(!part(second, "personDim")->isVisible());
        QCOMPARE(second->height(), restHeight);
        QCOMPARE(first->height(), restHeight);
        // The scale sits on the card inside the wrapper and is only a transform, so it does not
        // change the heights compared above.
        QTRY_COMPARE(second->property("contentItem").value<QQuickItem *>()->scale(), tv.focusedCardScale);
        view.screenshot(QStringLiteral("cards"), QStringLiteral("tv-people-focused"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// The class is declared in a source file, so its moc output has to be included below, after the
// class and outside the namespace.
ZAVELO_TEST_MAIN(CardsViewTest)

} // namespace tst_cards

#include "tst_cards.moc"
