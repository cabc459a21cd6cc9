/*
 * Turns an error into the fixed English text shown to the user. errorMessage() chooses by the
 * error's kind and, for an unplayable copy, adds the sentence unplayableReasonText() picks for the
 * reason. The offline panel's function forwards to it, so both places read alike. The two address
 * texts take no error and stand on their own.
 */
#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

QString unplayableReasonText(const Reason &reason)
{
    // The reason's format name means nothing to most people: say which part of the copy is the problem.
    switch (reason.kind) {
    case Reason::Kind::container:
        return QStringLiteral("Its file is of a kind this player can't open.");
    case Reason::Kind::videoCodec:
        return QStringLiteral("Its picture is in a form this player can't show.");
    case Reason::Kind::audioCodec:
        return QStringLiteral("Its sound is in a form this player can't play.");
    }
    // The switch has no default, so a compiler that warns about unhandled enum values points here
    // when a kind is added. Getting past the switch is undefined behaviour in a release build.
    Q_UNREACHABLE();
}

QString errorMessage(const ZaveloError &error)
{
    switch (error.kind()) {
    case ZaveloError::Kind::unreachable:
        return QStringLiteral("Can’t reach your Jellyfin server.");
    case ZaveloError::Kind::unauthorized:
        return QStringLiteral("Jellyfin rejected the sign-in. Sign in again.");
    case ZaveloError::Kind::invalidCredentials:
        return QStringLiteral("That username and password didn’t work.");
    case ZaveloError::Kind::quickConnectDisabled:
        return QStringLiteral("Quick Connect is turned off on this Jellyfin server.");
    case ZaveloError::Kind::quickConnectExpired:
        return QStringLiteral("That code expired. Ask for a new one.");
    case ZaveloError::Kind::unplayable: {
        // The reason is optional, so it is tested before it is dereferenced; without one only the
        // general sentence carries the message.
        const QString reason = error.reason() ? unplayableReasonText(*error.reason()) : QString();
        return QStringLiteral("This copy can't play on this device. ") + reason;
    }
    }
    Q_UNREACHABLE();
}

QString offlineErrorMessage(const ZaveloError &error)
{
    return errorMessage(error);
}

QString addressUnreachableText()
{
    return QStringLiteral("Can’t reach a Jellyfin server at this address.");
}

QString httpsRequiredText()
{
    return QStringLiteral("This address needs https://. Plain http:// works only on a local network.");
}

} // namespace zavelo
