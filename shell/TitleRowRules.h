#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace zavelo::shell
{

/// The title row's measurements for the pages: whether content lies under the row, and where the home page's
/// content starts.
class TitleRowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A scroll view's content is under the row once more than half a point of it has moved up past the top
    /// inset: `contentY` and `topMargin` as a Flickable has them.
    Q_INVOKABLE static bool scrolledUnder(double contentY, double topMargin);
    /// The home page's content top from its measured scroll top and title height (each undefined until
    /// measured); undefined until both are known and the title has a height.
    Q_INVOKABLE static QVariant homeContentTop(const QVariant &scrollTop, const QVariant &titleHeight);
};

} // namespace zavelo::shell
