// The backdrop behind a focus-driven screen in a real window under the tv theme: pictures come from an artwork
// store whose requests the test answers when it likes, and the fades run on a manual clock. A picture fades in
// over the one before only once it is there, only for the latest target, and the base takes it when the fade ends.

#include "artwork/ArtworkStore.h"
#include "core/async/AsyncStream.h"
#include "core/async/ManualClock.h"
#include "core/contracts/ArtworkSource.h"
#include "screens/livetv/views/tv/TvBackdropLayers.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace tst_tvbackdropcrossfade
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray scene = R"(
import QtQuick
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

Item {
    id: root
    required property ArtworkStore store
    property var target
    property bool clearsOnNil: true
    property real band: 0

    TvBackdropCrossfade {
        objectName: "backdrop"
        anchors.fill: parent
        store: root.store
        target: root.target
        clearsOnNil: root.clearsOnNil
        band: root.band
    }
}
)";

/// Addresses that name the picture: "picture:<item>".
class PictureAddresses final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return QUrl(u"picture:"_s + ref.itemID);
    }
};

/// A landscape picture in the item's own colour, with a bar that tells them apart in a screenshot.
QByteArray picture(const QString &itemID)
{
    QImage image(QSize(480, 270), QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(qHash(itemID) % 360), 150, 200));
    QPainter painter(&image);
    painter.fillRect(QRectF(40, 200, 400, 30), Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A request the test answers when it likes.
struct Request {
    QString itemID;
    AsyncStream<QByteArray>::Continuation answer;

    /// The item's picture, or none: a failed request.
    void respond(bool succeeds)
    {
        if (succeeds)
            answer.yield(picture(itemID));
        answer.finish();
    }
};

Task<std::optional<QByteArray>> answerOf(AsyncStream<QByteArray> stream)
{
    co_return co_await stream.next();
}

Item item(const QString &id, ItemKind kind = ItemKind::movie, ArtworkKind pictureKind = ArtworkKind::backdrop)
{
    Item item;
    item.id = id;
    item.kind = kind;
    item.name = id;
    item.artwork = {ArtworkRef{id, pictureKind, u"t"_s}};
    return item;
}

/// The tv theme with a fade slow enough that a screenshot catches it half way on a loaded machine.
ZaveloTheme slowTheme()
{
    ZaveloTheme theme = ZaveloTheme::television();
    theme.backdropFade = 2;
    return theme;
}

const Duration fade = Duration::fromSeconds(2);

QString idOf(const QVariant &value)
{
    return value.canConvert<Item>() ? value.value<Item>().id : QString();
}

} // namespace

class TvBackdropCrossfadeTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ArtworkStore> m_store;
    std::map<QString, std::shared_ptr<Request>> m_requests;
    ManualClock m_clock;
    std::unique_ptr<ViewHarness> m_view;
    QQuickItem *m_root = nullptr;
    TvBackdropLayers *m_layers = nullptr;

    /// Answers the pending request for the item.
    void respond(const QString &itemID, bool succeeds = true)
    {
        const auto request = m_requests.at(itemID);
        m_requests.erase(itemID);
        request->respond(succeeds);
    }

    /// Shows the item and lets its fade run to its end.
    void settleOn(const Item &shown)
    {
        m_root->setProperty("target", QVariant::fromValue(shown));
        QTRY_VERIFY(m_requests.contains(shown.id));
        respond(shown.id);
        QTRY_COMPARE(idOf(m_layers->shownItem()), shown.id);
        m_clock.advance(fade);
        QCOMPARE(idOf(m_layers->baseItem()), shown.id);
        QVERIFY(!m_layers->topDrawn());
    }

