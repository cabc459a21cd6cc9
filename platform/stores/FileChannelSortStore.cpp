/*
 * Stores one channel sort as text under the key given at construction, so stores with different
 * keys can share a file without touching each other's value.
 */
#include "platform/stores/FileChannelSortStore.h"

namespace zavelo
{

FileChannelSortStore::FileChannelSortStore(std::shared_ptr<PreferenceFile> file, QString key)
    : m_file(std::move(file))
    , m_key(std::move(key))
{
}

ChannelSort FileChannelSortStore::sort()
{
    const auto text = m_file->string(m_key);
    return (text ? json::fromRawValue<ChannelSort>(*text) : std::nullopt).value_or(ChannelSort::guideFirst);
}

void FileChannelSortStore::setSort(ChannelSort sort)
{
    m_file->set(m_key, json::rawValue(sort));
}

} // namespace zavelo
