#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_foldsource
{

using namespace zavelo::ui;

namespace
{

// Two measured screens: one filling the window, one 100 points down it.
const QByteArray screens = R"(
import QtQuick
import Zavelo.Ui

Item {
    id: root

    MeasuredLayout {
        objectName: "whole"
        anchors.fill: parent
        Text {
            objectName: "wholeContent"
            text: "Whole window"
            color: ZaveloEnvironment.theme.contentPrimary
        }
    }

    MeasuredLayout {
        objectName: "lower"
        y: 100
        width: parent.width
        height: parent.height - 100
        Rectangle {
            objectName: "lowerContent"
            width: parent.width
            height: ZaveloEnvironment.layout.fold ? ZaveloEnvironment.layout.fold.start : 0
            color: ZaveloEnvironment.theme.surface
        }
    }
}
)";

// An item that shows the hinge's posture it inherits, inside the first of two subtrees.
const QByteArray wanderer = R"(
import QtQuick
import Zavelo.Ui

Item {
    Item {
        objectName: "first"
        Text {
            objectName: "wanderer"
            readonly property int posture: ZaveloRegion.hingePosture
            text: posture === HingePosture.HalfOpen ? "Half open" : posture === HingePosture.Flat ? "Flat" : "None"
        }
    }
    Item {
        objectName: "second"
    }
}
)";

std::optional<ZaveloFold> foldOf(ViewHarness &view, const char *name)
{
    return ZaveloEnvironment::of(view.find(QLatin1String(name)))->layout().fold;
}

} // namespace

class FoldSourceViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's fold comes from the source set on its root, in each screen's own coordinates, and follows the
    // source's changes; without a source there is none.
    void measuredLayoutsFollowTheSource()
    {
        ViewHarness view(QSize(800, 900));
        QVERIFY(view.load(screens));
        QCOMPARE(foldOf(view, "wholeContent"), std::optional<ZaveloFold>());

        HingeFold hinge;
        hinge.stacked(440, 20);
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        QCOMPARE(foldOf(view, "wholeContent"), std::optional(ZaveloFold{ZaveloFold::Arrangement::stacked, 440, 20}));
        QCOMPARE(foldOf(view, "lowerContent"), std::optional(ZaveloFold{ZaveloFold::Arrangement::stacked, 340, 20}));
        QCOMPARE(view.find(QStringLiteral("lowerContent"))->height(), 340.0);
        view.screenshot(QStringLiteral("foldsource"), QStringLiteral("stacked"));

        hinge.sideBySide(392, 16);
        QCOMPARE(foldOf(view, "wholeContent"), std::optional(ZaveloFold{ZaveloFold::Arrangement::sideBySide, 392, 16}));

        hinge.remove();
        QCOMPARE(foldOf(view, "wholeContent"), std::optional<ZaveloFold>());

        hinge.stacked(440, 20);
        ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        QCOMPARE(foldOf(view, "wholeContent"), std::optional<ZaveloFold>());
        QCOMPARE(foldOf(view, "lowerContent"), std::optional<ZaveloFold>());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The hinge's posture reaches every item under the window's root as the source changes it, and goes back to
    // none when the source is taken away or the posture set on a deeper item is reset.
    void thePostureFollowsTheSource()
    {
        ViewHarness view(QSize(800, 900));
        QVERIFY(view.load(screens));
        ZaveloRegion *lower = ZaveloRegion::of(view.find(QStringLiteral("lowerContent")));
        QCOMPARE(lower->hingePosture(), HingePosture::None);
        QSignalSpy changes(lower, &ZaveloRegion::hingePostureChanged);

        HingeFold hinge;
        hinge.sideBySide(392, 16);
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        QCOMPARE(lower->hingePosture(), HingePosture::None);
        QCOMPARE(changes.size(), 0);

        hinge.setPosture(HingePosture::HalfOpen);
        QCOMPARE(lower->hingePosture(), HingePosture::HalfOpen);
        hinge.setPosture(HingePosture::Flat);
        QCOMPARE(lower->hingePosture(), HingePosture::Flat);
        hinge.remove();
        QCOMPARE(lower->hingePosture(), HingePosture::Flat);
        QCOMPARE(changes.size(), 2);

        HingeFold nearer;
        nearer.setPosture(HingePosture::HalfOpen);
        ZaveloRegion::of(view.find(QStringLiteral("lower")))->setFoldSource(&nearer);
        QCOMPARE(lower->hingePosture(), HingePosture::HalfOpen);
        ZaveloRegion::of(view.find(QStringLiteral("lower")))->resetFoldSource();
        QCOMPARE(lower->hingePosture(), HingePosture::Flat);

        ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        QCOMPARE(lower->hingePosture(), HingePosture::None);
        QCOMPARE(changes.size(), 5);
    }

    // An item moved to another subtree takes that subtree's hinge; taken out of the tree it keeps what it had until
    // it is placed again.
    void aMovedItemFollowsItsNewParent()
    {
        ViewHarness view(QSize(400, 300));
        QVERIFY(view.load(wanderer));
        QQuickItem *item = view.find(QStringLiteral("wanderer"));
        HingeFold halfOpen;
        halfOpen.setPosture(HingePosture::HalfOpen);
        HingeFold flat;
        flat.setPosture(HingePosture::Flat);
        ZaveloRegion::of(view.find(QStringLiteral("first")))->setFoldSource(&halfOpen);
        ZaveloRegion::of(view.find(QStringLiteral("second")))->setFoldSource(&flat);
        QCOMPARE(item->property("text").toString(), QStringLiteral("Half open"));

        item->setParentItem(view.find(QStringLiteral("second")));
        QCOMPARE(item->property("text").toString(), QStringLiteral("Flat"));
        QCOMPARE(ZaveloRegion::of(item)->foldSource(), &flat);
        view.screenshot(QStringLiteral("foldsource"), QStringLiteral("moved"));

        item->setParentItem(nullptr);
        ZaveloRegion::of(view.find(QStringLiteral("second")))->resetFoldSource();
        QCOMPARE(ZaveloRegion::of(item)->foldSource(), &flat);

        item->setParentItem(view.find(QStringLiteral("first")));
        QCOMPARE(ZaveloRegion::of(item)->foldSource(), &halfOpen);
        QCOMPARE(item->property("text").toString(), QStringLiteral("Half open"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A frozen layout keeps its fold like its size, and shows the new one once the freeze ends and settles.
    void aFrozenLayoutHoldsTheFold()
    {
        ViewHarness view(QSize(800, 900));
        QVERIFY(view.load(screens));
        HingeFold hinge;
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        ZaveloEnvironment::of(view.window().contentItem())->setLayoutFrozen(true);
        hinge.stacked(440, 20);
        QCOMPARE(foldOf(view, "wholeContent"), std::optional<ZaveloFold>());
        ZaveloEnvironment::of(view.window().contentItem())->setLayoutFrozen(false);
        QTRY_COMPARE(foldOf(view, "wholeContent"),
                     std::optional(ZaveloFold{ZaveloFold::Arrangement::stacked, 440, 20}));
    }
};

ZAVELO_TEST_MAIN(FoldSourceViewTest)

} // namespace tst_foldsource

#include "tst_foldsource.moc"
