/*
 * Decides by generation number whether a run may change the shown backdrop: begin hands out a
 * token, and show and clear refuse an older one.
 */
#include "screens/livetv/views/tv/TvBackdropShow.h"

namespace zavelo
{

int TvBackdropShow::begin(const std::optional<Item> &target)
{
    ++m_token;
    m_targetID = target ? std::optional(target->id) : std::nullopt;
    return m_token;
}

bool TvBackdropShow::show(const Item &item, int token)
{
    // After begin(A) gives 1 and begin(B) gives 2, show(A, 1) is refused. Without a target, no
    // item matches.
    if (token != m_token || m_targetID != item.id || (m_shown && m_shown->id == item.id))
        return false;
    m_shown = item;
    return true;
}

bool TvBackdropShow::clear(int token)
{
    if (token != m_token || !m_shown)
        return false;
    m_shown.reset();
    return true;
}

const std::optional<Item> &TvBackdropShow::shown() const
{
    return m_shown;
}

int TvBackdropShow::token() const
{
    return m_token;
}

} // namespace zavelo
