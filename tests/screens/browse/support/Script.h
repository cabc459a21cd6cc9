#pragma once

#include "core/async/Task.h"
#include "tests/support/ScriptedCall.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace zavelo::test
{

/// Requests by name, logged in order. A held name waits until the test releases it; the answer is read at
/// that moment, so a test may change it while the request waits. Every other request is answered at once.
class Script
{
public:
    QStringList requests;

    void hold(const QString &request)
    {
        m_held.insert(request);
    }
    /// Stops holding and answers the waiting requests of that name, oldest first.
    void release(const QString &request)
    {
        m_held.remove(request);
        QList<std::function<void()>> due;
        for (qsizetype i = 0; i < m_waiting.size();) {
            if (m_waiting.at(i).first == request)
                due.append(m_waiting.takeAt(i).second);
            else
                ++i;
        }
        for (const auto &answer : due)
            answer();
    }
    /// Answers one waiting request of that name and keeps holding the name.
    void releaseOne(const QString &request)
    {
        for (qsizetype i = 0; i < m_waiting.size(); ++i) {
            if (m_waiting.at(i).first == request) {
                const auto answer = m_waiting.takeAt(i).second;
                answer();
                return;
            }
        }
    }
    QStringList waiting() const
    {
        QStringList names;
        for (const auto &entry : m_waiting)
            names.append(entry.first);
        return names;
    }
    void releaseAll()
    {
        m_held.clear();
        while (!m_waiting.isEmpty()) {
            const auto answer = m_waiting.takeFirst().second;
            answer();
        }
    }

    template<class T>
    Task<T> answer(QString request, std::function<T()> value)
    {
        requests.append(request);
        if (!m_held.contains(request))
            co_return value();
        Call<T> call(request);
        m_waiting.append({request, [call, value] {
                              call.give(value());
                          }});
        co_return co_await call;
    }

private:
    QSet<QString> m_held;
    QList<std::pair<QString, std::function<void()>>> m_waiting;
};

} // namespace zavelo::test
