/*
 * Gives each picture a test address made from its item's ID and hands over the bytes the test
 * chose.
 */
#include "tests/artwork/support/AnsweringSource.h"

namespace zavelo::test
{

Result<QUrl> AnsweringSource::artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat)
{
    return QUrl(QStringLiteral("https://pictures.test/") + ref.itemID);
}

Task<std::optional<QByteArray>> answer(QByteArray bytes)
{
    co_return bytes;
}

} // namespace zavelo::test
