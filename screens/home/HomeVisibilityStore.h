#pragma once

#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/PreferenceStores.h"

#include <QString>
#include <memory>

namespace zavelo
{

/// The per-library sidebar and Home choices as Home reads them. Asynchronous, so that a reload that a newer one
/// overtook between two answers notices it and stops.
class HomeVisibilityStore
{
public:
    virtual ~HomeVisibilityStore() = default;
    /// Shown in the sidebar; `fallback` when nothing is stored.
    virtual Task<Result<bool>> isVisible(QString libraryID, bool fallback) = 0;
    /// Shown on Home; true when nothing is stored.
    virtual Task<Result<bool>> isOnHome(QString libraryID) = 0;
};

/// The choices the preference store keeps on the device.
class StoredHomeVisibility final : public HomeVisibilityStore
{
public:
    explicit StoredHomeVisibility(std::shared_ptr<LibraryVisibilityStore> store);

    Task<Result<bool>> isVisible(QString libraryID, bool fallback) override;
    Task<Result<bool>> isOnHome(QString libraryID) override;

private:
    std::shared_ptr<LibraryVisibilityStore> m_store;
};

} // namespace zavelo
