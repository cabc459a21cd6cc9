// The round account button: its face (picture, initial or person symbol), its name for assistive technology,
// and the full touch square of which only the circle takes clicks; the title row's button outliving the browse
// model it draws the picture from.

#include "tests/support/BrowseFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QTest>

namespace tst_accounttoolbar
{

using namespace Qt::StringLiterals;

namespace
{

const QByteArray buttons = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Window

Rectangle {
    id: root
    required property string name
    required property bool withPicture
    property int opened: 0
    color: ZaveloEnvironment.theme.canvas

    Row {
        x: 24; y: 24
        spacing: 24

        AccountToolbarButton {
            objectName: "small"
            name: root.name
            size: ZaveloEnvironment.theme.toolbarAvatarSize
            hasPicture: root.withPicture
            picture: Rectangle { objectName: "picture"; color: "#3a7bd5" }
            onActivated: root.opened += 1
        }

        AccountToolbarButton {
            objectName: "tiny"
            name: root.name
            size: 16
            onActivated: root.opened += 1
        }
    }
}
)";

// The title row's account button over a browse model, which the window hands it while signed in.
const QByteArray titleRowButton = R"(
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.App

ToolbarAccountButton {
    required property BrowseModel model
    browse: model
    name: "ann"
}
)";

} // namespace

class AccountToolbarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFaceFollowsThePictureAndTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("face");
        QTest::newRow("a name without a picture") << u"ann"_s << false << u"initial"_s;
        QTest::newRow("no name and no picture") << QString() << false << u"personSymbol"_s;
        QTest::newRow("a picture") << u"ann"_s << true << u"picture"_s;
    }
    void theFaceFollowsThePictureAndTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, withPicture);
        QFETCH(QString, face);
        ViewHarness view(QSize(240, 120));
        QQuickItem *root = view.load(buttons, {{u"name"_s, name}, {u"withPicture"_s, withPicture}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *button = view.find(u"small"_s);
        QVERIFY(button);

        const auto shown = [button](const QString &objectName) {
            auto *item = button->findChild<QQuickItem *>(objectName);
            return item && item->isVisible();
        };
        QCOMPARE(shown(u"initial"_s), face == u"initial" || face == u"picture");
        QCOMPARE(shown(u"personSymbol"_s), face == u"personSymbol");
        QCOMPARE(shown(u"picture"_s), face == u"picture");
        if (face == u"initial")
            QCOMPARE(button->findChild<QQuickItem *>(u"initial"_s)->property("text").toString(), u"A"_s);
        // Whatever the user is called, the button is the account button.
        QAccessible::setActive(true);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), u"Account"_s);
        view.screenshot(u"accounttoolbar"_s, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theTitleRowButtonOutlivesItsBrowseModel()
    {
        zavelo::test::BrowseFixture fixture;
        ViewHarness view(QSize(240, 120));
        QQuickItem *button = view.load(titleRowButton, {{u"model"_s, QVariant::fromValue(fixture.browse.get())}});
        QVERIFY2(button, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"toolbarAccountPicture"_s));
        // Signing out deletes the browse model while the button still shows.
        fixture.browse.reset();
        QTRY_VERIFY(!view.find(u"toolbarAccountPicture"_s));
        QVERIFY(view.waitForFrame());
        QCOMPARE(button->findChild<QQuickItem *>(u"initial"_s)->property("text").toString(), u"A"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSmallAvatarKeepsTheFullTouchCircle()
    {
        ViewHarness view(QSize(240, 120));
        QQuickItem *root = view.load(buttons, {{u"name"_s, u"ann"_s}, {u"withPicture"_s, false}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QQuickItem *tiny = view.find(u"tiny"_s);
        // The desktop preset's touch target is 44 points, whatever the avatar's size.
        QCOMPARE(tiny->width(), 44.0);
        QCOMPARE(tiny->height(), 44.0);
        QCOMPARE(tiny->findChild<QQuickItem *>(u"accountAvatar"_s)->width(), 16.0);

        // Inside the circle but well outside the avatar, the button answers; in the square's corner it does not.
        const auto clickAt = [&view, tiny](QPointF at) {
            QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, tiny->mapToScene(at).toPoint());
        };
        clickAt({3, 3});
        QCOMPARE(root->property("opened").toInt(), 0);
        clickAt({22, 4});
        QCOMPARE(root->property("opened").toInt(), 1);

        // The keyboard reaches both buttons and Space presses the focused one.
        view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Tab);
        QVERIFY(tiny->hasActiveFocus());
        view.keyClick(Qt::Key_Space);
        QCOMPARE(root->property("opened").toInt(), 2);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(AccountToolbarTest)

} // namespace tst_accounttoolbar

#include "tst_accounttoolbar.moc"
