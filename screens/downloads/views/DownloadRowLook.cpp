#include "screens/downloads/views/DownloadRowLook.h"

#include "artwork/PreferredArtwork.h"
#include "screens/downloads/DownloadProgress.h"

namespace zavelo
{

namespace
{

/// The bar needs a position and a runtime of at least a whole second, both above zero.
std::optional<double> watchedFraction(const Item &item)
{
    const auto &position = item.userData.position;
    const auto &runtime = item.runtime;
    if (!position || !runtime || *position <= Duration() || *runtime <= Duration())
        return std::nullopt;
    const qint64 total = runtime->wholeSeconds();
    if (total < 1)
        return std::nullopt;
    return std::min(1.0, double(position->wholeSeconds()) / double(total));
}

} // namespace

QList<ArtworkKind> defaultDownloadKinds(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return {ArtworkKind::primary, ArtworkKind::thumb};
    return {ArtworkKind::thumb, ArtworkKind::backdrop, ArtworkKind::primary};
}

DownloadRowLook downloadRowLook(const DownloadRecord &record, bool reservesWidth)
{
    using Kind = DownloadState::Kind;
    const Item &item = record.item;
    const Kind state = record.state.kind;

    DownloadRowLook look;
    look.title = item.name;
    look.statusLine = DownloadProgress::statusLine(record);
    look.statusFailed = state == Kind::failed;
    look.downloaded = state == Kind::downloaded;
    look.unfinished = state == Kind::downloading || state == Kind::queued || state == Kind::waitingForWiFi;
    if (!look.downloaded && !preferredArtwork(item, defaultDownloadKinds(item)))
        look.placeholderSymbol = ui::ZaveloSymbol::Videos;
    if (look.downloaded) {
        look.showsPlay = true;
        look.resuming = !DownloadProgress::resumeTitle(record).startsFromBeginning
            && item.userData.position.value_or(Duration()) > Duration();
        look.progress = watchedFraction(item);
        look.watched = item.userData.played;
        look.trailing = reservesWidth ? DownloadTrailingKind::emptySquare : DownloadTrailingKind::none;
    } else if (look.unfinished) {
        look.trailing = DownloadTrailingKind::ring;
        look.ringFraction = state == Kind::downloading ? record.state.progress : 0;
    } else {
        look.trailing = DownloadTrailingKind::retry;
    }
    return look;
}

} // namespace zavelo
