/*
 * Gives the abstract sign-in model's virtual destructor its one out-of-line definition.
 */
#include "screens/signin/AbstractSignInModel.h"

namespace zavelo
{

AbstractSignInModel::~AbstractSignInModel() = default;

} // namespace zavelo
