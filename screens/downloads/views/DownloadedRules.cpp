/*
 * Decides how the page of a downloaded title looks and where the path leads after a removal. The
 * functions keep no state and work from their arguments alone, so DownloadedTitle can call them
 * anew at each read.
 */
#include "screens/downloads/views/DownloadedRules.h"

#include "artwork/PreferredArtwork.h"
#include "screens/downloads/DownloadProgress.h"
#include "ui/components/FirstFit.h"

namespace zavelo::DownloadedRules
{

Arrangement arrangement(double available, double primary, double secondary, double gap)
{
    // The widths stand in the order of Arrangement, since the index is cast to it. With 300
    // available, primary 120, secondary 200 and gap 12 they are 332, 200 and 120: the second is
    // the first to fit, so column.
    const int index =
        ui::FirstFit::index({primary + gap + secondary, std::max(primary, secondary), primary}, available);
    return Arrangement(index);
}

Wording confirmation(const DownloadState &state)
{
    if (state.kind == DownloadState::Kind::downloaded)
        return {QStringLiteral("Remove Download?"), QStringLiteral("Remove Download"), QStringLiteral("Cancel")};
    return {QStringLiteral("Cancel Download?"), QStringLiteral("Cancel Download"), QStringLiteral("Keep Downloading")};
}

RouteStack afterRemoval(RouteStack path, const QString &itemID)
{
    if (!path.isEmpty() && path.last() == Route::detail(itemID))
        path.removeLast();
    return path;
}

bool showsFromStart(const DownloadRecord &record)
{
    // A missing position counts as zero, and zero does not pass.
    return record.state.kind == DownloadState::Kind::downloaded && !DownloadProgress::isWatched(record.item)
        && record.item.userData.position.value_or(Duration()) > Duration();
}

QList<ArtworkKind> backdropKinds(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return {ArtworkKind::backdrop, ArtworkKind::thumb, ArtworkKind::primary};
    return {ArtworkKind::backdrop, ArtworkKind::thumb};
}

bool hasBackdrop(const Item &item)
{
    return preferredArtwork(item, backdropKinds(item)).has_value();
}

double readableCap(ui::ZaveloPlatform platform, bool wide, double readableWidth)
{
    return platform == ui::ZaveloPlatform::Desktop && wide ? readableWidth : 0;
}

} // namespace zavelo::DownloadedRules
