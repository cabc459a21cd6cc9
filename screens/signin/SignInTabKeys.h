#pragma once

#include "screens/signin/SignInScreenController.h"

#include <optional>

namespace zavelo::SignInTabKeys
{

using SignInField = SignInScreenController::SignInField;

/// Where Tab (or Shift+Tab, `backwards`) on a sign-in field moves the focus when the page decides it: Tab from the
/// user name to the password and Shift+Tab back. None leaves the key to the window's focus chain, which is how
/// the keyboard reaches the buttons.
std::optional<SignInField> target(SignInField field, bool backwards);

} // namespace zavelo::SignInTabKeys
