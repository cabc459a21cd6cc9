/*
 * Looks up users, sessions and Quick Connect attempts, and creates the latter two. Lookups return
 * pointers into the live containers, null when nothing matches, so a caller must not keep one
 * across a change to that container. Tokens, ids and secrets all come from randomHex.
 */
#include "tests/fakeserver/FakeServerState.h"

#include <QRandomGenerator>

namespace zavelo
{

namespace
{

QString randomHex(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    // fillRange counts 32-bit words, so bytes has to be a multiple of four: 16 bytes are four
    // words and give 32 digits.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toHex());
}

} // namespace

FakeServerState::FakeServerState()
    : serverId(newId())
{
}

const FakeUser *FakeServerState::userNamed(const QString &name) const
{
    for (const auto &user : users) {
        if (user.name.compare(name, Qt::CaseInsensitive) == 0)
            return &user;
    }
    return nullptr;
}

const FakeUser *FakeServerState::userWithId(const QString &id) const
{
    for (const auto &user : users) {
        if (user.id == id)
            return &user;
    }
    return nullptr;
}

const FakeSession *FakeServerState::sessionOf(const QString &token) const
{
    const auto found = sessions.constFind(token);
    return found == sessions.constEnd() ? nullptr : &*found;
}

FakeSession FakeServerState::openSession(const FakeUser &user, const MediaBrowserAuthorization &device)
{
    FakeSession session{newId(), newId(), user.id, device, QDateTime::currentDateTimeUtc()};
    // The session is known by its new token, so the stored device details drop any token the
    // request carried.
    session.device.token.clear();
    sessions.insert(session.token, session);
    return session;
}

QuickConnectRequest &FakeServerState::startQuickConnect(const MediaBrowserAuthorization &device)
{
    // Jellyfin's secret is 32 random bytes in upper-case hexadecimal and its code six decimal digits.
    const auto secret = randomHex(32).toUpper();
    // Padding keeps the code at six digits: 42 becomes "000042".
    const auto code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1'000'000), 6, 10, QLatin1Char('0'));
    quickConnectRequests.append({secret, code, device, QDateTime::currentDateTimeUtc(), std::nullopt});
    // The attempt is already in the list at this point, so the callback can find it there.
    if (quickConnectStarted)
        quickConnectStarted(code);
    return quickConnectRequests.last();
}

QuickConnectRequest *FakeServerState::quickConnectWithSecret(const QString &secret)
{
    for (auto &request : quickConnectRequests) {
        if (request.secret == secret)
            return &request;
    }
    return nullptr;
}

QString FakeServerState::newId()
{
    return randomHex(16);
}

} // namespace zavelo
