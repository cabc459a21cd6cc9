#pragma once

#include "core/async/Task.h"

#include <QByteArray>
#include <QString>

namespace zavelo
{

/// The platform's store of secrets: texts kept under a key within one service, reached asynchronously.
/// Implementations never log what they store. Main thread only.
class SecretStore
{
public:
    enum class Status {
        success,
        /// Nothing is stored under the key.
        notFound,
        /// The store cannot be reached or refused access.
        unavailable,
    };

    struct Item {
        Status status = Status::unavailable;
        /// The stored bytes of `success`; empty otherwise.
        QByteArray data;
    };

    virtual ~SecretStore() = default;

    virtual Task<Item> read(QString key) = 0;
    /// Replaces what is stored under the key.
    virtual Task<Status> write(QString key, QString value) = 0;
    virtual Task<Status> remove(QString key) = 0;
};

} // namespace zavelo
