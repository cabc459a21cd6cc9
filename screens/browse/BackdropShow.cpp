#include "screens/browse/BackdropShow.h"

namespace zavelo
{

int BackdropShow::begin(const std::optional<Item> &target)
{
    ++m_token;
    m_targetID = target ? std::optional(target->id) : std::nullopt;
    return m_token;
}

bool BackdropShow::show(const Item &item, int token)
{
    if (token != m_token || m_targetID != item.id || (m_shown && m_shown->id == item.id))
        return false;
    m_shown = item;
    return true;
}

bool BackdropShow::clear(int token)
{
    if (token != m_token || !m_shown)
        return false;
    m_shown.reset();
    return true;
}

const std::optional<Item> &BackdropShow::shown() const
{
    return m_shown;
}

int BackdropShow::token() const
{
    return m_token;
}

} // namespace zavelo
