#pragma once

#include <QString>
#include <optional>

namespace zavelo
{

/// The one thing a sign-in notice can offer to do.
enum class SignInAction { openSettings };

/// A message under a sign-in step: a fixed sentence, an optional hint how to fix it and an optional action.
struct SignInNotice {
    QString title;
    std::optional<QString> detail;
    std::optional<SignInAction> action;

    friend bool operator==(const SignInNotice &, const SignInNotice &) = default;
};

} // namespace zavelo
