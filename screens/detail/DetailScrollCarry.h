#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <limits>
#include <optional>

namespace zavelo
{

/// What one compact title page remembers across layouts: where its rows were, how far it was scrolled, and which
/// row to bring back after the window's fold came or went. It only stores; the page's views decide. Main thread.
class DetailScrollCarry final
{
public:
    /// A jump deferred until the frame of `id` is next reported.
    struct Armed {
        QString id;
        bool foldPresent = false;
        std::function<void(QRectF)> jump;
    };
    /// The page's scroll driver: moves the page to a content offset.
    struct Scrolling {
        bool foldPresent = false;
        std::function<void(qreal)> move;
    };

    /// Last reported frame by row identifier (an episode, or "season-pager").
    QHash<QString, QRectF> frames;
    qreal offset = 0;
    /// The fold state of the layout that produced `frames`; absent before the first layout.
    std::optional<bool> foldPresent;
    /// The row to bring back into view after a fold change.
    std::optional<QString> pending;
    std::optional<Armed> armed;
    std::optional<Scrolling> scrolling;
    qreal contentY = 0;
    qreal maxY = std::numeric_limits<qreal>::infinity();
    std::optional<QString> pagerPage;
    bool pagerBusy = false;

    /// Frames from another fold state than the carry's, or from before the first layout, are dropped. The frame
    /// of an armed row fires its jump once.
    void record(const QString &id, const QRectF &frame, bool reportedFoldPresent);
    std::optional<QRectF> frame(const QString &id) const;
    /// How far the offset lies below the top of the row; 0 without a frame.
    qreal scrolledPast(const QString &id) const;
    /// The row at the top edge of the scroll position, among `ids` in display order.
    std::optional<QString> anchor(const QList<QString> &ids) const;
    /// Called on every layout pass; a change of fold forgets the frames and keeps the row to come back to.
    void foldChanged(bool present, const QList<QString> &ids);
};

} // namespace zavelo
