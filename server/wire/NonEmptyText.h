#pragma once

#include <QString>

#include <optional>

namespace zavelo
{

/// The server sends an empty text where it has none.
inline std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace zavelo
