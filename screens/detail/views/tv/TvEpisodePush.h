#pragma once

#include "screens/detail/DetailModel.h"
#include "screens/detail/SeasonPush.h"
#include "screens/detail/views/DetailPageContent.h"
#include "screens/detail/views/tv/TvSeasonSlide.h"
#include "screens/detail/views/tv/TvDetailFocus.h"
#include "ui/containers/GadgetListModel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// The episode pages of the television show page: the shown season's page and, while a pick of another season
/// slides it in, the page going out. The view writes the container's width and margin and each page's measured
/// height; the object answers each page's offset and opacity, the height the container is held at and the clip.
///
/// A push starts when the model shows a season the user picked; focus on a row moves to the row at the same place
/// on the new page (its last row, or its poster when it has none). The new page waits off to its edge (or unseen
/// under Reduce Motion) until it has measured itself; then `slideStarted` tells the view to move the pages, and the
/// view calls `finish` with the token once that motion is over. A finish of an overtaken push does nothing.
class TvEpisodePush : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DetailModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(zavelo::TvDetailFocus *focusState MEMBER m_focus NOTIFY focusStateChanged REQUIRED)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY motionChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY motionChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY motionChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY motionChanged)
    /// The container's height: held while a push runs (-1 while it has nothing to hold), else the shown page's.
    Q_PROPERTY(double pagesHeight READ pagesHeight NOTIFY heldHeightChanged)
    Q_PROPERTY(bool pushing READ pushing NOTIFY pushingChanged)
    /// The clip of the pages, in the container's coordinates.
    Q_PROPERTY(QRectF clip READ clip NOTIFY clipChanged)
    /// The shown page's first row's key; empty without rows.
    Q_PROPERTY(QString firstRowKey READ firstRowKey NOTIFY pagesChanged)

public:
    enum Role { PageIdRole = Qt::UserRole + 1, LiveRole, OffsetRole, OpacityRole, RowsRole };

    explicit TvEpisodePush(QObject *parent = nullptr);

    DetailModel *model() const;
    void setModel(DetailModel *model);
    bool reduceMotion() const;
    void setReduceMotion(bool reduceMotion);
    bool rightToLeft() const;
    void setRightToLeft(bool rightToLeft);
    double width() const;
    void setWidth(double width);
    double margin() const;
    void setMargin(double margin);
    double pagesHeight() const;
    bool pushing() const;
    QRectF clip() const;
    QString firstRowKey() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The key of the shown page's row `step` rows from this episode's; empty past either end.
    Q_INVOKABLE QString rowBeside(const QString &episodeID, int step) const;
    /// The place of the episode's row on the shown page; -1 when it is not there.
    Q_INVOKABLE int rowIndex(const QString &episodeID) const;
    /// A page reports its height.
    Q_INVOKABLE void measured(int pageID, double height);
    /// The slide of the push with this token is over.
    Q_INVOKABLE void finish(int token);

Q_SIGNALS:
    void modelChanged();
    void focusStateChanged();
    void motionChanged();
    void heldHeightChanged();
    void pushingChanged();
    void clipChanged();
    void pagesChanged();
    /// The view moves the pages to their places now, and calls `finish` with the token when they are there.
    void slideStarted(int token);

private:
    struct ShownRows {
        std::optional<QString> seasonID;
        QList<Item> episodes;
        friend bool operator==(const ShownRows &, const ShownRows &) = default;
    };

    ShownRows shownRows() const;
    void scheduleFollow();
    void followRows();
    void carryFocus(const QList<Item> &oldEpisodes);
    void rebuild();
    void refreshMotion();
    ui::GadgetListModel<EpisodeRowContent> *rowsOf(const SeasonPush::Page &page);
    QList<SeasonPush::Page> pages() const;
    TvSeasonSlide::Motion motion() const;

    QPointer<DetailModel> m_model;
    QPointer<TvDetailFocus> m_focus;
    TvSeasonSlide::Run m_run;
    ShownRows m_rows;
    /// The pages' ids in the order the view holds them.
    QList<int> m_pageIDs;
    QHash<int, ui::GadgetListModel<EpisodeRowContent> *> m_rowModels;
    bool m_followPending = false;
    bool m_reduceMotion = false;
    bool m_rightToLeft = false;
    double m_width = 0;
    double m_margin = 0;
};

} // namespace zavelo
