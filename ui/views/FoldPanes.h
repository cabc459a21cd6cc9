#pragma once

#include "ui/layout/FoldPaneGeometry.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace zavelo::ui
{

class ZaveloEnvironment;

/// Keeps content off the hinge of a divided window. Without a fold it shows one `plain` body; with one it shows
/// `first` in the region before the hinge and, when `hasSecond`, `second` in the region after it, each sized to
/// its region and given that region's layout. Pane content gets its FoldPane as the initial property `pane`.
///
///     FoldPanes {
///         plain: Component { ListPage {} }
///         first: Component { ListPage { required property foldPane pane } }
///         second: Component { DetailPage { required property foldPane pane } }
///     }
class FoldPanes : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSecond READ hasSecond WRITE setHasSecond NOTIFY hasSecondChanged)
    Q_PROPERTY(QQmlComponent *plain READ plain WRITE setPlain NOTIFY plainChanged)
    Q_PROPERTY(QQmlComponent *first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(QQmlComponent *second READ second WRITE setSecond NOTIFY secondChanged)

public:
    explicit FoldPanes(QQuickItem *parent = nullptr);

    bool hasSecond() const;
    void setHasSecond(bool hasSecond);
    QQmlComponent *plain() const;
    void setPlain(QQmlComponent *plain);
    QQmlComponent *first() const;
    void setFirst(QQmlComponent *first);
    QQmlComponent *second() const;
    void setSecond(QQmlComponent *second);

Q_SIGNALS:
    void hasSecondChanged();
    void plainChanged();
    void firstChanged();
    void secondChanged();

protected:
    void componentComplete() override;

private:
    struct Pane {
        QQuickItem *host = nullptr;
        QPointer<QQuickItem> content;
    };

    void rebuild();
    void place(Pane &pane, QQmlComponent *component, const std::optional<FoldPane> &geometry, QPointF origin);
    QQuickItem *create(QQmlComponent *component, QQuickItem *host, const QVariantMap &properties);

    bool m_hasSecond = false;
    QPointer<QQmlComponent> m_plain;
    QPointer<QQmlComponent> m_first;
    QPointer<QQmlComponent> m_second;
    ZaveloEnvironment *m_environment = nullptr;
    QPointer<QQuickItem> m_plainContent;
    Pane m_panes[2];
    bool m_complete = false;
};

} // namespace zavelo::ui
