// The settings screen over the settings model the application builds for itself: this desktop offers no other
// application icons, so the "Appearance" section never shows, whatever the window system.

#include "app/model/AppModel.h"
#include "screens/settings/SettingsModel.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QTest>

namespace tst_settingsappearance
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

class SettingsAppearanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theApplicationsSettingsHaveNoAppearance()
    {
        AppModelFixture f;
        QVERIFY(f.setUp());
        const auto loaded = awaitTask(LoadedCredentials::load(f.credentials));
        QVERIFY(loaded);
        auto setup = f.setup();
        setup.screens.settings = nullptr;
        AppModel model(*loaded, std::move(setup));
        auto *settings = qobject_cast<SettingsModel *>(model.settings());
        QVERIFY(settings);
        QVERIFY(!settings->iconControl());

        ViewHarness view(QSize(640, 1100));
        QVERIFY(view.load("import Zavelo.Screens.Settings\nSettingsScreen {}",
                          {{u"settings"_s, QVariant::fromValue(settings)}}));
        QVERIFY(finishes(settings->idle()));
        // Loaded: the sections that come with the load are there, and "Appearance" is not among them.
        QTRY_VERIFY(view.find(u"playbackSection"_s)->isVisible());
        QVERIFY(!view.find(u"appearanceSection"_s)->isVisible());
        view.screenshot(u"settingsappearance"_s, u"application"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SettingsAppearanceTest)

} // namespace tst_settingsappearance

#include "tst_settingsappearance.moc"
