/*
 * Shows 500 coloured posters in a QML grid and checks that the store's slots are in use just as
 * long as a delegate needs them. A request goes from an ArtworkImage through the store to
 * IndexSource, which makes an address ending in the item's index, and then to the loader from
 * Pictures, which reads the index back and returns that item's picture, at once or when the test
 * says so. Each test gets a fresh store and Pictures and calls open itself; the QML engine is
 * shared. Afterwards the window goes first, then the pins are counted, then the store goes.
 */
#include "artwork/ArtworkImage.h"
#include "tests/support/TestMain.h"

#include "core/async/AsyncStream.h"

#include <QAbstractListModel>
#include <QBuffer>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <dlfcn.h>

void qml_register_types_Zavelo_Artwork();

namespace tst_grid
{

using namespace zavelo;

namespace
{

// Eight columns of 80 in a width of 640 make 63 rows, 7560 high, so with a window of 480 the last
// scroll position is 7080.
constexpr int itemCount = 500;

const char *const gridQml = R"(
import QtQuick
import Zavelo.Artwork

Window {
    id: root
    required property ArtworkStore store
    required property var items
    width: 640
    height: 480
    color: "black"

    GridView {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        model: root.items
        cellWidth: 80
        cellHeight: 120
        delegate: Item {
            id: cell
            required property var item
            width: grid.cellWidth
            height: grid.cellHeight

            ArtworkImage {
                objectName: "poster"
                anchors.fill: parent
                anchors.margins: 4
                store: root.store
                item: cell.item
                kinds: ["primary"]
                pictureWidth: 400
            }
        }
    }
}
)";

/// A colour per item, so a grabbed frame tells the pictures apart.
QColor colourOf(int index)
{
    // 37 and 360 share no factor, so hues repeat only after 360 items: 0 and 360 look alike, while
    // 0 and 1 are 37 degrees apart.
    return QColor::fromHsv(index * 37 % 360, 200, 230);
}

QByteArray picture(int index)
{
    // PNG keeps the colour exactly, which the equality checks on grabbed frames need. 40 x 60 is
    // below the pictureWidth of 400, so posters are expected to report this size unscaled.
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colourOf(index));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Made anew on each call; equal indexes give equal references, which is how pins reaches the slots
// the delegates use.
Item itemAt(int index)
{
    Item item;
    item.id = QString::number(index);
    item.name = QStringLiteral("Title %1").arg(index);
    item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("tag")}};
    return item;
}

class ItemList : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : itemCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::UserRole ? QVariant::fromValue(itemAt(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "item"}};
    }
};

/// "https://pictures.test/<index>".
class IndexSource final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return QUrl(QStringLiteral("https://pictures.test/") + ref.itemID);
    }
};

/// Answers at once with the item's picture, or holds every request until the test answers it.
struct Pictures {
    // Read at each request, so a test that wants to hold the first screen's requests sets it
    // before open.
    bool hold = false;
    // Shared by the test and the coroutine, so the test can still read the outcome once the store
    // has dropped the request.
    struct Held {
        int index = 0;
        AsyncStream<QByteArray>::Continuation answer;
        bool ended = false;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Held>> held;
    int requests = 0;

    static Task<std::optional<QByteArray>> waitFor(std::shared_ptr<Held> request, AsyncStream<QByteArray> answer)
    {
        const auto bytes = co_await answer.next();
        // Asked after the wait, so the token tells whether the request had been cancelled by the
        // time it ended.
        const CancelToken token = co_await currentToken();
        request->ended = true;
        request->cancelled = token.isCancelled();
        co_return bytes;
    }
    static Task<std::optional<QByteArray>> now(QByteArray bytes)
    {
        co_return bytes;
    }

    ArtworkStore::Loader loader()
    {
        // The returned function keeps `this`, so the Pictures must outlive the store it is given
        // to. An address ending in "/12" has the file name "12" and so gives index 12.
        return [this](QUrl url) {
            ++requests;
            const int index = url.fileName().toInt();
            if (!hold)
                return now(picture(index));
            auto request = std::make_shared<Held>();
            request->index = index;
            held.push_back(request);
            return waitFor(request, request->answer.stream());
        };
    }
};

QString screenshot(const QString &state)
{
    const QString folder = QStringLiteral(ZAVELO_SCREENSHOTS);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/artworkgrid-") + state + QStringLiteral(".png");
}

} // namespace

class ArtworkGridTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<ArtworkStore> m_store;
    ItemList m_items;
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem *grid() const
    {
        return m_window->findChild<QQuickItem *>(QStringLiteral("grid"));
    }
    /// The posters in the grid's visual tree (delegates have no object parent).
    QList<ArtworkImage *> alive() const
    {
        // Walks the visual tree from the grid down. The list includes delegates outside the
        // visible part that the grid still keeps, and its order is not that of the items.
        QList<ArtworkImage *> posters;
        QList<QQuickItem *> pending{grid()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (auto *poster = qobject_cast<ArtworkImage *>(item))
                posters.append(poster);
            pending.append(item->childItems());
        }
        return posters;
    }
    qint64 pins() const
    {
        // Looks at all 500 slots, not just those of live posters, so a use left behind by a
        // destroyed delegate is counted too.
        qint64 total = 0;
        for (int index = 0; index < itemCount; ++index)
            total += m_store->slot(itemAt(index).artwork[0])->uses();
        return total;
    }
    bool allShowPictures() const
    {
        // True when there are no posters at all, so a caller who needs some must check alive as
        // well.
        const auto posters = alive();
        return std::all_of(posters.begin(), posters.end(), [](const ArtworkImage *poster) {
            return poster->hasPicture();
        });
    }
    /// The colour drawn at the middle of the cell of the item shown at the window's top left.
    QColor topLeftColour() const
    {
        const QImage frame = m_window->grabWindow();
        // (40, 60) is the middle of an 80 x 120 cell. The frame may have more pixels than the
        // window has units: at a ratio of 2, 1280 * 40 / 640 = 80.
        return frame.pixelColor(frame.width() * 40 / m_window->width(), frame.height() * 60 / m_window->height());
    }
    int topLeftIndex() const
    {
        const qreal y = grid()->property("contentY").toReal();
        // At contentY 7080 this is row 59, times 8 columns, so item 472. The 120 and the 8 must
        // follow the sizes in gridQml.
        return int(y / 120) * 8;
    }
    void scrollTo(qreal contentY)
    {
        grid()->setProperty("contentY", contentY);
    }

    /// Shows the grid over the store; false (with the reason logged) when it cannot.
    bool open()
    {
        QQmlComponent component(m_engine);
        component.setData(gridQml, QUrl(QStringLiteral("qrc:/tests/ArtworkGrid.qml")));
        // The required properties have to be given at creation, or it fails. The root has no
        // parent, so m_window takes ownership below.
        QObject *root = component.createWithInitialProperties(
            {{QStringLiteral("store"), QVariant::fromValue(m_store.get())},
             {QStringLiteral("items"), QVariant::fromValue<QObject *>(&m_items)}});
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_window.reset(qobject_cast<QQuickWindow *>(root));
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The result is not looked at, so a machine without this file goes on. RTLD_NODELETE keeps
        // the library loaded until the process ends.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        qml_register_types_Zavelo_Artwork();
        m_engine = new QQmlEngine(this);
    }

    void init()
    {
        m_pictures = std::make_unique<Pictures>();
        m_store = std::make_unique<ArtworkStore>(std::make_shared<IndexSource>(), m_pictures->loader());
    }

    void cleanup()
    {
        // Destroying the window destroys the delegates, which must have given up their slots by
        // then; the store is still needed to count them and goes last.
        m_window.reset();
        if (m_store)
            QCOMPARE(pins(), 0);
        m_store.reset();
    }

    void pinsFollowTheDelegatesAcrossAScroll()
    {
        QVERIFY(open());
        QVERIFY(QTest::qWaitFor([this] {
            return allShowPictures();
        }));
        QVERIFY(!alive().isEmpty());
        for (const ArtworkImage *poster : alive())
            QCOMPARE(poster->pictureSize(), QSizeF(40, 60));
        QCOMPARE(pins(), alive().size());
        QCOMPARE(topLeftColour().rgb(), colourOf(0).rgb());
        QVERIFY(m_window->grabWindow().save(screenshot(QStringLiteral("top"))));

        // Down to the end a screen at a time, so that delegates come and go on the way.
        const qreal end = grid()->property("contentHeight").toReal() - grid()->height();
        // Steps of 400 in a window 480 high overlap by 80, so no row is skipped. The count is
        // compared right after each scroll, without running events, so slots must be taken and
        // released within it.
        for (qreal y = 0; y < end; y += 400) {
            scrollTo(y);
            QCOMPARE(pins(), alive().size());
        }
        scrollTo(end);
        QVERIFY(QTest::qWaitFor([this] {
            return allShowPictures();
        }));
        QCOMPARE(pins(), alive().size());
        QCOMPARE(topLeftColour().rgb(), colourOf(topLeftIndex()).rgb());
        QVERIFY(m_window->grabWindow().save(screenshot(QStringLiteral("end"))));

        scrollTo(0);
        QVERIFY(QTest::qWaitFor([this] {
            return allShowPictures();
        }));
        QCOMPARE(pins(), alive().size());
        QCOMPARE(topLeftColour().rgb(), colourOf(0).rgb());
        QVERIFY(m_window->grabWindow().save(screenshot(QStringLiteral("back"))));
    }

    // The item shares the store's picture: holding it outside the window would keep it in memory after the store
    // drops it.
    void aPosterOutOfTheWindowLetsGoOfItsPicture()
    {
        QVERIFY(open());
        QVERIFY(QTest::qWaitFor([this] {
            return allShowPictures();
        }));
        ArtworkImage *poster = alive().constFirst();
        QQuickItem *cell = poster->parentItem();
        QSignalSpy shown(poster, &ArtworkImage::hasPictureChanged);

        // No events run before the checks, so the picture has to go, and the signal come once,
        // within this call.
        poster->setParentItem(nullptr);
        QVERIFY(!poster->hasPicture());
        QCOMPARE(poster->pictureSize(), QSizeF(0, 0));
        QCOMPARE(shown.count(), 1);

        // Back in the window, it shows the store's picture again.
        poster->setParentItem(cell);
        QVERIFY(QTest::qWaitFor([poster] {
            return poster->hasPicture();
        }));
        QCOMPARE(poster->pictureSize(), QSizeF(40, 60));
    }

    void scrollingAwayAbortsWhatNobodyShows()
    {
        m_pictures->hold = true;
        QVERIFY(open());
        QVERIFY(!m_pictures->held.empty());
        // A copy, since the scroll adds requests to `held`; the entries are shared, so their flags
        // still change.
        const auto firstScreen = m_pictures->held;

        const qreal end = grid()->property("contentHeight").toReal() - grid()->height();
        scrollTo(end);
        QCOMPARE(pins(), alive().size());
        // Every request of a delegate that left was aborted at once, and nothing was stored for it; only the
        // grid's current item stays alive and keeps waiting.
        int aborted = 0;
        for (const auto &request : firstScreen) {
            const ArtworkSlot *slot = m_store->slot(itemAt(request->index).artwork[0]);
            if (slot->uses() > 0)
                continue;
            QVERIFY(QTest::qWaitFor([&request] {
                return request->ended;
            }));
            QVERIFY(request->cancelled);
            QVERIFY(!slot->image());
            ++aborted;
        }
        QCOMPARE(aborted, qsizetype(firstScreen.size()) - 1);
        // The delegates now shown still wait for theirs, and have no picture size until it comes; answering
        // shows them.
        ArtworkImage *watched = alive().constFirst();
        QSignalSpy sized(watched, &ArtworkImage::pictureSizeChanged);
        for (const ArtworkImage *poster : alive())
            QCOMPARE(poster->pictureSize(), QSizeF(0, 0));
        // This includes the current item's request from the first screen; the aborted ones have
        // ended and are passed over.
        for (const auto &request : m_pictures->held) {
            if (!request->ended)
                request->answer.yield(picture(request->index));
        }
        QVERIFY(QTest::qWaitFor([this] {
            return allShowPictures();
        }));
        // The size must change in one step, from 0 x 0 to 40 x 60.
        QCOMPARE(sized.count(), 1);
        QCOMPARE(watched->pictureSize(), QSizeF(40, 60));
        QVERIFY(m_window->grabWindow().save(screenshot(QStringLiteral("after-fling"))));
    }
};

ZAVELO_TEST_MAIN(ArtworkGridTest)

} // namespace tst_grid

#include "tst_grid.moc"
