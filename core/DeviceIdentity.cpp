#include "core/DeviceIdentity.h"

namespace zavelo
{

DeviceIdentity::Decision
DeviceIdentity::decide(const Lookup &lookup, const std::optional<QString> &legacy, bool hasToken)
{
    switch (lookup.kind) {
    case Lookup::Kind::found:
        return Decision::use(lookup.identifier);
    case Lookup::Kind::missing:
        // A token was issued to the identifier that is gone; it cannot go with a new one.
        return legacy ? Decision::migrate(*legacy) : Decision::create(hasToken);
    case Lookup::Kind::unavailable:
        return Decision::transient(legacy);
    }
    Q_UNREACHABLE();
}

DeviceIDProvider::DeviceIDProvider(Storage storage)
    : m_storage(std::move(storage))
{
}

QString DeviceIDProvider::resolveDeviceID()
{
    if (m_cached)
        return *m_cached;
    if (m_runOnly)
        return *m_runOnly;

    const auto legacy = m_storage.legacyID();
    const auto lookup = m_storage.load();
    const auto hasToken = m_storage.hasToken();
    const auto decision = DeviceIdentity::decide(lookup, legacy, hasToken);

    using Kind = DeviceIdentity::Decision::Kind;
    switch (decision.kind) {
    case Kind::use:
        m_storage.removeLegacy();
        m_cached = decision.identifier;
        return *m_cached;
    case Kind::migrate: {
        const auto identifier = *decision.identifier;
        // Until the move succeeds the older place stays the only durable copy.
        if (m_storage.save(identifier)) {
            m_storage.removeLegacy();
            m_cached = identifier;
        } else {
            m_runOnly = identifier;
        }
        return identifier;
    }
    case Kind::create: {
        const auto identifier = m_storage.makeID();
        // The old token goes only once the identifier replacing its own is stored.
        if (m_storage.save(identifier)) {
            if (decision.clearToken)
                m_storage.clearToken();
            m_cached = identifier;
        } else {
            m_runOnly = identifier;
        }
        return identifier;
    }
    case Kind::transient:
        // The older identifier is not remembered, so a later call tries the store again.
        if (decision.identifier)
            return *decision.identifier;
        m_runOnly = m_storage.makeID();
        return *m_runOnly;
    }
    Q_UNREACHABLE();
}

} // namespace zavelo
