#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "screens/browse/BrowseCover.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <coroutine>
#include <memory>

namespace zavelo
{

class BrowseNavigator;
class NoticeCentre;

/// What covers the browsing screens (the account overlay and the notice), taken away before something else
/// shows: the caller waits until the window reports each one gone.
///
/// Main thread only.
class BrowseCovers final : public QObject
{
    Q_OBJECT

public:
    BrowseCovers(BrowseNavigator *navigator, NoticeCentre *notices, QObject *parent = nullptr);
    /// Resumes the callers still waiting.
    ~BrowseCovers() override;

    /// Hides the account overlay and the notice, then waits until the roots report them gone, at most 2 s on
    /// `clock`.
    Task<> dismiss(std::shared_ptr<Clock> clock);
    void coverGone(BrowseCover cover);
    /// Resumes every caller waiting, once.
    void releaseWaiters();
    const QSet<BrowseCover> &pending() const;

private:
    /// Suspends a caller until the covers are gone; resumed once by `releaseWaiters`.
    struct Wait {
        BrowseCovers *covers;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter) const;
        void await_resume() const noexcept
        {
        }
    };

    // Coroutines: free of `this`, they check the object after every wait.
    static Task<> runDismiss(QPointer<BrowseCovers> covers, std::shared_ptr<Clock> clock);
    static Task<> runTimeout(QPointer<BrowseCovers> covers, std::shared_ptr<Clock> clock);

    BrowseNavigator *m_navigator;
    NoticeCentre *m_notices;
    QSet<BrowseCover> m_pending;
    QList<std::coroutine_handle<>> m_waiters;
};

} // namespace zavelo
