// The signed-in window over the real application model and a server whose titles have names and overviews of a
// hundred thousand characters: browsing to a title and back again and again leaves the memory in use where it was.

#include "app/entry/AppEntry.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/home/HomeModel.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/PlayerTestMain.h"
#include "tests/support/ViewHarness.h"

#include <QFile>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <malloc.h>
#include <optional>

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace tst_hugetexts
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// What the process holds once the pages that went have been deleted and drawn away: the bytes on its heap, since
/// the sanitizer keeps freed memory resident for a while, which would hide a leak and show growth where none is.
qint64 settledMemory(ViewHarness &view)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    (void)view.waitForFrame();
#if defined(__SANITIZE_ADDRESS__)
    const auto heap = qint64(__sanitizer_get_current_allocated_bytes());
#else
    const auto info = mallinfo2();
    const auto heap = qint64(info.uordblks + info.hblkhd);
#endif
    QFile status(QStringLiteral("/proc/self/statm"));
    if (status.open(QIODevice::ReadOnly))
        qInfo("resident: %lld KiB", status.readAll().split(' ').value(1).toLongLong() * 4);
    return heap;
}

} // namespace

class HugeTextsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppModelFixture> m_fixture;
    std::unique_ptr<AppEntry> m_entry;
    std::unique_ptr<ViewHarness> m_view;
    /// What browsing the catalog's ordinary texts left in use.
    std::optional<qint64> m_ordinaryMemory;

    /// Restored as ann with the application's own browse model, Home loaded and the sidebar on screen.
    bool startSignedIn()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        const auto loaded = awaitTask(LoadedCredentials::load(m_fixture->credentials));
        if (!loaded)
            return false;
        auto setup = m_fixture->setup();
        setup.screens.browse = nullptr;
        m_entry = std::make_unique<AppEntry>(*loaded, std::move(setup), [] {});
        m_view = std::make_unique<ViewHarness>(QSize(1116, 744));
        if (!m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/App/WindowContent.qml")),
                          m_entry->windowProperties())) {
            qWarning().noquote() << m_view->warnings().join(u'\n');
            return false;
        }
        m_entry->contentAppeared();
        return QTest::qWaitFor(
            [this] {
                return m_entry->model().phase() == AppModel::Phase::ready && !m_entry->root().showsSplash()
                    && m_view->findShown(QStringLiteral("sidebar"));
            },
            15'000);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
    }

    void cleanup()
    {
        if (const auto *browse = m_entry ? qobject_cast<BrowseModel *>(m_entry->model().library()) : nullptr)
            (void)QTest::qWaitFor(
                [browse] {
                    return !browse->isRefreshing() && !browse->homeModel()->isReloading();
                },
                10'000);
        m_view.reset();
        m_entry.reset();
        m_fixture.reset();
    }

    void browsingKeepsMemoryLevel_data()
    {
        QTest::addColumn<int>("words");
        // The catalog's own names and overviews first: what they take is the measure for the long ones.
        QTest::newRow("ordinary texts") << 0;
        QTest::newRow("a hundred thousand characters") << 10'000;
    }
    void browsingKeepsMemoryLevel()
    {
        QFETCH(int, words);
        // A server that names and describes every title at this many more words.
        auto &catalog = m_fixture->server->catalog();
        const QString more = QStringLiteral(" long text").repeated(words);
        for (const QString &library : {catalogid::moviesLibrary, catalogid::showsLibrary}) {
            for (QJsonObject item : catalog.descendants(library)) {
                item.insert(QStringLiteral("Name"), item.value(QStringLiteral("Name")).toString() + more);
                item.insert(QStringLiteral("Overview"), item.value(QStringLiteral("Overview")).toString() + more);
                catalog.add(item);
            }
        }
        QVERIFY(startSignedIn());
        auto *browse = qobject_cast<BrowseModel *>(m_entry->model().library());
        QVERIFY(browse);

        // Movies, its first title, Back, Home: the pages of one visit go with it. Answers the step that did not
        // come, or nothing.
        const auto visit = [&]() -> QString {
            browse->navigator().selectLibrary(catalogid::moviesLibrary);
            QQuickItem *poster = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        poster = m_view->findShown(QStringLiteral("itemPoster"));
                        return poster != nullptr;
                    },
                    15'000))
                return QStringLiteral("no poster in Movies");
            m_view->click(poster);
            if (!QTest::qWaitFor(
                    [&] {
                        const auto *overview = m_view->findShown(QStringLiteral("detailOverview"));
                        return overview && !overview->property("text").toString().isEmpty();
                    },
                    15'000))
                return QStringLiteral("no title page");
            m_view->keyClick(Qt::Key_BracketLeft, Qt::ControlModifier);
            if (!QTest::qWaitFor(
                    [&] {
                        return browse->currentPathCount() == 0;
                    },
                    15'000))
                return QStringLiteral("Back stayed on the title");
            browse->navigator().select(Destination::home());
            if (!QTest::qWaitFor(
                    [&] {
                        return browse->navigator().destination().kind == Destination::Kind::home
                            && !browse->homeModel()->isReloading();
                    },
                    15'000))
                return QStringLiteral("no Home");
            return {};
        };
        qint64 afterFive = 0;
        for (int cycle = 1; cycle <= 50; ++cycle) {
            const QString missing = visit();
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("cycle %1: %2").arg(cycle).arg(missing)));
            if (cycle == 1)
                m_view->screenshot(QStringLiteral("hugetexts"), QStringLiteral("home"));
            if (cycle == 5)
                afterFive = settledMemory(*m_view);
        }
        const qint64 afterFifty = settledMemory(*m_view);
        qInfo("memory in use after cycle 5: %lld KiB, after cycle 50: %lld KiB", afterFive / 1024, afterFifty / 1024);
        QVERIFY2(afterFifty <= afterFive * 11 / 10,
                 qPrintable(QStringLiteral("%1 KiB after cycle 5, %2 KiB after cycle 50")
                                .arg(afterFive / 1024)
                                .arg(afterFifty / 1024)));
        // Texts far longer than a window shows cost little more than ordinary ones: the texts themselves, a few
        // megabytes held by the models and by the server's catalog in this process, and not their layouts, which
        // took three times the ordinary whole.
        if (words == 0)
            m_ordinaryMemory = afterFifty;
        else
            QVERIFY2(m_ordinaryMemory && afterFifty <= *m_ordinaryMemory * 3 / 2,
                     qPrintable(QStringLiteral("%1 KiB against %2 KiB with ordinary texts")
                                    .arg(afterFifty / 1024)
                                    .arg(m_ordinaryMemory.value_or(0) / 1024)));
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
    }
};

ZAVELO_PLAYER_TEST_MAIN(HugeTextsTest)

} // namespace tst_hugetexts

#include "tst_hugetexts.moc"
