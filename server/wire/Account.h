#pragma once

// The answers of the server check and of signing in.

#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class QDebug;

namespace zavelo::Wire
{

struct User {
    QString id;
    std::optional<QString> name;
    std::optional<QString> primaryImageTag;

    friend bool operator==(const User &, const User &) = default;
};

/// The public system information.
struct PublicInfo {
    QString serverName;

    friend bool operator==(const PublicInfo &, const PublicInfo &) = default;
};

/// The state of a Quick Connect attempt. Its printed forms never show the secret.
struct QuickConnect {
    std::optional<QString> code;
    std::optional<QString> secret;
    std::optional<bool> authenticated;

    /// "QuickConnect(<redacted>)".
    QString toString() const;
    /// What dumps of the value show: nothing.
    QList<std::pair<QString, QString>> mirror() const;

    friend bool operator==(const QuickConnect &, const QuickConnect &) = default;
};

/// The answer of a sign-in. Its printed forms never show the access token.
struct AuthResult {
    QString accessToken;
    User user;

    /// "AuthResult(<redacted>)".
    QString toString() const;
    /// What dumps of the value show: nothing.
    QList<std::pair<QString, QString>> mirror() const;

    friend bool operator==(const AuthResult &, const AuthResult &) = default;
};

void readWire(const WireValue &value, User &user);
void readWire(const WireValue &value, PublicInfo &info);
void readWire(const WireValue &value, QuickConnect &state);
void readWire(const WireValue &value, AuthResult &result);

QDebug operator<<(QDebug debug, const QuickConnect &state);
QDebug operator<<(QDebug debug, const AuthResult &result);

} // namespace zavelo::Wire
