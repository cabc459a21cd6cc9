#pragma once

#include "core/async/Task.h"

#include <QString>

namespace zavelo
{

/// Which installed package a file belongs to, as the system's package database says.
class PackageOwnership
{
public:
    virtual ~PackageOwnership() = default;

    /// Whether `package` is installed and lists `file` (a canonical path) among its files.
    virtual Task<bool> owns(QString package, QString file) = 0;
};

} // namespace zavelo
