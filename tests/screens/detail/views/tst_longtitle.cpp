// A title page over a server that names its title with a hundred thousand characters, in small and large windows of
// both layout families: the heading keeps to a few lines, so that Play stays in view and the keyboard reaches it.

#include "screens/browse/BrowseModel.h"
#include "screens/detail/DetailModel.h"
#include "tests/screens/detail/views/support/DetailPages.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QJsonObject>
#include <QTest>

namespace tst_longtitle
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray desktopPage = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property DetailModel model

    DetailPageView {
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)";

const QByteArray tvPage = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property DetailModel model

    TvDetailScreen {
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)";

Task<std::optional<QByteArray>> noPicture(QUrl)
{
    co_return std::nullopt;
}

QRectF inWindow(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString described(const QRectF &rect)
{
    return u"%1,%2 %3x%4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// Whether the keyboard focus is on `item` or inside it.
bool holdsFocus(QQuickItem *item)
{
    QQuickItem *focused = item ? item->window()->activeFocusItem() : nullptr;
    for (; focused; focused = focused->parentItem()) {
        if (focused == item)
            return true;
    }
    return false;
}

} // namespace

class LongTitleTest : public QObject
{
    Q_OBJECT

private:
    DetailPages m_pages;
    int m_played = 0;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_pages.start(noPicture));
        m_played = 0;
        QObject::connect(m_pages.browse.get(), &BrowseModel::playRequested, [this] {
            ++m_played;
        });
    }

    void cleanup()
    {
        m_pages.stop();
    }

    void aLongNameLeavesPlayInViewAndReachable_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("id");
        QTest::newRow("desktop, small window") << false << QSize(640, 400) << catalogid::arrival;
        QTest::newRow("desktop, large window") << false << QSize(1280, 800) << catalogid::arrival;
        QTest::newRow("desktop, an episode") << false << QSize(640, 400) << catalogid::s1e1;
        // The television family's text is set for a screen across a room: its smallest window is a screen's.
        QTest::newRow("tv, small window") << true << QSize(1280, 720) << catalogid::arrival;
        QTest::newRow("tv, large window") << true << QSize(1280, 800) << catalogid::arrival;
        QTest::newRow("tv, an episode") << true << QSize(1280, 720) << catalogid::s1e1;
    }

    void aLongNameLeavesPlayInViewAndReachable()
    {
        QFETCH(bool, tv);
        QFETCH(QSize, size);
        QFETCH(QString, id);
        // An episode names its series too, in a line of its own above the title.
        const QString name = u"Arrival "_s.repeated(12'500);
        m_pages.edit(id, [&name](QJsonObject &item) {
            item.insert(u"Name"_s, name);
            if (item.contains(u"SeriesName"_s))
                item.insert(u"SeriesName"_s, name);
        });
        ViewHarness view(size);
        m_pages.browse->navigator().push(Route::detail(id));
        DetailModel *model = m_pages.browse->detailModel(id);
        QQuickItem *root = view.load(
            tv ? tvPage : desktopPage,
            {{u"browse"_s, QVariant::fromValue(m_pages.browse.get())}, {u"model"_s, QVariant::fromValue(model)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        if (tv)
            ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QQuickItem *primary = view.findShown(u"detailPrimary"_s);
        QQuickItem *title = view.find(u"detailTitle"_s);
        QCOMPARE(title->property("title").toString(), name);
        QVERIFY(view.waitForFrame());

        // At rest, before any key: the whole button in the window, and the heading above it within the window.
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QVERIFY2(window.contains(inWindow(primary)), qPrintable(described(inWindow(primary))));
        QQuickItem *top = id == catalogid::s1e1 ? view.find(u"detailSeriesLine"_s) : title;
        QVERIFY2(inWindow(top).top() >= 0 && inWindow(title).bottom() <= inWindow(primary).top(),
                 qPrintable(described(inWindow(top)) + u' ' + described(inWindow(title)) + u' '
                            + described(inWindow(primary))));
        const QString state = u"%1-%2x%3%4"_s.arg(tv ? u"tv"_s : u"desktop"_s)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(id == catalogid::s1e1 ? u"-episode"_s : QString());
        view.screenshot(u"longtitle"_s, state);

        // The television page puts the focus on Play itself; on the desktop Tab walks to it.
        for (int press = 0; !tv && press < 10 && !holdsFocus(primary); ++press)
            view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(holdsFocus(primary));
        QVERIFY(view.waitForFrame());
        QVERIFY2(window.contains(inWindow(primary)), qPrintable(described(inWindow(primary))));
        view.screenshot(u"longtitle"_s, state + u"-focused"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_played, 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(LongTitleTest)

} // namespace tst_longtitle

#include "tst_longtitle.moc"
