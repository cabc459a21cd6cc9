/*
 * Shows either one undivided body or two clipped panes, chosen anew on each rebuild from the
 * environment's layout and theme. The property setters, the environment's signals and component
 * completion all lead to rebuild, which does nothing before completion. In divided mode it passes
 * each pane to place, which creates content when there is none and otherwise updates its size and
 * `pane` value. Switching modes destroys the other mode's content, and whatever state that content
 * held goes with it.
 */
#include "ui/views/FoldPanes.h"

#include "ui/environment/ZaveloEnvironment.h"

#include <QQmlContext>

namespace zavelo::ui
{

FoldPanes::FoldPanes(QQuickItem *parent)
    : QQuickItem(parent)
    , m_environment(ZaveloEnvironment::of(this))
{
    // The hosts live as long as this item and are only moved, resized or hidden; the content
    // inside them comes and goes.
    for (Pane &pane : m_panes) {
        pane.host = new QQuickItem(this);
        pane.host->setClip(true);
    }
    connect(m_environment, &ZaveloEnvironment::layoutChanged, this, &FoldPanes::rebuild);
    connect(m_environment, &ZaveloEnvironment::themeChanged, this, &FoldPanes::rebuild);
}

bool FoldPanes::hasSecond() const
{
    return m_hasSecond;
}

void FoldPanes::setHasSecond(bool hasSecond)
{
    if (m_hasSecond == hasSecond)
        return;
    m_hasSecond = hasSecond;
    rebuild();
    Q_EMIT hasSecondChanged();
}

QQmlComponent *FoldPanes::plain() const
{
    return m_plain;
}

void FoldPanes::setPlain(QQmlComponent *plain)
{
    if (m_plain == plain)
        return;
    m_plain = plain;
    // Deleting the body also clears its QPointer, and that null is what makes rebuild create a
    // body from the new component. Without it the old component's body would stay on show.
    delete m_plainContent;
    rebuild();
    Q_EMIT plainChanged();
}

QQmlComponent *FoldPanes::first() const
{
    return m_first;
}

void FoldPanes::setFirst(QQmlComponent *first)
{
    if (m_first == first)
        return;
    m_first = first;
    delete m_panes[0].content;
    rebuild();
    Q_EMIT firstChanged();
}

QQmlComponent *FoldPanes::second() const
{
    return m_second;
}

void FoldPanes::setSecond(QQmlComponent *second)
{
    if (m_second == second)
        return;
    m_second = second;
    delete m_panes[1].content;
    rebuild();
    Q_EMIT secondChanged();
}

void FoldPanes::componentComplete()
{
    QQuickItem::componentComplete();
    // Must be set before the call to rebuild, which returns early while it is false.
    m_complete = true;
    rebuild();
}

void FoldPanes::rebuild()
{
    if (!m_complete)
        return;
    const ZaveloLayout layout = m_environment->layout();
    setImplicitSize(layout.width, layout.height);
    const auto panes = foldPanes(layout, m_environment->theme());
    if (!panes) {
        // Without geometry, place hides the host and deletes its content.
        place(m_panes[0], nullptr, std::nullopt, {});
        place(m_panes[1], nullptr, std::nullopt, {});
        if (!m_plainContent && m_plain)
            m_plainContent = create(m_plain, this, {});
        if (m_plainContent) {
            m_plainContent->setSize(QSizeF(layout.width, layout.height));
            m_plainContent->setVisible(true);
        }
        return;
    }
    delete m_plainContent;
    place(m_panes[0], m_first, panes->first, {0, 0});
    // With hasSecond false, the second host still takes its position and size but stays empty.
    place(m_panes[1], m_hasSecond ? m_second.data() : nullptr, panes->second, panes->secondOrigin);
}

void FoldPanes::place(Pane &pane, QQmlComponent *component, const std::optional<FoldPane> &geometry, QPointF origin)
{
    pane.host->setVisible(geometry.has_value());
    if (!geometry || !component) {
        delete pane.content;
        if (geometry) {
            pane.host->setPosition(origin);
            pane.host->setSize(geometry->size);
        }
        return;
    }
    pane.host->setPosition(origin);
    pane.host->setSize(geometry->size);
    // The host gets its region's layout before the content is created inside it, so the content's
    // first bindings can already use it.
    ZaveloEnvironment::of(pane.host)->setLayout(geometry->layout);
    const QVariant value = QVariant::fromValue(*geometry);
    // Existing content was made from the current component, because the setters delete it when the
    // component changes, so a new pane value is enough.
    if (!pane.content)
        pane.content = create(component, pane.host, {{QStringLiteral("pane"), value}});
    else
        pane.content->setProperty("pane", value);
    if (pane.content)
        pane.content->setSize(geometry->size);
}

QQuickItem *FoldPanes::create(QQmlComponent *component, QQuickItem *host, const QVariantMap &properties)
{
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    // While the file that holds the components is torn down, its items leave one another and the layout they fall
    // back to may ask for a body that nothing would show: its context can make nothing any more.
    if (!context || !context->isValid())
        return nullptr;
    // Placed before its bindings first run, so that the body lays out once, with what its place gives it (the
    // layout, the text size), and not first with the defaults of an item that has no parent.
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            // A creation begun with beginCreate has to be completed even when the root object is
            // not an item and is about to be deleted.
            component->completeCreate();
            delete object;
        }
        return nullptr;
    }
    component->setInitialProperties(item, properties);
    // Keeps the QML engine from garbage-collecting the item. The QObject parent set below deletes
    // it with its host; a visual parent alone would not.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(host);
    item->setParent(host);
    component->completeCreate();
    return item;
}

} // namespace zavelo::ui
