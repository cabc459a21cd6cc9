#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace zavelo::ui
{

/// A text property set from QML: nothing when the view left it unset or null.
std::optional<QString> optionalText(const QVariant &value);

} // namespace zavelo::ui
