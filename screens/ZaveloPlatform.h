#pragma once

namespace zavelo
{

/// The layout family of the active theme.
enum class ZaveloPlatform { phone, television };

} // namespace zavelo
