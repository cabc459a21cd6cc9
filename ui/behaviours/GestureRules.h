#pragma once

#include <QObject>
#include <QQmlEngine>

// When a pointer gesture on a list counts as asking for something.

namespace zavelo::ui
{

/// How far past its top a list's content must be pulled for a refresh, in points.
inline constexpr double refreshPullDistance = 64;

/// Share of a row's width beyond which a trailing swipe is a full swipe: far enough that it is not a reveal
/// that overshot.
inline constexpr double fullSwipeShare = 0.6;

/// The gesture rules, for QML and C++.
class GestureRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether releasing a list whose content is pulled `overshoot` points past its top (negative when pulled
    /// down, as Flickable reports it) asks for a refresh.
    Q_INVOKABLE static bool asksForRefresh(double overshoot);
    /// Whether a swipe that moved a row `distance` points towards its leading edge is a full swipe.
    Q_INVOKABLE static bool isFullSwipe(double distance, double rowWidth);
};

} // namespace zavelo::ui
