#pragma once

#include "core/Duration.h"
#include "core/async/Task.h"
#include "screens/livetv/LiveTVModel.h"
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

/// The television Live TV page's focus: the focused card's channel id (or "notice"), the root's pending request,
/// and the card focus last left. It places a request once the first load has ended, previews the channel focus
/// rests on for `previewDelay` (the header and backdrop follow `LiveTVModel.focusedID`, not every card focus passes
/// over), and goes back to the played card when the live player closes.
class TvLiveTVScreenFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::LiveTVModel *model READ model WRITE setModel NOTIFY modelChanged)
    /// The focused element's key; empty while focus is outside the page's elements.
    Q_PROPERTY(QString focused READ focused WRITE setFocused NOTIFY focusedChanged)
    /// Undefined, or the root's pending `ContentFocusRequest`; set back to undefined once carried out.
    Q_PROPERTY(QVariant request READ request WRITE setRequest NOTIFY requestChanged)
    /// Seconds focus rests on a card before the page previews it.
    Q_PROPERTY(double previewDelay READ previewDelay WRITE setPreviewDelay NOTIFY previewDelayChanged)
    /// The window's focus is in the page, or nowhere. Only then does focus go back to a card by itself, and focus
    /// that goes elsewhere empties the key, even when no card held it.
    Q_PROPERTY(bool mayTakeFocus READ mayTakeFocus WRITE setMayTakeFocus NOTIFY mayTakeFocusChanged)

public:
    explicit TvLiveTVScreenFocus(QObject *parent = nullptr);
    ~TvLiveTVScreenFocus() override;

    void setClock(Clock &clock);

    LiveTVModel *model() const;
    void setModel(LiveTVModel *model);
    QString focused() const;
    void setFocused(const QString &key);
    QVariant request() const;
    void setRequest(const QVariant &request);
    double previewDelay() const;
    void setPreviewDelay(double seconds);
    bool mayTakeFocus() const;
    void setMayTakeFocus(bool mayTakeFocus);
    const std::optional<QString> &lastFocus() const;

    /// The page came on screen: a pending request is placed.
    Q_INVOKABLE void shown();
    /// The card's favourite action. The card moves to the other section, and the card its menu opened on shows
    /// another channel or is gone: focus goes to the moved card a turn later, from any card, and again once the
    /// server has answered, then only from no card; each time only while focus is in the page, or nowhere.
    /// `channel` is a Channel.
    Q_INVOKABLE void toggleFavorite(const QVariant &channel);
    /// The grid rows of the Favourites section, or else of All Channels, in rows of `columns`: each an object with
    /// `id`, `channels` (Channel values) and `fillers`.
    Q_INVOKABLE QVariantList rows(bool favourites, int columns) const;
    /// What scrolls to the top of the list as the card of `channelID` takes focus: a section's or a row's name,
    /// empty for none.
    Q_INVOKABLE QString scrollTarget(const QString &channelID, int columns) const;
    /// The card an arrow leads to from the card of `channelID` in rows of `columns`: `columnStep` along its row,
    /// `rowStep` through the rows of both sections, at the same column or the last card of a shorter row; empty
    /// where the grid ends.
    Q_INVOKABLE QString step(const QString &channelID, int columnStep, int rowStep, int columns) const;

Q_SIGNALS:
    void modelChanged();
    void focusedChanged();
    void requestChanged();
    void previewDelayChanged();
    void mayTakeFocusChanged();

private:
    void placeFocus();
    void channelsChanged();
    void returnAsked();
    void preview();
    /// Whether a move to a moved card may take the focus from a card that holds it.
    enum class Refocus { whenNoCardHoldsIt, fromAnyCard };
    void refocus(const QString &id, Refocus how = Refocus::whenNoCardHoldsIt);
    static Task<> refocusAfter(QPointer<TvLiveTVScreenFocus> focus, Task<> change, QString id);
    static Task<> previewLater(QPointer<TvLiveTVScreenFocus> focus,
                               QPointer<LiveTVModel> model,
                               QString id,
                               Duration delay,
                               Clock &clock);

    QPointer<LiveTVModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QString m_focused;
    std::optional<ui::ContentFocusRequest> m_request;
    double m_previewDelay = 0;
    std::optional<QString> m_lastFocus;
    bool m_shown = false;
    bool m_mayTakeFocus = false;
    std::optional<QString> m_refocusOnReturn;
    bool m_hadChannels = false;
    std::optional<Task<>> m_preview;
    Clock *m_clock;
};

} // namespace zavelo
