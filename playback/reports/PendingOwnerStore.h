#pragma once

#include <QString>
#include <optional>

namespace zavelo
{

/// Where the owner key of the stored pending reports is kept: the server's user id of the account that may send
/// them. Like the preference stores it answers at once and never fails; absent means no owner was recorded.
class PendingOwnerStore
{
public:
    virtual ~PendingOwnerStore() = default;
    virtual std::optional<QString> owner() = 0;
    virtual void setOwner(const QString &owner) = 0;
};

/// Keeps the owner key in memory only: for tests and previews.
class MemoryPendingOwnerStore final : public PendingOwnerStore
{
public:
    explicit MemoryPendingOwnerStore(std::optional<QString> owner = std::nullopt)
        : m_owner(std::move(owner))
    {
    }
    std::optional<QString> owner() override
    {
        return m_owner;
    }
    void setOwner(const QString &owner) override
    {
        m_owner = owner;
    }

private:
    std::optional<QString> m_owner;
};

} // namespace zavelo
