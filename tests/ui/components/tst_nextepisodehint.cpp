// The next-episode card's primary button tells a screen reader what it does, in the desktop look only.

#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QTest>

namespace tst_nextepisodehint
{

using namespace zavelo::ui;

namespace
{

// primaryHint is a var because one test row passes an undefined value through it, which stands for
// a card without a hint.
const QByteArray cardQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property var primaryHint: "Plays the next episode"
    color: "#5a6b7c"

    NextEpisodeCard {
        objectName: "card"
        x: 16; y: 16
        width: Math.min(implicitWidth, root.width - 32)
        height: implicitHeight
        caption: "Next episode in 8 seconds"
        showTitle: "Severance"
        metadata: "S2 E4 · 52m"
        primaryTitle: "Play Now"
        primaryHint: root.primaryHint
        secondaryTitle: "Close"
    }
}
)";

} // namespace

class NextEpisodeHintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The third row passes a hint and still expects an empty description, so it tells a theme that
    // ignores the hint apart from a card that never had one.
    void primaryButtonHint_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("withHint");
        QTest::addColumn<QString>("description");
        QTest::newRow("desktop look with a hint") << false << true << QStringLiteral("Plays the next episode");
        QTest::newRow("desktop look without one") << false << false << QString();
        QTest::newRow("television look has none") << true << true << QString();
    }

    void primaryButtonHint()
    {
        QFETCH(bool, tv);
        QFETCH(bool, withHint);
        QFETCH(QString, description);
        ViewHarness view(QSize(480, 280));
        QVariantMap properties;
        // Only the row without a hint overrides the property. The other rows keep the page's own
        // default text.
        if (!withHint)
            properties.insert(QStringLiteral("primaryHint"), QVariant());
        QQuickItem *root = view.load(cardQml, properties);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The theme is set in both cases, so the desktop rows do not depend on the one the view
        // starts with.
        ZaveloEnvironment::of(root)->setTheme(tv ? ZaveloTheme::television() : ZaveloTheme::desktop());
        QVERIFY(view.waitForFrame());

        QQuickItem *primary = view.find(QStringLiteral("nextEpisodePrimary"));
        // The accessible texts are read from the inner control, not from the outer button item
        // that the harness finds.
        auto *control = primary->findChild<QQuickItem *>(QStringLiteral("buttonControl"));
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(interface);
        // The name stays the visible title in all three rows; the hint may reach the description
        // only.
        QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Play Now"));
        QCOMPARE(interface->text(QAccessible::Description), description);
        // The secondary button has no hint of its own.
        auto *secondary =
            view.find(QStringLiteral("nextEpisodeSecondary"))->findChild<QQuickItem *>(QStringLiteral("buttonControl"));
        QCOMPARE(QAccessible::queryAccessibleInterface(secondary)->text(QAccessible::Description), QString());
        // One row takes the picture, so the other rows do not write to the same screenshot name.
        if (!tv && withHint)
            view.screenshot(QStringLiteral("nextepisodehint"), QStringLiteral("desktop"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(NextEpisodeHintTest)

} // namespace tst_nextepisodehint

#include "tst_nextepisodehint.moc"
