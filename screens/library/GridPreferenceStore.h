#pragma once

#include "core/LibraryPreference.h"
#include "core/async/Task.h"
#include "core/contracts/PreferenceStores.h"

#include <QString>
#include <memory>
#include <optional>

namespace zavelo
{

/// The saved choices of libraries as a grid reaches them: answers may come later, and a read or a write may fail.
/// A grid checks its counters again after every answer, so a choice made meanwhile wins.
class GridPreferenceStore
{
public:
    virtual ~GridPreferenceStore();

    /// Nothing when the read failed.
    virtual Task<std::optional<LibraryPreference>> preference(QString libraryID) = 0;
    /// False when the write failed.
    virtual Task<bool> setPreference(LibraryPreference preference, QString libraryID) = 0;
};

/// The device's preference store, which answers at once and never fails.
class StoredGridPreferences final : public GridPreferenceStore
{
public:
    explicit StoredGridPreferences(std::shared_ptr<LibraryPreferenceStore> store);

    Task<std::optional<LibraryPreference>> preference(QString libraryID) override;
    Task<bool> setPreference(LibraryPreference preference, QString libraryID) override;

private:
    std::shared_ptr<LibraryPreferenceStore> m_store;
};

} // namespace zavelo
