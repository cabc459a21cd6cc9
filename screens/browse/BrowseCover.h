#pragma once

#include <QHashFunctions>

namespace zavelo
{

/// An overlay that must be off screen before a waiting caller continues.
enum class BrowseCover { account, notice };

inline size_t qHash(BrowseCover cover, size_t seed = 0)
{
    return qHashMulti(seed, int(cover));
}

} // namespace zavelo
