/*
 * Checks the faces of account avatars and headshots: a symbol, letters taken from the name, or a
 * lent picture. One scene holds them all, and a single test loads it once, then reads sizes, texts
 * and visibility from named parts. The round cut of a photo cannot be read from a property, so it
 * is checked on the pixels of a grabbed frame instead.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/theme/ZaveloTheme.h"

#include <QTest>

namespace tst_avatars
{

using namespace zavelo::ui;

namespace
{

// Account avatars in their three faces and headshots of a card and of the person page. The lent picture is a
// square-cornered gradient, as a decoded photo would be.
const QByteArray people = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    component Photo: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#e0a060" }
            GradientStop { position: 1; color: "#5060c0" }
        }
    }

    Row {
        x: 16; y: 16
        spacing: 16

        AccountAvatar { objectName: "symbolAvatar"; initialFont: FontRole.Headline }
        AccountAvatar { objectName: "initialAvatar"; name: "ßora"; initialFont: FontRole.Headline }
        AccountAvatar {
            objectName: "pictureAvatar"; name: "ada"; initialFont: FontRole.Headline
            picture: Photo { objectName: "avatarPhoto" }
            hasPicture: true
        }
        AccountAvatar {
            objectName: "toolbarAvatar"; name: "émile"; initialFont: FontRole.Headline
            size: root.ZaveloEnvironment.theme.toolbarAvatarSize
        }
        Headshot {
            objectName: "cardHeadshot"; name: "  ada   king  lovelace "
            size: root.ZaveloEnvironment.theme.headshotSize
        }
        Headshot {
            objectName: "personHeadshot"; name: "grace hopper"
            size: root.ZaveloEnvironment.theme.personHeadshotSize
        }
        Headshot {
            objectName: "photoHeadshot"; name: "grace hopper"
            size: root.ZaveloEnvironment.theme.headshotSize
            picture: Photo {}
            hasPicture: true
        }
        Headshot { objectName: "emptyHeadshot"; name: ""; size: root.ZaveloEnvironment.theme.headshotSize }
    }
}
)";

// Names such as `initials` repeat across the scene, so the search starts at the owner. The owner
// must exist; the part may come back null, and callers that use it at once rely on its being
// there.
QQuickItem *part(ViewHarness &view, const char *owner, const char *name)
{
    return view.find(QLatin1String(owner))->findChild<QQuickItem *>(QLatin1String(name));
}

QString textOf(ViewHarness &view, const char *owner, const char *name)
{
    return part(view, owner, name)->property("text").toString();
}

} // namespace

class AvatarsViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void facesAndInitials()
    {
        ViewHarness view(QSize(760, 160));
        QVERIFY(view.load(people));
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("avatars"), QStringLiteral("faces"));
        const ZaveloTheme desktop = ZaveloTheme::desktop();

        // The first avatar sets no size and so shows the default of 44; the toolbar one takes its
        // 32 from the theme.
        QCOMPARE(view.find(QStringLiteral("symbolAvatar"))->size(), QSizeF(44, 44));
        QCOMPARE(view.find(QStringLiteral("toolbarAvatar"))->size(), QSizeF(32, 32));

        QVERIFY(part(view, "symbolAvatar", "personSymbol")->isVisible());
        QVERIFY(!part(view, "initialAvatar", "personSymbol")->isVisible());
        // Upper-casing can lengthen a text: ß becomes SS, so one initial gives two letters. The
        // accent of é must survive as É.
        QCOMPARE(textOf(view, "initialAvatar", "initial"), QStringLiteral("SS"));
        QCOMPARE(textOf(view, "toolbarAvatar", "initial"), QStringLiteral("É"));

        // The picture covers the whole circle; the initial stays underneath it.
        QQuickItem *photo = view.find(QStringLiteral("avatarPhoto"));
        QVERIFY(photo->isVisible());
        QCOMPARE(photo->size(), QSizeF(44, 44));
        QVERIFY(part(view, "pictureAvatar", "initial")->isVisible());

        // Takes the first and the last word and drops the middle one, so "  ada   king  lovelace "
        // gives AL; the extra spaces must not yield empty words. An empty name gives an empty
        // text.
        QCOMPARE(textOf(view, "cardHeadshot", "initials"), QStringLiteral("AL"));
        QCOMPARE(textOf(view, "emptyHeadshot", "initials"), QString());
        // Unlike the account avatar, whose initial stays visible under its picture, a headshot
        // hides its initials once it has one.
        QVERIFY(!part(view, "photoHeadshot", "initials")->isVisible());

        // A headshot's square picture is cut to its circle by the headshot itself, under every renderer.
        QQuickItem *photoHeadshot = view.find(QStringLiteral("photoHeadshot"));
        const QImage frame = view.window().grabWindow();
        // The point (2, 2) is inside the bounding square but outside the circle: with a radius of
        // 40 it lies about 54 from the centre. Scene points serve directly as pixel positions,
        // which needs a device pixel ratio of 1.
        const QPoint corner = photoHeadshot->mapToScene(QPointF(2, 2)).toPoint();
        const QPoint centre =
            photoHeadshot->mapToScene(QPointF(photoHeadshot->width() / 2, photoHeadshot->height() / 2)).toPoint();
        // The row starts at (16, 16), so pixel (1, 1) shows bare canvas.
        const QRgb canvas = frame.pixel(1, 1);
        QCOMPARE(frame.pixel(corner), canvas);
        // Without this check, a headshot that drew nothing would pass the corner test as well.
        QVERIFY(frame.pixel(centre) != canvas);

        // The person page's larger headshot takes the display font, a card's the title font.
        const auto fontOf = [&](const char *owner) {
            return part(view, owner, "initials")->property("font").value<QFont>().pixelSize();
        };
        // Pixel sizes are whole numbers, so the theme's sizes are cut to int before they are
        // compared.
        QCOMPARE(fontOf("personHeadshot"), int(desktop.display.size));
        QCOMPARE(fontOf("cardHeadshot"), int(desktop.title.size));

        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(AvatarsViewTest)

} // namespace tst_avatars

#include "tst_avatars.moc"
