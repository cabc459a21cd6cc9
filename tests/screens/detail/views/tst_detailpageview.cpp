// The title page in a real window over the browse and detail models reading the fake server: a movie to resume,
// a show and its seasons, and a first load that cannot reach the server.

#include "screens/browse/BrowseModel.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/SeasonPager.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/screens/detail/views/support/DetailPages.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace tst_detailpageview
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

/// A picture per address in the item's own colour, the kind written on it, in the kind's proportions.
QByteArray pictureFor(const QUrl &url)
{
    // The path begins with a slash, so part 0 is empty: for /Items/abc/Images/Primary the item id
    // is part 2 and the kind part 4. value() answers an empty string for an index past the end, so
    // a shorter path still yields a picture instead of an out-of-range read.
    const QStringList parts = url.path().split(u'/');
    const QString itemID = parts.value(2);
    const QString kind = parts.value(4);
    // Only Primary gets the upright 2:3 shape; every other kind, an empty one included, gets the
    // wide 16:9 shape.
    const QSize size = kind == u"Primary" ? QSize(300, 450) : QSize(1280, 720);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The remainder keeps the hue within 0 to 359, the range fromHsv takes. It depends on the item
    // id alone, so an item's poster and backdrop share one colour.
    const QColor colour = QColor::fromHsv(int(qHash(itemID) % 360), 140, 190);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    // darker(320) divides the brightness by 3.2, so the 190 above falls to about 59 in the far
    // corner.
    gradient.setColorAt(1, colour.darker(320));
    painter.fillRect(image.rect(), gradient);
    // The painter is ended before the image is encoded, so that the drawing is finished and the
    // image no longer has an active painter when save() reads it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The artwork loader that init() hands to DetailPages::start(). It paints each picture in the
// process and never answers nullopt, so artwork keeps arriving in the tests that drop the server.
// The address is taken by value because a coroutine keeps its own copy of a value parameter, while
// a reference could dangle once the caller has gone on.
Task<std::optional<QByteArray>> answerPicture(QUrl url)
{
    co_return pictureFor(url);
}

/// The first item below `item` in the visual tree with this objectName.
QQuickItem *below(QQuickItem *item, const QString &name)
{
    // Depth first: a child is compared before its own subtree, and the subtree before the next
    // sibling. The starting item is never compared itself and must not be null. Hidden items are
    // found too, so callers that care check isVisible() on the result.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = below(child, name))
            return found;
    }
    return nullptr;
}

/// The first shown item below `item` in the visual tree with this objectName.
QQuickItem *shownBelow(QQuickItem *item, const QString &name)
{
    // Skipping a hidden child drops its whole subtree, unlike below(), which finds hidden items as
    // well. The tests use it for dialogDestructive, a name that more than one dialog of the page
    // can carry, to get the button of the dialog that is open.
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = shownBelow(child, name))
            return found;
    }
    return nullptr;
}

/// An item of the pager's page of a season.
QQuickItem *inPage(ViewHarness &view, const QString &seasonID, const QString &name)
{
    // Names such as episodesMessageText or episodeRows are looked up inside one season's page, so
    // that the same name on a neighbouring page cannot answer. The result is null while the pager
    // has not made the page or the page has not made the item, which lets callers poll it in a
    // QTRY check.
    QQuickItem *page = view.find(u"seasonPage-"_s + seasonID);
    return page ? below(page, name) : nullptr;
}

/// The pager rests on the season's page: the page is in view and takes input.
bool restsOn(ViewHarness &view, const QString &seasonID)
{
    // The page's x is its place in the list's content, so the page fills the view when contentX
    // equals it. Half a pixel of rounding is allowed: for a page at 1000, a contentX of 999.7
    // counts and 998 does not. A null page or list answers false, so this can be polled before the
    // pager exists.
    QQuickItem *page = view.find(u"seasonPage-"_s + seasonID);
    QQuickItem *list = view.find(u"seasonPager"_s);
    return page && list && page->isEnabled() && qAbs(list->property("contentX").toReal() - page->x()) < 0.5;
}

/// The visible entries of the open item menu, by their text.
QHash<QString, QQuickItem *> menuEntries(QQuickItem *item)
{
    // Gathers the entries of the whole subtree by recursion. A hidden entry is left out, but its
    // children are still searched. Entries with the same text share one key, and the one inserted
    // last stays, so a text must be unique in the menu for its item to be the expected one.
    QHash<QString, QQuickItem *> entries;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == u"menuEntry"_s && child->isVisible())
            entries.insert(child->property("text").toString(), child);
        entries.insert(menuEntries(child));
    }
    return entries;
}

// Answers an empty string for a null or hidden item, so one comparison with the expected text
// proves that the item exists, is shown and reads right. That also allows it in QTRY_COMPARE
// before the item has been made.
QString visibleText(QQuickItem *item)
{
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

} // namespace

