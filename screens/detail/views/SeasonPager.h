#pragma once

#include "screens/detail/views/DetailPage.h"
#include "screens/detail/views/SeasonPagerRules.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// The state of the compact season pager: the page it rests on, the move under way with its frozen height, the
/// pages' measured heights and the fade token. The view reports the horizontal list's phases and the page's
/// scroll geometry; the pager answers with the motions to run (slide, fade out and in, jump, lift the page) and
/// asks the model to select a season the user swiped to. A fade's completion that comes back with an older token
/// is stale and changes nothing.
class SeasonPager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DetailPage *page READ page WRITE setPage NOTIFY pageChanged REQUIRED)
    Q_PROPERTY(bool reduceMotion MEMBER m_reduceMotion NOTIFY reduceMotionChanged)
    /// Where the page is scrolled past the pager's top, and the page's content offset and largest offset.
    Q_PROPERTY(double scrolledPast MEMBER m_scrolledPast NOTIFY geometryChanged)
    Q_PROPERTY(double contentY MEMBER m_contentY NOTIFY geometryChanged)
    Q_PROPERTY(double maxY MEMBER m_maxY NOTIFY geometryChanged)

    Q_PROPERTY(QString restPage READ restPage NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    /// The pager's height: frozen during a move, else the resting page's; -1 while that page is unmeasured.
    Q_PROPERTY(double height READ height NOTIFY stateChanged)
    /// The selected season's title, which names the pager for a screen reader.
    Q_PROPERTY(QString seasonTitle READ seasonTitle NOTIFY stateChanged)
    /// The names of the steps to the neighbouring seasons that a screen reader offers on the pager, "Next Season"
    /// before "Previous Season"; none while the pager moves, as its pages then take no input either.
    Q_PROPERTY(QStringList stepNames READ stepNames NOTIFY stateChanged)

public:
    explicit SeasonPager(QObject *parent = nullptr);

    DetailPage *page() const;
    void setPage(DetailPage *page);
    QString restPage() const;
    bool busy() const;
    double height() const;
    const std::optional<PagerMove> &move() const;
    const std::optional<QString> &position() const;
    QString seasonTitle() const;
    QStringList stepNames() const;

    /// The extra space above a page's content during a move.
    Q_INVOKABLE double topInset(const QString &seasonID) const;
    Q_INVOKABLE int indexOf(const QString &seasonID) const;

    // What the view reports.
    Q_INVOKABLE void measured(const QString &seasonID, double height);
    /// The page at `index` is the one in view (the list stopped there or is driven to it).
    Q_INVOKABLE void showing(int index);
    Q_INVOKABLE void dragged();
    Q_INVOKABLE void flicked();
    /// The list came to rest on a page.
    Q_INVOKABLE void idle();
    Q_INVOKABLE void fadedOut(qint64 token);
    Q_INVOKABLE void fadedIn(qint64 token);
    Q_INVOKABLE void paneWidthChanged();
    /// A wheel turn over the pager: the page it steps to from `index`, or -1 when the turn is not the pager's.
    Q_INVOKABLE int wheelTarget(int index, int count, QPointF angleDelta, QPointF pixelDelta);
    /// A left or right arrow key pressed on the resting page: the page it steps to from `index`, or -1 when there
    /// is none that way or the pager is moving.
    Q_INVOKABLE int keyTarget(int index, int count, bool forward);
    /// Runs the step of that name, which selects the neighbouring season as a picked card does; false when the
    /// pager offers none by that name now.
    Q_INVOKABLE bool runStep(const QString &name);
    /// Runs the step to the next season, or to the previous one; false when there is none that way now.
    Q_INVOKABLE bool step(bool forward);

Q_SIGNALS:
    void pageChanged();
    void reduceMotionChanged();
    void geometryChanged();
    void stateChanged();
    /// Animate the list to the page at `index`, then report `idle`.
    void slideTo(int index);
    /// Show the page at `index` at once.
    void jumpTo(int index);
    void fadeOut(qint64 token);
    void fadeIn(qint64 token);
    /// Bring the opacity back to full, animated.
    void unfade();
    /// Scroll the page by `by`, animated or not.
    void lift(double by, bool animate);

private:
    SeasonSteps steps() const;
    void selectionChanged();
    int stepTarget(int index, int count, int step);
    void beginMove(bool byGesture);
    void grow();
    void settle();
    void endCrossfade();
    QList<QString> seasonIDs() const;
    QString selected() const;

    QPointer<DetailPage> m_page;
    bool m_reduceMotion = false;
    double m_scrolledPast = 0;
    double m_contentY = 0;
    double m_maxY = 0;

    std::optional<QString> m_position;
    QString m_restPage;
    PageHeights m_heights;
    std::optional<PagerMove> m_move;
    qint64 m_fadeToken = 0;
    bool m_crossfading = false;
};

} // namespace zavelo
