/*
 * Remembers what was last said, so a repeated state stays silent.
 */
#include "screens/player/PlayerAnnouncements.h"

#include "screens/texts/PlaybackTexts.h"

namespace zavelo
{

std::optional<QString> PlayerAnnouncements::announcement(const std::optional<QString> &text)
{
    if (text == m_announced)
        return std::nullopt;
    // No text is remembered too: A, none, A says A twice.
    m_announced = text;
    return text;
}

std::optional<QString> PlayerAnnouncements::skip(const std::optional<PlayerActions> &applied,
                                                 const std::optional<PlayerActions> &shown)
{
    // Tests the applied actions, so controls that are merely hidden do not repeat the offer.
    if (!applied || !applied->skip)
        m_announcedSkip.reset();
    if (!shown || !shown->skip || shown->skip == m_announcedSkip)
        return std::nullopt;
    m_announcedSkip = shown->skip;
    return skipAvailableText(shown->skip->kind);
}

} // namespace zavelo