// Each slot is one test, run between init() and cleanup() on a new server, client and browse
// model. A test prepares the catalog or the server's answers first, then opens the page in a local
// ViewHarness, waits for the model's state and drives the page by keys, clicks or model calls. The
// harness is a local, so the window is gone before cleanup() resets the models its page was given.
class DetailPageViewTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, but its members are made anew by start() and released by
    // stop() around each test, so no pointer taken from it may be kept from one test to the next.
    DetailPages m_pages;
    // The item id and start mode of each playRequested signal since init(), in the order they
    // came.
    QList<std::pair<QString, PlaybackStartMode>> m_played;

    /// The episode rows made on the season's page.
    static QList<QQuickItem *> madeRows(ViewHarness &view, const QString &seasonID)
    {
        // Counts what the list has built, not what the season holds: the long season test uses its
        // size to bound the rows alive at once. The result is empty while the page or its list
        // does not exist.
        QList<QQuickItem *> rows;
        if (QQuickItem *list = inPage(view, seasonID, u"episodeRows"_s)) {
            for (QQuickItem *row : list->findChildren<QQuickItem *>()) {
                if (row->objectName().startsWith(u"episodeRow-"_s))
                    rows.append(row);
            }
        }
        return rows;
    }

    /// Tabs until `item` holds the keyboard focus; false when it never does.
    static bool tabTo(ViewHarness &view, QQuickItem *item)
    {
        // The focus is tested before each press, so an item that already has it costs no key.
        // After 30 presses it gives up, which keeps an unreachable item from hanging the test. For
        // a focus scope, hasActiveFocus() is also true while one of its children has the focus, so
        // this cannot tell the scope from its contents.
        for (int i = 0; i < 30 && !item->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        return item->hasActiveFocus();
    }

    /// Walks an open dialog by keys: its cancel button holds the focus, Tab reaches every button and comes back
    /// round to cancel without leaving the dialog.
    static void walkDialog(ViewHarness &view, QObject *dialog, bool destructive)
    {
        // Both buttons must exist even when destructive is false; the alert merely keeps the
        // second one out of the Tab order. On success the focus ends on cancel, which callers rely
        // on when they next press Tab or Shift+Tab to get to the destructive button. A failing
        // QVERIFY returns from this helper only, so the caller runs on although the test is
        // recorded as failed.
        auto *cancel = dialog->findChild<QQuickItem *>(u"dialogCancel"_s);
        auto *confirm = dialog->findChild<QQuickItem *>(u"dialogDestructive"_s);
        QVERIFY(cancel && confirm);
        // The focus may arrive a little after the dialog becomes visible, so the walk waits for
        // it; keys sent earlier could land on the page behind.
        QTRY_VERIFY(cancel->hasActiveFocus());
        if (destructive) {
            view.keyClick(Qt::Key_Tab);
            QVERIFY(confirm->hasActiveFocus());
            view.keyClick(Qt::Key_Tab);
            QVERIFY(cancel->hasActiveFocus());
            // The destructive button sits left of cancel.
            view.keyClick(Qt::Key_Left);
            QVERIFY(confirm->hasActiveFocus());
            view.keyClick(Qt::Key_Right);
            QVERIFY(cancel->hasActiveFocus());
        } else {
            // With a single button in the Tab order, Tab must come straight back to it.
            view.keyClick(Qt::Key_Tab);
            QVERIFY(cancel->hasActiveFocus());
        }
    }

    QStringList warnings(ViewHarness &view) const
    {
        return view.warnings();
    }

private Q_SLOTS:
    void init()
    {
        // When init() fails, Qt Test does not run the test function, so the tests may use the
        // members of m_pages without checking them for null.
        QVERIFY(m_pages.start(answerPicture));
        m_played.clear();
        // start() makes a new browse model each time, so the connection is made here again. It
        // ends when stop() destroys the sender.
        QObject::connect(m_pages.browse.get(),
                         &BrowseModel::playRequested,
                         [this](const Item &item, PlaybackStartMode mode) {
                             m_played.append({item.id, mode});
                         });
    }

    void cleanup()
    {
        // Runs after a failed test as well. stop() first waits in steps of 150 ms until the
        // server's request count stands still: counts of 7, then 9, then 9 again take two waits.
        // If the test has already dropped the server, it does not wait at all.
        m_pages.stop();
    }

    // A part watched movie offers Resume as its main action with From Start beside it, and
    // pressing Return on the main button asks for playback in resume mode.
    void resumesAMovieFromTheKeyboard()
    {
        // Half an hour into Arrival.
        m_pages.edit(catalogid::arrival, [](QJsonObject &item) {
            // The user data object is read, changed and put back whole, so its other fields keep
            // their values. Ticks are 100 ns, ten million to a second: 18,000,000,000 ticks are
            // 1800 seconds, or 30 minutes. The change has to come before the page opens, because
            // the page reads the catalog through its first load.
            QJsonObject data = item.value(u"UserData"_s).toObject();
            data.insert(u"Played"_s, false);
            data.insert(u"PlaybackPositionTicks"_s, 18'000'000'000LL);
            item.insert(u"UserData"_s, data);
        });
        ViewHarness view(QSize(1200, 860));
        QQuickItem *root = m_pages.open(view, catalogid::arrival);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // Asks for the title's model by its id, as open() did for the page, so the test watches
        // the same model that the page shows.
        DetailModel *model = m_pages.browse->detailModel(catalogid::arrival);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        // The model can be loaded before the QML has built the buttons. find() is null until then,
        // so it is tested before isVisible() is called on it, here and in the similar waits below.
        QTRY_VERIFY(view.find(u"detailPrimary"_s) && view.find(u"detailPrimary"_s)->isVisible());

        QQuickItem *primary = view.find(u"detailPrimary"_s);
        QVERIFY2(primary->property("title").toString().startsWith(u"Resume"_s),
                 qPrintable(primary->property("title").toString()));
        QQuickItem *fromStart = view.find(u"detailFromStart"_s);
        QVERIFY(fromStart->isVisible());
        QCOMPARE(fromStart->property("title").toString(), u"From Start"_s);
        QCOMPARE(view.find(u"detailWatched"_s)->property("title").toString(), u"Mark as Watched"_s);
        // Two different forms of absence: the button to the show is made but hidden for a movie,
        // while the season shelf is not made at all. The first check therefore needs the item to
        // exist and the second needs it not to.
        QVERIFY(!view.find(u"detailGoToShow"_s)->isVisible());
        QVERIFY(!view.find(u"detailSeasons"_s));
        QCOMPARE(view.find(u"detailTitle"_s)->property("title").toString(), u"Arrival"_s);
        QVERIFY(!view.find(u"detailFacts"_s)->property("text").toString().isEmpty());
        QVERIFY(view.find(u"detailOverview"_s)->isVisible());
        QCOMPARE(root->findChild<QObject *>(u"desktopDetail"_s)->property("windowTitle").toString(), u"Arrival"_s);
        // The backdrop loads on its own after the title, so the test waits for it before the
        // screenshot is taken.
        QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"detailpageview"_s, u"movie-resume"_s);

        QVERIFY(tabTo(view, primary));
        view.screenshot(u"detailpageview"_s, u"movie-primary-focused"_s);
        view.keyClick(Qt::Key_Return);
        // The request travels from the button to the browse model's playRequested signal, which
        // the connection from init() records.
        QTRY_COMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first().first, catalogid::arrival);
        QCOMPARE(m_played.first().second, PlaybackStartMode::resume);
        // The test also fails when the harness has gathered any warning on the way, and the
        // warnings' text becomes the failure message.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Takes the season pager through its ways of moving in one run: a card beside, a card two
    // away, a drag, and a wheel turned sideways. Each leg starts from the season the one before it
    // settled on, so their order matters.
    void showsSeasonsAndTheirEpisodes()
    {
        // Specials without episodes, listed by the server before the numbered seasons.
        QJsonObject specials = *m_pages.server->catalog().item(catalogid::season2);
        // A copy of season 2 keeps the fields that tie it to the show; only the id, name, number
        // and child count change. The same id is written out again as specialsID further down, and
        // the two must stay equal.
        specials.insert(u"Id"_s, u"8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f10"_s);
        specials.insert(u"Name"_s, u"Specials"_s);
        specials.insert(u"IndexNumber"_s, 0);
        specials.insert(u"ChildCount"_s, 0);
        m_pages.server->catalog().add(specials);
        m_pages.edit(catalogid::show, [](QJsonObject &item) {
            // A backdrop tag for the show, so that the page has a backdrop for the hasPicture wait
            // below.
            item.insert(u"BackdropImageTags"_s, QJsonArray{u"night"_s});
        });

        ViewHarness view(QSize(1200, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.find(u"detailSeasons"_s));
        QQuickItem *shelf = view.find(u"detailSeasons"_s);
        // Specials count as a season: the two numbered ones and the added one make three.
        QCOMPARE(shelf->property("title").toString(), u"3 seasons"_s);
        QStringList order;
        // The order is read from the shelf's model, not from its cards, so it does not depend on
        // which cards the shelf has built. The title role's number belongs to the model and is
        // looked up by name.
        const auto *cards = shelf->property("model").value<QAbstractItemModel *>();
        QVERIFY(cards);
        const int title = cards->roleNames().key("title");
        for (int row = 0; row < cards->rowCount(); ++row)
            order.append(cards->data(cards->index(row, 0), title).toString());
        QCOMPARE(order, (QStringList{u"Season 1"_s, u"Season 2"_s, u"Specials"_s}));

        // The show opens on the season of its next episode, with the rows of that season.
        QTRY_VERIFY(inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e2));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        // The show plays its next episode.
        QTRY_VERIFY(view.find(u"detailPrimary"_s)->isVisible());
        // Only the end of the title is compared, because this check is about which episode was
        // chosen and not about the verb in front of it.
        QVERIFY2(view.find(u"detailPrimary"_s)->property("title").toString().endsWith(u"S1 E2"_s),
                 qPrintable(view.find(u"detailPrimary"_s)->property("title").toString()));
        QVERIFY(!view.find(u"detailFromStart"_s)->isVisible());
        QVERIFY(!view.find(u"detailWatched"_s)->isVisible());
        QVERIFY(!view.find(u"detailGoToShow"_s)->isVisible());
        QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"detailpageview"_s, u"show-season-1"_s);

        // The pager's movements are decided by a C++ SeasonPager that hangs below the view item.
        // The spies on its signals tell a slide from a fade, which the resting position alone
        // could not show.
        QQuickItem *pagerView = view.find(u"seasonPagerView"_s);
        auto *pager = pagerView->findChild<SeasonPager *>();
        QVERIFY(pager);
        QSignalSpy slides(pager, &SeasonPager::slideTo);
        QSignalSpy fades(pager, &SeasonPager::fadeOut);

        // The next card slides the pager over.
        view.click(view.find(u"seasonCard-"_s + catalogid::season2));
        // Season 1 to season 2 is one step along the shelf, so exactly one slide and no fade is
        // expected.
        QTRY_COMPARE(model->selectedSeasonItem()->id, catalogid::season2);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(fades.size(), 0);
        QTRY_VERIFY(restsOn(view, catalogid::season2));
        // The page can be in place before the pager has finished, so both conditions are awaited;
        // the next step must not begin while a movement is still running.
        QTRY_VERIFY(!pager->busy());
        QVERIFY(inPage(view, catalogid::season2, u"episodeRow-"_s + catalogid::s2e1));
        // The page left behind still exists beside the new one but takes no input, so its rows
        // cannot be reached while it is out of view.
        QVERIFY(!view.find(u"seasonPage-"_s + catalogid::season1)->isEnabled());
        // Choosing a card is not recorded as a swipe, unlike the drag and the sideways wheel turn
        // below.
        QCOMPARE(model->swipedSeasonID(), std::nullopt);
        auto *scroll = view.find(u"detailScroll"_s);
        // Content height less view height is the largest contentY, the end of the page. Being
        // scrolled down brings the pager into the window for the mouse steps and leaves room above
        // for the upward wheel turn further on.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        view.screenshot(u"detailpageview"_s, u"show-season-2"_s);

        // A card two away fades through.
        const QString specialsID = u"8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f10"_s;
        // Back to the first card, so that Specials is two cards away, from index 0 to index 2. The
        // spies are cleared only once the pager is idle, or this slide would be counted with the
        // fade.
        view.click(view.find(u"seasonCard-"_s + catalogid::season1));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QTRY_VERIFY(!pager->busy());
        fades.clear();
        slides.clear();
        view.click(view.find(u"seasonCard-"_s + specialsID));
        // These two do not wait: the choice between fade and slide has to be made by the time the
        // click returns.
        QCOMPARE(fades.size(), 1);
        QCOMPARE(slides.size(), 0);
        // The fade is followed by its effect on the view: below full opacity at first, and exactly
        // 1 again once the new page is in place.
        QTRY_VERIFY(pagerView->opacity() < 1);
        QTRY_VERIFY(restsOn(view, specialsID));
        QTRY_COMPARE(pagerView->opacity(), 1.0);
        QTRY_VERIFY(!pager->busy());
        // An empty season is a valid answer, so it gets a message without a retry button. A season
        // that failed to load shows a different text and can be retried.
        QTRY_COMPARE(visibleText(inPage(view, specialsID, u"episodesMessageText"_s)), u"No episodes"_s);
        QVERIFY(!inPage(view, specialsID, u"episodesRetry"_s)->isVisible());
        view.screenshot(u"detailpageview"_s, u"show-specials-empty"_s);

        // A drag to the previous page settles there and selects it as swiped.
        QQuickItem *list = view.find(u"seasonPager"_s);
        // The drag starts a fifth of the way across the list, 40 pixels down. Twelve moves of 5
        // percent carry it 60 percent to the right: on a list 1000 wide, from 200 to 800 in steps
        // of 50. Pulling to the right brings in the page before. The 16 ms between moves let it
        // pass as a drag instead of a jump.
        const QPoint from = list->mapToScene(QPointF(list->width() * 0.2, 40)).toPoint();
        QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(&view.window(), from + QPoint(step * int(list->width() * 0.05), 0), 16);
        QTest::mouseRelease(&view.window(),
                            Qt::LeftButton,
                            Qt::NoModifier,
                            from + QPoint(int(list->width() * 0.6), 0),
                            16);
        QTRY_COMPARE(model->selectedSeasonItem()->id, catalogid::season2);
        // Only now is a swiped season recorded, which tells the drag apart from the card clicks
        // that led to the same selection.
        QCOMPARE(model->swipedSeasonID(), std::optional(catalogid::season2));
        QTRY_VERIFY(restsOn(view, catalogid::season2));
        QTRY_VERIFY(!pager->busy());
        view.screenshot(u"detailpageview"_s, u"show-dragged"_s);

        // A vertical wheel turn over the pager scrolls the page, not the pager.
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, 40));
        // Sends one wheel event through the window, which passes it to whatever lies under the
        // point. 120 is one notch of an ordinary wheel. The pixel delta is left null and no scroll
        // phase is given, as with a mouse, so the page has only the angle to go by.
        const auto turn = [&view, &at](QPoint angle) {
            QWheelEvent wheel(at,
                              view.window().mapToGlobal(at.toPoint()),
                              QPoint(),
                              angle,
                              Qt::NoButton,
                              Qt::NoModifier,
                              Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(&view.window(), &wheel);
        };
        const qreal pageY = scroll->property("contentY").toReal();
        // A positive vertical angle scrolls towards the top, so contentY must fall below the value
        // taken just before.
        turn(QPoint(0, 120));
        QTRY_VERIFY(scroll->property("contentY").toReal() < pageY);
        QVERIFY(restsOn(view, catalogid::season2));
        QVERIFY(!pager->busy());
        // A sideways one steps to the page beside and selects it as swiped.
        turn(QPoint(120, 0));
        QTRY_VERIFY(!pager->busy());
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QCOMPARE(model->selectedSeasonItem()->id, catalogid::season1);
        QCOMPARE(model->swipedSeasonID(), std::optional(catalogid::season1));

        // A row opens the episode's page; the keyboard reaches a row below the fold and scrolls it into view.
        QTRY_VERIFY(inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3));
        // Season 1 is on show again after the sideways turn, so its row is fetched now and not
        // before: rows may be made again while the pager moves.
        QQuickItem *row = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3);
        QVERIFY(tabTo(view, row));
        // Mapping to the scroll view, not to its content, gives coordinates within the visible
        // part: 0 is its top edge and height() its bottom edge. The row is fully in view only when
        // both of its edges lie between them.
        const QRectF shown = row->mapRectToItem(scroll, QRectF(0, 0, row->width(), row->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= scroll->height(),
                 qPrintable(u"%1 %2"_s.arg(shown.top()).arg(shown.bottom())));
        view.screenshot(u"detailpageview"_s, u"show-row-focused"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_pages.browse->navigator().currentPath().last(), Route::detail(catalogid::s1e3));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void retriesAFirstLoadThatCouldNotReachTheServer()
    {
        // The override applies to the address of this title for this user, so it must match the
        // page's own request exactly. A 503 answer counts as an unreachable server here, although
        // the fake server is still listening.
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::heat;
        m_pages.server->forceResponse(path, 503);
        ViewHarness view(QSize(1000, 700));
        QQuickItem *root = m_pages.open(view, catalogid::heat);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::heat);
        QTRY_COMPARE(model->state(), DetailModel::State::unreachable);
        QQuickItem *panel = view.find(u"detailUnreachable"_s);
        QVERIFY(panel->isVisible());
        QVERIFY(!view.find(u"detailActivity"_s)->isVisible());
        // The scrolling page is made only once there is a title to show. Nothing is known about it
        // yet, so the window title is empty too.
        QVERIFY(!view.find(u"detailScroll"_s));
        QCOMPARE(root->findChild<QObject *>(u"desktopDetail"_s)->property("windowTitle").toString(), QString());
        view.screenshot(u"detailpageview"_s, u"unreachable"_s);

        // The server must answer normally again before the button is pressed, or the retry would
        // end in the same state.
        m_pages.server->clearOverrides(path);
        QQuickItem *retry = panel->findChild<QQuickItem *>(u"noticeButton"_s);
        QVERIFY(retry);
        QVERIFY(tabTo(view, retry));
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.find(u"detailScroll"_s));
        // The same panel item is still there after the retry, only hidden, so the pointer taken
        // earlier can be used.
        QVERIFY(!panel->isVisible());
        QCOMPARE(view.find(u"detailTitle"_s)->property("title").toString(), u"Heat"_s);
        view.screenshot(u"detailpageview"_s, u"unreachable-retried"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void showsTheDownloadedCopyWhileTheServerIsStopped_data()
    {
        // The page always opens Heat; the column says whose record the download service holds.
        // With Arrival's record the page must not show a copy, which proves that the record is
        // matched by title.
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("showsCopy");
        QTest::newRow("the title's own record") << QString(catalogid::heat) << true;
        QTest::newRow("another title's record only") << QString(catalogid::arrival) << false;
    }

    void showsTheDownloadedCopyWhileTheServerIsStopped()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, showsCopy);
        Item film = test::movieItem(recorded, recorded == catalogid::heat ? u"Heat"_s : u"Arrival"_s);
        film.overview = u"A thief plans one last job while a detective closes in."_s;
        test::FakeDownloadService service;
        service.setRecords({test::recordOf(film, DownloadState::downloaded(), 1'500'000'000, u"films"_s)});
        // The model is a local while the browse model lives until cleanup(), so the test takes the
        // pointer back with setDownloads(nullptr) before it returns. It is declared before the
        // harness and is therefore destroyed after the window that shows it.
        DownloadsModel downloads(service, nullptr);
        // The session is still signed in, so the downloads model asks for the title by its identifier.
        QStringList files;
        // Each request is kept as one string, the id followed by the start mode, so a single
        // comparison checks both.
        QObject::connect(&downloads,
                         &DownloadsModel::playOnlineRequested,
                         [&files](const QString &itemID, PlaybackStartMode mode) {
                             files.append(itemID
                                          + (mode == PlaybackStartMode::resume ? u" resume"_s : u" beginning"_s));
                         });
        m_pages.browse->setDownloads(&downloads);
        // Destroying the server before the page opens makes its very first request fail. The
        // client still holds the address and the user's token.
        m_pages.server.reset();

        ViewHarness view(QSize(1000, 700));
        QQuickItem *root = m_pages.open(view, catalogid::heat);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(m_pages.browse->detailModel(catalogid::heat)->state(), DetailModel::State::unreachable);
        QObject *page = root->findChild<QObject *>(u"desktopDetail"_s);
        // The unreachable panel and the downloaded copy exclude each other: the model's state is
        // the same in both rows, and only a matching record decides which of them appears.
        QTRY_COMPARE(view.find(u"detailUnreachable"_s)->isVisible(), !showsCopy);
        QVERIFY(!view.find(u"detailScroll"_s));
        if (!showsCopy) {
            QVERIFY(!view.find(u"downloadedDetail"_s));
            QCOMPARE(page->property("windowTitle").toString(), QString());
            view.screenshot(u"detailpageview"_s, u"stopped-without-copy"_s);
        } else {
            QQuickItem *copy = view.find(u"downloadedDetail"_s);
            QVERIFY(copy && copy->isVisible());
            // The server has never answered for this title, so its name can only come from the
            // download record.
            QCOMPARE(page->property("windowTitle").toString(), u"Heat"_s);
            QQuickItem *play = view.find(u"downloadedPlay"_s);
            QVERIFY(play && play->isVisible());
            view.screenshot(u"detailpageview"_s, u"stopped-downloaded"_s);
            QVERIFY(tabTo(view, play));
            view.keyClick(Qt::Key_Return);
            QTRY_COMPARE(files, QStringList{u"%1 resume"_s.arg(catalogid::heat)});
        }
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // With the server gone the page shows its downloaded copy. Once that copy is removed nothing
    // is left to show, so the page takes its own route off the stack.
    void removingTheDownloadedCopyLeavesItsPage()
    {
        test::FakeDownloadService service;
        service.setRecords({test::recordOf(test::movieItem(catalogid::heat, u"Heat"_s))});
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        m_pages.server.reset();
        // A second route is placed below the one under test, so that leaving too far can be told
        // from leaving once.
        m_pages.browse->navigator().push(Route::detail(catalogid::arrival));

        ViewHarness view(QSize(1000, 700));
        QQuickItem *root = m_pages.open(view, catalogid::heat);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"downloadedDetail"_s));
        QQuickItem *state = view.find(u"downloadedState"_s);
        QVERIFY(state);
        QVERIFY(tabTo(view, state));
        view.keyClick(Qt::Key_Return);
        // The search starts at the window's content item because an open dialog lies in the
        // window's overlay and not inside the page. It takes the shown button only, since other
        // dialogs may hold a hidden one of the same name.
        QTRY_VERIFY(shownBelow(view.window().contentItem(), u"dialogDestructive"_s));
        view.screenshot(u"detailpageview"_s, u"stopped-remove-download"_s);
        view.click(shownBelow(view.window().contentItem(), u"dialogDestructive"_s));
        QTRY_COMPARE(service.removals.size(), 1);
        // The fake service holds the removal open until it is given an answer, so the page's
        // reaction to a successful removal is observed from here on.
        service.removals.first().give(true);

        // Only the title's own page leaves; the one under it stays.
        QTRY_COMPARE(m_pages.browse->navigator().currentPath().last(), Route::detail(catalogid::arrival));
        // The title's route must be gone from the whole path, not merely covered by another one.
        QCOMPARE(m_pages.browse->navigator().currentPath().count(Route::detail(catalogid::heat)), 0);
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void showsAFailedReloadAboveTheActions()
    {
        // The first load has to succeed for this test, so the failure is set up later, just before
        // the reload. A failed first load would lead to the unreachable page instead.
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::sicario;
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = m_pages.open(view, catalogid::sicario);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::sicario);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        // The row for a failed reload is part of the loaded page from the start and stays hidden
        // until it is needed.
        QTRY_VERIFY(view.find(u"detailReloadFailed"_s));
        QVERIFY(!view.find(u"detailReloadFailed"_s)->isVisible());

        m_pages.server->forceResponse(path, 503);
        model->reload();
        QTRY_VERIFY(model->reloadFailed());
        QQuickItem *row = view.find(u"detailReloadFailed"_s);
        QVERIFY(row->isVisible());
        // The title stays on screen under the row.
        QCOMPARE(model->state(), DetailModel::State::loaded);
        QVERIFY(view.find(u"detailPrimary"_s)->isVisible());
        view.screenshot(u"detailpageview"_s, u"reload-failed"_s);

        // Once the server answers again, the row's own button must clear the failure, and the row
        // is expected to hide without the page being opened anew.
        m_pages.server->clearOverrides(path);
        view.click(row->findChild<QQuickItem *>(u"retryButton"_s));
        QTRY_VERIFY(!model->reloadFailed());
        QTRY_VERIFY(!row->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFailedWatchedChangeOffersItsRetry()
    {
        // Only the address that marks a title as watched fails. The title itself is read from
        // another path, so the page loads normally.
        const QString path = u"/Users/"_s + m_pages.user.id + u"/PlayedItems/"_s + catalogid::sicario;
        m_pages.server->forceResponse(path, 500);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = m_pages.open(view, catalogid::sicario);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::sicario);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.find(u"detailWatched"_s) && view.find(u"detailWatched"_s)->isVisible());
        QQuickItem *toggle = view.find(u"detailWatched"_s);
        QCOMPARE(toggle->property("title").toString(), u"Mark as Watched"_s);

        view.click(toggle);
        // The failure is reported in two places that must agree: the notice centre of the browse
        // model and the message on the detail model. The notice also carries the retry that is
        // used below.
        QTRY_VERIFY(m_pages.browse->notices().notice().has_value());
        QVERIFY(model->message().has_value());
        QCOMPARE(*m_pages.browse->notices().notice(), *model->message());
        QVERIFY(m_pages.browse->notices().hasRetry());
        // The server's state comes back on the button.
        QTRY_COMPARE(toggle->property("title").toString(), u"Mark as Watched"_s);
        view.screenshot(u"detailpageview"_s, u"watched-failed"_s);

        m_pages.server->clearOverrides(path);
        // The retry is called on the notice centre directly, since the page alone is in this
        // window. It repeats the change that failed, so the override has to be cleared first.
        m_pages.browse->notices().retry();
        QTRY_COMPARE(toggle->property("title").toString(), u"Mark as Unwatched"_s);
        // The button's text alone could be a guess made ahead of the answer. Reading the catalog
        // proves that the change reached the server.
        QTRY_VERIFY(m_pages.server->catalog()
                        .item(catalogid::sicario)
                        ->value(u"UserData"_s)
                        .toObject()
                        .value(u"Played"_s)
                        .toBool());
        view.screenshot(u"detailpageview"_s, u"watched-retried"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void retriesAFailedSeason()
    {
        // This address serves the episodes of all the show's seasons, so no season can be read
        // until the override is cleared.
        const QString path = u"/Shows/"_s + catalogid::show + u"/Episodes"_s;
        m_pages.server->forceResponse(path, 500);
        ViewHarness view(QSize(1100, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_COMPARE(visibleText(inPage(view, catalogid::season1, u"episodesMessageText"_s)),
                     u"Couldn't load episodes"_s);
        QQuickItem *retry = inPage(view, catalogid::season1, u"episodesRetry"_s);
        // Only one retry is offered at a time: when the title as a whole is marked as failed, the
        // one inside the season's page is hidden.
        QCOMPARE(retry->isVisible(), !model->reloadFailed());
        auto *scroll = view.find(u"detailScroll"_s);
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        view.screenshot(u"detailpageview"_s, u"season-failed"_s);

        m_pages.server->clearOverrides(path);
        // Either outcome is accepted, but each needs its own way out. With the title marked as
        // failed the season's button is hidden, so Tab could not reach it and the model is
        // reloaded directly.
        if (model->reloadFailed()) {
            // The whole title failed with its season: the row's retry reads everything again.
            model->reload();
        } else {
            QVERIFY(tabTo(view, retry));
            view.keyClick(Qt::Key_Return);
        }
        QTRY_VERIFY(inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e2));
        QVERIFY(!inPage(view, catalogid::season1, u"episodesMessage"_s)->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anEpisodeOpenedThroughItsShowIsCentred_data()
    {
        // The second column is an index from 0: of 3 episodes, index 2 is the last; of 60, index
        // 29 is the thirtieth, near the middle. The two rows stand for a page that ends before it
        // can centre the row and one that has room on both sides.
        QTest::addColumn<int>("episodes");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("state");
        QTest::newRow("the last of a short season") << 3 << 2 << u"episode-through-show"_s;
        QTest::newRow("the middle of a long season") << 60 << 29 << u"episode-through-show-long"_s;
    }

    void anEpisodeOpenedThroughItsShowIsCentred()
    {
        QFETCH(int, episodes);
        QFETCH(int, opened);
        QFETCH(QString, state);
        // growFirstSeason(3) adds nothing and answers the three ids of the catalog. With 60 it
        // adds numbers 4 to 60, and index 29 is episode 30, whose made-up id ends in 0030.
        const QString episodeID = m_pages.growFirstSeason(episodes).at(opened);
        m_pages.openThroughShow(episodeID);
        QCOMPARE(m_pages.browse->navigator().currentPath().last(), Route::detail(catalogid::show));

        ViewHarness view(QSize(1000, 640));
        // The show's route is already on the stack, so the page is put up with load(). open()
        // would push the route a second time.
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QQuickItem *root = m_pages.load(view, model);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"episodeRow-"_s + episodeID));
        QQuickItem *row = view.find(u"episodeRow-"_s + episodeID);
        auto *scroll = view.find(u"detailScroll"_s);
        QTRY_VERIFY(scroll->property("contentY").toReal() > 0);
        // The resume button comes with a later answer than the rows, above them: the row stays centred.
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QString where;
        const auto centred = [&] {
            // An example: in a view 640 high, a row of 100 pixels is centred when it runs from 270
            // to 370, with 270 free on either side; a difference of under 2 pixels is accepted.
            // The last episode cannot be centred because the page ends first, so there the page
            // must be at its end and the row merely in view. For the other row, being at the end
            // is itself a failure.
            const QRectF shown = row->mapRectToItem(scroll, QRectF(0, 0, row->width(), row->height()));
            // As much room above the row as below it, unless the page ends first.
            const double above = shown.top();
            const double below = scroll->height() - shown.bottom();
            const bool atEnd = qFuzzyCompare(scroll->property("contentY").toReal() + scroll->height(),
                                             scroll->property("contentHeight").toReal());
            where = u"row from %1 to %2%3"_s.arg(shown.top()).arg(shown.bottom()).arg(atEnd ? u", page at its end"_s : u""_s);
            return above >= 0 && below >= 0 && atEnd == (episodes - 1 == opened)
                   && (atEnd || qAbs(above - below) < 2);
        };
        // Each attempt of centred() also rewrites where, so the failure message describes the last
        // layout that was measured.
        QTRY_VERIFY2(centred(), qPrintable(where));
        // The request to bring an episode into view is used up once it has been met.
        QVERIFY(!model->focusRequest().has_value());
        view.screenshot(u"detailpageview"_s, state);

        // Once the user scrolls, the page stays where they put it as its layout changes.
        const QPointF at = scroll->mapToScene(QPointF(scroll->width() / 2, scroll->height() / 2));
        // One notch upwards in the middle of the page, which counts as the user taking over the
        // scrolling.
        QWheelEvent wheel(at,
                          view.window().mapToGlobal(at.toPoint()),
                          QPoint(),
                          QPoint(0, 120),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&view.window(), &wheel);
        QTRY_VERIFY(!scroll->property("moving").toBool());
        const qreal scrolled = scroll->property("contentY").toReal();
        // The page has to be clear of its end now. Still at the end, it could not show whether the
        // page keeps its position or follows the end as the content grows.
        QVERIFY(scrolled < scroll->property("contentHeight").toReal() - scroll->height());
        const qreal height = scroll->property("contentHeight").toReal();
        // Both the window and the root item are given the new size. The narrower layout is taller,
        // so a grown content height shows that it has taken effect; only then does an unchanged
        // contentY mean anything.
        view.window().resize(600, 640);
        root->setSize(QSizeF(600, 640));
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > height);
        QVERIFY(view.waitForFrame());
        QCOMPARE(scroll->property("contentY").toReal(), scrolled);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theDownloadButtonAsksBeforeRemovingADownload()
    {
        // The service starts with a finished download of the title, so the button stands for
        // removing it and has to ask first.
        test::FakeDownloadService service;
        service.setRecords({test::recordOf(test::movieItem(catalogid::arrival, u"Arrival"_s))});
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = m_pages.open(view, catalogid::arrival);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"detailDownload"_s) && view.find(u"detailDownload"_s)->isVisible());
        QQuickItem *button = view.find(u"detailDownload"_s);
        QTRY_COMPARE(button->property("downloadState").value<ui::DownloadButtonState>().kind,
                     ui::DownloadKind::Downloaded);

        QVERIFY(tabTo(view, button));
        view.keyClick(Qt::Key_Return);
        // A dialog is a QObject and not a visual item of the page, so it is looked up through the
        // object tree. It exists while closed; its visible property tells whether it is open.
        auto *dialog = root->findChild<QObject *>(u"downloadDialog"_s);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("heading").toString(), u"Remove Download?"_s);
        QCOMPARE(dialog->property("destructiveTitle").toString(), u"Remove Download"_s);
        QCOMPARE(dialog->property("cancelTitle").toString(), u"Cancel"_s);
        view.screenshot(u"detailpageview"_s, u"remove-download"_s);

        // The cancel button only closes; the destructive one removes the title's download.
        view.keyClick(Qt::Key_Return);
        // The dialog opens with cancel focused, so Return at once must close it and leave the
        // download alone. The list is checked before the second round, in which one removal is
        // expected.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(service.removedIDs.isEmpty());
        QVERIFY(tabTo(view, button));
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // From cancel, one step back reaches the destructive button.
        view.keyClick(Qt::Key_Tab, Qt::ShiftModifier);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(service.removedIDs.size(), 1);
        // The service keeps one list of ids for each removal call, so this compares the first call
        // with a list holding the single title.
        QCOMPARE(service.removedIDs.first(), QList<QString>{catalogid::arrival});
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theDownloadButtonShowsOnlyForACopyThatPlaysHere_data()
    {
        // The rows vary the container and the sound format one at a time: the film is refused for
        // its container alone, and the episode for its sound alone, since its container is the one
        // that passes in the first row.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("state");
        QTest::newRow("a Matroska film") << catalogid::arrival << u"mkv"_s << u"aac"_s << true << u"download-playable"_s;
        QTest::newRow("a Windows TV recording")
            << catalogid::arrival << u"wtv"_s << u"aac"_s << false << u"download-unplayable-film"_s;
        QTest::newRow("an episode with WMA Pro sound")
            << catalogid::s1e2 << u"mkv"_s << u"wmapro"_s << false << u"download-unplayable-episode"_s;
    }

    void theDownloadButtonShowsOnlyForACopyThatPlaysHere()
    {
        QFETCH(QString, id);
        QFETCH(QString, container);
        QFETCH(QString, audio);
        QFETCH(bool, shown);
        QFETCH(QString, state);
        m_pages.edit(id, [&](QJsonObject &item) {
            // JSON values are copies, so a change deep inside must be carried outwards step by
            // step: stream into streams, streams into source, source into sources, sources into
            // item. Leaving out one of these steps would lose the change without an error.
            QJsonArray sources = item.value(u"MediaSources"_s).toArray();
            QJsonObject source = sources.first().toObject();
            source.insert(u"Container"_s, container);
            QJsonArray streams = source.value(u"MediaStreams"_s).toArray();
            // Every audio stream is given the codec, so no other track with a playable format can
            // change the outcome.
            for (qsizetype i = 0; i < streams.size(); ++i) {
                QJsonObject stream = streams.at(i).toObject();
                if (stream.value(u"Type"_s).toString() == u"Audio"_s)
                    stream.insert(u"Codec"_s, audio);
                streams.replace(i, stream);
            }
            source.insert(u"MediaStreams"_s, streams);
            sources.replace(0, source);
            item.insert(u"MediaSources"_s, sources);
        });
        test::FakeDownloadService service;
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = m_pages.open(view, id);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(id);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        // The title's copy is known with the title itself: the page settles with or without the button.
        QTRY_VERIFY(view.findShown(u"detailWatched"_s));
        // An absent button proves nothing while the page is still being laid out. The test waits
        // for the other buttons and for a frame before it compares.
        QVERIFY(view.waitForFrame());
        QCOMPARE(view.findShown(u"detailDownload"_s) != nullptr, shown);
        view.screenshot(u"detailpageview"_s, state);
        if (shown) {
            view.click(view.find(u"detailDownload"_s));
            // A click on a title without a record starts one download. The fake service is then
            // given a successful result, so that the request does not stay open.
            QTRY_COMPARE(service.downloads.size(), 1);
            service.downloads.first().give(Result<void>());
        }
        QVERIFY(!downloads.unsupportedAlert());
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSecondaryButtonsKeepTheirOrder_data()
    {
        QTest::addColumn<ui::TextSize>("textSize");
        QTest::newRow("usual text size") << ui::TextSize::Large;
        QTest::newRow("largest text size") << ui::TextSize::Accessibility5;
    }

    void theSecondaryButtonsKeepTheirOrder()
    {
        QFETCH(ui::TextSize, textSize);
        // The layout changes at the first accessibility size, so Large keeps the buttons in a row
        // and Accessibility5 stacks them. The comparison relies on the enum running from small to
        // large.
        const bool stacked = textSize >= ui::TextSize::Accessibility1;
        // An episode part watched, whose last download failed: all four buttons show.
        m_pages.edit(catalogid::s1e2, [](QJsonObject &item) {
            // 6,000,000,000 ticks are 600 seconds, ten minutes in. The position brings up From
            // Start, and Played must be false for the toggle to offer Mark as Watched.
            QJsonObject data = item.value(u"UserData"_s).toObject();
            data.insert(u"Played"_s, false);
            data.insert(u"PlaybackPositionTicks"_s, 6'000'000'000LL);
            item.insert(u"UserData"_s, data);
        });
        test::FakeDownloadService service;
        service.setRecords({test::recordOf(test::episodeItem(catalogid::s1e2, catalogid::show, 1, 2),
                                           DownloadState::failed())});
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1000, 1000));
        QQuickItem *root = m_pages.open(view, catalogid::s1e2);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The size is set on the environment of the loaded page, so the test also covers a layout
        // that changes while it is on show.
        ui::ZaveloEnvironment::of(root)->setTextSize(textSize);
        // The names stand in the expected order on screen, because the loop below compares each
        // button with the one before it in this list.
        const QStringList names{u"detailFromStart"_s, u"detailWatched"_s, u"detailGoToShow"_s, u"detailDownload"_s};
        QList<QQuickItem *> buttons;
        for (const QString &name : names) {
            QTRY_VERIFY2(view.find(name) && view.find(name)->isVisible(), qPrintable(name));
            buttons.append(view.find(name));
        }
        QTRY_COMPARE(buttons.last()->property("downloadState").value<ui::DownloadButtonState>().kind,
                     ui::DownloadKind::Failed);
        // The grids place their buttons for the new text size as the next frame is prepared.
        QVERIFY(view.waitForFrame());

        // From Start, the watched toggle, Go to Show, then Download: along the row, or down the stack.
        for (qsizetype i = 1; i < buttons.size(); ++i) {
            // Both corners are taken in scene coordinates, so the comparison holds even if the
            // buttons have different parents.
            const QPointF before = buttons.at(i - 1)->mapToScene(QPointF());
            const QPointF at = buttons.at(i)->mapToScene(QPointF());
            if (stacked) {
                // Stacked, a button must begin no higher than the bottom edge of the one before
                // and share its left edge, each within half a pixel. After a button at y 100 that
                // is 44 high, the next has to lie below 143.5. In a row the same rule applies with
                // the axes swapped.
                QVERIFY2(at.y() > before.y() + buttons.at(i - 1)->height() - 0.5 && qAbs(at.x() - before.x()) < 0.5,
                         qPrintable(names.at(i)));
            } else {
                QVERIFY2(at.x() > before.x() + buttons.at(i - 1)->width() - 0.5 && qAbs(at.y() - before.y()) < 0.5,
                         qPrintable(names.at(i)));
            }
        }
        QCOMPARE(buttons.at(0)->property("title").toString(), u"From Start"_s);
        QCOMPARE(buttons.at(1)->property("title").toString(), u"Mark as Watched"_s);
        QCOMPARE(buttons.at(2)->property("title").toString(), u"Go to Show"_s);

        // Stacked, the download button has a row's room: its caption as a title, the failure under it, the glyph
        // boxed. Among the others it is the compact column.
        QQuickItem *download = buttons.last();
        // Both forms exist inside the button at either text size, and exactly one of them is
        // visible.
        QCOMPARE(below(download, u"labelledForm"_s)->isVisible(), stacked);
        QCOMPARE(below(download, u"compactForm"_s)->isVisible(), !stacked);
        QCOMPARE(download->property("boxedIcon").toBool(), stacked);
        if (stacked) {
            QCOMPARE(visibleText(below(download, u"downloadLabel"_s)), u"Retry Download"_s);
            QCOMPARE(visibleText(below(download, u"downloadDetail"_s)), u"Download failed"_s);
            // The download has failed and is not waiting, so this caption is not on screen; it is
            // read as a property to check the wording chosen for each form.
            QCOMPARE(download->property("waitingCaption").toString(), u"Waiting for Wi-Fi"_s);
        } else {
            QCOMPARE(visibleText(below(download, u"downloadCaption"_s)), u"Retry Download"_s);
            QCOMPARE(download->property("waitingCaption").toString(), u"Waiting for network"_s);
        }
        view.screenshot(u"detailpageview"_s, stacked ? u"actions-largest-text"_s : u"actions-usual-text"_s);
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSeasonPagerStepsByKeysAndByItsActions()
    {
        ViewHarness view(QSize(1100, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        auto *pager = view.find(u"seasonPagerView"_s)->findChild<SeasonPager *>();
        QVERIFY(pager);
        QTRY_VERIFY(!pager->busy());
        // Reads the selection without a check, so it may be called only once the model is loaded
        // and has a season selected.
        const auto selected = [model] {
            return model->selectedSeasonItem()->id;
        };
        // Selection, position and movement must all agree. A season that is selected while the
        // pager is still on its way does not count as settled.
        const auto settledOn = [&view, pager, &selected](const QString &seasonID) {
            return selected() == seasonID && restsOn(view, seasonID) && !pager->busy();
        };

        // The keyboard reaches the pager itself; Ctrl with an arrow picks the season beside, as its card does.
        // The list is a focus scope, which has the active focus whenever one of its rows does: the pager itself
        // must be the focus item.
        QQuickItem *list = view.find(u"seasonPager"_s);
        for (int i = 0; i < 30 && view.window().activeFocusItem() != list; ++i)
            view.keyClick(Qt::Key_Tab);
        // If thirty presses did not reach the list, this reports which item has the focus instead.
        QCOMPARE(view.window().activeFocusItem(), list);
        QQuickItem *ring = view.find(u"seasonPagerFocusRing"_s);
        QVERIFY(ring && ring->isVisible());
        view.screenshot(u"detailpageview"_s, u"pager-focused"_s);
        view.keyClick(Qt::Key_Left, Qt::ControlModifier);
        // Checked without waiting: before the first season there is nothing, so the pager must be
        // neither moved nor busy directly after the key.
        QVERIFY(settledOn(catalogid::season1));
        view.keyClick(Qt::Key_Right, Qt::ControlModifier);
        QTRY_VERIFY(settledOn(catalogid::season2));
        // A step with Ctrl counts as a choice and not as a swipe. The plain arrow keys on a row do
        // record a swipe, as the next test shows.
        QCOMPARE(model->swipedSeasonID(), std::nullopt);
        QCOMPARE(view.window().activeFocusItem(), list);
        view.screenshot(u"detailpageview"_s, u"pager-next-by-key"_s);
        // Past the last season there is nowhere to go.
        view.keyClick(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(settledOn(catalogid::season2));
        view.keyClick(Qt::Key_Left, Qt::ControlModifier);
        QTRY_VERIFY(settledOn(catalogid::season1));

        // A screen reader finds the same steps on the pager, named after the season it rests on.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        // The interface may lack actions altogether, so both pointers are tested before the
        // actions are used.
        QVERIFY(accessible && accessible->actionInterface());
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QCOMPARE(accessible->text(QAccessible::Name), u"Season 1"_s);
        // Only steps that lead somewhere are listed: the first of two seasons offers Next Season
        // alone, the last one Previous Season alone.
        QCOMPARE(actions->actionNames(), QStringList{u"Next Season"_s});
        // An action that is not on the list at the moment may still be asked for by name, and must
        // then do nothing.
        actions->doAction(u"Previous Season"_s);
        QVERIFY(settledOn(catalogid::season1));
        actions->doAction(u"Next Season"_s);
        QTRY_VERIFY(settledOn(catalogid::season2));
        QCOMPARE(accessible->text(QAccessible::Name), u"Season 2"_s);
        QCOMPARE(actions->actionNames(), QStringList{u"Previous Season"_s});
        view.screenshot(u"detailpageview"_s, u"pager-next-by-action"_s);
        actions->doAction(u"Next Season"_s);
        QVERIFY(settledOn(catalogid::season2));
        actions->doAction(u"Previous Season"_s);
        QTRY_VERIFY(settledOn(catalogid::season1));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Follows the focus through a change of season: from a card to the rows of its page, and with
    // the arrow keys from a row of one season to a row of the other.
    void theKeyboardReachesTheSeasonsAndTheirEpisodes()
    {
        ViewHarness view(QSize(1100, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QTRY_VERIFY(inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e1));
        auto *pager = view.find(u"seasonPagerView"_s)->findChild<SeasonPager *>();
        QVERIFY(pager);

        // A season card selects its season from the keyboard, and the season's rows are next in reach.
        QQuickItem *card = view.find(u"seasonCard-"_s + catalogid::season2);
        // Cards and rows share one Tab order, so the pager's rows are reached from the shelf
        // without a pointer.
        QVERIFY(tabTo(view, card));
        view.screenshot(u"detailpageview"_s, u"keys-season-card"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(restsOn(view, catalogid::season2));
        QTRY_VERIFY(!pager->busy());
        QCOMPARE(model->selectedSeasonItem()->id, catalogid::season2);
        QTRY_VERIFY(inPage(view, catalogid::season2, u"episodeRow-"_s + catalogid::s2e1));
        QQuickItem *row = inPage(view, catalogid::season2, u"episodeRow-"_s + catalogid::s2e1);
        QVERIFY(tabTo(view, row));

        // The arrow keys step the pager from its rows as a swipe does, and the focus goes with the page.
        view.keyClick(Qt::Key_Left);
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QTRY_VERIFY(!pager->busy());
        QCOMPARE(model->selectedSeasonItem()->id, catalogid::season1);
        // The plain arrow is recorded as a swipe, in contrast to Return on the card before it.
        QCOMPARE(model->swipedSeasonID(), std::optional(catalogid::season1));
        QQuickItem *first = nullptr;
        // The lookup is part of the condition, so each attempt fetches the row again; a pointer
        // taken once could belong to a row that has since been replaced. The focus must have moved
        // to the first episode of the page that came in.
        QTRY_VERIFY((first = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e1))
                    && first->hasActiveFocus());
        view.screenshot(u"detailpageview"_s, u"keys-arrow-season"_s);
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(restsOn(view, catalogid::season2));
        QTRY_VERIFY(!pager->busy());
        QCOMPARE(model->selectedSeasonItem()->id, catalogid::season2);
        // The page's rows may have been made again meanwhile.
        QTRY_VERIFY((row = inPage(view, catalogid::season2, u"episodeRow-"_s + catalogid::s2e1))
                    && row->hasActiveFocus());
        // Past the last season there is nowhere to go.
        view.keyClick(Qt::Key_Right);
        // Waiting for something not to happen needs a fixed pause: a wrong step gets 100 ms to
        // begin before the position is checked.
        QTest::qWait(100);
        QVERIFY(restsOn(view, catalogid::season2));
        QVERIFY(!pager->busy());
        view.keyClick(Qt::Key_Return);
        // Return opens the focused row's episode, which also proves that the focus was really on
        // that row after the arrow keys.
        QTRY_COMPARE(m_pages.browse->navigator().currentPath().last(), Route::detail(catalogid::s2e1));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Opens an episode's menu with the Menu key and marks the episode as watched from there, then
    // looks for the change on the server.
    void anEpisodeRowOffersTheEpisodesItemMenu()
    {
        ViewHarness view(QSize(1100, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3)));

        // The keyboard opens it; the show's own page offers no way to the show.
        QVERIFY(tabTo(view, row));
        view.keyClick(Qt::Key_Menu);
        QHash<QString, QQuickItem *> entries;
        // The menu opens in the window's overlay, so the search covers the whole window. The
        // entries are collected anew on each attempt, and the last collection is the one used
        // below.
        QTRY_VERIFY((entries = menuEntries(view.window().contentItem())).contains(u"Mark as Watched"_s));
        QVERIFY(!entries.contains(u"Go to Show"_s));
        view.screenshot(u"detailpageview"_s, u"episode-menu"_s);
        view.click(entries.value(u"Mark as Watched"_s));
        // The catalog is polled because the change travels to the server as a request of its own
        // after the click.
        QTRY_VERIFY(m_pages.server->catalog()
                        .item(catalogid::s1e3)
                        ->value(u"UserData"_s)
                        .toObject()
                        .value(u"Played"_s)
                        .toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Covers where the focus goes around a dialog: into it when it opens, round its buttons with
    // Tab, and back to the button that had it, whether the dialog is closed by a key or withdrawn
    // by the model.
    void theKeyboardReachesEveryButtonOfTheDialogs()
    {
        test::FakeDownloadService service;
        service.setRecords({test::recordOf(test::movieItem(catalogid::arrival, u"Arrival"_s))});
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = m_pages.open(view, catalogid::arrival);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"detailDownload"_s) && view.find(u"detailDownload"_s)->isVisible());
        QQuickItem *button = view.find(u"detailDownload"_s);
        QTRY_COMPARE(button->property("downloadState").value<ui::DownloadButtonState>().kind,
                     ui::DownloadKind::Downloaded);

        // The confirmation: both buttons in reach, Escape closes it and gives the focus back.
        QVERIFY(tabTo(view, button));
        view.keyClick(Qt::Key_Return);
        auto *dialog = root->findChild<QObject *>(u"downloadDialog"_s);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Leaves the focus on cancel, so the Tab that follows puts it on the destructive button.
        // Escape is then pressed from there and must still remove nothing.
        walkDialog(view, dialog, true);
        view.keyClick(Qt::Key_Tab);
        view.screenshot(u"detailpageview"_s, u"keys-dialog-destructive"_s);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(service.removedIDs.isEmpty());
        QTRY_VERIFY(button->hasActiveFocus());

        // The alert for a title that cannot be downloaded has its one button, which closes it.
        downloads.setUnsupportedAlert(UnsupportedDownload{test::movieItem(catalogid::arrival, u"Arrival"_s),
                                                          UnsupportedDownload::Reason::streamOnly});
        auto *alert = root->findChild<QObject *>(u"unsupportedDialog"_s);
        QTRY_VERIFY(alert->property("visible").toBool());
        walkDialog(view, alert, false);
        view.screenshot(u"detailpageview"_s, u"keys-alert"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(!alert->property("visible").toBool());
        // Closing the alert has to clear it in the model too; otherwise the model would go on
        // holding an alert that no one sees.
        QVERIFY(!downloads.unsupportedAlert());
        QTRY_VERIFY(button->hasActiveFocus());

        // An alert withdrawn while it shows closes as a dismissed one does, giving the focus back.
        downloads.setUnsupportedAlert(UnsupportedDownload{test::movieItem(catalogid::arrival, u"Arrival"_s),
                                                          UnsupportedDownload::Reason::streamOnly});
        QTRY_VERIFY(alert->property("visible").toBool());
        // The focus must be seen to leave the button first. Without this, the last focus check
        // could pass on a button that had never lost it.
        QTRY_VERIFY(!button->hasActiveFocus());
        downloads.setUnsupportedAlert(std::nullopt);
        QTRY_VERIFY(!alert->property("visible").toBool());
        QTRY_VERIFY(button->hasActiveFocus());
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSeasonDownloadControlActsOnTheSeasonOnShow()
    {
        // Season 1 on the server, all of it downloaded here.
        test::FakeDownloadService service;
        // Kept after being handed to the service, because the changed set further down is built
        // from it.
        QList<DownloadRecord> records;
        for (const QString &id : {catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}) {
            // The movie helper supplies a plain item with the id; the kind is then changed so that
            // the record stands for an episode.
            Item episode = test::movieItem(id);
            episode.kind = ItemKind::episode;
            records.append(test::recordOf(episode));
        }
        service.setRecords(records);
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1100, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        // The control can be visible before it is usable, so the test also waits until it is
        // enabled.
        QTRY_VERIFY(view.find(u"seasonDownload"_s) && view.find(u"seasonDownload"_s)->isEnabled());
        QQuickItem *button = view.find(u"seasonDownload"_s);
        QTRY_COMPARE(button->property("downloadState").value<ui::DownloadButtonState>().kind,
                     ui::DownloadKind::Downloaded);
        view.screenshot(u"detailpageview"_s, u"season-downloaded"_s);

        view.click(button);
        auto *dialog = button->parentItem()->findChild<QObject *>(u"seasonDownloadDialog"_s);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("heading").toString(), u"Remove Season Download?"_s);
        QCOMPARE(dialog->property("destructiveTitle").toString(), u"Remove Season Download"_s);
        QCOMPARE(dialog->property("cancelTitle").toString(), u"Cancel"_s);
        view.screenshot(u"detailpageview"_s, u"remove-season-download"_s);
        walkDialog(view, dialog, true);
        // walkDialog() ends on cancel, and one step back from there is the destructive button.
        view.keyClick(Qt::Key_Tab, Qt::ShiftModifier);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(!service.removedIDs.isEmpty());
        // The whole season goes in a single removal call, with its episodes in order.
        QCOMPARE(service.removedIDs.first(), (QList<QString>{catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}));

        // The records change while the season shows: one of its episodes downloads again, and the control says so.
        QList<DownloadRecord> again = records;
        // The list is a copy, so records itself stays as it was. Index 1 is the second episode,
        // now half downloaded; one unfinished episode is enough to turn the season's state from
        // downloaded to in progress.
        again[1].state = DownloadState::downloading(0.5);
        service.setRecords(again);
        QTRY_COMPARE(button->property("downloadState").value<ui::DownloadButtonState>().kind,
                     ui::DownloadKind::Progress);

        // Season 2 has nothing downloaded: the control starts its episodes.
        view.click(view.find(u"seasonCard-"_s + catalogid::season2));
        QTRY_COMPARE(button->property("downloadState").value<ui::DownloadButtonState>().kind, ui::DownloadKind::Idle);
        QTRY_VERIFY(button->isEnabled());
        view.click(button);
        // Starting a season hands all its episodes over as one batch, not as one request for each.
        QTRY_COMPARE(service.batchItems.size(), 1);
        QStringList started;
        for (const Item &episode : service.batchItems.first())
            started.append(episode.id);
        QCOMPARE(started, (QStringList{catalogid::s2e1, catalogid::s2e2}));
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theEpisodeRowsFillTheRowColumns_data()
    {
        // The height is the same in both rows, so the width alone decides between two columns and
        // one.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("a wide window lays rows side by side") << 1200 << true;
        QTest::newRow("a narrow window stacks them") << 600 << false;
    }

    void theEpisodeRowsFillTheRowColumns()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        ViewHarness view(QSize(width, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QQuickItem *first = nullptr;
        QQuickItem *second = nullptr;
        QQuickItem *third = nullptr;
        // The three assignments run left to right and stop at the first null, so all the pointers
        // are set only when the whole condition holds.
        QTRY_VERIFY((first = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e1))
                    && (second = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e2))
                    && (third = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3)));
        // Only the rows near the screen are made, however long the season.
        QQuickItem *list = inPage(view, catalogid::season1, u"episodeRows"_s);
        // The class is checked by name because QQuickItemView, the base of Qt's list and grid
        // views, has no public header. A view of this kind builds delegates on demand, whereas a
        // repeater would build them all.
        QVERIFY(list->inherits("QQuickItemView"));

        const QQuickItem *page = view.find(u"seasonPage-"_s + catalogid::season1);
        // Rows are measured in the coordinates of their season's page, so that their places can be
        // compared with one another and with the page's width.
        const auto inPageRect = [page](const QQuickItem *row) {
            return row->mapRectToItem(page, QRectF(0, 0, row->width(), row->height()));
        };
        const QRectF a = inPageRect(first);
        const QRectF b = inPageRect(second);
        const QRectF c = inPageRect(third);
        for (const QRectF &row : {a, b, c})
            QVERIFY2(row.left() >= 0 && row.right() <= page->width() + 0.5,
                     qPrintable(u"%1..%2 of %3"_s.arg(row.left()).arg(row.right()).arg(page->width())));
        // Rectangles that only share an edge do not intersect, so rows may touch but not overlap.
        QVERIFY(!a.intersects(b) && !b.intersects(c) && !a.intersects(c));
        if (sideBySide) {
            // The first grid line holds the first two rows, as tall as each other, and the page's width is used.
            QCOMPARE(b.top(), a.top());
            QCOMPARE(b.height(), a.height());
            QVERIFY(b.left() > a.right());
            // The second column has to reach past three quarters of the page: on a page 1000 wide,
            // beyond 750. Two narrow columns crowded on the left would fail here.
            QVERIFY2(b.right() > page->width() * 0.75, qPrintable(u"%1 of %2"_s.arg(b.right()).arg(page->width())));
            // With two columns the third row starts the next line, below the first.
            QVERIFY(c.top() >= a.bottom());
        } else {
            QCOMPARE(b.left(), a.left());
            QVERIFY(b.top() >= a.bottom());
            QVERIFY(c.top() >= b.bottom());
        }
        view.screenshot(u"detailpageview"_s, sideBySide ? u"episodes-wide"_s : u"episodes-narrow"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void episodeRowsMarkDownloadsAsTheyFinish()
    {
        // The first episode downloaded here, the second on its way.
        test::FakeDownloadService service;
        // Makes a record for an episode in a given state; the two sets of records in this test
        // differ only in the state of the second episode.
        const auto recordFor = [](const QString &id, DownloadState state) {
            Item episode = test::movieItem(id);
            episode.kind = ItemKind::episode;
            return test::recordOf(episode, state);
        };
        service.setRecords({recordFor(catalogid::s1e1, DownloadState::downloaded()),
                            recordFor(catalogid::s1e2, DownloadState{DownloadState::Kind::downloading, 0.4})});
        DownloadsModel downloads(service, nullptr);
        m_pages.browse->setDownloads(&downloads);
        ViewHarness view(QSize(1200, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QQuickItem *first = nullptr;
        QQuickItem *second = nullptr;
        QTRY_VERIFY((first = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e1))
                    && (second = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e2)));
        QTRY_VERIFY(first->property("downloaded").toBool());
        QVERIFY(below(first, u"rowDownloaded"_s)->isVisible());
        QVERIFY(!second->property("downloaded").toBool());
        QVERIFY(!below(second, u"rowDownloaded"_s)->isVisible());
        view.screenshot(u"detailpageview"_s, u"episodes-downloaded"_s);

        // The second download finishes while the page shows: its row, the same one, is marked.
        service.setRecords({recordFor(catalogid::s1e1, DownloadState::downloaded()),
                            recordFor(catalogid::s1e2, DownloadState::downloaded())});
        QTRY_VERIFY(second->property("downloaded").toBool());
        // Comparing pointers shows that the row was updated in place. A row built anew would lose
        // its focus and its place.
        QCOMPARE(inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e2), second);
        QVERIFY(below(second, u"rowDownloaded"_s)->isVisible());
        QVERIFY(!inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3)->property("downloaded").toBool());
        view.screenshot(u"detailpageview"_s, u"episodes-download-finished"_s);
        m_pages.browse->setDownloads(nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void episodeRowsShowWhereEachEpisodeWasLeft()
    {
        // Watched and then started again halfway; a third without a known runtime, a minute in.
        m_pages.edit(catalogid::s1e1, [](QJsonObject &item) {
            // 13,200,000,000 ticks are 1320 seconds, 22 minutes. The bar is expected at 0.5, so
            // this is half of a runtime of 44 minutes.
            QJsonObject data = item.value(u"UserData"_s).toObject();
            data.insert(u"Played"_s, true);
            data.insert(u"PlaybackPositionTicks"_s, 13'200'000'000LL);
            item.insert(u"UserData"_s, data);
        });
        m_pages.edit(catalogid::s1e3, [](QJsonObject &item) {
            // Without a runtime no fraction can be worked out from the position. 600,000,000 ticks
            // are 60 seconds, so there is still a place to resume from.
            item.remove(u"RunTimeTicks"_s);
            QJsonObject data = item.value(u"UserData"_s).toObject();
            data.insert(u"PlaybackPositionTicks"_s, 600'000'000LL);
            item.insert(u"UserData"_s, data);
        });
        ViewHarness view(QSize(1200, 900));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(restsOn(view, catalogid::season1));
        QQuickItem *played = nullptr;
        QQuickItem *timeless = nullptr;
        QTRY_VERIFY((played = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e1))
                    && (timeless = inPage(view, catalogid::season1, u"episodeRow-"_s + catalogid::s1e3)));

        // The watched badge and the progress bar are not exclusive: an episode watched once and
        // begun again shows both.
        QVERIFY(below(played, u"rowBadge"_s)->isVisible());
        QVERIFY(below(played, u"rowProgress"_s)->isVisible());
        QCOMPARE(below(played, u"rowProgress"_s)->property("fraction").toDouble(), 0.5);
        QVERIFY(played->property("resuming").toBool());
        // A row without a bar makes none.
        QVERIFY(!below(timeless, u"rowProgress"_s));
        QVERIFY(timeless->property("resuming").toBool());
        view.screenshot(u"detailpageview"_s, u"episode-played-progress"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Guards the cost of a long season: the number of rows alive stays bounded from the first
    // episode to the last, while the keyboard still reaches each of them in turn.
    void aLongSeasonMakesOnlyTheRowsNearTheScreen()
    {
        const QList<QString> ids = m_pages.growFirstSeason(500);
        ViewHarness view(QSize(1000, 700));
        QQuickItem *root = m_pages.open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // A season this long takes a while to read from the test server under the sanitizers.
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_COMPARE_WITH_TIMEOUT(model->state(), DetailModel::State::loaded, 30'000);
        // The page opens on the season of the next episode to watch, after the long one.
        model->chooseSeason(catalogid::season1, false);
        QTRY_VERIFY_WITH_TIMEOUT(restsOn(view, catalogid::season1), 30'000);
        QQuickItem *first = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((first = inPage(view, catalogid::season1, u"episodeRow-"_s + ids.first())), 30'000);
        auto *scroll = view.find(u"detailScroll"_s);
        // The bound covers the rows in view and those kept around it. It is checked again after
        // the walk, when rows that were not let go would have added up to 500.
        QVERIFY2(madeRows(view, catalogid::season1).size() <= 40,
                 qPrintable(QString::number(madeRows(view, catalogid::season1).size())));

        // Tab walks every episode in order down to the last, each one brought into view as it is reached, while
        // the rows left behind go and the page keeps its length.
        QVERIFY(tabTo(view, first));
        // Together with contentHeight this carries values out of the loop: the row focused last,
        // and the page length noted on the way.
        QQuickItem *last = nullptr;
        qreal contentHeight = 0;
        for (qsizetype index = 1; index < ids.size(); ++index) {
            // The id gives the row's name before the row exists. Up to three presses are allowed
            // for each episode; the focus is tested before each one, so a row reached at the first
            // press costs no more.
            const QString name = u"episodeRow-"_s + ids[index];
            for (int press = 0; press < 3 && !(view.window().activeFocusItem()
                                                 && view.window().activeFocusItem()->objectName() == name);
                 ++press) {
                view.keyClick(Qt::Key_Tab);
            }
            QQuickItem *focused = view.window().activeFocusItem();
            QVERIFY2(focused && focused->objectName() == name,
                     qPrintable(u"episode %1: %2"_s.arg(index + 1).arg(focused ? focused->objectName() : u"none"_s)));
            // Checked for every row and not just the last, since the page has to scroll along with
            // the focus. Half a pixel at the bottom is left for rounding.
            const QRectF shown = focused->mapRectToItem(scroll, QRectF(0, 0, focused->width(), focused->height()));
            QVERIFY2(shown.top() >= 0 && shown.bottom() <= scroll->height() + 0.5,
                     qPrintable(u"episode %1 at %2..%3"_s.arg(index + 1).arg(shown.top()).arg(shown.bottom())));
            last = focused;
            // By then the sections around the rows have come in.
            if (index == 20)
                contentHeight = scroll->property("contentHeight").toReal();
        }
        QVERIFY2(madeRows(view, catalogid::season1).size() <= 40,
                 qPrintable(QString::number(madeRows(view, catalogid::season1).size())));
        // Compared exactly with the length noted at index 20: the height kept for rows that are
        // not built must match that of the built ones, or the page would jump as rows come and go.
        QCOMPARE(scroll->property("contentHeight").toReal(), contentHeight);
        view.screenshot(u"detailpageview"_s, u"long-season-last-episode"_s);

        // Back up by one, and the row before is there for it.
        view.keyClick(Qt::Key_Tab, Qt::ShiftModifier);
        // Going backwards, the focus may land on an item inside a row, so the loop climbs the
        // parents until it meets the row itself. It ends with null if there is none.
        QQuickItem *focused = view.window().activeFocusItem();
        while (focused && !focused->objectName().startsWith(u"episodeRow-"_s))
            focused = focused->parentItem();
        QVERIFY(focused && focused != last);
        // Of 500 ids the last has index 499, so the row before it is index 498, episode 499.
        QCOMPARE(focused->objectName(), u"episodeRow-"_s + ids[ids.size() - 2]);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aLongSeasonShowsItsFirstRowsWhileTheRestAreRead()
    {
        // Well over the 40 rows that the first read is expected to bring, so the season arrives in
        // more than one part.
        const QList<QString> ids = m_pages.growFirstSeason(300);
        // Every read of a season's episodes takes a while, so that the first rows stay alone on the page for one.
        m_pages.server->setDelay(u"/Shows/"_s + catalogid::show + u"/Episodes"_s, std::chrono::milliseconds(1500));
        m_pages.openThroughShow(ids.at(1));
        ViewHarness view(QSize(1000, 640));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QQuickItem *root = m_pages.load(view, model);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));

        QQuickItem *first = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((first = inPage(view, catalogid::season1, u"episodeRow-"_s + ids.first())), 30'000);
        QQuickItem *rows = inPage(view, catalogid::season1, u"episodeRows"_s);
        // At this moment the list shows the first 40 rows while the model's own list of episodes
        // is still empty. That list is filled only when the whole season has been read, so code
        // that needs all the episodes must not take the rows for them.
        QCOMPARE(rows->property("count").toInt(), 40);
        QVERIFY(model->episodes().isEmpty());
        QVERIFY(view.waitForFrame());
        view.screenshot(u"detailpageview"_s, u"long-season-first-rows"_s);

        // The rest come below the first rows, which stay as they were made, and the opened episode is brought to.
        QTRY_COMPARE_WITH_TIMEOUT(rows->property("count").toInt(), 300, 30'000);
        // The first row must be the same object as before. Replacing the rows when the rest arrive
        // would make the page flicker and drop the focus.
        QCOMPARE(inPage(view, catalogid::season1, u"episodeRow-"_s + ids.first()), first);
        QCOMPARE(model->episodes().size(), 300);
        QTRY_VERIFY(view.find(u"episodeRow-"_s + ids.at(1)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void leavingThePageStopsItsLoad()
    {
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::heat;
        // The delay is long enough for the page to be opened and closed again before the answer is
        // due.
        m_pages.server->setDelay(path, std::chrono::milliseconds(400));
        // Declared outside the block because the browse model keeps the detail model after the
        // window has gone, and its state is read afterwards.
        DetailModel *model = nullptr;
        {
            // The inner block ends the harness's life, and with it the page's, while the request
            // is still on its way.
            ViewHarness view(QSize(800, 600));
            QVERIFY(m_pages.open(view, catalogid::heat));
            model = m_pages.browse->detailModel(catalogid::heat);
            QVERIFY(view.find(u"detailActivity"_s)->isVisible());
            view.screenshot(u"detailpageview"_s, u"loading"_s);
        }
        // The answer arrives after the page went and changes nothing.
        QTest::qWait(800);
        // The load was dropped and not failed: the state stays at loading instead of changing to
        // unreachable, and no item is stored.
        QCOMPARE(model->state(), DetailModel::State::loading);
        QVERIFY(!model->item().has_value());
    }
};

// The class is declared in a source file and uses Q_OBJECT, so its moc output has to be included
// at the end of this same file; otherwise its meta-object code would not be linked in.
ZAVELO_TEST_MAIN(DetailPageViewTest)

} // namespace tst_detailpageview

#include "tst_detailpageview.moc"
