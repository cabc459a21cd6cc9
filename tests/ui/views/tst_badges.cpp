/*
 * Loads one QML scene of count badges and of logo tiles inside focusable cards, then checks which
 * parts each one shows. Each test function builds its own ViewHarness from the same scene string,
 * so focus or environment changes made in one cannot reach the next. Items are found by
 * objectName, and their inner parts are looked up below their owner and read as QML properties.
 * The focus test walks the cards in declaration order with Tab, so moving a card in the scene
 * changes what it checks.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_badges
{

using namespace zavelo::ui;

namespace
{

// Count badges, and channel logo tiles inside focusable cards whose content reads their interaction state.
const QByteArray badges = R"(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    component Card: Button {
        id: card
        default property alias tile: reader.data
        focusPolicy: Qt.StrongFocus
        padding: 0
        background: null
        ZaveloEnvironment.pressed: card.pressed
        contentItem: InteractionReader {
            id: reader
            implicitWidth: 96
            implicitHeight: 54
        }
    }

    component Logo: Rectangle {
        color: "#f5f5f5"
        Rectangle { anchors.centerIn: parent; width: parent.width / 2; height: parent.height / 2; color: "#c0392b" }
    }

    Row {
        x: 16; y: 16
        spacing: 12
        CountBadge { objectName: "seven"; content: BadgeRules.count(7) }
        CountBadge { objectName: "many"; content: BadgeRules.count(128) }
        CountBadge { objectName: "watched"; content: BadgeRules.watched() }
    }

    Flow {
        x: 16; y: 60; width: parent.width - 32
        spacing: 12
        Card { objectName: "placeholderCard"; LogoTile { objectName: "placeholder"; name: "BBC One"; isPlaceholder: true } }
        Card { objectName: "shortCard"; LogoTile { objectName: "short"; name: "BBC One"; number: "101" } }
        Card {
            objectName: "longCard"
            LogoTile { objectName: "long"; name: "The Extraordinarily Long Channel Name Network"; number: "2045" }
        }
        Card {
            objectName: "noNumberCard"
            LogoTile { objectName: "noNumber"; name: "The Extraordinarily Long Channel Name Network" }
        }
        Card {
            objectName: "logoCard"
            LogoTile {
                objectName: "logo"; name: "Red"; hasLogo: true; logoSize: Qt.size(200, 100)
                logo: Logo {}
            }
        }
        Card { objectName: "onSurfaceCard"; LogoTile { objectName: "onSurface"; name: "Surface"; overSurface: true } }
    }
}
)";

// Searches only below the named owner, because the same part name, such as logoWholeName, is asked
// of several tiles. The owner must exist in the loaded scene, as it is used without a check; a
// missing part gives null.
QQuickItem *part(ViewHarness &view, const char *owner, const char *name)
{
    return view.find(QLatin1String(owner))->findChild<QQuickItem *>(QLatin1String(name));
}

// A part that was never created counts as not shown, the same as one that exists but is hidden.
// isVisible() also takes the ancestors into account, so a part under a hidden parent is not shown
// either.
bool shows(ViewHarness &view, const char *owner, const char *name)
{
    QQuickItem *item = part(view, owner, name);
    return item && item->isVisible();
}

} // namespace

class BadgesViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countBadges()
    {
        ViewHarness view(QSize(680, 220));
        QVERIFY(view.load(badges));
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("badges"), QStringLiteral("rest"));

        QQuickItem *seven = view.find(QStringLiteral("seven"));
        QCOMPARE(seven->size(), QSizeF(24, 24));
        QCOMPARE(part(view, "seven", "badgeNumber")->property("text").toString(), QStringLiteral("7"));
        QQuickItem *many = view.find(QStringLiteral("many"));
        // The larger count may stretch the badge sideways only: its height must stay at the 24 of
        // the one-digit badge.
        QVERIFY(many->width() > 24);
        QCOMPARE(many->height(), 24.0);
        QVERIFY(shows(view, "watched", "badgeCheck"));
        QVERIFY(!shows(view, "watched", "badgeNumber"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void logoTileForms()
    {
        ViewHarness view(QSize(680, 220));
        QVERIFY(view.load(badges));
        // The scene gives the tile no size, so 96 by 54 comes from the implicit size of the card's
        // InteractionReader.
        QCOMPARE(view.find(QStringLiteral("short"))->size(), QSizeF(96, 54));

        QVERIFY(shows(view, "short", "logoWholeName"));
        // Both long tiles have the same name. The one with a number falls back to that number, and
        // the one without falls back to two lines.
        QVERIFY(shows(view, "long", "logoNumber"));
        QVERIFY(!shows(view, "long", "logoWholeName"));
        QVERIFY(shows(view, "noNumber", "logoTwoLines"));
        QVERIFY(!shows(view, "logo", "logoWholeName"));
        QVERIFY(!shows(view, "placeholder", "logoWholeName"));
        QVERIFY(!shows(view, "placeholder", "logoFocusFill"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void focusedAndDisabledLogoTiles()
    {
        ViewHarness view(QSize(680, 220));
        QVERIFY(view.load(badges));
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // Reads the colour afresh on each call, since the same label is compared before and after
        // its card takes focus.
        const auto nameColour = [&] {
            return part(view, "short", "logoWholeName")->property("color").value<QColor>();
        };
        // The scene sets no theme, so the expected colours are those of the desktop theme.
        QCOMPARE(nameColour(), desktop.contentSecondary);

        // The placeholder card comes first; then the short name's card.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("placeholderCard"))->hasActiveFocus());
        // The card does hold focus here; it is the placeholder tile that shows no focus fill for
        // it.
        QVERIFY(!shows(view, "placeholder", "logoFocusFill"));
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("shortCard"))->hasActiveFocus());
        QVERIFY(shows(view, "short", "logoFocusFill"));
        QCOMPARE(nameColour(), desktop.contentPrimary);
        view.screenshot(QStringLiteral("badges"), QStringLiteral("logo-focused"));

        // The state is set on the card's environment, not through its enabled property, and the
        // tile inside picks it up from there. The dimming is read from the tile's first child, so
        // the order of its children matters here.
        ZaveloEnvironment::of(view.find(QStringLiteral("longCard")))->setInteraction(InteractionState::disabledState());
        QCOMPARE(view.find(QStringLiteral("long"))->childItems().first()->opacity(), 0.4);
        view.screenshot(QStringLiteral("badges"), QStringLiteral("logo-disabled"));
    }
};

ZAVELO_TEST_MAIN(BadgesViewTest)

} // namespace tst_badges

#include "tst_badges.moc"
