// The television title page in a real window under the tv theme, over the browse and detail models reading the
// fake server, driven by keys only: where focus lands as a title opens and settles, how Down and Up move between
// the summary and the sections, and the page's states.

#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ServerReachability.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/tv/TvDetailFocus.h"
#include "tests/screens/detail/views/support/DetailPages.h"
#include "tests/support/FocusLook.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/theme/ZaveloTheme.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QTest>

namespace tst_tvdetail
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// The page under test, as QML source handed to ViewHarness::load. Both properties of the root are
// required, so a load has to pass "browse" and "model" or the component is not created. The
// objectName on the screen is what focusState() searches for.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property DetailModel model

    TvDetailScreen {
        objectName: "detailScreen"
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)";

/// A picture per address in the item's own colour, in the kind's proportions.
QByteArray pictureFor(const QUrl &url)
{
    // The leading slash gives an empty first part, so "/Items/abc/Images/Primary" splits into "",
    // "Items", "abc", "Images" and "Primary": the id is at 2 and the kind at 4. For a shorter path
    // value() answers an empty string, and the picture falls back to the wide size.
    const QStringList parts = url.path().split(u'/');
    const QString itemID = parts.value(2);
    const QString kind = parts.value(4);
    const QSize size = kind == u"Primary" ? QSize(300, 450) : QSize(1280, 720);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The remainder keeps the hue between 0 and 359, the range fromHsv takes. The hue depends on
    // the id alone, so an item's poster and backdrop share one colour and can be matched by eye in
    // a screenshot.
    const QColor colour = QColor::fromHsv(int(qHash(itemID) % 360), 140, 190);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(320));
    painter.fillRect(image.rect(), gradient);
    // Painting ends before the image is encoded, so that save() reads finished pixels.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Takes the address by value because a coroutine's frame keeps its own copy of a value parameter,
// while a reference could dangle once the caller has gone on. The answer here is always a picture,
// never nullopt.
Task<std::optional<QByteArray>> answerPicture(QUrl url)
{
    co_return pictureFor(url);
}

/// The first item below `item` in the visual tree with this objectName.
QQuickItem *below(QQuickItem *item, const QString &name)
{
    // Searches depth first: a child's own name is tested before its subtree, and that subtree
    // before the next sibling. `item` itself is not tested. Starting from one episode page keeps
    // the search inside that page while two of them are on screen.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = below(child, name))
            return found;
    }
    return nullptr;
}

