#pragma once

#include <QHashFunctions>
#include <QString>

namespace zavelo
{

/// A top-level place of the signed-in window: home, one library, downloads or live TV. The window chrome keys its
/// title-row entries and the route depths of the Back command by it.
struct Destination {
    enum class Kind { home, library, downloads, liveTV };
    Kind kind = Kind::home;
    /// The library's identifier; empty for the other kinds.
    QString library;

    static Destination home()
    {
        return {};
    }
    static Destination libraryWith(const QString &id)
    {
        return {Kind::library, id};
    }
    static Destination downloads()
    {
        return {Kind::downloads, {}};
    }
    static Destination liveTV()
    {
        return {Kind::liveTV, {}};
    }

    friend bool operator==(const Destination &, const Destination &) = default;
};

inline size_t qHash(const Destination &destination, size_t seed = 0)
{
    return qHashMulti(seed, int(destination.kind), destination.library);
}

} // namespace zavelo
