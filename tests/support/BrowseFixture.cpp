/*
 * Builds the setting the browse tests run in: a fake server that listens, a signed-in user, a real
 * client on it, and a browse model whose stores live in memory or in a temporary folder. The
 * constructor wires these in dependency order, and the destructor waits for requests to die down
 * before it drops the models and the client. In between, tests change the server's catalog or hold
 * back its lists, then read the server's request log to see what the model asked for. Items the
 * model wants played are gathered by id in `played`.
 */
#include "tests/support/BrowseFixture.h"

#include "platform/stores/FileLibraryStores.h"
#include "core/contracts/MemoryStores.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace zavelo::test
{

namespace
{

/// A picture per address in the item's own colour, in the kind's proportions.
QByteArray pictureFor(const QUrl &url)
{
    // The path starts with a slash, so part 0 is empty: "/Items/abc/Images/Primary" has the id at
    // 2 and the kind at 4. `value` gives an empty text for a missing part, so a short path still
    // yields a wide picture.
    const QStringList parts = url.path().split(u'/');
    const QString itemID = parts.value(2);
    const QString kind = parts.value(4);
    const QSize size = kind == u"Primary" ? QSize(200, 300) : QSize(640, 360);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The hue comes from the id alone, so the poster and the wide picture of one item share a
    // colour. The hash is unsigned, which keeps the remainder within 0 to 359, the range `fromHsv`
    // takes.
    const QColor colour = QColor::fromHsv(int(qHash(itemID) % 360), 120, 200);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(300));
    painter.fillRect(image.rect(), gradient);
    // Painting has to end before the image is read for saving.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

Task<std::optional<QByteArray>> answerPicture(QUrl url)
{
    co_return pictureFor(url);
}

} // namespace

BrowseFixture::BrowseFixture()
{
    // A constructor cannot return a failure, and nothing below works without a server address, so
    // the run ends here.
    if (!server.listen())
        qFatal("the fake server does not listen");
    // Signing in comes first because the client is made with the user's token.
    user = signInTestUser(server);
    client = makeTestClient(server.url(), user.token, network);
    defaults = std::make_shared<PreferenceFile>(folder.filePath(QStringLiteral("defaults.json")));

    BrowseModelSetup setup;
    setup.library = client;
    setup.libraryPreferences = std::make_shared<FileLibraryPreferenceStore>(defaults);
    setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
    setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
    // The second flag, which LiveTVFixture turns on for Home's live TV band, stays off here.
    setup.homeSettings = []() -> Task<HomeSettings> {
        co_return HomeSettings{false, false};
    };
    setup.loadArtwork = answerPicture;
    // The model gets a plain pointer to a member of the fixture, so `browse` must not outlive
    // `reachability`.
    setup.reachability = &reachability;
    BrowseParts parts;
    parts.grids = [](GridSpec spec,
                     std::shared_ptr<MediaLibrary> library,
                     std::shared_ptr<LibraryPreferenceStore> preferences) -> std::unique_ptr<BrowseGrid> {
        return std::make_unique<LibraryGridModel>(std::move(spec),
                                                  std::move(library),
                                                  std::make_shared<StoredGridPreferences>(std::move(preferences)));
    };
    parts.persons = [](Person person,
                       std::shared_ptr<MediaLibrary> library,
                       std::function<QList<Library>()> libraries) -> std::unique_ptr<BrowsePerson> {
        return std::make_unique<PersonModel>(std::move(person), std::move(library), std::move(libraries));
    };
    browse = std::make_unique<BrowseModel>(std::move(setup), std::move(parts));
    // The lambda writes to `played` through `this`. The connection ends with its sender, `browse`,
    // which the fixture owns.
    QObject::connect(browse.get(), &BrowseModel::playRequested, [this](const Item &item) {
        played.append(item.id);
    });
}

BrowseFixture::~BrowseFixture()
{
    // A held answer still has to come, or its read would stay suspended when the network goes.
    if (m_delay.count() > 0)
        QTest::qWait(int(m_delay.count()) + 300);
    // Starting at -1 forces at least one pass. Each pass notes the number of requests and waits
    // 150 ms, and the loop ends once a wait brings no new one: 5 seen and then 7 means another
    // round, 7 and still 7 ends it.
    for (qsizetype seen = -1; seen != server.requests().size();) {
        seen = server.requests().size();
        QTest::qWait(150);
    }
    browse.reset();
    client.reset();
}

// Each movie is a copy of one catalog item, so fields not replaced here, such as its type, carry
// over. Numbers are padded to three digits, so text order and number order agree up to 999. A
// second call starts at 001 again and makes the same ids.
void BrowseFixture::addMovies(int count)
{
    const QJsonObject model = *server.catalog().item(catalogid::arrival);
    for (int n = 1; n <= count; ++n) {
        const QString number = QString::number(n).rightJustified(3, u'0');
        const QString id = QStringLiteral("9a9a9a9a9a9a9a9a9a9a9a9a9a9a9") + number;
        QJsonObject movie = model;
        movie.insert(u"Id"_qs, id);
        movie.insert(u"Name"_qs, QStringLiteral("Film ") + number);
        movie.insert(u"SortName"_qs, QStringLiteral("film ") + number);
        movie.insert(u"Etag"_qs, id);
        movie.insert(u"ImageTags"_qs, QJsonObject{{u"Primary"_qs, QStringLiteral("tag") + number}});
        // Movie 1 gets 2 January 2020 at noon UTC, movie 2 the day after, so a higher number is a
        // newer movie.
        movie.insert(u"DateCreated"_qs,
                     QDateTime(QDate(2020, 1, 1).addDays(n), QTime(12, 0), Qt::UTC).toString(Qt::ISODateWithMs));
        // The whole block is replaced, so no movie inherits the watched state of the copied item.
        movie.insert(u"UserData"_qs,
                     QJsonObject{{u"Played"_qs, false},
                                 {u"PlaybackPositionTicks"_qs, 0},
                                 {u"PlayCount"_qs, 0},
                                 {u"IsFavorite"_qs, false},
                                 {u"Key"_qs, id},
                                 {u"ItemId"_qs, id}});
        server.catalog().add(movie);
    }
}

void BrowseFixture::delayLists(std::chrono::milliseconds delay)
{
    // Kept for the destructor, which must wait at least this long for an answer still held back.
    m_delay = delay;
    server.setDelay(QStringLiteral("/Users/%1/Items").arg(user.id), delay);
}

// `id` must already be in the catalog. The change is made on a copy, which the server holds only
// once it is added back.
void BrowseFixture::edit(const QString &id, const std::function<void(QJsonObject &)> &change)
{
    QJsonObject item = *server.catalog().item(id);
    change(item);
    server.catalog().add(item);
}

Library BrowseFixture::movies()
{
    return {catalogid::moviesLibrary, QStringLiteral("Movies"), LibraryKind::movies()};
}

Library BrowseFixture::shows()
{
    return {catalogid::showsLibrary, QStringLiteral("Shows"), LibraryKind::shows()};
}

// Starts come in the order of the server's request log, and a page read twice is listed twice. A
// list request without a start index is left out, so the result can be shorter than the number of
// requests.
QList<qint64> BrowseFixture::pageStarts(const QString &parentID) const
{
    QList<qint64> starts;
    for (const auto &request : server.requests()) {
        if (request.path.endsWith(u"/Items") && request.queryItem(u"ParentId"_qs) == parentID) {
            if (const auto start = request.queryItem(u"StartIndex"_qs))
                starts.append(start->toLongLong());
        }
    }
    return starts;
}

// The path is compared by its ending: "/Items" counts "/Users/u/Items" but not "/Items/abc".
qsizetype BrowseFixture::requestsTo(const QByteArray &method, const QString &pathEnd) const
{
    qsizetype count = 0;
    for (const auto &request : server.requests()) {
        if (request.method == method && request.path.endsWith(pathEnd))
            ++count;
    }
    return count;
}

} // namespace zavelo::test
