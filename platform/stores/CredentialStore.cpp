/*
 * Answers from memory while a chain of coroutines brings the keyring in line. Each load or change
 * receives the task queued before it, joins that first and becomes the new `last`, so keyring
 * operations run one at a time in call order. Setters update memory at once and raise a change
 * counter, by which a load still running knows that its reading is outdated. `load` should run
 * before the identifier is asked for, because until then it reads as unavailable.
 */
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

// Held by shared pointer, because a load in progress writes its results here and may outlive the
// store object.
struct CredentialStoreState {
    std::shared_ptr<SecretStore> secrets;
    std::optional<QString> token;
    // Starts as unavailable, not missing: nobody has asked the keyring yet.
    DeviceIdentity::Lookup deviceID = DeviceIdentity::Lookup::unavailable();
    /// Changes made since the load began win over what the load reads.
    quint64 tokenChanges = 0;
    quint64 deviceIDChanges = 0;
    /// The last keyring operation queued: each one waits for the one before.
    Task<> last = nothing();
};

namespace
{

// Nothing is returned if any byte sequence is malformed, instead of a text with replacement
// characters.
std::optional<QString> utf8Text(const QByteArray &bytes)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString: the decoder converts only on this assignment, and `hasError` is
    // meaningful only afterwards.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> tokenFrom(const SecretStore::Item &item)
{
    return item.status == SecretStore::Status::success ? utf8Text(item.data) : std::nullopt;
}

DeviceIdentity::Lookup deviceIDFrom(const SecretStore::Item &item)
{
    switch (item.status) {
    case SecretStore::Status::notFound:
        return DeviceIdentity::Lookup::missing();
    case SecretStore::Status::unavailable:
        return DeviceIdentity::Lookup::unavailable();
    case SecretStore::Status::success:
        break;
    }
    const auto text = utf8Text(item.data);
    if (!text || text->isEmpty())
        return DeviceIdentity::Lookup::missing();
    return DeviceIdentity::Lookup::found(*text);
}

Task<> loadItems(std::shared_ptr<CredentialStoreState> state, Task<> previous)
{
    // Noted before the first wait and compared after the reads. If `saveToken` raises its counter
    // from 0 to 1 meanwhile, the token read is discarded, while the device identifier is still
    // taken over.
    const auto tokenChanges = state->tokenChanges;
    const auto deviceIDChanges = state->deviceIDChanges;
    co_await previous.join();
    const auto token = co_await state->secrets->read(CredentialStore::tokenKey);
    const auto deviceID = co_await state->secrets->read(CredentialStore::deviceIDKey);
    if (state->tokenChanges == tokenChanges)
        state->token = tokenFrom(token);
    if (state->deviceIDChanges == deviceIDChanges)
        state->deviceID = deviceIDFrom(deviceID);
}

// `replace` removes and then writes, `write` overwrites without removing, `remove` only removes.
enum class Change { write, replace, remove };

Task<> changeItem(std::shared_ptr<SecretStore> secrets, Task<> previous, Change change, QString key, QString value)
{
    co_await previous.join();
    auto status = SecretStore::Status::success;
    if (change != Change::write) {
        status = co_await secrets->remove(key);
        // Nothing to remove is no failure; otherwise the very first `saveToken` would never get to
        // its write. Any other removal error skips the write.
        if (status == SecretStore::Status::notFound)
            status = SecretStore::Status::success;
    }
    if (change != Change::remove && status == SecretStore::Status::success)
        status = co_await secrets->write(key, value);
    if (status != SecretStore::Status::success)
        qCWarning(storesLog) << "The keyring item" << key << "could not be changed";
}

Task<> waitFor(Task<> last)
{
    co_await last.join();
}

} // namespace

CredentialStore::CredentialStore(std::shared_ptr<SecretStore> secrets)
    : m_state(std::make_shared<CredentialStoreState>())
{
    m_state->secrets = std::move(secrets);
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
    // Memory changes first, so `readToken` gives the new token before the keyring has it.
    m_state->token = token;
    ++m_state->tokenChanges;
    m_state->last = changeItem(m_state->secrets, m_state->last, Change::replace, tokenKey, token);
}

void CredentialStore::deleteToken()
{
    m_state->token.reset();
    ++m_state->tokenChanges;
    m_state->last = changeItem(m_state->secrets, m_state->last, Change::remove, tokenKey, {});
}

DeviceIdentity::Lookup CredentialStore::loadDeviceID() const
{
    return m_state->deviceID;
}

bool CredentialStore::saveDeviceID(const QString &identifier)
{
    // Must be read before the next line, which sets the kind to found and would make the answer
    // always true. A missing identifier counts as reachable, since the keyring did answer.
    const bool reachable = m_state->deviceID.kind != DeviceIdentity::Lookup::Kind::unavailable;
    m_state->deviceID = DeviceIdentity::Lookup::found(identifier);
    ++m_state->deviceIDChanges;
    m_state->last = changeItem(m_state->secrets, m_state->last, Change::write, deviceIDKey, identifier);
    return reachable;
}

Task<> CredentialStore::settled() const
{
    // Waits for the operation that is last now; changes queued later are not waited for.
    return waitFor(m_state->last);
}

QDebug operator<<(QDebug debug, const CredentialStore &store)
{
    // Indexed by the enum's number, so the order must match the declaration of `Lookup::Kind`.
    static constexpr const char *kinds[] = {"found", "missing", "unavailable"};
    const QDebugStateSaver saver(debug);
    debug.nospace() << "CredentialStore(token: " << (store.m_state->token ? "<redacted>" : "none")
                    << ", deviceID: " << kinds[int(store.m_state->deviceID.kind)] << ')';
    return debug;
}

} // namespace zavelo
