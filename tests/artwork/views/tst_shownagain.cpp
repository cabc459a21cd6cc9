// A page left while its pictures are on their way stays made, hidden; shown again, its pictures ask the store once
// more: a fetch still young is joined, one the server has held for long is given up for a fresh one.

#include "artwork/ArtworkImage.h"
#include "tests/artwork/support/AnsweringSource.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include "core/async/AsyncStream.h"
#include "core/async/ManualClock.h"

#include <QTest>
#include <memory>
#include <vector>

void qml_register_types_Zavelo_Artwork();

namespace tst_shownagain
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A page holding one poster, which the test hides and shows as a window hides a page it keeps.
const QByteArray window = R"(
import QtQuick
import Zavelo.Artwork

Rectangle {
    id: root
    required property ArtworkStore store
    required property var item
    property bool pageShown: true
    color: "blue"

    Item {
        objectName: "page"
        anchors.fill: parent
        visible: root.pageShown

        ArtworkImage {
            objectName: "poster"
            x: 20; y: 20
            width: 150
            height: 225
            store: root.store
            item: root.item
            kinds: ["primary"]
            pictureWidth: 400
        }
    }
}
)";

/// A request the test answers when it likes.
struct Held {
    AsyncStream<QByteArray>::Continuation answer;
    bool ended = false;
    bool cancelled = false;
};

Task<std::optional<QByteArray>> answerOf(std::shared_ptr<Held> held, AsyncStream<QByteArray> stream)
{
    const std::optional<QByteArray> bytes = co_await stream.next();
    const CancelToken token = co_await currentToken();
    held->ended = true;
    held->cancelled = token.isCancelled();
    co_return bytes;
}

} // namespace

class ShownAgainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qml_register_types_Zavelo_Artwork();
    }

    void aPageShownAgainDoesNotWaitForAHeldPicture_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("requests");
        QTest::newRow("shown again at once") << 0 << 1;
        QTest::newRow("shown again after the server held the picture") << 11 << 2;
    }
    void aPageShownAgainDoesNotWaitForAHeldPicture()
    {
        QFETCH(int, seconds);
        QFETCH(int, requests);
        std::vector<std::shared_ptr<Held>> held;
        ArtworkStore store(std::make_shared<AnsweringSource>(), [&held](QUrl) {
            auto request = std::make_shared<Held>();
            held.push_back(request);
            return answerOf(request, request->answer.stream());
        });
        ManualClock clock;
        store.setClock(clock);
        Item item;
        item.id = QStringLiteral("film");
        item.name = QStringLiteral("Film");
        item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
        ViewHarness view(QSize(190, 265));
        QQuickItem *root = view.load(window,
                                     {{QStringLiteral("store"), QVariant::fromValue(&store)},
                                      {QStringLiteral("item"), QVariant::fromValue(item)}});
        QVERIFY(root);
        auto *poster = qobject_cast<ArtworkImage *>(view.find(QStringLiteral("poster")));
        QVERIFY(poster);
        QCOMPARE(int(held.size()), 1);

        root->setProperty("pageShown", false);
        clock.advance(Duration::seconds(seconds));
        root->setProperty("pageShown", true);
        QVERIFY(view.find(QStringLiteral("page"))->isVisible());
        QCOMPARE(int(held.size()), requests);
        // A request nobody waits for any more is given up.
        QCOMPARE(held.front()->cancelled, requests > 1);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        view.screenshot(QStringLiteral("shownagain"), tag + QStringLiteral("-waiting"));

        held.back()->answer.yield(encodedPicture(QSize(200, 300), "PNG", Qt::red));
        held.back()->answer.finish();
        QTRY_VERIFY(poster->hasPicture());
        view.screenshot(QStringLiteral("shownagain"), tag + QStringLiteral("-arrived"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ShownAgainTest)

} // namespace tst_shownagain

#include "tst_shownagain.moc"
