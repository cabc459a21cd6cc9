// The channel card and row in a real window: their texts at a moment, their logos from an artwork store whose
// requests the test counts, and the logo's pin, taken while shown and given back once when the view goes.

#include "core/LiveTV.h"
#include "core/contracts/ArtworkSource.h"
#include "artwork/ArtworkStore.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace tst_channelviews
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Loads one QML scene that builds a card and a row for each sample channel, named "card0", "row0"
// and so on by position in channels(), and checks what those items show. The fixed moment in
// evening decides what is on air, so the expected texts don't depend on the real clock. Logo
// requests run from an item's ArtworkRef through PictureAddresses to the loader in init(), which
// records the address and paints a picture from the id within it. Setting the scene's shown
// property to false empties both Repeaters, which destroys the views rather than just hiding them;
// the pin test relies on this.
const QByteArray scene = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

Rectangle {
    id: root
    required property ArtworkStore store
    required property var channels
    required property date now
    property bool shown: true
    color: ZaveloEnvironment.theme.canvas

    Column {
        x: 24; y: 24
        spacing: 24
        visible: root.shown

        Row {
            spacing: 24
            Repeater {
                model: root.shown ? root.channels : []
                ChannelCardView {
                    required property var modelData
                    required property int index
                    objectName: "card" + index
                    store: root.store
                    channel: modelData
                    now: root.now
                }
            }
        }

        Column {
            spacing: 8
            Repeater {
                model: root.shown ? root.channels : []
                ChannelRowView {
                    required property var modelData
                    required property int index
                    objectName: "row" + index
                    width: 520
                    store: root.store
                    channel: modelData
                    now: root.now
                    overSurface: index % 2 === 1
                }
            }
        }
    }
}
)";

// The scene's now and the programme times both count from this moment, so they must stay tied to
// it: moving only one changes the minutes left that the tests expect.
const QDateTime evening(QDate(2026, 3, 2), QTime(21, 0), Qt::UTC);

/// Addresses that name the picture: "logo:<item>/<kind>".
class PictureAddresses final : public ArtworkSource
{
public:
    // The size, the format and the ref's tag play no part, so requests for one item and kind give
    // the same address whatever size is asked for. A ref for "news" of kind primary becomes
    // "logo:news/primary".
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return QUrl(u"logo:"_s + ref.itemID + u'/' + json::rawValue(ref.kind));
    }
};

