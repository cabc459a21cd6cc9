#pragma once

#include "screens/signin/AbstractSignInModel.h"

namespace zavelo::SignInMenuBack
{

/// Back leads out of the Quick Connect and password steps, back to the server choice.
bool applies(SignInStep step);

} // namespace zavelo::SignInMenuBack
