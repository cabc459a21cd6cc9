#pragma once

#include "core/Artwork.h"
#include "core/Item.h"

#include <QList>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// The episode that the player offers after the one that ended.
struct NextEpisodeOffer {
    Item item;
    /// The picture of the next-episode card.
    std::optional<ArtworkRef> artwork;
    /// A resolved location of that picture, when the caller has one.
    std::optional<QUrl> imageURL;

    friend bool operator==(const NextEpisodeOffer &, const NextEpisodeOffer &) = default;
};

/// The picture of an episode's next-episode card: its first primary picture, else its first thumb.
std::optional<ArtworkRef> nextEpisodeArtwork(const QList<ArtworkRef> &artwork);

/// What the player's ending model is told: an offer, no next episode, or no answer because the server was out
/// of reach.
class NextEpisodeOutcome
{
public:
    enum class Kind { offer, none, unreachable };

    static NextEpisodeOutcome offer(NextEpisodeOffer offer);
    static NextEpisodeOutcome none();
    static NextEpisodeOutcome unreachable();

    Kind kind() const;
    /// The offer of an `offer` outcome; none for the other kinds.
    const std::optional<NextEpisodeOffer> &offerValue() const;

    friend bool operator==(const NextEpisodeOutcome &, const NextEpisodeOutcome &) = default;

private:
    NextEpisodeOutcome(Kind kind, std::optional<NextEpisodeOffer> offer);

    Kind m_kind;
    std::optional<NextEpisodeOffer> m_offer;
};

} // namespace zavelo
