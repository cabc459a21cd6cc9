/*
 * Picks an item's picture by the caller's order of kinds and builds the text that identifies its
 * load.
 */
#include "artwork/PreferredArtwork.h"

namespace zavelo
{

std::optional<ArtworkRef> preferredArtwork(const Item &item, const QList<ArtworkKind> &kinds)
{
    // The order of `kinds` outranks the item's own: for thumb then primary, an item listing
    // primary first still gives its thumb.
    for (const ArtworkKind kind : kinds) {
        for (const ArtworkRef &ref : item.artwork) {
            if (ref.kind == kind)
                return ref;
        }
    }
    return std::nullopt;
}

QString artworkLoadID(const Item &item, const QList<ArtworkKind> &kinds, qint64 width)
{
    const auto ref = preferredArtwork(item, kinds);
    if (!ref)
        return item.id + QStringLiteral("-none-") + QString::number(width);
    // A missing tag and an empty one give the same text.
    return ref->itemID + QLatin1Char('-') + artworkKindName(ref->kind) + QLatin1Char('-') + ref->tag.value_or(QString())
        + QLatin1Char('-') + QString::number(width);
}

QString artworkKindName(ArtworkKind kind)
{
    for (const auto &[value, name] : EnumTexts<ArtworkKind>::table) {
        if (value == kind)
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    // Each kind needs a row in the table: reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace zavelo
