#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace zavelo::ui
{

class ScreenTitle;

/// Placed in a page's scroll view: tells the page (the nearest item around the view that declares a ScreenTitle)
/// whether the view's content has moved up past the view's top, under the chrome drawn over the page.
///
///     ListView { id: list; ScrollEdge { flickable: list } }
class ScrollEdge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A Flickable, ListView or GridView.
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged REQUIRED)
    Q_PROPERTY(bool under READ under NOTIFY underChanged)

public:
    explicit ScrollEdge(QObject *parent = nullptr);
    ~ScrollEdge() override;

    /// Content lies under the top once more than half a point of it has moved up past where it rests: `contentY`,
    /// `originY` and `topMargin` as a Flickable has them.
    static bool scrolledUnder(double contentY, double originY, double topMargin);

    QQuickItem *flickable() const
    {
        return m_flickable;
    }
    void setFlickable(QQuickItem *flickable);
    bool under() const
    {
        return m_under;
    }

Q_SIGNALS:
    void flickableChanged();
    void underChanged();

private Q_SLOTS:
    void measure();

private:
    void tellPage();

    QPointer<QQuickItem> m_flickable;
    QList<QMetaObject::Connection> m_connections;
    bool m_under = false;
    QPointer<ScreenTitle> m_page;
};

} // namespace zavelo::ui
