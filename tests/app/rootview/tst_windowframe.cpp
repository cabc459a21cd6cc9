// The window's frame and full-screen state kept across starts: what the window does is saved a moment later,
// a frame the screen gives a full-screen window is not taken for the window's own, and the next window comes up
// full screen over the frame it had.

#include "app/entry/WindowFrameKeeper.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_windowframe
{

using namespace zavelo;

namespace
{

const QSize defaultSize(1280, 800);
const QByteArray content = "import QtQuick\nRectangle { color: \"#2b4c7e\" }";

} // namespace

class WindowFrameTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::shared_ptr<PreferenceFile> m_defaults;

    WindowFrameStore store() const
    {
        return WindowFrameStore(m_defaults);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(m_folder.filePath(QStringLiteral("defaults.json")));
        m_defaults = std::make_shared<PreferenceFile>(m_folder.filePath(QStringLiteral("defaults.json")));
    }

    void aMovedWindowComesBackWhereItWasLeft()
    {
        const QRect moved(200, 120, 1400, 860);
        {
            ViewHarness view(defaultSize);
            QVERIFY(view.load(content));
            WindowFrameKeeper keeper(m_defaults, defaultSize);
            keeper.show(&view.window());
            QTRY_COMPARE(view.window().geometry(), QRect(320, 140, 1280, 800));
            view.window().setGeometry(moved);
            QTRY_COMPARE(view.window().geometry(), moved);
            QTRY_COMPARE(store().frame(), std::optional(moved));
            QCOMPARE(store().fullScreen(), false);
        }
        ViewHarness view(defaultSize);
        QVERIFY(view.load(content));
        WindowFrameKeeper keeper(m_defaults, defaultSize);
        keeper.show(&view.window());
        QTRY_COMPARE(view.window().geometry(), moved);
        view.screenshot(QStringLiteral("windowframe"), QStringLiteral("moved-restarted"));
    }

    void aFullScreenWindowComesBackFullScreenOverItsFrame()
    {
        const QRect framed(150, 90, 1300, 820);
        store().setFrame(framed);
        {
            ViewHarness view(defaultSize);
            QVERIFY(view.load(content));
            WindowFrameKeeper keeper(m_defaults, defaultSize);
            keeper.show(&view.window());
            QTRY_COMPARE(view.window().geometry(), framed);
            view.window().showFullScreen();
            QCOMPARE(view.window().visibility(), QWindow::FullScreen);
            // The window manager gives a full-screen window its screen's frame.
            view.window().setGeometry(QRect(0, 0, 1920, 1080));
            QTRY_VERIFY(store().fullScreen());
            QCOMPARE(store().frame(), std::optional(framed));
            view.screenshot(QStringLiteral("windowframe"), QStringLiteral("full-screen"));
        }
        ViewHarness view(defaultSize);
        QVERIFY(view.load(content));
        WindowFrameKeeper keeper(m_defaults, defaultSize);
        keeper.show(&view.window());
        QCOMPARE(view.window().visibility(), QWindow::FullScreen);
        view.screenshot(QStringLiteral("windowframe"), QStringLiteral("full-screen-restarted"));

        // Leaving full screen is saved too; the frame stays the one the window returns to.
        view.window().showNormal();
        QTRY_VERIFY(!store().fullScreen());
        QCOMPARE(store().frame(), std::optional(framed));
    }
};

ZAVELO_TEST_MAIN(WindowFrameTest)

} // namespace tst_windowframe

#include "tst_windowframe.moc"
