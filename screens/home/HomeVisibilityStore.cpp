/*
 * Answers Home's per-library visibility questions from the preference store: the store is read
 * during the call, and its value is wrapped in a task as a success.
 */
#include "screens/home/HomeVisibilityStore.h"

namespace zavelo
{

namespace
{

Task<Result<bool>> answer(bool value)
{
    co_return value;
}

} // namespace

StoredHomeVisibility::StoredHomeVisibility(std::shared_ptr<LibraryVisibilityStore> store)
    : m_store(std::move(store))
{
}

Task<Result<bool>> StoredHomeVisibility::isVisible(QString libraryID, bool fallback)
{
    return answer(m_store->isVisible(libraryID, fallback));
}

Task<Result<bool>> StoredHomeVisibility::isOnHome(QString libraryID)
{
    return answer(m_store->isOnHome(libraryID));
}

} // namespace zavelo
