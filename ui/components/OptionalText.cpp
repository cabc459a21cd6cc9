/*
 * Maps undefined and null to nullopt; an empty string stays a value.
 */
#include "ui/components/OptionalText.h"

namespace zavelo::ui
{

std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace zavelo::ui
