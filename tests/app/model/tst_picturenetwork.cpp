// Pictures and the screens' requests do not wait for each other's connections: with every picture the browse
// model asks for trickling from a slow server, a request of the screens to the same server still gets out and
// is answered.

#include "server/transport/DefaultLoader.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/fakeserver/MediaServer.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_picturenetwork
{

using namespace zavelo;
using namespace zavelo::test;

class PictureNetworkTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void aRequestGetsOutPastTricklingPictures()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        const auto loadPicture = browse().setup.loadArtwork;
        QVERIFY(loadPicture);

        // One server for both: Qt shares its six connections to a host among the requests of one manager.
        MediaServer server;
        QVERIFY(server.listen());
        MediaServer::Resource trickling;
        trickling.body = QByteArray(1024 * 1024, 'x');
        trickling.contentType = "image/jpeg";
        trickling.bytesPerTick = 2;
        trickling.anonymous = true;
        MediaServer::Resource item;
        item.body = R"({"Id":"m1","Name":"Arrival"})";
        item.contentType = "application/json";
        item.anonymous = true;
        std::vector<Task<std::optional<QByteArray>>> pictures;
        for (int picture = 0; picture < 8; ++picture) {
            const QString path = QStringLiteral("/Items/p%1/Images/Primary").arg(picture);
            server.setResource(path, trickling);
            pictures.push_back(loadPicture(server.url(path)));
        }
        server.setResource(QStringLiteral("/Items/m1"), item);
        QTRY_VERIFY(server.requests().size() >= 6);

        ServerRequest request;
        request.url = server.url(QStringLiteral("/Items/m1"));
        const auto answer = defaultLoader(*m_fixture->network)(request);
        QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 10'000);
        QVERIFY(answer.result().ok());
        QCOMPARE(answer.result().value().status, 200);
        QCOMPARE(answer.result().value().body, item.body);

        // Still trickling: nothing above ended them.
        for (const auto &picture : pictures) {
            QVERIFY(!picture.isFinished());
            picture.cancel();
        }
        for (const auto &picture : pictures)
            QTRY_VERIFY(picture.isFinished());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(PictureNetworkTest)

} // namespace tst_picturenetwork

#include "tst_picturenetwork.moc"