/// A wide logo in the channel's own colour.
QByteArray logoPicture(const QString &itemID)
{
    QImage image(QSize(320, 120), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill the area around the shape would
    // be noise instead of transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hue comes from the id's hash, reduced to 0 to 359, so one id keeps its colour within a
    // run. Two ids can still land on similar hues.
    painter.setBrush(QColor::fromHsv(int(qHash(itemID) % 360), 170, 230));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(10, 10, 300, 100), 50, 50);
    // Painting has to finish before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Minutes count from evening, and negative ones lie before it: -20 and 10 give a programme from
// 20:40 to 21:10. The lower-cased title fills the first field, so titles should differ where
// programmes must be told apart.
Programme programme(const QString &title, int fromMinutes, int toMinutes)
{
    return Programme{title.toLower(),
                     title,
                     std::nullopt,
                     std::nullopt,
                     Instant::fromDateTime(evening.addSecs(fromMinutes * 60)),
                     Instant::fromDateTime(evening.addSecs(toMinutes * 60)),
                     std::nullopt};
}

// Without a logo the field stays unset and the views have no artwork to ask for. The tag is "tag-"
// and the id, which the pin test repeats by hand to reach the same slot.
Channel channel(const QString &id, const QString &name, std::optional<QString> number, bool logo)
{
    Channel channel;
    channel.id = id;
    channel.name = name;
    channel.number = std::move(number);
    if (logo)
        channel.logo = ArtworkRef{id, ArtworkKind::primary, u"tag-"_s + id};
    return channel;
}

/// A favourite with a logo and a programme on now; one whose programme ended, with what comes next; one without
/// a logo or number; one with a long name.
QVariantList channels()
{
    Channel news = channel(u"news"_s, u"News 24"_s, u"7"_s, true);
    news.isFavorite = true;
    news.now = programme(u"Headlines"_s, -20, 10);
    news.next = programme(u"World Report"_s, 10, 40);
    Channel films = channel(u"films"_s, u"Films"_s, u"12"_s, true);
    films.now = programme(u"The Long Voyage"_s, -90, -1);
    films.next = programme(u"Harbour Lights"_s, 0, 95);
    Channel local = channel(u"local"_s, u"Local Access"_s, std::nullopt, false);
    local.now = programme(u"Council Meeting"_s, -5, 115);
    Channel longName =
        channel(u"long"_s, u"The Extraordinarily Long Regional Channel Name Network"_s, u"2045"_s, false);
    return {QVariant::fromValue(news),
            QVariant::fromValue(films),
            QVariant::fromValue(local),
            QVariant::fromValue(longName)};
}

// A missing item, a hidden one and one with empty text all give an empty string, so an empty
// expectation means only that no text is shown. Visibility includes that of the parents.
QString textOf(QQuickItem *owner, const char *name)
{
    auto *item = owner->findChild<QQuickItem *>(QLatin1String(name));
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

} // namespace

class ChannelViewsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ArtworkStore> m_store;
    QStringList m_requests;

    QVariantMap properties() const
    {
        // The scene gets a plain pointer while the test object keeps ownership, so the store must
        // outlive the view.
        return {{u"store"_s, QVariant::fromValue(m_store.get())}, {u"channels"_s, channels()}, {u"now"_s, evening}};
    }

private Q_SLOTS:
    void init()
    {
        m_requests.clear();
        m_store = std::make_unique<ArtworkStore>(std::make_shared<PictureAddresses>(),
                                                 [this](QUrl url) -> Task<std::optional<QByteArray>> {
                                                     m_requests.append(url.toString());
                                                     // The address has no slash after its scheme, so the
                                                     // path of "logo:news/primary" is "news/primary" and
                                                     // its first section is the id "news".
                                                     co_return logoPicture(url.path().section(u'/', 0, 0));
                                                 });
    }

    void cleanup()
    {
        // Each test's ViewHarness is a local that is gone by the time this runs, so no view still
        // points at the store.
        m_store.reset();
    }

    void cardsAndRowsShowTheChannelAtTheMoment_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<bool>("progress");

        // The programme runs from 20:40 to 21:10, which at 21:00 leaves 10 minutes.
        QTest::newRow("a favourite on now")
            << 0 << u"Headlines"_s << u"10 min left \u00b7 Next: World Report"_s << true << true;
        // "The Long Voyage" ended at 20:59. "Harbour Lights" starts exactly at 21:00 but is held
        // as the next programme, so it is still announced as next and shows no progress.
        QTest::newRow("an ended programme leaves what comes next")
            << 1 << QString() << u"Next: Harbour Lights"_s << false << false;
        QTest::newRow("no logo and no number") << 2 << u"Council Meeting"_s << u"115 min left"_s << false << true;
        QTest::newRow("no guide at all") << 3 << QString() << QString() << false << false;
    }

    void cardsAndRowsShowTheChannelAtTheMoment()
    {
        QFETCH(int, index);
        QFETCH(QString, programme);
        QFETCH(QString, detail);
        QFETCH(bool, favourite);
        QFETCH(bool, progress);

        ViewHarness view(QSize(1280, 720));
        QVERIFY2(view.load(scene, properties()), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *card = view.find(u"card"_s + QString::number(index));
        QQuickItem *row = view.find(u"row"_s + QString::number(index));
        QVERIFY(card && row);

        QCOMPARE(textOf(row, "channelProgramme"), programme);
        QCOMPARE(textOf(row, "channelDetail"), detail);
        // Trimming lets a card that holds only blank text count as showing no programme.
        QCOMPARE(textOf(card, "channelProgramme").trimmed(), programme);
        for (QQuickItem *view : {card, row}) {
            // The marker and the progress bar must exist even when they don't apply: the lookup
            // result is used without a null check, so they are expected to be hidden, not absent.
            QCOMPARE(view->findChild<QQuickItem *>(u"channelFavorite"_s)->isVisible(), favourite);
            QCOMPARE(view->findChild<QQuickItem *>(u"channelProgress"_s)->isVisible(), progress);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void logosComeOnlyForChannelsWithOne()
    {
        ViewHarness view(QSize(1280, 720));
        QVERIFY2(view.load(scene, properties()), qPrintable(view.warnings().join(u'\n')));
        // A card and a row of each of the two channels with a logo share one picture each.
        QTRY_COMPARE(m_requests.size(), 2);
        // The order is that of channels(), news before films, so reordering the samples changes
        // this list.
        QCOMPARE(m_requests, (QStringList{u"logo:news/primary"_s, u"logo:films/primary"_s}));
        QTRY_VERIFY(view.find(u"card0"_s)->property("hasLogo").toBool());
        // Checked after the first logo has arrived, so a false here isn't just a picture still on
        // its way.
        QVERIFY(!view.find(u"card2"_s)->property("hasLogo").toBool());
        QVERIFY(!view.find(u"row3"_s)->property("hasLogo").toBool());
        view.screenshot(u"channelviews"_s, u"cards-and-rows"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aLogoStaysPinnedWhileShownAndIsGivenBackOnce()
    {
        // The test holds a pin of its own: a second release by a view would take it away.
        const ArtworkRef news{u"news"_s, ArtworkKind::primary, u"tag-news"_s};
        // Pinned before the scene loads, so the count starts at 1 and the two views bring it to 3.
        m_store->slot(news)->pin();

        ViewHarness view(QSize(1280, 720));
        QQuickItem *root = view.load(scene, properties());
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The card and the row each hold one.
        QTRY_COMPARE(m_store->slot(news)->uses(), 3);

        root->setProperty("shown", false);
        QTRY_COMPARE(m_store->slot(news)->uses(), 1);
        // The count may pass through 1 on its way down; the pause gives a late extra release time
        // to show up before the second check.
        QTest::qWait(50);
        QCOMPARE(m_store->slot(news)->uses(), 1);

        // Shown again, the picture is still there: no second request.
        root->setProperty("shown", true);
        QTRY_COMPARE(m_store->slot(news)->uses(), 3);
        // Only the news address is counted, since the films views also come back and the test
        // holds no pin on their logo.
        QCOMPARE(m_requests.count(u"logo:news/primary"_s), 1);
    }
};

ZAVELO_TEST_MAIN(ChannelViewsTest)

} // namespace tst_channelviews

#include "tst_channelviews.moc"
