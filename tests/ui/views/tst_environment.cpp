/*
 * Checks how environment values pass down the item tree from the nearest ancestor that sets them.
 * One scene nests providers around a Text whose properties mirror what it resolves, so each test
 * changes a provider or a parent and then reads those mirrors. The cases cover overriding, moving
 * to another parent, being out of the tree for a while, and writes that change nothing. The steps
 * inside a test build on one another, as each leaves the tree in the state that the next one
 * starts from.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_environment
{

using namespace zavelo::ui;

namespace
{

// outer sets the text size and inner the frozen flag, while deep sets nothing and only reads.
// elsewhere is a sibling of outer and the only item with a top chrome, so moving inner there
// changes both what it loses and what it gains.
const QByteArray tree = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root

    Item {
        id: outer
        objectName: "outer"
        ZaveloEnvironment.textSize: TextSize.Accessibility2

        Item {
            id: inner
            objectName: "inner"
            ZaveloEnvironment.layoutFrozen: true

            Text {
                id: deep
                objectName: "deep"
                property int textSize: deep.ZaveloEnvironment.textSize
                property bool frozen: deep.ZaveloEnvironment.layoutFrozen
                property int platform: deep.ZaveloEnvironment.theme.platform
                property real layoutWidth: deep.ZaveloEnvironment.layout.width
                property bool hasTopChrome: deep.ZaveloEnvironment.topChrome !== undefined
                color: deep.ZaveloEnvironment.theme.contentPrimary
                text: "deep"
            }
        }
    }

    Item {
        objectName: "elsewhere"
        ZaveloEnvironment.topChrome: 44
    }
}
)";

} // namespace

class EnvironmentViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nestedProvidersOverrideAndReparentingReResolves()
    {
        ViewHarness view(QSize(300, 200));
        QVERIFY(view.load(tree));
        QQuickItem *deep = view.find(QStringLiteral("deep"));
        QVERIFY(deep);

        QCOMPARE(deep->property("textSize").toInt(), int(TextSize::Accessibility2));
        QCOMPARE(deep->property("frozen").toBool(), true);
        QCOMPARE(deep->property("platform").toInt(), int(ZaveloPlatform::Desktop));
        // No item in the scene provides a layout, so the width falls back to zero.
        QCOMPARE(deep->property("layoutWidth").toDouble(), 0.0);
        QCOMPARE(deep->property("hasTopChrome").toBool(), false);

        // The theme is set two levels above deep, and its binding must follow at once without the
        // tree changing.
        ZaveloEnvironment::of(view.find(QStringLiteral("outer")))->setTheme(ZaveloTheme::television());
        QCOMPARE(deep->property("platform").toInt(), int(ZaveloPlatform::Television));

        QQuickItem *inner = view.find(QStringLiteral("inner"));
        inner->setParentItem(view.find(QStringLiteral("elsewhere")));
        // Under elsewhere nothing sets a text size or theme, so both return to their defaults,
        // Large and Desktop.
        QCOMPARE(deep->property("textSize").toInt(), int(TextSize::Large));
        QCOMPARE(deep->property("platform").toInt(), int(ZaveloPlatform::Desktop));
        // inner carries this value itself, so it travels along with the move.
        QCOMPARE(deep->property("frozen").toBool(), true);
        QCOMPARE(deep->property("hasTopChrome").toBool(), true);

        // A reset drops inner's own value, and deep falls back to the default of false as no
        // ancestor sets one.
        ZaveloEnvironment::of(inner)->resetLayoutFrozen();
        QCOMPARE(deep->property("frozen").toBool(), false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A view takes a delegate out of the tree before deleting it: the delegate's bindings must not wake for it.
    void itemTakenOutKeepsWhatItInheritedUntilPlacedAgain()
    {
        ViewHarness view(QSize(300, 200));
        QVERIFY(view.load(tree));
        QQuickItem *inner = view.find(QStringLiteral("inner"));
        QQuickItem *deep = view.find(QStringLiteral("deep"));
        ZaveloEnvironment *deepEnvironment = ZaveloEnvironment::of(deep);
        int changes = 0;
        // The frozen flag is left out of this list, as inner provides it and it cannot change by
        // the move.
        for (auto signal : {&ZaveloEnvironment::themeChanged,
                            &ZaveloEnvironment::layoutChanged,
                            &ZaveloEnvironment::textSizeChanged,
                            &ZaveloEnvironment::topChromeChanged}) {
            connect(deepEnvironment, signal, this, [&changes] {
                ++changes;
            });
        }

        // Detaching inner keeps deep below it, so deep loses its providers without its own parent
        // changing. It must hold the last resolved values and stay silent.
        inner->setParentItem(nullptr);
        QCOMPARE(changes, 0);
        QCOMPARE(deep->property("textSize").toInt(), int(TextSize::Accessibility2));

        // Out of the tree, the item no longer follows its old provider.
        ZaveloEnvironment::of(view.find(QStringLiteral("outer")))->setTheme(ZaveloTheme::television());
        // outer is on the television theme by now, but deep still shows the desktop one it had
        // when it was taken out.
        QCOMPARE(deep->property("platform").toInt(), int(ZaveloPlatform::Desktop));

        inner->setParentItem(view.find(QStringLiteral("elsewhere")));
        QCOMPARE(deep->property("textSize").toInt(), int(TextSize::Large));
        QCOMPARE(deep->property("hasTopChrome").toBool(), true);
        QCOMPARE(deep->property("frozen").toBool(), true);

        // Back under outer, deep resolves afresh and so picks up the theme that was set while it
        // was away.
        inner->setParentItem(view.find(QStringLiteral("outer")));
        QCOMPARE(deep->property("platform").toInt(), int(ZaveloPlatform::Television));
        QCOMPARE(deep->property("textSize").toInt(), int(TextSize::Accessibility2));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Setting a value equal to the one already in force must not wake the bindings below, even
    // where an item sets it for the first time.
    void equalWritesDoNotNotify()
    {
        ViewHarness view(QSize(300, 200));
        QVERIFY(view.load(tree));
        ZaveloEnvironment *deep = ZaveloEnvironment::of(view.find(QStringLiteral("deep")));
        int themeChanges = 0;
        connect(deep, &ZaveloEnvironment::themeChanged, this, [&themeChanges] {
            ++themeChanges;
        });
        // outer had no theme of its own and resolved to desktop by default, so this adds a
        // provider without changing the result for deep.
        ZaveloEnvironment::of(view.find(QStringLiteral("outer")))->setTheme(ZaveloTheme::desktop());
        // inner already inherited this size from outer; now it provides the same one itself.
        ZaveloEnvironment::of(view.find(QStringLiteral("inner")))->setTextSize(TextSize::Accessibility2);
        QCOMPARE(themeChanges, 0);
        QCOMPARE(deep->textSize(), TextSize::Accessibility2);
    }
};

ZAVELO_TEST_MAIN(EnvironmentViewTest)

} // namespace tst_environment

#include "tst_environment.moc"