/// Whether the keyboard focus is on `item` or inside it.
bool holdsFocus(QQuickItem *item)
{
    // A null item answers false, so the result of a find can be passed straight in. An item that
    // is not null must already be in a window. The walk goes up from the focused item because
    // focus may sit on something inside the control that is asked about.
    QQuickItem *focused = item ? item->window()->activeFocusItem() : nullptr;
    for (; focused; focused = focused->parentItem()) {
        if (focused == item)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every data row, so the
// slots do not build on one another. Changes to the fake server's catalogue, delays and forced
// answers that a first load should meet are made before the page is opened, since opening starts
// the reads.
class TvDetailTest : public QObject
{
    Q_OBJECT

private:
    // Owns the fake server and the browse model the tests work on; started in init() and stopped
    // in cleanup().
    DetailPages m_pages;
    // The item id and start mode of each playRequested signal, in the order they came. A test
    // checks the size as well as the id, so a button that plays twice or too early is noticed.
    QList<std::pair<QString, PlaybackStartMode>> m_played;

    /// The title's page as the television root opens it, under the tv theme.
    QQuickItem *open(ViewHarness &view, const QString &id)
    {
        // The route is pushed before the page is loaded, so the navigator already stands on this
        // title. The tests later call detailModel() with the same id and expect the model this
        // page is bound to.
        m_pages.browse->navigator().push(Route::detail(id));
        DetailModel *model = m_pages.browse->detailModel(id);
        QQuickItem *root = view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_pages.browse.get())}, {u"model"_s, QVariant::fromValue(model)}});
        // The theme hangs on the environment of the loaded root, so it can be set only after the
        // load. A failed load answers null, and the caller then prints the view's warnings.
        if (root)
            ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        return root;
    }

    /// Gives a season `count` episodes, copies of `first` after the ones it has, and answers their ids in order.
    QList<QString> growSeason(const QString &seasonID, QList<QString> ids, int count)
    {
        // `ids` must not be empty and its first id must be in the catalogue, as the result is
        // dereferenced unchecked. The copies keep the fields that are not replaced below, so they
        // stay tied to the same season as the original.
        const QJsonObject first = *m_pages.server->catalog().item(ids.first());
        // Numbering goes on after the episodes given: with three ids and a count of 7 it adds
        // numbers 4 to 7. If there are already `count` ids nothing is added.
        for (int number = int(ids.size()) + 1; number <= count; ++number) {
            QJsonObject episode = first;
            // 26 characters of the season's id, its last two and a four-digit number make 32, as
            // long as the server's own ids. Episode 4 ends in "0004". The last two characters keep
            // apart seasons whose ids differ only at the end.
            const QString id = seasonID.left(26) + seasonID.right(2) + u"%1"_s.arg(number, 4, 10, QLatin1Char('0'));
            episode.insert(u"Id"_s, id);
            episode.insert(u"Name"_s, u"Episode %1"_s.arg(number));
            episode.insert(u"IndexNumber"_s, number);
            m_pages.server->catalog().add(episode);
            ids.append(id);
        }
        // The season's own count has to agree with the episodes now in the catalogue.
        m_pages.edit(seasonID, [count](QJsonObject &season) {
            season.insert(u"ChildCount"_s, count);
        });
        return ids;
    }

    /// Specials without episodes, after the numbered seasons.
    QString addSpecials()
    {
        // Copied from the second season so that it belongs to the same show. The existing episodes
        // name other seasons, so under its new id this one has none, in line with the ChildCount
        // of 0.
        QJsonObject specials = *m_pages.server->catalog().item(catalogid::season2);
        const QString id = u"8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f10"_s;
        specials.insert(u"Id"_s, id);
        specials.insert(u"Name"_s, u"Specials"_s);
        specials.insert(u"IndexNumber"_s, 0);
        specials.insert(u"ChildCount"_s, 0);
        m_pages.server->catalog().add(specials);
        return id;
    }

    /// Opens the show and waits until it settled with focus on its primary button.
    QQuickItem *openShow(ViewHarness &view)
    {
        QQuickItem *root = open(view, catalogid::show);
        if (!root)
            return nullptr;
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        // A show's page reads the show, its seasons and the first season's episodes before it settles: seconds on a
        // loaded machine.
        if (!QTest::qWaitFor(
                [&] {
                    // Each part can come true at a different time, and a key pressed before all of
                    // them hold could land on a page that is still changing. The button is looked
                    // up again on each poll because it may not exist yet. On a timeout the null
                    // result makes the caller's QVERIFY2 print the warnings.
                    return model->playSettled() && model->shownSeason() && view.findShown(u"detailPrimary"_s)
                        && holdsFocus(view.findShown(u"detailPrimary"_s));
                },
                20'000))
            return nullptr;
        return root;
    }

    /// The episode pages on screen, by page id.
    static QList<QQuickItem *> pages(ViewHarness &view)
    {
        // The pages come in childItems order, so while a season change runs the arriving page is
        // the last one. The walk does not go down into a page once it is found, and it needs the
        // clip item to exist.
        QList<QQuickItem *> list;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName().startsWith(u"episodePage-"_s))
                    list.append(child);
                else
                    visit(child);
            }
        };
        visit(view.find(u"episodeClip"_s));
        return list;
    }

    QObject *focusState(QQuickItem *root) const
    {
        // Finds the screen by the objectName given in pageQml and answers its focus object as a
        // plain QObject. Some tests read "focused" from it by property name, others cast it to
        // TvDetailFocus for its signal and further getters.
        return root->findChild<QObject *>(u"detailScreen"_s)->property("focusState").value<QObject *>();
    }

