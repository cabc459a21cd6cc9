#pragma once

#include "app/root/RootDecisions.h"

#include <QObject>
#include <QPointer>

namespace zavelo
{

class AppModel;

/// The root view's decisions over the application model: the content of the phase, the splash gate, the greeting
/// that blocks the content, the toolbar row that waits for both, the offline panel and its sign-out question, the
/// player layer and the frozen layout, and the actions the view hands to its screens. It also keeps the title-row
/// table to the entries the new phase shows.
class RootModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zavelo::Root::Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool showsSplash READ showsSplash NOTIFY showsSplashChanged)
    Q_PROPERTY(bool contentEnabled READ contentEnabled NOTIFY contentEnabledChanged)
    Q_PROPERTY(bool toolbarShown READ toolbarShown NOTIFY toolbarShownChanged)
    Q_PROPERTY(zavelo::Root::Layer playerLayer READ playerLayer NOTIFY playerLayerChanged)
    Q_PROPERTY(bool layoutFrozen READ layoutFrozen NOTIFY playerLayerChanged)
    Q_PROPERTY(bool retrying READ retrying NOTIFY retryingChanged)
    Q_PROPERTY(bool signOutPromptShown READ signOutPromptShown NOTIFY signOutPromptChanged)
    Q_PROPERTY(QString signOutMessage READ signOutMessage NOTIFY signOutPromptChanged)
    Q_PROPERTY(QString offlineDetail READ offlineDetail CONSTANT)

public:
    explicit RootModel(AppModel &model, QObject *parent = nullptr);

    Root::Content content() const;
    bool showsSplash() const;
    bool contentEnabled() const;
    /// Whether the toolbar row shows its items over the window's content.
    bool toolbarShown() const;
    Root::Layer playerLayer() const;
    /// While a player covers the window, the window layout is not measured again.
    bool layoutFrozen() const;
    bool retrying() const;
    bool signOutPromptShown() const;
    /// The question's message; empty when it has none.
    QString signOutMessage() const;
    QString offlineDetail() const;

    /// The splash's entrance has ended.
    Q_INVOKABLE void finishSplash();
    /// "Try Again": the restore, unless one or a sign-out runs.
    Q_INVOKABLE void retry();
    /// "Sign Out" on the offline panel: asks the question first.
    Q_INVOKABLE void askSignOut();
    /// Signs out, unless a restore runs.
    Q_INVOKABLE void signOut();
    /// "Sign Out" in the signed-in window: with downloads on the device, asks first and says what becomes of them.
    Q_INVOKABLE void requestSignOut();
    /// The question was closed by any of its buttons.
    Q_INVOKABLE void dismissSignOutPrompt();
    /// The window became active: queued downloads start when signed in to a server.
    Q_INVOKABLE void activated();

Q_SIGNALS:
    void contentChanged();
    void showsSplashChanged();
    void contentEnabledChanged();
    void toolbarShownChanged();
    void playerLayerChanged();
    void retryingChanged();
    void signOutPromptChanged();

private:
    void phaseChanged();
    static Task<std::optional<Task<>>> restoreIfAlive(QPointer<AppModel> model);
    static Task<> signOutIfAlive(QPointer<AppModel> model);

    QPointer<AppModel> m_model;
    bool m_splashFinished = false;
};

} // namespace zavelo
