// How wide the settings pages' content stands on each family of layouts.

#include "screens/settings/views/SettingsPageWidth.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_settingspagewidth
{

using namespace zavelo;
using zavelo::ui::ZaveloTheme;

// Calls the width function directly with a theme and a number; no window or QML is involved, which
// is why the GUI-less main below is enough.
class SettingsPageWidthTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentWidth_data()
    {
        QTest::addColumn<ZaveloTheme>("theme");
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("expected");
        // Read from the theme rather than written as a number, so the television rows follow the
        // panel width when the theme changes.
        const double panel = ZaveloTheme::television().accountPanelWidth;
        QTest::newRow("desktop keeps a wide window") << ZaveloTheme::desktop() << 1920.0 << 1920.0;
        QTest::newRow("desktop keeps a narrow window") << ZaveloTheme::desktop() << 400.0 << 400.0;
        QTest::newRow("television caps a wide screen") << ZaveloTheme::television() << 1920.0 << panel;
        // One less than the cap: the width must come back unchanged, so a version that always
        // returned the panel width would fail here.
        QTest::newRow("television within the panel's width") << ZaveloTheme::television() << panel - 1 << panel - 1;
    }

    void contentWidth()
    {
        QFETCH(ZaveloTheme, theme);
        QFETCH(double, available);
        QFETCH(double, expected);
        QCOMPARE(SettingsPageWidth::contentWidth(theme, available), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsPageWidthTest)

} // namespace tst_settingspagewidth

#include "tst_settingspagewidth.moc"
