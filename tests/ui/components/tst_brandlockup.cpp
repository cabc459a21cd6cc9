#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"

#include <QAccessible>
#include <QTest>

namespace tst_brandlockup
{

using namespace zavelo::ui;

namespace
{

// Two lockups on the canvas, in a column that would stretch them if they let it.
const QByteArray lockupsQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property bool showsWordmark: true
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 40; y: 40
        spacing: 24
        BrandLockup {
            objectName: "header"
            placement: LockupPlacement.SidebarHeader
            showsWordmark: root.showsWordmark
        }
        BrandLockup { objectName: "markOnly"; placement: LockupPlacement.SidebarHeader }
        BrandLockup { objectName: "decorative"; showsWordmark: true }
    }
}
)";

class ReducedMotion
{
public:
    explicit ReducedMotion(bool reduce)
    {
        Motion::instance()->setReduceMotion(reduce);
    }
    ~ReducedMotion()
    {
        Motion::instance()->setReduceMotion(false);
    }
};

/// Every name a screen reader can reach below `element`.
void collectNames(QAccessibleInterface *element, QStringList &names)
{
    if (!element)
        return;
    if (!element->text(QAccessible::Name).isEmpty())
        names.append(element->text(QAccessible::Name));
    for (int i = 0; i < element->childCount(); ++i)
        collectNames(element->child(i), names);
}

QRectF inWindow(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class BrandLockupViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry()
    {
        ViewHarness view(QSize(360, 300));
        QVERIFY(view.load(lockupsQml));
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("brandlockup"), QStringLiteral("with-and-without-wordmark"));

        // Desktop preset: lockup height 28, card gap 8.
        QQuickItem *header = view.find(QStringLiteral("header"));
        QQuickItem *markOnly = view.find(QStringLiteral("markOnly"));
        QCOMPARE(header->size(), QSizeF(119.244, 35));
        QCOMPARE(markOnly->size(), QSizeF(23.94, 35));

        // The mark's square starts 0.17 of itself before the lockup and is not cut off.
        const QRectF mark = inWindow(view.find(QStringLiteral("lockupMark")));
        QCOMPARE(mark, QRectF(40 - 0.17 * 35, 40, 35, 35));
        QVERIFY(!view.find(QStringLiteral("lockupMarkBox"))->clip());

        // The wordmark follows the drawn mark after the gap, its bottom 0.0875 × 28 above the mark's.
        QQuickItem *wordmark = header->findChild<QQuickItem *>(QStringLiteral("lockupWordmark"));
        const QRectF word = inWindow(wordmark);
        QCOMPARE(word.left(), 40 + 23.94 + 8);
        QCOMPARE(word.size(), QSizeF(3.118 * 28, 28));
        QCOMPARE(word.bottom(), mark.bottom() - 0.0875 * 28);
        // The word is drawn inside its frame, not over the mark.
        const QRectF picture = inWindow(view.find(QStringLiteral("lockupWordmarkPicture")));
        QVERIFY2(word.contains(picture.adjusted(1, 1, -1, -1)),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(picture.x())
                                .arg(picture.y())
                                .arg(picture.width())
                                .arg(picture.height())));
        QVERIFY(picture.height() > 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void screenReaderHearsZaveloOnce()
    {
        ViewHarness view(QSize(360, 300));
        QQuickItem *root = view.load(lockupsQml);
        QVERIFY(root);
        QAccessible::setActive(true);
        QStringList names;
        collectNames(QAccessible::queryAccessibleInterface(&view.window()), names);
        QAccessible::setActive(false);
        // The header with its wordmark and the one without are heard once each; the decorative one not at all.
        QCOMPARE(names, QStringList({QStringLiteral("Zavelo"), QStringLiteral("Zavelo")}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wordmarkUnderReduceMotion()
    {
        ReducedMotion motion(true);
        ViewHarness view(QSize(360, 300));
        QQuickItem *root = view.load(lockupsQml, {{QStringLiteral("showsWordmark"), false}});
        QVERIFY(root);
        QQuickItem *header = view.find(QStringLiteral("header"));
        QQuickItem *wordmark = header->findChild<QQuickItem *>(QStringLiteral("lockupWordmark"));
        QCOMPARE(wordmark->opacity(), 0.0);

        // It fades in...
        root->setProperty("showsWordmark", true);
        QCOMPARE(header->width(), 119.244);
        QVERIFY(wordmark->opacity() < 1);
        QTRY_COMPARE_WITH_TIMEOUT(wordmark->opacity(), 1.0, 1000);
        // ...and goes at once.
        root->setProperty("showsWordmark", false);
        QCOMPARE(wordmark->opacity(), 0.0);
        QVERIFY(!wordmark->isVisible());
        QCOMPARE(header->width(), 23.94);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(BrandLockupViewTest)

} // namespace tst_brandlockup

#include "tst_brandlockup.moc"
