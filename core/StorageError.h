#pragma once

#include <QString>

namespace zavelo
{

/// A store on disk could not be read or written.
struct StorageError {
    QString description;
    friend bool operator==(const StorageError &, const StorageError &) = default;
};

} // namespace zavelo