private Q_SLOTS:
    void init()
    {
        m_requests.clear();
        m_store = std::make_unique<ArtworkStore>(std::make_shared<PictureAddresses>(), [this](QUrl url) {
            auto request = std::make_shared<Request>();
            request->itemID = url.path();
            m_requests[request->itemID] = request;
            return answerOf(request->answer.stream());
        });
        m_view = std::make_unique<ViewHarness>(QSize(960, 540));
        m_root = m_view->load(scene, {{u"store"_s, QVariant::fromValue(m_store.get())}});
        QVERIFY2(m_root, qPrintable(m_view->warnings().join(u'\n')));
        ZaveloEnvironment::of(m_root)->setTheme(slowTheme());
        m_layers = m_root->findChild<TvBackdropLayers *>(u"backdropLayers"_s);
        QVERIFY(m_layers);
        m_layers->setClock(m_clock);
    }

    void cleanup()
    {
        if (m_view)
            QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
        m_view.reset();
        m_requests.clear();
        m_store.reset();
    }

    void aTargetLeftWhileLoadingNeverShows_data()
    {
        QTest::addColumn<QStringList>("answers");

        QTest::newRow("B answers after C has faded in") << QStringList{u"C"_s, u"B"_s};
        QTest::newRow("B answers first, while C loads") << QStringList{u"B"_s, u"C"_s};
    }

    void aTargetLeftWhileLoadingNeverShows()
    {
        QFETCH(QStringList, answers);

        settleOn(item(u"A"_s));
        QStringList shown;
        connect(m_layers, &TvBackdropLayers::layersChanged, this, [this, &shown] {
            shown.append(idOf(m_layers->shownItem()));
        });

        m_root->setProperty("target", QVariant::fromValue(item(u"B"_s)));
        m_root->setProperty("target", QVariant::fromValue(item(u"C"_s)));
        QTRY_VERIFY(m_requests.contains(u"B"_s) && m_requests.contains(u"C"_s));
        for (const QString &answer : answers)
            respond(answer);

        QTRY_COMPARE(idOf(m_layers->shownItem()), u"C"_s);
        QVERIFY2(!shown.contains(u"B"_s), qPrintable(shown.join(u", "_s)));
        // C fades in over A, which stays the base until the fade is over.
        QCOMPARE(idOf(m_layers->baseItem()), u"A"_s);
        QVERIFY(m_layers->topDrawn());
        if (QTest::currentDataTag() == "B answers after C has faded in"_ba) {
            QQuickItem *top = m_view->find(u"backdropTop"_s);
            QTRY_VERIFY(top->opacity() > 0.25 && top->opacity() < 0.75);
            m_view->screenshot(u"tvbackdropcrossfade"_s, u"mid-fade"_s);
        }

        // The base takes C only once the fade is over.
        m_clock.advance(Duration::milliseconds(1999));
        QCOMPARE(idOf(m_layers->baseItem()), u"A"_s);
        m_clock.advance(Duration::milliseconds(1));
        QCOMPARE(idOf(m_layers->baseItem()), u"C"_s);
        QVERIFY(!m_layers->topDrawn());
        QVERIFY2(!shown.contains(u"B"_s), qPrintable(shown.join(u", "_s)));
    }

    void aCachedPictureFadesInWithoutALoad()
    {
        settleOn(item(u"A"_s));
        settleOn(item(u"B"_s));
        QVERIFY(m_requests.empty());

        m_root->setProperty("target", QVariant::fromValue(item(u"A"_s)));
        QCOMPARE(idOf(m_layers->shownItem()), u"A"_s);
        QVERIFY(m_layers->topDrawn());
        QVERIFY(m_requests.empty());
    }

    void aBackdropGoneMidFadeGivesItsPicturesBack()
    {
        const Item first = item(u"A"_s);
        const Item second = item(u"B"_s);
        settleOn(first);
        m_root->setProperty("target", QVariant::fromValue(second));
        QTRY_VERIFY(m_requests.contains(u"B"_s));
        respond(u"B"_s);
        QTRY_COMPARE(idOf(m_layers->shownItem()), u"B"_s);
        ArtworkSlot *outgoing = m_store->slot(first.artwork.first());
        ArtworkSlot *incoming = m_store->slot(second.artwork.first());
        QVERIFY(outgoing->uses() > 0 && incoming->uses() > 0);

        // The screen goes while both pictures are held for the fade; the clock never reaches its end.
        m_view.reset();
        QCOMPARE(outgoing->uses(), 0);
        QCOMPARE(incoming->uses(), 0);
    }

    void whatStaysWithoutANewPicture_data()
    {
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<bool>("clearsOnNil");
        QTest::addColumn<bool>("loadFails");
        QTest::addColumn<QString>("shown");

        QTest::newRow("no target fades out when asked to") << QVariant() << true << false << QString();
        QTest::newRow("no target keeps the last otherwise") << QVariant() << false << false << u"A"_s;
        QTest::newRow("a movie with only a poster fades out")
            << QVariant::fromValue(item(u"M"_s, ItemKind::movie, ArtworkKind::primary)) << false << false << QString();
        QTest::newRow("an episode with only a poster shows it")
            << QVariant::fromValue(item(u"E"_s, ItemKind::episode, ArtworkKind::primary)) << false << false << u"E"_s;
        QTest::newRow("a failed load keeps the last") << QVariant::fromValue(item(u"F"_s)) << true << true << u"A"_s;
    }

    void whatStaysWithoutANewPicture()
    {
        QFETCH(QVariant, target);
        QFETCH(bool, clearsOnNil);
        QFETCH(bool, loadFails);
        QFETCH(QString, shown);

        m_root->setProperty("clearsOnNil", clearsOnNil);
        settleOn(item(u"A"_s));
        m_root->setProperty("target", target);
        const QString id = idOf(target);
        if (!id.isEmpty() && id != u"M") {
            QTRY_VERIFY(m_requests.contains(id));
            respond(id, !loadFails);
        }
        // A fade out lets both layers go together once it is over.
        if (shown.isEmpty())
            QTRY_VERIFY(m_layers->fadingOut());
        else
            QTRY_COMPARE(idOf(m_layers->shownItem()), shown);
        m_clock.advance(fade);
        QCOMPARE(idOf(m_layers->shownItem()), shown);
        QCOMPARE(idOf(m_layers->baseItem()), shown);
        QVERIFY(!m_layers->fadingOut());
    }

    void aBandFadesIntoTheCanvas()
    {
        m_root->setProperty("band", 300);
        settleOn(item(u"A"_s));
        QQuickItem *content = m_view->find(u"backdropContent"_s);
        QQuickItem *fade = m_view->find(u"backdropBandFade"_s);
        QCOMPARE(content->height(), 300);
        QVERIFY(fade->isVisible());
        QCOMPARE(fade->mapToItem(m_root, QPointF(0, fade->height())).y(), 300);
        QCOMPARE(fade->height(), ZaveloTheme::television().section);
        QTRY_VERIFY(m_view->find(u"backdropBase"_s)->property("hasPicture").toBool());
        m_view->screenshot(u"tvbackdropcrossfade"_s, u"band"_s);
    }
};

ZAVELO_TEST_MAIN(TvBackdropCrossfadeTest)

} // namespace tst_tvbackdropcrossfade

#include "tst_tvbackdropcrossfade.moc"
