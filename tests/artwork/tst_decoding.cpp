/*
 * Feeds encoded bytes to decodeArtworkImage and checks what comes out: a refusal, or an image with
 * its size, pixel format and cost. The data functions make the bytes, either with Qt's writers
 * through encode or with the builders from HostilePictures, and Qt Test runs the function of the
 * same name once for each row. Tests that care about the drawn size pass a box from
 * artworkDecodeBox; the format test passes none and expects the picture at its own size.
 */
#include "artwork/ArtworkDecoding.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace tst_decoding
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A picture with a visible shape, so a decoder that only reads the header would not pass.
QImage sample(bool withAlpha)
{
    QImage image(64, 40, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(withAlpha ? QColor(0, 0, 0, 0) : QColor(Qt::white));
    QPainter painter(&image);
    painter.fillRect(8, 8, 24, 16, QColor(200, 30, 40));
    return image;
}

// A failed write is only logged, and the caller gets whatever bytes there are, possibly none. With
// `turn` given, the JPEG writer leaves the pixels as they are and adds an orientation tag.
QByteArray encode(const QImage &image,
                  const QByteArray &format,
                  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    writer.setTransformation(turn);
    if (!writer.write(image))
        qWarning() << "cannot encode" << format << writer.errorString();
    return bytes;
}

} // namespace

class ArtworkDecodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The server answers image requests in the format it stores or converts to; WebP is among them.
    void decodesTheServersPictureFormats_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("withAlpha");
        QTest::addColumn<QImage::Format>("drawable");
        QTest::newRow("jpeg") << QByteArray("jpeg") << false << QImage::Format_RGB32;
        QTest::newRow("png") << QByteArray("png") << false << QImage::Format_RGB32;
        QTest::newRow("png with transparency") << QByteArray("png") << true << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("webp") << QByteArray("webp") << false << QImage::Format_RGB32;
        QTest::newRow("webp with transparency") << QByteArray("webp") << true
                                                << QImage::Format_ARGB32_Premultiplied;
    }
    void decodesTheServersPictureFormats()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, withAlpha);
        QFETCH(QImage::Format, drawable);
        // Without the plug-in, encode would return no picture and the failure would look like the
        // decoder's.
        QVERIFY2(QImageWriter::supportedImageFormats().contains(format), "image format plug-in missing");

        const auto decoded = decodeArtworkImage(encode(sample(withAlpha), format));

        QVERIFY(decoded);
        QCOMPARE(decoded->image.size(), QSize(64, 40));
        QCOMPARE(decoded->image.format(), drawable);
        QCOMPARE(decoded->cost, 64 * 40);
        // Pixel (20, 16) is the middle of sample's rectangle. The limits are loose because JPEG
        // changes colours a little, yet a white background (green 255) or a transparent one (red
        // 0) would fail.
        const QColor inside = decoded->image.pixelColor(20, 16);
        QVERIFY2(inside.red() > 150 && inside.green() < 90, qPrintable(inside.name()));
    }

    void refusesWhatIsNotAPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("html error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        // 20 bytes are the RIFF header (12) and the first chunk's header (8), so the format is
        // recognisable but no picture data follows.
        QTest::newRow("cut webp") << encode(sample(false), "webp").left(20);
        QTest::newRow("cut jpeg") << cutJpeg();
        QTest::newRow("cut png") << cutPng();
        // The file is small, but 30000 x 30000 is 900 million pixels, 3.6 GB at four bytes each.
        QTest::newRow("png declaring 30000 x 30000") << pngDeclaring(QSize(30000, 30000));
        QTest::newRow("jpeg declaring 65000 x 65000") << jpegDeclaring(QSize(65000, 65000));
        QTest::newRow("svg with nested entities") << svgWithNestedEntities();
        QTest::newRow("tiff") << encode(sample(false), "tiff");
    }
    void refusesWhatIsNotAPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeArtworkImage(bytes, artworkDecodeBox(400)));
    }

    // A vector picture may reference files on the user's disk: the one here would show the file's colour.
    void refusesAnSvgThatShowsAFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("private.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodedPicture(QSize(20, 30), "PNG", Qt::red));
        // Closed before decoding, so that the red picture is on the disk in full and a refusal
        // cannot come from an unfinished file.
        file.close();

        QVERIFY(!decodeArtworkImage(svgShowingFile(path), artworkDecodeBox(400)));
    }

    void aGifGivesItsFirstFrame()
    {
        // The later frames are blue, so a decoder that ran on to another frame would show here.
        // The 1 x 1 picture must also stay that size in a box 400 wide.
        const auto picture = decodeArtworkImage(manyFrameGif(65535), artworkDecodeBox(400));
        QVERIFY(picture);
        QCOMPARE(picture->image.size(), QSize(1, 1));
        QCOMPARE(picture->image.pixelColor(0, 0), QColor(Qt::red));
    }

    // JPEG and PNG decode straight into the drawn size, whatever the picture's; GIF, WebP and BMP are whole in
    // memory, four bytes a pixel, before they are scaled, so they are held to fewer pixels.
    void formatsThatDecodeWholeHaveALowerCap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decoded");
        const auto flat = [](QSize size, QImage::Format format, const QByteArray &encoding) {
            QImage image(size, format);
            image.fill(0);
            return encode(image, encoding);
        };
        QTest::newRow("jpeg 5600 x 5600") << hugeJpeg() << true;
        // 36 million pixels, more than twice what the formats below may have.
        QTest::newRow("png 6000 x 6000") << flat(QSize(6000, 6000), QImage::Format_RGB32, "png") << true;
        QTest::newRow("gif 4000 x 4000") << gifOfScreen(QSize(4000, 4000), QSize(4000, 4000)) << true;
        // 16,004,000 pixels against the 16,000,000 of the row above: the two rows pin the cap down
        // to one column.
        QTest::newRow("gif 4001 x 4000") << gifOfScreen(QSize(4001, 4000), QSize(4001, 4000)) << false;
        // The reader tells the first frame's size; the decoder fills the screen.
        QTest::newRow("gif screen 4000 x 4000 round a 1 x 1 frame") << gifOfScreen(QSize(4000, 4000)) << true;
        // The frame alone would pass with its one pixel; the screen's 64 million must be what
        // counts.
        QTest::newRow("gif screen 8000 x 8000 round a 1 x 1 frame") << gifOfScreen(QSize(8000, 8000)) << false;
        QTest::newRow("webp 4000 x 4000") << flat(QSize(4000, 4000), QImage::Format_RGB32, "webp") << true;
        QTest::newRow("webp 5000 x 4000") << flat(QSize(5000, 4000), QImage::Format_RGB32, "webp") << false;
        // One bit a pixel in the file, about 2 MB, but 64 MB at four bytes a pixel.
        QTest::newRow("bmp 4000 x 4000") << flat(QSize(4000, 4000), QImage::Format_Mono, "bmp") << true;
        QTest::newRow("bmp 5000 x 4000") << flat(QSize(5000, 4000), QImage::Format_Mono, "bmp") << false;
    }
    void formatsThatDecodeWholeHaveALowerCap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decoded);
        // An encoder that failed would give empty bytes, which are refused too, and the rows
        // expecting a refusal would pass for the wrong reason.
        QVERIFY(!bytes.isEmpty());

        const auto picture = decodeArtworkImage(bytes, artworkDecodeBox(400));

        QCOMPARE(picture.has_value(), decoded);
        // The accepted pictures are all square and larger than the box, so the width of 400
        // decides both sides.
        if (decoded)
            QCOMPARE(picture->image.size(), QSize(400, 400));
    }

    // The picture is decoded at the size it is drawn at, whatever size the server sent.
    void decodesAtTheDrawnSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("pixelWidth");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("5600 x 5600 jpeg drawn 400 wide") << hugeJpeg() << qint64(400) << QSize(400, 400);
        QTest::newRow("5600 x 5600 jpeg drawn 800 wide") << hugeJpeg() << qint64(800) << QSize(800, 800);
        QTest::newRow("600 x 900 png drawn 400 wide")
            << encodedPicture(QSize(600, 900), "PNG") << qint64(400) << QSize(400, 600);
        // Smaller than the box: it must not be enlarged.
        QTest::newRow("300 x 450 jpeg drawn 400 wide keeps its size")
            << encodedPicture(QSize(300, 450), "JPEG") << qint64(400) << QSize(300, 450);
        // Stored 900 x 600 with an orientation tag that turns it upright: the drawn width is the stored height.
        QTest::newRow("jpeg turned upright by its orientation tag")
            << encode(QImage(900, 600, QImage::Format_RGB32), "jpeg", QImageIOHandler::TransformationRotate90)
            << qint64(400) << QSize(400, 600);
        // The height limit is 2 x 400 = 800, a fifth of 4000, so the width shrinks to 100 / 5 =
        // 20.
        QTest::newRow("a tall strip is held to twice the width")
            << encodedPicture(QSize(100, 4000), "PNG") << qint64(400) << QSize(20, 800);
        QTest::newRow("no drawn width keeps the size")
            << encodedPicture(QSize(600, 900), "PNG") << qint64(0) << QSize(600, 900);
    }
    void decodesAtTheDrawnSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, pixelWidth);
        QFETCH(QSize, decoded);

        const auto picture = decodeArtworkImage(bytes, artworkDecodeBox(pixelWidth));

        QVERIFY(picture);
        QCOMPARE(picture->image.size(), decoded);
        // The cost follows the decoded size, not the sent one: 5600 x 5600 drawn 400 wide costs
        // 160,000.
        QCOMPARE(picture->cost, qint64(decoded.width()) * decoded.height());
        QCOMPARE(picture->image.format(), QImage::Format_RGB32);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ArtworkDecodingTest)

} // namespace tst_decoding

#include "tst_decoding.moc"
