#pragma once

#include <optional>

namespace zavelo::TitleRow
{

/// The kind of a trailing title-row control, in the order the title row shows them.
enum class Trailing { libraryControls, liveTVSort, edit, account };

/// None for a raw value outside the four kinds.
std::optional<Trailing> trailingFromRaw(int raw);

} // namespace zavelo::TitleRow
