/*
 * Keeps one channel sort order as raw text under the key given at construction.
 */
#include "platform/stores/DefaultsChannelSortStore.h"

namespace zavelo
{

DefaultsChannelSortStore::DefaultsChannelSortStore(std::shared_ptr<PreferenceFile> defaults, QString key)
    : m_defaults(std::move(defaults))
    , m_key(std::move(key))
{
}

ChannelSort DefaultsChannelSortStore::sort()
{
    const auto text = m_defaults->string(m_key);
    // Absent text and text that names no known order both give `guideFirst`.
    return (text ? json::fromRawValue<ChannelSort>(*text) : std::nullopt).value_or(ChannelSort::guideFirst);
}

void DefaultsChannelSortStore::setSort(ChannelSort sort)
{
    m_defaults->set(m_key, json::rawValue(sort));
}

} // namespace zavelo
