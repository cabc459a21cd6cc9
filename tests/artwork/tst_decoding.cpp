#include "artwork/ArtworkDecoding.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

namespace tst_decoding
{

using namespace zavelo;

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

QByteArray encode(const QImage &image, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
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
        QVERIFY2(QImageWriter::supportedImageFormats().contains(format), "image format plug-in missing");

        const auto decoded = decodeArtworkImage(encode(sample(withAlpha), format));

        QVERIFY(decoded);
        QCOMPARE(decoded->image.size(), QSize(64, 40));
        QCOMPARE(decoded->image.format(), drawable);
        QCOMPARE(decoded->cost, 64 * 40);
        const QColor inside = decoded->image.pixelColor(20, 16);
        QVERIFY2(inside.red() > 150 && inside.green() < 90, qPrintable(inside.name()));
    }

    void refusesWhatIsNotAPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("html error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("cut webp") << encode(sample(false), "webp").left(20);
    }
    void refusesWhatIsNotAPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeArtworkImage(bytes));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ArtworkDecodingTest)

} // namespace tst_decoding

#include "tst_decoding.moc"
