#pragma once

#include "core/Duration.h"
#include "core/async/Task.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zavelo
{

class Clock;

/// Where focus stands in the television root and what follows from it: which sidebar entry holds it, whether the
/// content is asked to focus its first or its last item, whether the sidebar stays a rail while focus crosses
/// over, and whether the account entry stays marked while focus travels to or from the account overlay.
class TvRootFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The focused entry's id; empty while focus is outside the sidebar.
    Q_PROPERTY(QString sidebarFocus READ sidebarFocus WRITE setSidebarFocus NOTIFY changed)
    /// Undefined, or the pending `ContentFocusRequest`.
    Q_PROPERTY(QVariant wantsContentFocus READ wantsContentFocusValue NOTIFY changed)
    Q_PROPERTY(bool drawerHeld READ drawerHeld NOTIFY changed)
    Q_PROPERTY(bool accountHoldsFocus READ accountHoldsFocus NOTIFY changed)
    /// A pushed page, a notice, the account overlay or the player stands over the content.
    Q_PROPERTY(bool contentCovered READ contentCovered WRITE setContentCovered NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)

public:
    explicit TvRootFocus(QObject *parent = nullptr);
    ~TvRootFocus() override;

    /// How long the account entry stays marked after the overlay closed with focus elsewhere.
    static Duration accountHold();

    void setClock(Clock &clock);

    QString sidebarFocus() const;
    void setSidebarFocus(const QString &entry);
    std::optional<ui::ContentFocusRequest> wantsContentFocus() const;
    QVariant wantsContentFocusValue() const;
    bool drawerHeld() const;
    bool accountHoldsFocus() const;
    bool contentCovered() const;
    void setContentCovered(bool covered);
    bool occupied() const;
    /// The sidebar widens only while it holds focus and the drawer is free.
    bool expanded() const;

    /// A screen took the focus it was asked for.
    Q_INVOKABLE void contentHonoured();
    /// An entry other than the account's was activated: its destination is asked for its first item.
    Q_INVOKABLE void destinationChosen();
    /// The account entry was activated; the overlay is about to open.
    Q_INVOKABLE void accountChosen();
    /// The content gave focus back (its Back), or the exit command went home: focus goes to `entry`.
    Q_INVOKABLE void returnToSidebar(const QString &entry);
    /// The account overlay has closed.
    Q_INVOKABLE void accountDismissed();
    /// The last pushed page was left: the content is asked for the item that opened it, unless focus went to the
    /// sidebar or the content already has a request.
    Q_INVOKABLE void pagesLeft();

Q_SIGNALS:
    void changed();

private:
    void setWantsContentFocus(std::optional<ui::ContentFocusRequest> request);
    void moveSidebarFocus(const QString &entry, bool releasesAccount);
    static Task<> releaseAccountLater(QPointer<TvRootFocus> focus, Clock &clock);

    QString m_sidebarFocus;
    std::optional<ui::ContentFocusRequest> m_wantsContentFocus = ui::ContentFocusRequest::First;
    bool m_drawerHeld = true;
    bool m_accountHoldsFocus = false;
    bool m_contentCovered = false;
    Clock *m_clock;
};

} // namespace zavelo
