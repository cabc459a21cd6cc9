// The large channel header in a real window under the tv theme: the channel's own texts at a moment or the texts
// a caller gives, and its logo, loaded from the artwork store at the header's width.

#include "artwork/ArtworkStore.h"
#include "core/LiveTV.h"
#include "core/contracts/ArtworkSource.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/ChannelHeaderRules.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace tst_channelheaderview
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// Loads the channel header in a small QML scene and reads back the texts and logo it shows. Each
// test hands the scene a store, a channel and a moment. The store asks a fake source for an
// address, then a fetcher that records the address and answers with a drawn picture, so no network
// is involved. The scene holds only a pointer to the store, which init builds anew for each test
// and cleanup releases. The given texts are optional, and the logo test leaves them out.
const QByteArray scene = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

Rectangle {
    id: root
    required property ArtworkStore store
    required property var channel
    required property date now
    property var given
    color: ZaveloEnvironment.theme.canvas

    ChannelHeaderView {
        objectName: "header"
        x: 80; y: 80
        width: 900
        store: root.store
        channel: root.channel
        now: root.now
        givenContent: root.given
    }
}
)";

// The one moment both the programme times and the header's clock are measured from, fixed in UTC
// so that the minutes left do not depend on when or where the test runs.
const QDateTime evening(QDate(2026, 3, 2), QTime(21, 0), Qt::UTC);

/// Addresses that name the picture and the width it is asked at: "logo:<item>?width=<width>".
class PictureAddresses final : public ArtworkSource
{
public:
    // Only the item and the width go into the address; the artwork's kind, tag and format leave no
    // trace in it. Item "news" at width 800 becomes "logo:news?width=800", which lets a test read
    // the requested width from the recorded text.
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat) override
    {
        return QUrl(u"logo:"_s + ref.itemID + u"?width="_s + QString::number(maxWidth));
    }
};

// Returns encoded PNG bytes rather than an image, because the store's fetcher has to answer as a
// download would. The corners stay transparent around the rounded shape.
QByteArray logoPicture()
{
    QImage image(QSize(480, 160), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xE0, 0x60, 0x30));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(10, 10, 460, 140), 70, 70);
    // Painting ends here so that the painter is no longer active on the image when it is encoded
    // below.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into the byte array, which therefore holds the whole PNG once the
    // save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// News on 7 with a logo, the evening news on air and a late film next.
Channel news()
{
    Channel channel;
    channel.id = u"news"_s;
    channel.name = u"News 24"_s;
    channel.number = u"7"_s;
    channel.logo = ArtworkRef{u"news"_s, ArtworkKind::primary, u"tag"_s};
    // Began 20 minutes before the fixed moment and ends 10 minutes after it: 20:40 to 21:10, seen
    // at 21:00.
    channel.now = Programme{u"now"_s,
                            u"Evening News"_s,
                            u"Part Two"_s,
                            u"The day's stories, from here and abroad."_s,
                            Instant::fromDateTime(evening.addSecs(-1200)),
                            Instant::fromDateTime(evening.addSecs(600)),
                            std::nullopt};
    // Starts at the second the current programme ends, 21:10, and runs for 90 minutes. It has no
    // subtitle or description.
    channel.next = Programme{u"next"_s,
                             u"Late Film"_s,
                             std::nullopt,
                             std::nullopt,
                             Instant::fromDateTime(evening.addSecs(600)),
                             Instant::fromDateTime(evening.addSecs(6000)),
                             std::nullopt};
    return channel;
}

// A missing item and a hidden one both read as an empty string, so a match on a non-empty text
// also proves that the item is visible.
QString textOf(QQuickItem *owner, const char *name)
{
    auto *item = owner->findChild<QQuickItem *>(QLatin1String(name));
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

} // namespace

class ChannelHeaderViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ArtworkStore> m_store;
    QStringList m_requests;

private Q_SLOTS:
    void init()
    {
        m_requests.clear();
        // Every address gets the same picture, and is recorded before the answer is given. The
        // lambda holds this test object, which outlives the store because cleanup resets it.
        m_store = std::make_unique<ArtworkStore>(std::make_shared<PictureAddresses>(),
                                                 [this](QUrl url) -> Task<std::optional<QByteArray>> {
                                                     m_requests.append(url.toString());
                                                     co_return logoPicture();
                                                 });
    }

    // Runs after the test function has returned, so the test's local view is already gone when the
    // store it pointed to is destroyed.
    void cleanup()
    {
        m_store.reset();
    }

    void theChannelsTextsOrTheGivenOnes_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("metadataEnd");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<bool>("upNext");

        // An invalid variant stands for no given texts. The programme ends at 21:10 and the clock
        // says 21:00, hence 10 minutes left, followed by the subtitle.
        QTest::newRow("built from the channel, with what comes next")
            << QVariant() << u"Evening News"_s << u"10 min left \u00b7 Part Two"_s
            << u"The day's stories, from here and abroad."_s << true;
        const ui::ChannelHeaderContent given{u"7 \u00b7 News 24"_s,
                                             u"Given Title"_s,
                                             u"Given facts"_s,
                                             std::nullopt,
                                             std::nullopt,
                                             std::nullopt};
        // The channel is the same as in the row above, with a description and a next programme,
        // yet neither may show: given texts replace the channel's as a whole and their gaps are
        // not filled from it.
        QTest::newRow("the given texts, not the channel's")
            << QVariant::fromValue(given) << u"Given Title"_s << u"Given facts"_s << QString() << false;
    }

    void theChannelsTextsOrTheGivenOnes()
    {
        QFETCH(QVariant, given);
        QFETCH(QString, title);
        QFETCH(QString, metadataEnd);
        QFETCH(QString, overview);
        QFETCH(bool, upNext);

        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = view.load(scene,
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"channel"_s, QVariant::fromValue(news())},
                                      {u"now"_s, evening},
                                      {u"given"_s, given}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The environment is reached through the loaded root item, so the theme can only be set
        // once the scene exists.
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *header = view.find(u"header"_s);

        QCOMPARE(textOf(header, "channelTitle"), title);
        // Only the end of the line is compared, which leaves whatever comes before it open; on
        // failure the full text is printed.
        QVERIFY2(textOf(header, "channelMetadata").endsWith(metadataEnd),
                 qPrintable(textOf(header, "channelMetadata")));
        QCOMPARE(textOf(header, "channelOverview"), overview);
        // Visibility is read directly here, so the item has to exist even in the row where nothing
        // comes next.
        QCOMPARE(header->findChild<QQuickItem *>(u"channelUpNext"_s)->isVisible(), upNext);
        if (upNext)
            QCOMPARE(textOf(header, "channelUpNextLabel"), u"Next"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theLogoComesAtTheHeadersWidth()
    {
        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = view.load(scene,
                                     {{u"store"_s, QVariant::fromValue(m_store.get())},
                                      {u"channel"_s, QVariant::fromValue(news())},
                                      {u"now"_s, evening}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *header = view.find(u"header"_s);

        // The logo arrives asynchronously, so this keeps the event loop running until the header
        // reports it. The checks below rely on that.
        QTRY_VERIFY(header->property("hasLogo").toBool());
        // Comparing the whole list checks the address and also the count: a second request at
        // another width would add an entry and fail.
        QCOMPARE(m_requests, QStringList{u"logo:news?width=800"_s});
        QVERIFY(header->findChild<QQuickItem *>(u"channelLogo"_s)->isVisible());
        view.screenshot(u"channelheaderview"_s, u"header"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ChannelHeaderViewTest)

} // namespace tst_channelheaderview

#include "tst_channelheaderview.moc"
