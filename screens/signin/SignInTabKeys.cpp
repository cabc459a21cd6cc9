#include "screens/signin/SignInTabKeys.h"

namespace zavelo::SignInTabKeys
{

std::optional<SignInField> target(SignInField field, bool backwards)
{
    if (!backwards && field == SignInField::username)
        return SignInField::password;
    if (backwards && field == SignInField::password)
        return SignInField::username;
    return std::nullopt;
}

} // namespace zavelo::SignInTabKeys
