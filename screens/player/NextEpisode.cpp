/*
 * Picks the picture for a next-episode card and builds the answers to a next-episode lookup. The
 * constructor is private and the three factories pair each kind with its value, so an offer is
 * present exactly when the kind is `offer`.
 */
#include "screens/player/NextEpisode.h"

namespace zavelo
{

std::optional<ArtworkRef> nextEpisodeArtwork(const QList<ArtworkRef> &artwork)
{
    // Kinds form the outer loop, so a primary picture wins wherever it stands: [thumb, primary]
    // gives the primary.
    for (const auto kind : {ArtworkKind::primary, ArtworkKind::thumb}) {
        for (const auto &ref : artwork) {
            if (ref.kind == kind)
                return ref;
        }
    }
    return std::nullopt;
}

NextEpisodeOutcome::NextEpisodeOutcome(Kind kind, std::optional<NextEpisodeOffer> offer)
    : m_kind(kind)
    , m_offer(std::move(offer))
{
}

NextEpisodeOutcome NextEpisodeOutcome::offer(NextEpisodeOffer offer)
{
    return NextEpisodeOutcome(Kind::offer, std::move(offer));
}

NextEpisodeOutcome NextEpisodeOutcome::none()
{
    return NextEpisodeOutcome(Kind::none, std::nullopt);
}

NextEpisodeOutcome NextEpisodeOutcome::unreachable()
{
    return NextEpisodeOutcome(Kind::unreachable, std::nullopt);
}

NextEpisodeOutcome::Kind NextEpisodeOutcome::kind() const
{
    return m_kind;
}

const std::optional<NextEpisodeOffer> &NextEpisodeOutcome::offerValue() const
{
    return m_offer;
}

} // namespace zavelo
