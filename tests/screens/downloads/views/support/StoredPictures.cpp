/*
 * Paints a gradient for an item and saves it in the item's own subfolder, under the name made from
 * its artwork key.
 */
#include "tests/screens/downloads/views/support/StoredPictures.h"

#include "core/DownloadRecord.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace zavelo::test
{

QString StoredPictures::path() const
{
    return m_folder.path();
}

void StoredPictures::store(const QString &itemID, ArtworkKind kind, QColor colour, QSize size)
{
    QVERIFY(QDir(m_folder.path()).mkpath(itemID));
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(300));
    painter.fillRect(image.rect(), gradient);
    // Painting is ended before the image is saved, so that all of it is in the image.
    painter.end();
    // The format is named because the suffix ".img" does not tell Qt which one to write.
    QVERIFY(image.save(m_folder.filePath(itemID + u'/' + artworkKey(itemID, kind) + QStringLiteral(".img")), "PNG"));
}

} // namespace zavelo::test
