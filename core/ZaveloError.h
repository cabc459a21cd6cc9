#pragma once

#include <QString>
#include <optional>

class QDebug;

namespace zavelo
{

/// Why a media source cannot be played: the offending container, video codec or audio codec by name.
struct Reason {
    enum class Kind { container, videoCodec, audioCodec };

    Kind kind = Kind::container;
    QString name;

    static Reason container(QString name)
    {
        return {Kind::container, std::move(name)};
    }
    static Reason videoCodec(QString name)
    {
        return {Kind::videoCodec, std::move(name)};
    }
    static Reason audioCodec(QString name)
    {
        return {Kind::audioCodec, std::move(name)};
    }

    friend bool operator==(const Reason &, const Reason &) = default;
};

/// The one error that crosses every service seam.
class ZaveloError
{
public:
    enum class Kind {
        unplayable,
        unreachable,
        unauthorized,
        invalidCredentials,
        quickConnectDisabled,
        quickConnectExpired,
    };

    static ZaveloError unplayable(Reason reason)
    {
        return ZaveloError(Kind::unplayable, std::move(reason));
    }
    static ZaveloError unreachable()
    {
        return ZaveloError(Kind::unreachable);
    }
    static ZaveloError unauthorized()
    {
        return ZaveloError(Kind::unauthorized);
    }
    static ZaveloError invalidCredentials()
    {
        return ZaveloError(Kind::invalidCredentials);
    }
    static ZaveloError quickConnectDisabled()
    {
        return ZaveloError(Kind::quickConnectDisabled);
    }
    static ZaveloError quickConnectExpired()
    {
        return ZaveloError(Kind::quickConnectExpired);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// The reason of an `unplayable` error; absent for every other case.
    const std::optional<Reason> &reason() const
    {
        return m_reason;
    }

    QString toString() const;

    friend bool operator==(const ZaveloError &, const ZaveloError &) = default;

private:
    explicit ZaveloError(Kind kind, std::optional<Reason> reason = std::nullopt)
        : m_kind(kind)
        , m_reason(std::move(reason))
    {
    }

    Kind m_kind;
    std::optional<Reason> m_reason;
};

/// Why a typed server address failed its check.
enum class ServerCheckFailure { noAnswer, notJellyfin, untrustedCertificate, offline, localNetworkDenied };

QString toString(ServerCheckFailure failure);

QDebug operator<<(QDebug debug, const Reason &reason);
QDebug operator<<(QDebug debug, const ZaveloError &error);
QDebug operator<<(QDebug debug, ServerCheckFailure failure);

} // namespace zavelo
