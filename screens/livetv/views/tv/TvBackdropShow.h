#pragma once

#include "core/Item.h"

#include <QString>

#include <optional>

namespace zavelo
{

/// Which backdrop a focus-driven screen may show. Every change of target starts a new generation; only the run of
/// the latest generation may fade its picture in, so a slow load of an earlier target never replaces a later one.
class TvBackdropShow
{
public:
    /// A new generation for `target` (none: no target).
    int begin(const std::optional<Item> &target);
    /// True, with `item` now shown, when `token` is the latest generation, `item` is its target and another
    /// picture (or none) was shown.
    bool show(const Item &item, int token);
    /// True, with nothing shown any more, when `token` is the latest generation and something was shown.
    bool clear(int token);

    const std::optional<Item> &shown() const;
    /// The latest generation.
    int token() const;

private:
    std::optional<Item> m_shown;
    int m_token = 0;
    std::optional<QString> m_targetID;
};

} // namespace zavelo
