/*
 * Turns a plan into the record a download starts with, and checks beforehand that the plan's
 * identifiers can serve as path components. makeRecord() does not check them itself, so
 * hasSafeIdentifiers() has to be asked separately.
 */
#include "downloads/DownloadPlan.h"

#include "downloads/SafeIdentifier.h"

namespace zavelo
{

bool hasSafeIdentifiers(const DownloadPlan &plan)
{
    if (!isSafeIdentifier(plan.item.id))
        return false;
    if (plan.seasonID && !isSafeIdentifier(*plan.seasonID))
        return false;
    if (plan.item.seriesID && !isSafeIdentifier(*plan.item.seriesID))
        return false;
    // A plan without pictures passes, as all_of is true for an empty list.
    return std::all_of(plan.pictures.begin(), plan.pictures.end(), [](const DownloadPlan::Picture &picture) {
        return isSafeIdentifier(picture.ownerID);
    });
}

QString mediaFileName(const Container &container)
{
    // Only a container the player takes is ever downloaded; its usual name is a safe extension.
    if (container.kind == Container::Kind::other)
        return QStringLiteral("media.mp4");
    return QStringLiteral("media.") + container.serverName();
}

DownloadRecord makeRecord(const DownloadPlan &plan)
{
    DownloadRecord record;
    record.item = plan.item;
    record.source = plan.source;
    record.libraryID = plan.libraryID;
    record.libraryName = plan.libraryName;
    record.libraryOrder = plan.libraryOrder;
    record.seasonID = plan.seasonID;
    record.fileName = mediaFileName(plan.source.container);
    record.byteSize = 0;
    record.state = DownloadState::queued();
    // No segments are stored as an absent value, not as an empty list.
    if (!plan.segments.isEmpty())
        record.segments = plan.segments;
    record.transferStarted = false;
    if (!plan.pictures.isEmpty()) {
        QMap<QString, QUrl> pictures;
        // Pictures with the same owner and kind share a key, so the last one in the planner's
        // order replaces those before it.
        for (const auto &picture : plan.pictures)
            pictures.insert(artworkKey(picture.ownerID, picture.kind), picture.url);
        record.pictures = pictures;
    }
    return record;
}

} // namespace zavelo
