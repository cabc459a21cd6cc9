/*
 * Renders the whole desktop theme on one sheet and checks that the fonts and symbols behind it
 * resolve. Colour and font roles are listed from their enums through Qt's meta-object data, and
 * symbol names come from the symbol library, so a new entry joins the sheet with no edit here. The
 * QML names its font samples and glyphs after those entries, and the test finds them again by the
 * same names.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/resources/ZaveloFonts.h"
#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/Roles.h"

#include <QFontInfo>
#include <QMetaEnum>
#include <QTest>

namespace tst_themesheet
{

using namespace zavelo::ui;

namespace
{

// A sheet of the desktop preset: a swatch per colour role, a line per font role, and every bundled symbol drawn
// as a template in the accent tint.
const QByteArray sheet = R"(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

Rectangle {
    id: root
    required property var colorRoles
    required property var fontRoles
    required property var symbols
    color: root.ZaveloEnvironment.theme.canvas

    Flow {
        id: swatches
        x: 16; y: 16; width: parent.width - 32
        spacing: 8
        Repeater {
            model: root.colorRoles
            delegate: Column {
                id: swatch
                required property var modelData
                spacing: 2
                Rectangle {
                    width: 96; height: 40; radius: 8
                    color: root.ZaveloEnvironment.theme.roleColor(swatch.modelData.value)
                    border.color: root.ZaveloEnvironment.theme.outline
                    border.width: 1
                }
                Text {
                    width: 96
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: root.ZaveloEnvironment.theme.contentSecondary
                    text: swatch.modelData.name
                }
            }
        }
    }

    Column {
        id: fonts
        x: 16; y: swatches.y + swatches.height + 24
        spacing: 6
        Repeater {
            model: root.fontRoles
            delegate: Text {
                id: sample
                required property var modelData
                objectName: "font-" + sample.modelData.name
                color: root.ZaveloEnvironment.theme.contentPrimary
                font: root.ZaveloEnvironment.theme.font(sample.modelData.value, root.ZaveloEnvironment.textSize)
                text: sample.modelData.name + " · The quick brown fox 0123456789"
            }
        }
    }

    Flow {
        x: 16; y: fonts.y + fonts.height + 24; width: parent.width - 32
        spacing: 4
        Repeater {
            model: root.symbols
            delegate: ToolButton {
                id: glyph
                required property string modelData
                objectName: "symbol-" + glyph.modelData
                display: AbstractButton.IconOnly
                icon.source: ZaveloSymbols.source(glyph.modelData)
                icon.color: root.ZaveloEnvironment.theme.accentTint
                icon.width: 28; icon.height: 28
                Accessible.name: glyph.modelData
            }
        }
    }
}
)";

// Enum must be registered with Qt's meta-object system (Q_ENUM or Q_ENUM_NS), or fromType does not
// compile. The list keeps the order of declaration.
template<class Enum>
QVariantList enumEntries()
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    QVariantList entries;
    // Each entry pairs the key, used for the caption and the objectName, with the value kept as
    // the enum type and not as a plain int, which is what roleColor and font are handed in the
    // sheet.
    for (int i = 0; i < meta.keyCount(); ++i)
        entries.append(QVariantMap{{QStringLiteral("name"), QLatin1String(meta.key(i))},
                                   {QStringLiteral("value"), QVariant::fromValue(Enum(meta.value(i)))}});
    return entries;
}

} // namespace

class ThemeSheetViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bundledFontsRegister()
    {
        ViewHarness view(QSize(100, 100));
        const QStringList families = installZaveloFonts();
        // On failure the message lists the families that did register, so a missing or renamed one
        // shows up in the log.
        QVERIFY2(families.contains(QStringLiteral("Inter")), qPrintable(families.join(u',')));
        QVERIFY2(families.contains(QStringLiteral("Inter Display")), qPrintable(families.join(u',')));
    }

    void desktopSheet()
    {
        // The swatch area is 1100 - 32 = 1068 points wide. Ten swatches need 10 × 96 + 9 × 8 =
        // 1032, and an eleventh would not fit, so they wrap at ten to a line.
        ViewHarness view(QSize(1100, 860));
        // The root declares these three as required properties, so they have to be supplied when
        // it is created; setting them after loading would be too late.
        QQuickItem *root = view.load(sheet,
                                     {{QStringLiteral("colorRoles"), enumEntries<ColorRole>()},
                                      {QStringLiteral("fontRoles"), enumEntries<FontRole>()},
                                      {QStringLiteral("symbols"), symbolNames()}});
        QVERIFY(root);
        view.screenshot(QStringLiteral("themesheet"), QStringLiteral("desktop"));

        // The name is "font-" plus the enum key, so renaming the Body role breaks this lookup, as
        // renaming Display breaks the one below.
        QQuickItem *body = view.find(QStringLiteral("font-Body"));
        QVERIFY(body);
        const QFont font = body->property("font").value<QFont>();
        // QFont only repeats the family that was asked for, while QFontInfo tells which one was
        // matched, so a silent fallback to a system font fails here.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
        QCOMPARE(font.pixelSize(), 17);
        QCOMPARE(view.find(QStringLiteral("font-Display"))->property("font").value<QFont>().weight(), QFont::Bold);

        // Walks the same list the sheet was given: a symbol whose button is absent or has no width
        // fails under its own name.
        for (const QString &name : symbolNames()) {
            QQuickItem *glyph = view.find(QStringLiteral("symbol-") + name);
            QVERIFY2(glyph && glyph->implicitWidth() > 0, qPrintable(name));
        }
        // Checked last, so that warnings from loading, from the screenshot and from the lookups
        // all count.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ThemeSheetViewTest)

} // namespace tst_themesheet

#include "tst_themesheet.moc"
