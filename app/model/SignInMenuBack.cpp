#include "app/model/SignInMenuBack.h"

namespace zavelo::SignInMenuBack
{

bool applies(SignInStep step)
{
    return step == SignInStep::quickConnect || step == SignInStep::password;
}

} // namespace zavelo::SignInMenuBack
