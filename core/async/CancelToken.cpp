#include "core/async/CancelToken.h"

#include <algorithm>

namespace zavelo
{

namespace detail
{

struct CancelState {
    std::atomic<bool> cancelled = false;
    quint64 lastID = 0;
    std::vector<std::pair<quint64, std::function<void()>>> handlers;
};

} // namespace detail

CancelToken::CancelToken()
    : m_state(std::make_shared<detail::CancelState>())
{
}

bool CancelToken::isCancelled() const
{
    return m_state->cancelled.load();
}

void CancelToken::cancel() const
{
    if (m_state->cancelled.exchange(true))
        return;
    // A handler can resume coroutines that register or drop other handlers, or drop the last copy of this
    // token: take each handler out of the list before running it, and keep the state alive meanwhile.
    const auto state = m_state;
    while (!state->handlers.empty()) {
        auto handler = std::move(state->handlers.front().second);
        state->handlers.erase(state->handlers.begin());
        handler();
    }
}

CancelRegistration CancelToken::onCancel(std::function<void()> handler) const
{
    if (isCancelled()) {
        handler();
        return {};
    }
    const auto id = ++m_state->lastID;
    m_state->handlers.emplace_back(id, std::move(handler));
    return CancelRegistration(m_state, id);
}

CancelRegistration::CancelRegistration(std::weak_ptr<detail::CancelState> state, quint64 id)
    : m_state(std::move(state))
    , m_id(id)
{
}

CancelRegistration::CancelRegistration(CancelRegistration &&other) noexcept
    : m_state(std::move(other.m_state))
    , m_id(std::exchange(other.m_id, 0))
{
}

CancelRegistration &CancelRegistration::operator=(CancelRegistration &&other) noexcept
{
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CancelRegistration::~CancelRegistration()
{
    reset();
}

void CancelRegistration::reset()
{
    if (const auto state = m_state.lock()) {
        std::erase_if(state->handlers, [this](const auto &entry) {
            return entry.first == m_id;
        });
    }
    m_state.reset();
    m_id = 0;
}

} // namespace zavelo
