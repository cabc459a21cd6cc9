#pragma once

#include "platform/stores/SecretStore.h"
#include "core/async/AsyncStream.h"

#include <QMap>
#include <QStringList>

namespace zavelo
{

/// A keyring in memory that records each call, can fail every call with one status, and can hold reads until
/// the test releases them.
class FakeSecretStore : public SecretStore
{
public:
    QMap<QString, QByteArray> items;
    /// When set, every call answers this and changes nothing.
    std::optional<Status> failure;
    /// "read token", "write deviceID", "remove token", in call order.
    QStringList calls;

    /// Reads started from now on wait for `releaseReads`.
    void holdReads()
    {
        m_gate = AsyncStream<bool>::Continuation();
        m_holding = true;
    }
    void releaseReads()
    {
        m_holding = false;
        m_gate.finish();
    }

    Task<Item> read(QString key) override
    {
        calls << QStringLiteral("read ") + key;
        return answerRead(this, m_holding ? std::optional(m_gate.stream()) : std::nullopt, key);
    }

    Task<Status> write(QString key, QString value) override
    {
        calls << QStringLiteral("write ") + key;
        if (!failure)
            items.insert(key, value.toUtf8());
        return answer(failure.value_or(Status::success));
    }

    Task<Status> remove(QString key) override
    {
        calls << QStringLiteral("remove ") + key;
        if (failure)
            return answer(*failure);
        return answer(items.remove(key) > 0 ? Status::success : Status::notFound);
    }

private:
    static Task<Item> answerRead(FakeSecretStore *self, std::optional<AsyncStream<bool>> gate, QString key)
    {
        if (gate) {
            const auto released = co_await gate->next();
            Q_UNUSED(released);
        }
        if (self->failure)
            co_return Item{*self->failure, {}};
        const auto it = self->items.constFind(key);
        if (it == self->items.cend())
            co_return Item{Status::notFound, {}};
        co_return Item{Status::success, *it};
    }

    static Task<Status> answer(Status status)
    {
        co_return status;
    }

    AsyncStream<bool>::Continuation m_gate;
    bool m_holding = false;
};

} // namespace zavelo
