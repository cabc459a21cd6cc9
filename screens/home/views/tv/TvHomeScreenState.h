#pragma once

#include "core/async/Task.h"
#include "screens/home/HomePageList.h"
#include "screens/home/HomePages.h"
#include "screens/home/views/tv/TvHomeFocus.h"
#include "screens/home/views/LibraryButtonContent.h"
#include "ui/components/ChannelHeaderRules.h"
#include "ui/containers/GadgetListModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zavelo
{

class Clock;
class HomeModel;

/// The television Home page's own state over the home model: the bands it lays out, where focus stands by focus
/// key, which band is current, the root's pending focus request as it lands, and the card in focus handed to the
/// model once focus has rested on it, so that the hero and the backdrop follow the user without flickering past.
class TvHomeScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A HomeModel.
    Q_PROPERTY(QObject *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(zavelo::HomePages::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool unreachable READ unreachable NOTIFY unreachableChanged)
    /// Every shelf of the home model and the band, one row each.
    Q_PROPERTY(QAbstractItemModel *pages READ pages CONSTANT)
    /// Undefined, or the root's pending ContentFocusRequest; undefined again once it has landed.
    Q_PROPERTY(QVariant request READ request WRITE setRequest NOTIFY requestChanged)
    Q_PROPERTY(bool sidebarHasFocus READ sidebarHasFocus WRITE setSidebarHasFocus NOTIFY sidebarHasFocusChanged)
    /// The focus key of the focused card or button; empty while focus is outside the page.
    Q_PROPERTY(QString focused READ focused WRITE setFocused NOTIFY focusedChanged)
    /// The current band's page id, and its row in `pages` (-1 without pages).
    Q_PROPERTY(QString bandShelf READ bandShelf NOTIFY bandChanged)
    Q_PROPERTY(int bandIndex READ bandIndex NOTIFY bandChanged)
    /// While the sidebar holds focus, only the current band takes it, unless a first-item request is on its way.
    Q_PROPERTY(bool lockedToBand READ lockedToBand NOTIFY lockedToBandChanged)
    /// How long focus rests on a card before the hero follows it, in seconds.
    Q_PROPERTY(double backdropDelay READ backdropDelay WRITE setBackdropDelay NOTIFY backdropDelayChanged)
    /// The hero's title (an Item) or channel (a Channel), each undefined when the other is the hero.
    Q_PROPERTY(QVariant heroItem READ heroItem NOTIFY heroChanged)
    Q_PROPERTY(QVariant heroChannel READ heroChannel NOTIFY heroChanged)
    /// The Item whose backdrop is behind the page, or undefined; with a channel hero, none clears the backdrop.
    Q_PROPERTY(QVariant backdropItem READ backdropItem NOTIFY heroChanged)
    Q_PROPERTY(bool heroIsChannel READ heroIsChannel NOTIFY heroChanged)
    /// The item hero's texts: the show's name for an episode, else the title's; its caption; its overview.
    Q_PROPERTY(QString heroTitle READ heroTitle NOTIFY heroChanged)
    Q_PROPERTY(QString heroCaption READ heroCaption NOTIFY heroChanged)
    Q_PROPERTY(QString heroOverview READ heroOverview NOTIFY heroChanged)
    /// The channel hero's texts at the band's moment.
    Q_PROPERTY(zavelo::ui::ChannelHeaderContent heroChannelContent READ heroChannelContent NOTIFY heroChanged)
    /// The band's last read, which the channel cards judge their programmes at.
    Q_PROPERTY(QDateTime moment READ moment NOTIFY heroChanged)
    /// LibraryButtonContent rows: each library the user keeps visible, in sidebar order.
    Q_PROPERTY(zavelo::ui::CountedListModel *libraries READ libraries CONSTANT)
    /// Page id to how often its row was sent back to its start; a new count makes the row again.
    Q_PROPERTY(QVariantMap reveal READ reveal NOTIFY revealChanged)
    Q_PROPERTY(bool shownOnScreen READ shownOnScreen WRITE setShownOnScreen NOTIFY shownOnScreenChanged)
    /// The page's item: focus goes back to a card by itself only while the window's focus is inside it or nowhere,
    /// and focus that goes elsewhere empties the focus key even when no card held it (as while a band is made
    /// again).
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit TvHomeScreenState(QObject *parent = nullptr);
    /// A page that goes while on screen stops watching the band.
    ~TvHomeScreenState() override;

    void setClock(Clock &clock);

    QObject *home() const;
    void setHome(QObject *home);
    HomePages::Phase phase() const;
    bool unreachable() const;
    QAbstractItemModel *pages() const;
    QVariant request() const;
    void setRequest(const QVariant &request);
    bool sidebarHasFocus() const;
    void setSidebarHasFocus(bool sidebarHasFocus);
    QString focused() const;
    void setFocused(const QString &key);
    QString bandShelf() const;
    int bandIndex() const;
    bool lockedToBand() const;
    double backdropDelay() const;
    void setBackdropDelay(double seconds);
    QVariant heroItem() const;
    QVariant heroChannel() const;
    QVariant backdropItem() const;
    bool heroIsChannel() const;
    QString heroTitle() const;
    QString heroCaption() const;
    QString heroOverview() const;
    ui::ChannelHeaderContent heroChannelContent() const;
    QDateTime moment() const;
    ui::CountedListModel *libraries() const;
    QVariantMap reveal() const;
    bool shownOnScreen() const;
    void setShownOnScreen(bool shownOnScreen);
    QQuickItem *page() const;
    void setPage(QQuickItem *page);

    /// The focus pages: each page id with the keys of its cards in card order.
    QList<TvHomeFocus::Page> focusPages() const;

    /// The cards of a shelf page: `{ cardId, item, note, target }` per item, `cardId` being the card's focus key
    /// and `target` the item it opens. Empty for the band and for an unknown page.
    Q_INVOKABLE QVariantList cards(const QString &pageID) const;
    Q_INVOKABLE bool hasNotes(const QString &pageID) const;
    /// The key an arrow leads to from `key`: the next card along its band (`dx`), or the card at the same place
    /// on the band above or below (`dy`), or the last card there when that band is shorter. Empty at an edge.
    Q_INVOKABLE QString step(const QString &key, int dx, int dy) const;
    /// Flips a band channel's favourite. The band reorders and its card is made again, so focus that the change
    /// lost comes back to the card: once things settle and again when the server has answered.
    Q_INVOKABLE void toggleFavorite(const QVariant &channel);
    /// The unreachable panel's retry asks for the first card again.
    Q_INVOKABLE void requestFirst();

Q_SIGNALS:
    void homeChanged();
    void phaseChanged();
    void unreachableChanged();
    void requestChanged();
    void sidebarHasFocusChanged();
    void focusedChanged();
    void bandChanged();
    void lockedToBandChanged();
    void backdropDelayChanged();
    void heroChanged();
    void shownOnScreenChanged();
    void pageChanged();
    void revealChanged();
    /// The request landed (or was dropped): the root's pending request goes back to none.
    void requestFinished();

private:
    void applyRequest(const std::optional<QString> &arriving);
    void setState(const TvHomeFocus::State &state);
    void followPages();
    void trackFocusedCard();
    static Task<> handOver(QPointer<TvHomeScreenState> screen, Clock &clock, Duration delay, QString key);
    void tellWatching(bool watching);
    void refocus(const QString &key);
    bool pageHoldsFocus() const;
    void windowFocusMoved();
    static Task<> toggleAndRefocus(QPointer<TvHomeScreenState> screen, QPointer<HomeModel> home, Channel channel);
    void followLibraries();

    QPointer<HomeModel> m_home;
    QList<QMetaObject::Connection> m_homeConnections;
    HomePageList *m_pages;
    ui::GadgetListModel<LibraryButtonContent> *m_libraries;
    std::optional<ui::ContentFocusRequest> m_request;
    bool m_sidebarHasFocus = false;
    QString m_focused;
    TvHomeFocus::State m_state;
    double m_backdropDelay = 0;
    bool m_shownOnScreen = false;
    QPointer<QQuickItem> m_page;
    QList<QMetaObject::Connection> m_pageConnections;
    bool m_pageHadFocus = false;
    Clock *m_clock;
    std::optional<Task<>> m_handOver;
};

} // namespace zavelo
