/*
 * Joins the parts of a transfer identifier, takes them apart again and turns them into a path
 * under a root folder. The parts are joined unescaped, so parsing goes by their number and the
 * word in second place. Parsing does not judge whether a part is fit for a path;
 * `downloadDestination` does that before using it.
 */
#include "downloads/TransferTarget.h"

#include "core/DownloadRecord.h"
#include "core/Json.h"
#include "downloads/SafeIdentifier.h"

#include <QDir>

namespace zavelo
{

namespace
{

const QChar separator = u'|';

} // namespace

QString mediaTransferID(const QString &itemID, const QString &fileName)
{
    return QStringList{itemID, QStringLiteral("media"), fileName}.join(separator);
}

QString transferID(const QString &itemID, const QString &ownerID, ArtworkKind kind)
{
    return QStringList{itemID, QStringLiteral("art"), ownerID, json::rawValue(kind)}.join(separator);
}

std::optional<TransferTarget> parseTransferID(const QString &text)
{
    // "42|media|film.mkv" gives three parts, item 42 and file film.mkv; a further "|" in the name
    // would give four, and no target.
    const auto parts = text.split(separator);
    if (parts.size() == 4 && parts[1] == u"art") {
        const auto kind = json::fromRawValue<ArtworkKind>(parts[3]);
        if (!kind)
            return std::nullopt;
        return TransferTarget{TransferTarget::Kind::picture, parts[0], {}, parts[2], *kind};
    }
    if (parts.size() == 3 && parts[1] == u"media")
        return TransferTarget{TransferTarget::Kind::media, parts[0], parts[2], {}, ArtworkKind::primary};
    return std::nullopt;
}

std::optional<QString> downloadDestination(const QString &id, const QString &root)
{
    const auto target = parseTransferID(id);
    if (!target || !isSafeIdentifier(target->itemID))
        return std::nullopt;
    const QDir folder(QDir(root).filePath(target->itemID));
    if (target->kind == TransferTarget::Kind::media) {
        if (!isSafeIdentifier(target->fileName))
            return std::nullopt;
        return folder.filePath(target->fileName);
    }
    if (!isSafeIdentifier(target->ownerID))
        return std::nullopt;
    return folder.filePath(artworkKey(target->ownerID, target->artworkKind) + QStringLiteral(".img"));
}

std::function<std::optional<QString>(const QString &)> makeDestination(const QString &root)
{
    // The root is captured by value, so the function may outlive the caller's string.
    return [root](const QString &id) {
        return downloadDestination(id, root);
    };
}

} // namespace zavelo
