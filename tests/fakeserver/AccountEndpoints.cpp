/*
 * Answers a client's account calls out of one shared FakeServerState, as JSON or as a plain-text
 * error with its status. Password sign-in opens a session in a single call. Quick Connect takes
 * several: the client starts a request, asks about it by its secret until an approval is set on
 * it, then trades the secret for the approved session. Both ways end in authenticationResult(), so
 * a client reads the same shape whichever it used. The handlers keep nothing of their own;
 * sessions and pending requests live in the state.
 */
#include "tests/fakeserver/AccountEndpoints.h"

#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/JellyfinDate.h"
#include "tests/fakeserver/JsonBody.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zavelo
{

namespace
{

using Access = FakeRouter::Access;

// Address, name, version and id follow the state, so a test can change them; the rest is fixed,
// with the setup wizard reported as done.
QJsonObject publicSystemInfo(const FakeServerState &state)
{
    return {
        {QStringLiteral("LocalAddress"), state.localAddress},
        {QStringLiteral("ServerName"), state.serverName},
        {QStringLiteral("Version"), state.version},
        {QStringLiteral("ProductName"), QStringLiteral("Jellyfin Server")},
        {QStringLiteral("OperatingSystem"), QStringLiteral("Linux")},
        {QStringLiteral("Id"), state.serverId},
        {QStringLiteral("StartupWizardCompleted"), true},
    };
}

// Serves both the sign-in answer and /Users/Me, so the two describe a user alike. The password
// itself stays out: the answer tells only whether it is empty.
QJsonObject userDto(const FakeServerState &state, const FakeUser &user)
{
    // Taken once so that both dates below are equal; they are the time of the answer, not of the
    // user's real sign-in.
    const auto now = jellyfinDate(QDateTime::currentDateTimeUtc());
    QJsonObject dto{
        {QStringLiteral("Name"), user.name},
        {QStringLiteral("ServerId"), state.serverId},
        {QStringLiteral("Id"), user.id},
        {QStringLiteral("HasPassword"), !user.password.isEmpty()},
        {QStringLiteral("HasConfiguredPassword"), !user.password.isEmpty()},
        {QStringLiteral("HasConfiguredEasyPassword"), false},
        {QStringLiteral("EnableAutoLogin"), false},
        {QStringLiteral("LastLoginDate"), now},
        {QStringLiteral("LastActivityDate"), now},
        {QStringLiteral("Configuration"),
         QJsonObject{
             {QStringLiteral("PlayDefaultAudioTrack"), true},
             {QStringLiteral("SubtitleLanguagePreference"), QString()},
             {QStringLiteral("SubtitleMode"), QStringLiteral("Default")},
             {QStringLiteral("HidePlayedInLatest"), true},
             {QStringLiteral("EnableNextEpisodeAutoPlay"), true},
         }},
        {QStringLiteral("Policy"),
         QJsonObject{
             {QStringLiteral("IsAdministrator"), false},
             {QStringLiteral("IsHidden"), false},
             {QStringLiteral("IsDisabled"), false},
             {QStringLiteral("EnableMediaPlayback"), true},
             {QStringLiteral("EnableAllFolders"), true},
             {QStringLiteral("EnableContentDownloading"), true},
             {QStringLiteral("AuthenticationProviderId"),
              QStringLiteral("Jellyfin.Server.Implementations.Users.DefaultAuthenticationProvider")},
             {QStringLiteral("PasswordResetProviderId"),
              QStringLiteral("Jellyfin.Server.Implementations.Users.DefaultPasswordResetProvider")},
         }},
    };
    // Jellyfin leaves null members out of its answers instead of writing null.
    if (user.primaryImageTag)
        dto.insert(QStringLiteral("PrimaryImageTag"), *user.primaryImageTag);
    return dto;
}

// Describes a session with nothing playing. The client and device members repeat what the client
// said of itself when the session was opened, and the last activity stays at the time of sign-in.
QJsonObject sessionInfo(const FakeServerState &state, const FakeSession &session, const FakeUser &user)
{
    return {
        {QStringLiteral("PlayState"),
         QJsonObject{
             {QStringLiteral("CanSeek"), false},
             {QStringLiteral("IsPaused"), false},
             {QStringLiteral("IsMuted"), false},
             {QStringLiteral("RepeatMode"), QStringLiteral("RepeatNone")},
             {QStringLiteral("PlaybackOrder"), QStringLiteral("Default")},
         }},
        {QStringLiteral("AdditionalUsers"), QJsonArray()},
        {QStringLiteral("RemoteEndPoint"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("PlayableMediaTypes"), QJsonArray()},
        {QStringLiteral("Id"), session.sessionId},
        {QStringLiteral("UserId"), user.id},
        {QStringLiteral("UserName"), user.name},
        {QStringLiteral("Client"), session.device.client},
        {QStringLiteral("LastActivityDate"), jellyfinDate(session.signedInAt)},
        {QStringLiteral("DeviceName"), session.device.device},
        {QStringLiteral("DeviceId"), session.device.deviceId},
        {QStringLiteral("ApplicationVersion"), session.device.version},
        {QStringLiteral("IsActive"), true},
        {QStringLiteral("SupportsMediaControl"), false},
        {QStringLiteral("SupportsRemoteControl"), false},
        {QStringLiteral("HasCustomDeviceName"), false},
        {QStringLiteral("ServerId"), state.serverId},
        {QStringLiteral("SupportedCommands"), QJsonArray()},
    };
}

// The session must already be in its final form, since its token goes out here as AccessToken and
// is what the client signs later calls with.
QJsonObject authenticationResult(const FakeServerState &state, const FakeSession &session)
{
    const auto *user = state.userWithId(session.userId);
    Q_ASSERT(user); // users are never removed, so every session has one
    return {
        {QStringLiteral("User"), userDto(state, *user)},
        {QStringLiteral("SessionInfo"), sessionInfo(state, session, *user)},
        {QStringLiteral("AccessToken"), session.token},
        {QStringLiteral("ServerId"), state.serverId},
    };
}

// Authenticated turns true as soon as the request holds an approval. The approved session's token
// is not part of this answer: the client has to exchange the secret to get it.
QJsonObject quickConnectResult(const QuickConnectRequest &request)
{
    return {
        {QStringLiteral("Authenticated"), request.approval.has_value()},
        {QStringLiteral("Secret"), request.secret},
        {QStringLiteral("Code"), request.code},
        {QStringLiteral("DeviceId"), request.device.deviceId},
        {QStringLiteral("DeviceName"), request.device.device},
        {QStringLiteral("AppName"), request.device.client},
        {QStringLiteral("AppVersion"), request.device.version},
        {QStringLiteral("DateAdded"), jellyfinDate(request.added)},
    };
}

// Shared by starting, asking about and exchanging a request, so that all three refuse alike while
// Quick Connect is off.
FakeReply quickConnectDisabled()
{
    return FakeReply::text(401, "Quick connect is disabled");
}

// The checks go from the body's form to the client's identity to the name and password. The
// session is opened last, so a refused sign-in leaves none behind in the state.
FakeReply signInByName(FakeServerState &state, const FakeCall &call)
{
    // Comes before the body is read for its members: a reply here means the request is turned down
    // as it stands.
    if (auto refusal = bodyRefusal(call.request))
        return *refusal;
    const auto body = bodyObject(call.request);
    const auto name = textMember(body, QStringLiteral("Username"));
    const auto password = textMember(body, QStringLiteral("Pw"));
    if (!name.valid || !password.valid)
        return FakeReply::text(400, "The request body is not valid.");

    // A session needs the whole client identity; Jellyfin refuses a sign-in without it.
    const auto device = call.request.authorization.value_or(MediaBrowserAuthorization{});
    if (device.client.isEmpty() || device.device.isEmpty() || device.deviceId.isEmpty() || device.version.isEmpty())
        return FakeReply::text(400, "Value cannot be null or empty.");

    // A member can be valid and still have no value; it then counts as empty text, so a user with
    // an empty password can sign in without sending one. An unknown name and a wrong password get
    // the same answer.
    const auto *user = state.userNamed(name.value.value_or(QString()));
    if (!user || user->password != password.value.value_or(QString()))
        return FakeReply::text(401, "Invalid username or password entered.");
    return FakeReply::json(authenticationResult(state, state.openSession(*user, device)));
}

// Trades an approved request for its session. The request is removed on success, so a secret works
// once: a second exchange finds nothing and gets the 404.
FakeReply exchangeQuickConnect(FakeServerState &state, const FakeCall &call)
{
    if (auto refusal = bodyRefusal(call.request))
        return *refusal;
    const auto secret = textMember(bodyObject(call.request), QStringLiteral("Secret"));
    if (!secret.valid || !secret.value)
        return FakeReply::text(400, "The Secret field is required.");
    // Asked after the secret, so a call without one gets 400 even while Quick Connect is off.
    if (!state.quickConnectEnabled)
        return quickConnectDisabled();

    // A request still waiting for approval is answered like an unknown secret, so the client can't
    // tell the two apart here; /QuickConnect/Connect does tell them apart.
    const auto *request = state.quickConnectWithSecret(*secret.value);
    if (!request || !request->approval)
        return FakeReply::text(404, "Unable to find request with provided secret");
    // Copied out first, because the removal below takes away the request that holds it, and the
    // pointer must not be used after that.
    const auto session = *request->approval;
    state.quickConnectRequests.removeIf([&](const auto &r) {
        return r.secret == *secret.value;
    });
    return FakeReply::json(authenticationResult(state, session));
}

} // namespace

// The handlers hold the state by reference, so it must live as long as the router can still call
// them.
void addAccountEndpoints(FakeRouter &router, FakeServerState &state)
{
    router.add("GET", QStringLiteral("/System/Info/Public"), Access::anonymous, [&state](const FakeCall &) {
        return FakeReply::json(publicSystemInfo(state));
    });

    // The flag is the whole answer, not a member of an object.
    router.add("GET", QStringLiteral("/QuickConnect/Enabled"), Access::anonymous, [&state](const FakeCall &) {
        return FakeReply::json(state.quickConnectEnabled);
    });

    router.add("POST", QStringLiteral("/QuickConnect/Initiate"), Access::anonymous, [&state](const FakeCall &call) {
        if (!state.quickConnectEnabled)
            return quickConnectDisabled();
        // Unlike the password sign-in, a request may start without a client identity: an empty one
        // takes its place.
        const auto device = call.request.authorization.value_or(MediaBrowserAuthorization{});
        return FakeReply::json(quickConnectResult(state.startQuickConnect(device)));
    });

    // Meant to be asked repeatedly while the client waits. This handler removes nothing; a request
    // found stays in place for the exchange.
    router.add("GET", QStringLiteral("/QuickConnect/Connect"), Access::anonymous, [&state](const FakeCall &call) {
        const auto secret = call.request.queryItem(QStringLiteral("Secret"));
        if (!secret)
            return FakeReply::text(400, "The secret field is required.");
        if (!state.quickConnectEnabled)
            return quickConnectDisabled();
        const auto *request = state.quickConnectWithSecret(*secret);
        if (!request)
            return FakeReply::text(404, "Unknown secret");
        return FakeReply::json(quickConnectResult(*request));
    });

    router.add("POST",
               QStringLiteral("/Users/AuthenticateWithQuickConnect"),
               Access::anonymous,
               [&state](const FakeCall &call) {
                   return exchangeQuickConnect(state, call);
               });

    router.add("POST", QStringLiteral("/Users/AuthenticateByName"), Access::anonymous, [&state](const FakeCall &call) {
        return signInByName(state, call);
    });

    router.add("GET", QStringLiteral("/Users/Me"), Access::signedIn, [&state](const FakeCall &call) {
        // The session is read without a check, which relies on the router calling a signedIn
        // handler only with one set.
        const auto *user = state.userWithId(call.session->userId);
        Q_ASSERT(user); // users are never removed, so every session has one
        return FakeReply::json(userDto(state, *user));
    });

    router.add("POST", QStringLiteral("/Sessions/Logout"), Access::signedIn, [&state](const FakeCall &call) {
        // Sessions are kept under their token, so this ends the caller's session and leaves the
        // same user's others open.
        state.sessions.remove(call.session->token);
        return FakeReply::empty(204);
    });
}

} // namespace zavelo
