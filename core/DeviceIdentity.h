#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace zavelo
{

/// Which device identifier this installation presents to the server, and when the stored token must go.
namespace DeviceIdentity
{

/// What reading the current identifier store gave.
struct Lookup {
    enum class Kind { found, missing, unavailable };

    Kind kind = Kind::missing;
    /// The stored identifier of `found`; empty otherwise.
    QString identifier;

    static Lookup found(QString identifier)
    {
        return {Kind::found, std::move(identifier)};
    }
    static Lookup missing()
    {
        return {Kind::missing, {}};
    }
    static Lookup unavailable()
    {
        return {Kind::unavailable, {}};
    }

    friend bool operator==(const Lookup &, const Lookup &) = default;
};

struct Decision {
    enum class Kind {
        /// Use the stored identifier.
        use,
        /// Save the older identifier into the current store and use it.
        migrate,
        /// Make and save a new identifier, deleting the stored token when `clearToken` is set.
        create,
        /// The store cannot be read: use the older identifier if any, else a new one, for this run only.
        transient,
    };

    Kind kind = Kind::create;
    /// The identifier of `use` and `migrate`; the older identifier, if any, of `transient`.
    std::optional<QString> identifier;
    bool clearToken = false;

    static Decision use(QString identifier)
    {
        return {Kind::use, std::move(identifier), false};
    }
    static Decision migrate(QString identifier)
    {
        return {Kind::migrate, std::move(identifier), false};
    }
    static Decision create(bool clearToken)
    {
        return {Kind::create, std::nullopt, clearToken};
    }
    static Decision transient(std::optional<QString> identifier)
    {
        return {Kind::transient, std::move(identifier), false};
    }

    friend bool operator==(const Decision &, const Decision &) = default;
};

Decision decide(const Lookup &lookup, const std::optional<QString> &legacy, bool hasToken);

} // namespace DeviceIdentity

/// Resolves the device identifier once per process through the stores it is given. Main thread only.
class DeviceIDProvider
{
    Q_DISABLE_COPY_MOVE(DeviceIDProvider)

public:
    struct Storage {
        /// Reads the current store.
        std::function<DeviceIdentity::Lookup()> load;
        /// Writes the identifier into the current store; true on success.
        std::function<bool(const QString &identifier)> save;
        /// The identifier kept in the older storage place, if any.
        std::function<std::optional<QString>()> legacyID;
        std::function<void()> removeLegacy;
        std::function<bool()> hasToken;
        std::function<void()> clearToken;
        /// A new random identifier.
        std::function<QString()> makeID;
    };

    explicit DeviceIDProvider(Storage storage);

    /// The identifier to present to the server. Storage is consulted until an identifier is settled; after that,
    /// never again.
    QString resolveDeviceID();

private:
    Storage m_storage;
    /// Known to be in the current store.
    std::optional<QString> m_cached;
    /// Could not be stored; used until the process ends.
    std::optional<QString> m_runOnly;
};

} // namespace zavelo