private Q_SLOTS:
    void init()
    {
        // On a failed start QVERIFY returns from init(), so the connection below is made only when
        // the start succeeded.
        QVERIFY(m_pages.start(answerPicture));
        m_played.clear();
        QObject::connect(m_pages.browse.get(),
                         &BrowseModel::playRequested,
                         [this](const Item &item, PlaybackStartMode mode) {
                             m_played.append({item.id, mode});
                         });
    }

    void cleanup()
    {
        // Motion is one instance for the whole process. It is put back here because a failing
        // check leaves its test early, and the next test would otherwise run with reduced motion.
        ui::Motion::instance()->setReduceMotion(false);
        m_pages.stop();
    }

    void aMovieOpensOnItsPrimaryButtonAndWalksDownToItsCast()
    {
        // A backdrop is asked for only when the item names a tag for one. The tag has to be there
        // before the page reads the item, or the wait for hasPicture below would run out.
        m_pages.edit(catalogid::arrival, [](QJsonObject &item) {
            item.insert(u"BackdropImageTags"_s, QJsonArray{u"dusk"_s});
        });
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::arrival);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QQuickItem *primary = view.findShown(u"detailPrimary"_s);
        QTRY_VERIFY(holdsFocus(primary));
        // Two things are checked separately: the window's active focus, and the key under which
        // the page remembers where focus is. They have to agree.
        QCOMPARE(focusState(root)->property("focused").toString(), u"primary"_s);
        QCOMPARE(view.find(u"detailTitle"_s)->property("title").toString(), u"Arrival"_s);
        QVERIFY(!view.find(u"detailGoToShow"_s)->isVisible());
        // Arrival was left part way: the model's own title for starting over.
        QCOMPARE(view.findShown(u"detailFromStart"_s)->property("title").toString(), u"Play from Beginning"_s);
        QCOMPARE(view.find(u"detailWatched"_s)->property("title").toString(), u"Mark as Watched"_s);
        QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        auto *column = view.find(u"detailColumn"_s);
        // A movie's summary is one screen high: the cast waits below it.
        QCOMPARE(view.find(u"detailSummary"_s)->height(), column->height());
        QCOMPARE(column->property("contentY").toReal(), 0.0);
        // The fault helpers answer an empty string when nothing is wrong. The look is waited for,
        // since focus may still be animating, and then the pixels of a grabbed window are compared
        // once.
        QTRY_COMPARE(fillFocusFault(primary, u"capsule"_s), QString());
        QCOMPARE(wholeFillFault(primary, u"capsule"_s, view.window().grabWindow()), QString());
        view.screenshot(u"tvdetail"_s, u"movie"_s);

        view.keyClick(Qt::Key_Right);
        QVERIFY(holdsFocus(view.find(u"detailFromStart"_s)));
        QTRY_COMPARE(fillFocusFault(view.find(u"detailFromStart"_s), u"capsule"_s), QString());
        QCOMPARE(wholeFillFault(view.find(u"detailFromStart"_s), u"capsule"_s, view.window().grabWindow()), QString());
        view.screenshot(u"tvdetail"_s, u"movie-second-button"_s);
        view.keyClick(Qt::Key_Right);
        QVERIFY(holdsFocus(view.find(u"detailWatched"_s)));
        // A button without a key leaves the page's focus key empty.
        QTRY_COMPARE(focusState(root)->property("focused").toString(), QString());
        // Two steps back, over the second button to the primary one. Down is then pressed from
        // there, and Up from the cast has to come back to the same button.
        view.keyClick(Qt::Key_Left);
        view.keyClick(Qt::Key_Left);
        QVERIFY(holdsFocus(primary));

        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view.find(u"castCard-0"_s)));
        QCOMPARE(focusState(root)->property("focused").toString(), u"person-0"_s);
        QTRY_VERIFY(column->property("contentY").toReal() > 0);
        // Only a show dims its backdrop.
        QCOMPARE(view.find(u"detailDim"_s)->opacity(), 0.0);
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsFocus(view.find(u"castCard-1"_s)));
        QTRY_COMPARE(cardFocusFault(view.find(u"castCard-1"_s)), QString());
        view.screenshot(u"tvdetail"_s, u"movie-cast"_s);

        // Pressed on the second card, not the first: Up leaves the cast for the primary button
        // wherever in the row focus was, and the column scrolls back to its top.
        view.keyClick(Qt::Key_Up);
        QTRY_VERIFY(holdsFocus(primary));
        QTRY_COMPARE(column->property("contentY").toReal(), 0.0);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first().first, catalogid::arrival);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aShowSettlesOnItsButtonAndDimsDownInItsSeasons()
    {
        m_pages.edit(catalogid::show, [](QJsonObject &item) {
            item.insert(u"BackdropImageTags"_s, QJsonArray{u"night"_s});
        });
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        // The cast gives null if the property holds something else, and the check below stops the
        // test before the pointer is used.
        auto *focus = qobject_cast<TvDetailFocus *>(focusState(root));
        QVERIFY(focus);
        // Every key the page's focus takes while the show settles, with whether the model had settled by then.
        QList<std::pair<QString, bool>> keys;
        // The root is the context object, so the connection cannot outlive the page.
        const QMetaObject::Connection noting = QObject::connect(focus, &TvDetailFocus::focusedChanged, root, [&] {
            keys.append({focus->focused(), model->playSettled()});
        });
        QTRY_VERIFY(model->playSettled());
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QQuickItem *primary = view.findShown(u"detailPrimary"_s);
        QTRY_VERIFY(holdsFocus(primary));
        // Recording stops before Down is pressed below, as from there on a season is meant to take
        // focus.
        QObject::disconnect(noting);
        QCOMPARE(focus->focused(), u"primary"_s);
        // Without at least one recorded key the loop below would pass without having checked
        // anything.
        QVERIFY(!keys.isEmpty());
        // A season may take focus only once the model has settled. Before that other keys such as
        // "primary" are allowed, but one that starts with "season-" fails and is printed.
        for (const auto &[key, settled] : keys)
            QVERIFY2(settled || !key.startsWith(u"season-"_s), qPrintable(key));

        auto *column = view.find(u"detailColumn"_s);
        const auto &theme = ui::ZaveloEnvironment::of(root)->theme();
        // A show's summary leaves the top of its seasons in view.
        QCOMPARE(view.find(u"detailSummary"_s)->height(), column->height() * theme.showSummaryFraction);
        QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        QTRY_COMPARE(fillFocusFault(primary, u"capsule"_s), QString());
        QCOMPARE(wholeFillFault(primary, u"capsule"_s, view.window().grabWindow()), QString());
        view.screenshot(u"tvdetail"_s, u"show-summary"_s);

        view.keyClick(Qt::Key_Down);
        // The selected season is read from the model, not assumed, because the show may rest on
        // either one. The neighbour chosen further down depends on it too.
        const QString selected = model->selectedSeasonItem()->id;
        QQuickItem *poster = view.find(u"seasonPoster-"_s + selected);
        QTRY_VERIFY(holdsFocus(poster));
        QCOMPARE(focus->focused(), u"season-"_s + selected);
        // The focused selected season keeps its selection ring and draws no focus ring beside it.
        QCOMPARE(poster->findChild<QQuickItem *>(u"selectionMat"_s)->opacity(), theme.seasonMarkSelectedOpacity);
        // Looks at direct children only, so the ring tested is the poster's own and not one
        // belonging to an item deeper inside it.
        QVERIFY(!poster->findChild<QQuickItem *>(u"focusRing"_s, Qt::FindDirectChildrenOnly)->isVisible());
        QQuickItem *dim = view.find(u"detailDim"_s);
        QTRY_COMPARE(dim->opacity(), theme.detailDimOpacity);
        QTRY_VERIFY(column->property("contentY").toReal() > 0);
        QQuickItem *row = view.find(u"detailSeasonRow"_s);
        // The row's place is measured once the column has stopped; during the scroll its edges
        // would still be passing through the view. Mapped to the column, a row wholly in view has
        // its top at 0 or more and its bottom no lower than the column's height.
        QTRY_VERIFY(!column->property("moving").toBool());
        const QRectF shown = row->mapRectToItem(column, QRectF(0, 0, row->width(), row->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= column->height(),
                 qPrintable(u"%1 %2"_s.arg(shown.top()).arg(shown.bottom())));
        // The selection ring grows with the focused card and is drawn whole.
        QTRY_COMPARE(wholeRingFault(poster, view.window().grabWindow()), QString());
        view.screenshot(u"tvdetail"_s, u"show-seasons-dimmed"_s);

        // Along the row to the other season, and picking it.
        const QString other = selected == catalogid::season1 ? catalogid::season2 : catalogid::season1;
        // The second season lies to the right of the first, so the key depends on which of them is
        // selected.
        view.keyClick(other == catalogid::season2 ? Qt::Key_Right : Qt::Key_Left);
        QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + other)));
        // The grown card shows the focus; the only ring on the row is the selected season's.
        QTRY_COMPARE(cardFocusFault(view.find(u"seasonPoster-"_s + other), CardRing::none), QString());
        view.screenshot(u"tvdetail"_s, u"show-other-season"_s);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(model->selectedSeasonItem()->id, other);

        view.keyClick(Qt::Key_Up);
        QTRY_VERIFY(holdsFocus(primary));
        QTRY_COMPARE(dim->opacity(), 0.0);
        QTRY_COMPARE(column->property("contentY").toReal(), 0.0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aLaterSeasonSlidesInFromTheRight_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::newRow("sliding") << false;
        QTest::newRow("Reduce Motion cross-fades") << true;
    }

    void aLaterSeasonSlidesInFromTheRight()
    {
        QFETCH(bool, reduceMotion);
        // Set before the page is loaded, so that it holds for the whole life of the view.
        ui::Motion::instance()->setReduceMotion(reduceMotion);
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        // The move tested goes from the first season to the second. From a later season to an
        // earlier one the direction would not be the one checked here.
        QCOMPARE(model->selectedSeasonItem()->id, catalogid::season1);
        // There has to be exactly one page at the start, so that the pointer kept below is surely
        // the page that will leave.
        QTRY_COMPARE(pages(view).size(), 1);
        QQuickItem *firstPage = pages(view).first();
        QTRY_VERIFY(below(firstPage, u"episodeRow-"_s + catalogid::s1e3));

        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season1)));
        view.keyClick(Qt::Key_Right);
        QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season2)));
        view.keyClick(Qt::Key_Return);
        // Both pages show while the new one comes in; the old one takes no input.
        QTRY_COMPARE(pages(view).size(), 2);
        // The new page is the later child, so it comes last in the list.
        QQuickItem *arriving = pages(view).last();
        QVERIFY(!firstPage->isEnabled());
        QVERIFY(arriving->isEnabled());
        // Every step of the move is recorded: on a loaded machine a check now and then can miss the middle.
        bool arrivingMoved = false;
        bool arrivingFaded = false;
        bool leavingMoved = false;
        bool leavingFaded = false;
        const auto record = [&] {
            // Both ends are left out, so only a true middle step counts. At a width of 1000 an x
            // of 400 sets the flag, while 1000, still outside, and 0, at rest, do not.
            arrivingMoved = arrivingMoved || (arriving->x() > 0 && arriving->x() < arriving->width());
            arrivingFaded = arrivingFaded || (arriving->opacity() > 0 && arriving->opacity() < 1);
            // The leaving page is destroyed when the move ends. Only its address is compared here,
            // and it is dereferenced only while it is still among the pages.
            if (pages(view).contains(firstPage)) {
                leavingMoved = leavingMoved || firstPage->x() < 0;
                leavingFaded = leavingFaded || firstPage->opacity() < 1;
            }
        };
        // Records the present state once by hand, since frames are noted only from the connection
        // below on.
        record();
        // The context that ends the connection. It is declared after the flags and the lambda and
        // so is destroyed before them, which means no later frame can write to variables that are
        // gone.
        QObject recording;
        // afterAnimating comes on the GUI thread for each frame, so the items can be read here
        // without a lock.
        connect(&view.window(), &QQuickWindow::afterAnimating, &recording, record);
        // The second condition ends the wait when the move was already over between two polls. The
        // flags recorded frame by frame then decide below whether it ran as it should.
        if (reduceMotion)
            QTRY_VERIFY(arrivingFaded || pages(view).size() == 1);
        else
            QTRY_VERIFY(arrivingMoved || pages(view).size() == 1);
        view.screenshot(u"tvdetail"_s, reduceMotion ? u"mid-fade"_s : u"mid-slide"_s);
        QTRY_COMPARE(pages(view).size(), 1);
        // Reduce Motion cross-fades the pages in place; otherwise the new page slides in and pushes the old one out.
        if (reduceMotion) {
            // With reduced motion both pages must have been seen partly transparent, and the new
            // one never between the edge and its place.
            QVERIFY(arrivingFaded && leavingFaded);
            QVERIFY(!arrivingMoved);
        } else {
            QVERIFY(arrivingMoved && leavingMoved);
        }
        // The page that came in is the one that stays: it is not replaced by a fresh one at the
        // end, and it rests at x 0, fully opaque.
        QCOMPARE(pages(view).first(), arriving);
        QCOMPARE(arriving->x(), 0.0);
        QCOMPARE(arriving->opacity(), 1.0);
        QVERIFY(below(arriving, u"episodeRow-"_s + catalogid::s2e1));
        // Focus stayed on the poster that was picked.
        QVERIFY(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season2)));
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view.find(u"episodeRow-"_s + catalogid::s2e1)));
        view.screenshot(u"tvdetail"_s, reduceMotion ? u"faded"_s : u"slid"_s);
        ui::Motion::instance()->setReduceMotion(false);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void focusOnARowMovesToTheSamePlaceOfTheNewSeason_data()
    {
        QTest::addColumn<bool>("toSpecials");
        QTest::newRow("the seventh row of seven lands on the fifth of five") << false;
        QTest::newRow("a season without episodes takes focus on its poster") << true;
    }

    void focusOnARowMovesToTheSamePlaceOfTheNewSeason()
    {
        QFETCH(bool, toSpecials);
        // The first season gets seven episodes and the second five, so the seventh row has no
        // counterpart there and the place has to be cut to the last row.
        const QList<QString> first =
            growSeason(catalogid::season1, {catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}, 7);
        const QList<QString> second = growSeason(catalogid::season2, {catalogid::s2e1, catalogid::s2e2}, 5);
        const QString specials = addSpecials();
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        auto *focus = qobject_cast<TvDetailFocus *>(focusState(root));
        // Chosen explicitly so that the walk below starts from the first season, wherever the show
        // came to rest.
        model->chooseSeason(catalogid::season1, false);
        QTRY_COMPARE(model->shownSeason()->id, catalogid::season1);
        QTRY_COMPARE(pages(view).size(), 1);

        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY2(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season1)), qPrintable(focus->focused()));
        // The first of these presses goes from the poster to row 0, so the seventh ends on row 6,
        // the last of the season.
        for (int row = 0; row < 7; ++row)
            view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view.find(u"episodeRow-"_s + first.at(6))));
        // The page follows the row down.
        QTRY_VERIFY(view.find(u"detailColumn"_s)->property("contentY").toReal() > 0);

        // A pick made from the remote while focus stays on the row.
        model->chooseSeason(toSpecials ? specials : catalogid::season2, false);
        // A season without episodes has no row to give focus to, so its poster takes it and the
        // key changes from an "episode-" to a "season-" one.
        if (toSpecials) {
            QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + specials)));
            QCOMPARE(focus->focused(), u"season-"_s + specials);
        } else {
            // Focus was on index 6, and the new season's rows end at index 4, so it lands on the
            // fifth.
            QTRY_VERIFY(holdsFocus(view.find(u"episodeRow-"_s + second.at(4))));
            QCOMPARE(focus->focused(), u"episode-"_s + second.at(4));
        }
        // Nothing is left waiting for focus once it has landed; a leftover wish could pull focus
        // away later.
        QCOMPARE(focus->wantedEpisode(), QString());
        QTRY_COMPARE(pages(view).size(), 1);
        view.screenshot(u"tvdetail"_s, toSpecials ? u"carried-to-poster"_s : u"carried-to-fifth"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anEpisodeAskedForOpensCentredAndFocused()
    {
        const QList<QString> ids =
            growSeason(catalogid::season1, {catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}, 9);
        // The request is made before the page is loaded, and the page shown is the show's, not the
        // episode's. The shared open() is not used because it would push a route of its own.
        m_pages.openThroughShow(ids.at(7));
        ViewHarness view(QSize(1280, 720));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QQuickItem *root = view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_pages.browse.get())}, {u"model"_s, QVariant::fromValue(model)}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ui::ZaveloEnvironment::of(root)->setTheme(ui::ZaveloTheme::television());
        QTRY_VERIFY(view.find(u"episodeRow-"_s + ids.at(7)));
        QQuickItem *row = view.find(u"episodeRow-"_s + ids.at(7));
        QTRY_VERIFY(holdsFocus(row));
        auto *column = view.find(u"detailColumn"_s);
        // The column also counts as not moving before its scroll has begun, so this wait alone
        // proves little. The centring below is therefore retried as well.
        QTRY_VERIFY(!column->property("moving").toBool());
        // Allows less than two pixels either way. In a column 720 high the row's centre must lie
        // between 358 and 362.
        const auto centred = [&] {
            const QRectF shown = row->mapRectToItem(column, QRectF(0, 0, row->width(), row->height()));
            return qAbs(shown.center().y() - column->height() / 2) < 2;
        };
        QTRY_VERIFY2(
            centred(),
            qPrintable(
                u"%1 %2 %3"_s.arg(row->mapRectToItem(column, QRectF(0, 0, row->width(), row->height())).center().y())
                    .arg(column->property("contentY").toReal())
                    .arg(column->property("contentHeight").toReal())));
        // The request let the sections take focus before the show settled, and the first focus stays off.
        QTRY_VERIFY(model->playSettled());
        // That focus does not move cannot be waited for as a condition, so the test gives a late
        // change some time to happen and then looks once.
        QTest::qWait(50);
        QVERIFY(holdsFocus(row));
        QTRY_COMPARE(view.find(u"detailDim"_s)->opacity(), ui::ZaveloEnvironment::of(root)->theme().detailDimOpacity);
        view.screenshot(u"tvdetail"_s, u"episode-requested"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void anEpisodeGoesToItsShow()
    {
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::s1e2);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QTRY_VERIFY(holdsFocus(view.findShown(u"detailPrimary"_s)));
        QVERIFY(view.findShown(u"detailSeriesLine"_s));
        QQuickItem *goToShow = view.findShown(u"detailGoToShow"_s);
        QVERIFY(goToShow);
        // Steps right until the button has focus, at most four times, so the test does not depend
        // on how many buttons come before it.
        for (int i = 0; i < 4 && !holdsFocus(goToShow); ++i)
            view.keyClick(Qt::Key_Right);
        QVERIFY(holdsFocus(goToShow));
        view.screenshot(u"tvdetail"_s, u"episode"_s);
        view.keyClick(Qt::Key_Return);
        // Read from the navigator, since the page loaded here stays bound to the episode's model.
        // The last route on the path is the one on top.
        QTRY_COMPARE(m_pages.browse->navigator().currentPath().last(), Route::detail(catalogid::show));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theKeysWalkDownAShowAndBackUp_data()
    {
        QTest::addColumn<bool>("hasCast");
        QTest::newRow("down to the cast") << true;
        QTest::newRow("without a cast the last row keeps focus") << false;
    }

    void theKeysWalkDownAShowAndBackUp()
    {
        QFETCH(bool, hasCast);
        if (hasCast) {
            // The show gets the people of its first episode, so the cards have real entries behind
            // them. The other row leaves the show as it is and relies on it having no people.
            const QJsonArray people = m_pages.server->catalog().item(catalogid::s1e1)->value(u"People"_s).toArray();
            m_pages.edit(catalogid::show, [&people](QJsonObject &item) {
                item.insert(u"People"_s, people);
            });
        }
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        auto *focus = qobject_cast<TvDetailFocus *>(focusState(root));
        view.keyClick(Qt::Key_Down);
        QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season1)));
        for (const QString &episode : {catalogid::s1e1, catalogid::s1e2, catalogid::s1e3}) {
            // Focus is waited for after each press, so a step that goes wrong is reported at its
            // own episode and not at the end of the walk.
            view.keyClick(Qt::Key_Down);
            QTRY_VERIFY2(holdsFocus(view.find(u"episodeRow-"_s + episode)), qPrintable(focus->focused()));
        }
        view.keyClick(Qt::Key_Down);
        if (hasCast) {
            QQuickItem *card = view.find(u"castCard-0"_s);
            QTRY_VERIFY(holdsFocus(card));
            QCOMPARE(focus->focused(), u"person-0"_s);
            // The column brings the focused card into view.
            auto *column = view.find(u"detailColumn"_s);
            // The card counts as shown only when its whole height is inside the column.
            const auto shown = [&] {
                const QRectF frame = card->mapRectToItem(column, QRectF(0, 0, card->width(), card->height()));
                return frame.top() >= 0 && frame.bottom() <= column->height();
            };
            QTRY_VERIFY2(shown(), qPrintable(QString::number(column->property("contentY").toReal())));
            view.screenshot(u"tvdetail"_s, u"show-cast"_s);
            // Up from the cast goes back to the seasons, the row above it.
            view.keyClick(Qt::Key_Up);
            QTRY_VERIFY(holdsFocus(view.find(u"seasonPoster-"_s + catalogid::season1)));
        } else {
            // The press must have no effect, which cannot be polled for, so a short wait comes
            // before the one look.
            QTest::qWait(100);
            QVERIFY(holdsFocus(view.find(u"episodeRow-"_s + catalogid::s1e3)));
            QCOMPARE(focus->focused(), u"episode-"_s + catalogid::s1e3);
            // From a row Up goes back one row. The first Down past the end must not have left the
            // focus key pointing at something that is not there.
            view.keyClick(Qt::Key_Up);
            QTRY_VERIFY(holdsFocus(view.find(u"episodeRow-"_s + catalogid::s1e2)));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aShowsPrimaryWaitsForWhatItPlays()
    {
        // The show's next episode answers late: until then the page cannot tell what its button plays.
        m_pages.server->setDelay(u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::s1e2,
                                 std::chrono::milliseconds(2500));
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QQuickItem *primary = view.findShown(u"detailPrimary"_s);
        // Makes sure the page is caught while it still waits. Had the answer come already, the
        // title and hint checked next would be those of the finished button.
        QVERIFY(!model->playSettled() || model->playCheckRunning());
        QCOMPARE(primary->property("title").toString(), u"Play"_s);
        QCOMPARE(primary->property("hint").toString(), u"Loading"_s);
        QVERIFY(view.findShown(u"detailPrimaryActivity"_s));
        // The seasons wait too: nothing below the summary takes focus yet.
        QVERIFY(!view.find(u"seasonPoster-"_s + catalogid::season1)->isEnabled());
        QTRY_VERIFY(holdsFocus(primary));
        view.screenshot(u"tvdetail"_s, u"primary-loading"_s);
        // While the button is loading both keys must do nothing: Return starts no playback and
        // Down does not leave the button.
        view.keyClick(Qt::Key_Return);
        view.keyClick(Qt::Key_Down);
        QVERIFY(holdsFocus(primary));

        // The delayed answer alone takes 2.5 seconds, so this waits longer than the five seconds
        // of a plain QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(primary->property("title").toString().startsWith(u"Resume"_s), 10000);
        QVERIFY(!view.findShown(u"detailPrimaryActivity"_s));
        QCOMPARE(primary->property("hint").toString(), QString());
        // The early Return was dropped, not kept until the button was ready. The one press that
        // follows therefore gives exactly one entry.
        QVERIFY(m_played.isEmpty());
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_played.size(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSeasonsRowsAreNeverDrawnOverItsPosters()
    {
        // The rows come in after the posters and report their height a little later still: in every frame drawn
        // meanwhile the episodes must already start below the seasons, or their first row covers the posters.
        ViewHarness view(QSize(1280, 720));
        // Uses open() and not openShow(), so that the frame check below is connected while the
        // episodes are still to come.
        QQuickItem *root = open(view, catalogid::show);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QStringList overlaps;
        // Runs for each frame and only gathers what it finds; the list is judged once at the end.
        // A season row that ends at 600 with episodes starting at 580 adds "580 < 600", while
        // equal edges are fine. Frames in which one of the two is not yet there are skipped.
        const auto check = [&] {
            QQuickItem *seasons = view.find(u"detailSeasons"_s);
            QQuickItem *episodes = view.find(u"detailEpisodes"_s);
            if (!seasons || !episodes)
                return;
            const qreal seasonsEnd = seasons->mapToScene(QPointF(0, seasons->height())).y();
            const qreal episodesTop = episodes->mapToScene(QPointF(0, 0)).y();
            if (episodesTop < seasonsEnd)
                overlaps.append(u"%1 < %2"_s.arg(episodesTop).arg(seasonsEnd));
        };
        // After the frame's polish, before it is drawn: what the frame shows.
        QObject::connect(&view.window(), &QQuickWindow::afterAnimating, root, check);
        QTRY_VERIFY(view.findShown(u"episodeRow-"_s + catalogid::s1e1));
        // A height above zero means that the rows have reported theirs. One more frame is then
        // drawn, so the check has also seen the final layout.
        QTRY_VERIFY(view.find(u"detailEpisodes"_s)->height() > 0);
        QVERIFY(view.waitForFrame());
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u", "_s)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void showsACopyThatCannotPlay()
    {
        // QJson values are copies, so a change deep inside has no effect until each level is put
        // back into the one around it: stream, streams, source, sources, item. The catalogue's
        // entry must have a source whose first stream is the picture.
        m_pages.edit(catalogid::heat, [](QJsonObject &item) {
            QJsonArray sources = item.value(u"MediaSources"_s).toArray();
            QJsonObject source = sources.first().toObject();
            source.insert(u"Container"_s, u"avi"_s);
            QJsonArray streams = source.value(u"MediaStreams"_s).toArray();
            QJsonObject video = streams.first().toObject();
            video.insert(u"Codec"_s, u"mpeg4"_s);
            streams.replace(0, video);
            source.insert(u"MediaStreams"_s, streams);
            sources.replace(0, source);
            item.insert(u"MediaSources"_s, sources);
            // The item repeats the container of its source, and the two are kept in step.
            item.insert(u"Container"_s, u"avi"_s);
        });
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::heat);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailUnplayable"_s));
        const QString reason = view.find(u"detailUnplayableReason"_s)->property("text").toString();
        // Plain words: the format's name means nothing to most people.
        QCOMPARE(reason, u"Its picture is in a form this player can't show."_s);
        QVERIFY(!view.findShown(u"detailPrimary"_s));
        view.screenshot(u"tvdetail"_s, u"unplayable"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFirstLoadThatCannotReachTheServerOffersItsRetry()
    {
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::heat;
        // Forced before the page opens, so the very first read of the title fails and there is no
        // older content to show.
        m_pages.server->forceResponse(path, 503);
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::heat);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::heat);
        QTRY_COMPARE(model->state(), DetailModel::State::unreachable);
        QQuickItem *panel = view.find(u"detailUnreachable"_s);
        QVERIFY(panel->isVisible());
        QVERIFY(!view.find(u"detailActivity"_s)->isVisible());
        // The column is absent here, not just hidden, whereas the activity indicator exists and is
        // invisible.
        QVERIFY(!view.find(u"detailColumn"_s));
        view.screenshot(u"tvdetail"_s, u"unreachable"_s);

        // Lifted before the retry is pressed; otherwise the second read would get the same 503.
        m_pages.server->clearOverrides(path);
        QQuickItem *retry = panel->findChild<QQuickItem *>(u"noticeButton"_s);
        QVERIFY(retry);
        // Tab is pressed only until the button has focus, ten times at most, and not at all if it
        // has focus already.
        for (int i = 0; i < 10 && !holdsFocus(retry); ++i)
            view.keyClick(Qt::Key_Tab);
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(model->state(), DetailModel::State::loaded);
        QTRY_VERIFY(view.find(u"detailColumn"_s));
        // The panel pointer found earlier is used again: the panel is hidden after the retry, not
        // destroyed.
        QVERIFY(!panel->isVisible());
        QTRY_VERIFY(holdsFocus(view.findShown(u"detailPrimary"_s)));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFailedReloadTakesFocusOnItsRetry()
    {
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::sicario;
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = open(view, catalogid::sicario);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        DetailModel *model = m_pages.browse->detailModel(catalogid::sicario);
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));

        // The failure is put in place after the title is on screen, so it meets the reload and not
        // the first load. The page then keeps what it already shows and adds the retry row.
        m_pages.server->forceResponse(path, 503);
        model->reload();
        QTRY_VERIFY(model->reloadFailed());
        QQuickItem *row = view.find(u"detailReloadFailed"_s);
        QVERIFY(row->isVisible());
        QVERIFY(view.find(u"detailPrimary"_s)->isVisible());
        // Up from the primary button reaches the retry, which reports its key.
        view.keyClick(Qt::Key_Up);
        QQuickItem *retry = row->findChild<QQuickItem *>(u"retryButton"_s);
        QTRY_VERIFY(holdsFocus(retry));
        QTRY_COMPARE(focusState(root)->property("focused").toString(), u"retry"_s);
        view.screenshot(u"tvdetail"_s, u"reload-failed"_s);

        // The server answers normally again before Return is pressed on the retry, so this reload
        // succeeds, clears reloadFailed() and hides the row.
        m_pages.server->clearOverrides(path);
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(!model->reloadFailed());
        QTRY_VERIFY(!row->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TvDetailTest)

} // namespace tst_tvdetail

#include "tst_tvdetail.moc"
