/*
 * Wraps a synchronous preference store in the coroutine interface grids use. Both calls do their
 * work without awaiting anything, and a write reports true once the store's setter has returned.
 */
#include "screens/library/GridPreferenceStore.h"

namespace zavelo
{

GridPreferenceStore::~GridPreferenceStore() = default;

StoredGridPreferences::StoredGridPreferences(std::shared_ptr<LibraryPreferenceStore> store)
    : m_store(std::move(store))
{
}

Task<std::optional<LibraryPreference>> StoredGridPreferences::preference(QString libraryID)
{
    co_return m_store->preference(libraryID);
}

Task<bool> StoredGridPreferences::setPreference(LibraryPreference preference, QString libraryID)
{
    m_store->setPreference(preference, libraryID);
    co_return true;
}

} // namespace zavelo
