/*
 * Decides whether Back applies to a sign-in step; unnamed steps give false.
 */
#include "app/model/SignInMenuBack.h"

namespace zavelo::SignInMenuBack
{

bool applies(SignInStep step)
{
    return step == SignInStep::QuickConnect || step == SignInStep::Password;
}

} // namespace zavelo::SignInMenuBack
