#include "ui/behaviours/ScrollEdge.h"

#include "core/HoldSource.h"
#include "ui/behaviours/ScreenTitle.h"

#include <QMetaProperty>

namespace zavelo::ui
{

ScrollEdge::ScrollEdge(QObject *parent)
    : QObject(parent)
{
}

ScrollEdge::~ScrollEdge()
{
    if (m_page)
        m_page->report(this, false);
}

bool ScrollEdge::scrolledUnder(double contentY, double originY, double topMargin)
{
    return contentY - originY + topMargin > 0.5;
}

void ScrollEdge::setFlickable(QQuickItem *flickable)
{
    if (!holdSource(m_flickable, flickable, m_connections))
        return;
    if (flickable) {
        // The Flickable type is not public API: its properties are followed by name.
        const QMetaObject *type = flickable->metaObject();
        const int measureIndex = staticMetaObject.indexOfMethod("measure()");
        for (const char *name : {"contentY", "originY", "topMargin"}) {
            const QMetaProperty property = type->property(type->indexOfProperty(name));
            if (property.hasNotifySignal())
                m_connections.append(
                    connect(flickable, property.notifySignal(), this, staticMetaObject.method(measureIndex)));
        }
        // A view that moves to another page tells the new one.
        m_connections.append(connect(flickable, &QQuickItem::parentChanged, this, &ScrollEdge::tellPage));
    }
    Q_EMIT flickableChanged();
    measure();
}

void ScrollEdge::measure()
{
    const bool under = m_flickable
        && scrolledUnder(m_flickable->property("contentY").toDouble(),
                         m_flickable->property("originY").toDouble(),
                         m_flickable->property("topMargin").toDouble());
    if (under == m_under)
        return;
    m_under = under;
    Q_EMIT underChanged();
    tellPage();
}

void ScrollEdge::tellPage()
{
    // Looked up on each report: a view made by a loader is placed in its page only after it is complete.
    ScreenTitle *page = nullptr;
    for (auto *around = m_flickable ? m_flickable->parentItem() : nullptr; around && !page;
         around = around->parentItem())
        page = ScreenTitle::of(around);
    if (page != m_page && m_page)
        m_page->report(this, false);
    m_page = page;
    if (m_page)
        m_page->report(this, m_under);
}

} // namespace zavelo::ui
