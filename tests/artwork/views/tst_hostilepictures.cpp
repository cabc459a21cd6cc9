#include "artwork/ArtworkImage.h"
#include "artwork/PreferredArtwork.h"
#include "tests/artwork/support/AnsweringSource.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAbstractListModel>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

void qml_register_types_Zavelo_Artwork();

namespace tst_hostilepictures
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A page of poster tiles, as a library grid shows them: the design system's tile over a picture of the store.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork

Rectangle {
    id: root
    required property ArtworkStore store
    required property var items
    color: root.ZaveloEnvironment.theme.canvas

    GridView {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        anchors.margins: 10
        // The posters on screen and no more, so that the page's count is known.
        cacheBuffer: 0
        model: root.items
        cellWidth: 160
        cellHeight: 250
        delegate: Item {
            id: cell
            required property var item
            required property string name
            width: grid.cellWidth
            height: grid.cellHeight

            ArtworkView {
                objectName: "poster"
                shape: ArtworkShape.Poster
                tileWidth: 150
                title: cell.name
                titleLines: 2
                picture: ArtworkImage {
                    id: art
                    objectName: "posterImage"
                    store: root.store
                    item: cell.item
                    kinds: ["primary"]
                    pictureWidth: 400
                }
                hasPicture: art.hasPicture
                pictureSize: art.pictureSize
            }
        }
    }
}
)";

Item itemAt(int index)
{
    Item item;
    item.id = QString::number(index);
    item.name = QStringLiteral("Title %1").arg(index);
    item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
    return item;
}

class ItemList : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : 60;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Item item = itemAt(index.row());
        return role == Qt::UserRole ? QVariant::fromValue(item) : QVariant(item.name);
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "item"}, {Qt::UserRole + 1, "name"}};
    }
};

/// A size line of the process's status ("VmRSS:", "VmHWM:"), in bytes.
qint64 statusBytes(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 residentBytes()
{
    return statusBytes("VmRSS:");
}

/// Starts the peak resident size afresh at the present one; false where the kernel does not allow it.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

/// A BMP of one bit a pixel, all of one colour: small to hold, four bytes a pixel once decoded.
QByteArray monoBmp(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

/// What the page may add to the process besides the pictures the store keeps: the window, the tiles, the
/// sanitizers' bookkeeping.
constexpr qint64 margin = 128 * 1024 * 1024;

} // namespace

class HostilePicturesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        qml_register_types_Zavelo_Artwork();
        QVERIFY(m_folder.isValid());
    }

    // The server answers every picture of a page with the same hostile file: the process stays within the
    // store's budget, and a picture that cannot be shown leaves the tile's placeholder.
    void aPageOfHostilePicturesStaysWithinTheBudget_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        const QString privateFile = m_folder.filePath(QStringLiteral("private.png"));
        QFile file(privateFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodedPicture(QSize(200, 300), "PNG", Qt::red));
        file.close();

        QTest::newRow("jpeg-5600x5600") << hugeJpeg() << true;
        QTest::newRow("png-declaring-30000x30000") << pngDeclaring(QSize(30000, 30000)) << false;
        QTest::newRow("jpeg-declaring-65000x65000") << jpegDeclaring(QSize(65000, 65000)) << false;
        QTest::newRow("cut-jpeg") << cutJpeg() << false;
        QTest::newRow("gif-of-65535-frames") << manyFrameGif(65535) << true;
        // Decoded whole before they are scaled: the largest shown, and the general cap's size refused.
        QTest::newRow("gif-4000x4000") << gifOfScreen(QSize(4000, 4000), QSize(4000, 4000)) << true;
        QTest::newRow("gif-8000x8000") << gifOfScreen(QSize(8000, 8000), QSize(8000, 8000)) << false;
        QTest::newRow("webp-4000x4000") << encodedPicture(QSize(4000, 4000), "WEBP") << true;
        QTest::newRow("webp-8000x8000") << encodedPicture(QSize(8000, 8000), "WEBP") << false;
        QTest::newRow("bmp-4000x4000") << monoBmp(QSize(4000, 4000)) << true;
        QTest::newRow("bmp-8000x8000") << monoBmp(QSize(8000, 8000)) << false;
        QTest::newRow("svg-showing-a-file") << svgShowingFile(privateFile) << false;
        QTest::newRow("svg-with-nested-entities") << svgWithNestedEntities() << false;
    }
    void aPageOfHostilePicturesStaysWithinTheBudget()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        int requests = 0;
        ArtworkStore store(std::make_shared<AnsweringSource>(), [&requests, bytes](QUrl) {
            ++requests;
            return answer(bytes);
        });
        ItemList items;
        ViewHarness view(QSize(660, 540));
        const qint64 before = residentBytes();
        const bool peakKept = resetPeak();

        QVERIFY(view.load(page,
                          {{QStringLiteral("store"), QVariant::fromValue(&store)},
                           {QStringLiteral("items"), QVariant::fromValue<QObject *>(&items)}}));
        const QList<QQuickItem *> posters = itemsNamed(view.window().contentItem(), QStringLiteral("posterImage"));
        QCOMPARE(posters.size(), 12);
        QTRY_COMPARE(requests, 12);
        // Joining each poster's fetch ends when its picture is stored or refused.
        for (const QQuickItem *poster : posters) {
            const auto ref = preferredArtwork(poster->property("item").value<Item>(), {ArtworkKind::primary});
            QVERIFY(ref);
            QVERIFY(finishes(store.load(*ref, 400)));
        }
        view.screenshot(QStringLiteral("hostilepictures"), QString::fromLatin1(QTest::currentDataTag()));

        const qint64 growth = residentBytes() - before;
        // For the record, to set a page of each kind beside the others.
        if (peakKept)
            qInfo("%s: peak growth %lld MiB",
                  QTest::currentDataTag(),
                  static_cast<long long>((statusBytes("VmHWM:") - before) >> 20));
        QVERIFY2(growth <= ArtworkStore::smallBudget * 4 + margin,
                 qPrintable(QStringLiteral("grew by %1 MiB").arg(growth >> 20)));
        for (const QQuickItem *poster : posters) {
            const auto *image = qobject_cast<const ArtworkImage *>(poster);
            QCOMPARE(image->hasPicture(), shown);
            if (shown)
                QVERIFY2(image->pictureSize().width() <= 400,
                         qPrintable(QString::number(image->pictureSize().width())));
        }
        // A tile makes its title only while it shows it: in place of the picture, on every tile or on none.
        const QList<QQuickItem *> titles = shownItemsNamed(view.window().contentItem(), QStringLiteral("artworkTitle"));
        QCOMPARE(titles.size(), shown ? 0 : 12);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(HostilePicturesTest)

} // namespace tst_hostilepictures

#include "tst_hostilepictures.moc"
