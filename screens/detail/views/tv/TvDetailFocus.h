#pragma once

#include "screens/detail/DetailModel.h"
#include "screens/detail/views/tv/TvDetailFocusRules.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The focus state of one television title page over its detail model. The page's controls tie their focus to
/// `focused` (through OptionalFocus) and report where focus went with `moved`; the object follows the model's
/// focus requests, shown and selected season and settling, moves focus by the page's rules and asks the column
/// to scroll through `scrollRequested`. The model's focus request is taken (cleared) when it is served.
class TvDetailFocus : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zavelo::DetailModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    /// The focused control's key; empty for a control without one, or none.
    Q_PROPERTY(QString focused READ focused NOTIFY focusedChanged)
    Q_PROPERTY(QString defaultFocusID READ defaultFocusID NOTIFY rulesChanged)
    Q_PROPERTY(bool sectionsTakeFocus READ sectionsTakeFocus NOTIFY rulesChanged)
    Q_PROPERTY(bool dimmed READ dimmed NOTIFY rulesChanged)
    /// A show's primary button waits for the model to settle what it plays.
    Q_PROPERTY(bool primaryLoading READ primaryLoading NOTIFY rulesChanged)
    /// The episode that focus should land on when its row appears; empty for none.
    Q_PROPERTY(QString wantedEpisode READ wantedEpisode NOTIFY wantedEpisodeChanged)
    Q_PROPERTY(QString primaryKey READ primaryKey CONSTANT)
    Q_PROPERTY(QString retryKey READ retryKey CONSTANT)

public:
    explicit TvDetailFocus(QObject *parent = nullptr);

    DetailModel *model() const;
    void setModel(DetailModel *model);
    bool reduceMotion() const;
    void setReduceMotion(bool reduceMotion);

    void classBegin() override;
    void componentComplete() override;

    QString focused() const;
    QString defaultFocusID() const;
    bool sectionsTakeFocus() const;
    bool dimmed() const;
    bool primaryLoading() const;
    QString wantedEpisode() const;

    static QString primaryKey();
    static QString retryKey();
    Q_INVOKABLE static QString seasonKey(const QString &seasonID);
    Q_INVOKABLE static QString episodeKey(const QString &episodeID);
    /// Cast cards are keyed by their place in the row.
    Q_INVOKABLE static QString personKey(int index);
    /// Where Down from the summary goes: a show's season (the selected one, else the first), else the first
    /// person of the cast; empty when there is nothing below.
    Q_INVOKABLE QString belowSummary(bool hasCast) const;

    /// The key of the season `step` places from this one in display order; empty past either end.
    Q_INVOKABLE QString seasonBeside(const QString &seasonID, int step) const;
    /// Where Up from the cast goes: a show's season, else the primary button.
    Q_INVOKABLE QString aboveCast() const;

    /// A control took focus (its key) or gave it up (empty). Giving up waits a turn, so that focus moving
    /// between two keyed controls is one move and not a move through none.
    Q_INVOKABLE void moved(const QString &key);
    /// The page asks for focus on a key (a poster picked, focus carried to another season's row).
    Q_INVOKABLE void focusOn(const QString &key);
    /// The page's content appeared: focus goes to its default unless something holds it already.
    Q_INVOKABLE void takeDefaultFocus();
    /// Focus was carried to the episode at the same place of a new season's page.
    Q_INVOKABLE void carryTo(const QString &episodeID);
    /// The row of an episode came on screen: it takes focus when it is the wanted one.
    Q_INVOKABLE void episodeAppeared(const QString &episodeID);

Q_SIGNALS:
    void modelChanged();
    void reduceMotionChanged();
    void focusedChanged();
    void rulesChanged();
    void wantedEpisodeChanged();
    /// The column scrolls to an anchor: its top to the top of the view, or centred; eased over the theme's focus
    /// duration when `animated`.
    void scrollRequested(const QString &anchor, bool centred, bool animated);

private:
    TvDetailFocusRules::Title title() const;
    void apply(const TvDetailFocusRules::Reaction &reaction);
    void sync();
    void serveRequest();
    void followShownSeason();
    void followSelectedSeason();
    void followSettling();

    QPointer<DetailModel> m_model;
    TvDetailFocusRules::Page m_page;
    bool m_reduceMotion = false;
    bool m_complete = false;
    QString m_focused;
    std::optional<QString> m_shownSeasonID;
    std::optional<QString> m_selectedSeasonID;
    int m_moves = 0;
};

} // namespace zavelo
