#include "platform/stores/CredentialStore.h"

#include "platform/stores/StoresLog.h"

#include <QStringDecoder>

namespace zavelo
{

namespace
{

Task<> nothing()
{
    co_return;
}

} // namespace

struct CredentialStoreState {
    std::shared_ptr<Keychain> keychain;
    std::optional<QString> token;
    DeviceIdentity::Lookup deviceID = DeviceIdentity::Lookup::unavailable();
    /// Changes made since the load began win over what the load reads.
    quint64 tokenChanges = 0;
    quint64 deviceIDChanges = 0;
    /// The last keyring operation queued: each one waits for the one before.
    Task<> last = nothing();
};

namespace
{

std::optional<QString> utf8Text(const QByteArray &bytes)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> tokenFrom(const Keychain::Item &item)
{
    return item.status == Keychain::Status::success ? utf8Text(item.data) : std::nullopt;
}

DeviceIdentity::Lookup deviceIDFrom(const Keychain::Item &item)
{
    switch (item.status) {
    case Keychain::Status::notFound:
        return DeviceIdentity::Lookup::missing();
    case Keychain::Status::unavailable:
        return DeviceIdentity::Lookup::unavailable();
    case Keychain::Status::success:
        break;
    }
    const auto text = utf8Text(item.data);
    if (!text || text->isEmpty())
        return DeviceIdentity::Lookup::missing();
    return DeviceIdentity::Lookup::found(*text);
}

Task<> loadItems(std::shared_ptr<CredentialStoreState> state, Task<> previous)
{
    const auto tokenChanges = state->tokenChanges;
    const auto deviceIDChanges = state->deviceIDChanges;
    co_await previous.join();
    const auto token = co_await state->keychain->read(CredentialStore::tokenKey);
    const auto deviceID = co_await state->keychain->read(CredentialStore::deviceIDKey);
    if (state->tokenChanges == tokenChanges)
        state->token = tokenFrom(token);
    if (state->deviceIDChanges == deviceIDChanges)
        state->deviceID = deviceIDFrom(deviceID);
}

enum class Change { write, replace, remove };

Task<> changeItem(std::shared_ptr<Keychain> keychain, Task<> previous, Change change, QString key, QString value)
{
    co_await previous.join();
    auto status = Keychain::Status::success;
    if (change != Change::write) {
        status = co_await keychain->remove(key);
        if (status == Keychain::Status::notFound)
            status = Keychain::Status::success;
    }
    if (change != Change::remove && status == Keychain::Status::success)
        status = co_await keychain->write(key, value);
    if (status != Keychain::Status::success)
        qCWarning(storesLog) << "The keyring item" << key << "could not be changed";
}

Task<> waitFor(Task<> last)
{
    co_await last.join();
}

} // namespace

CredentialStore::CredentialStore(std::shared_ptr<Keychain> keychain)
    : m_state(std::make_shared<CredentialStoreState>())
{
    m_state->keychain = std::move(keychain);
}

Task<> CredentialStore::load()
{
    m_state->last = loadItems(m_state, m_state->last);
    return m_state->last;
}

std::optional<QString> CredentialStore::readToken() const
{
    return m_state->token;
}

void CredentialStore::saveToken(const QString &token)
{
    m_state->token = token;
    ++m_state->tokenChanges;
    m_state->last = changeItem(m_state->keychain, m_state->last, Change::replace, tokenKey, token);
}

void CredentialStore::deleteToken()
{
    m_state->token.reset();
    ++m_state->tokenChanges;
    m_state->last = changeItem(m_state->keychain, m_state->last, Change::remove, tokenKey, {});
}

DeviceIdentity::Lookup CredentialStore::loadDeviceID() const
{
    return m_state->deviceID;
}

bool CredentialStore::saveDeviceID(const QString &identifier)
{
    const bool reachable = m_state->deviceID.kind != DeviceIdentity::Lookup::Kind::unavailable;
    m_state->deviceID = DeviceIdentity::Lookup::found(identifier);
    ++m_state->deviceIDChanges;
    m_state->last = changeItem(m_state->keychain, m_state->last, Change::write, deviceIDKey, identifier);
    return reachable;
}

Task<> CredentialStore::settled() const
{
    return waitFor(m_state->last);
}

QDebug operator<<(QDebug debug, const CredentialStore &store)
{
    static constexpr const char *kinds[] = {"found", "missing", "unavailable"};
    const QDebugStateSaver saver(debug);
    debug.nospace() << "CredentialStore(token: " << (store.m_state->token ? "<redacted>" : "none")
                    << ", deviceID: " << kinds[int(store.m_state->deviceID.kind)] << ')';
    return debug;
}

} // namespace zavelo
