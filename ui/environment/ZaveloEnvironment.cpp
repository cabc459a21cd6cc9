/*
 * Resolves inherited values along the item tree and pushes changes down it. Each environment
 * keeps, for every key, its own optional write and a cached resolved value, so a read never walks
 * up the tree. Writes, resets and reparenting all end in refresh(), which recomputes one key,
 * signals if it differs and goes on to the children. The parent pointer and the parent's child
 * list must stay in step, since the list is the only path by which a change travels down.
 */
#include "ui/environment/ZaveloEnvironment.h"

#include <QQuickItem>
#include <QVarLengthArray>

namespace zavelo::ui
{

namespace
{

// The environment's default theme, copied once from the desktop preset.
const ZaveloTheme &defaultTheme()
{
    static const ZaveloTheme theme = ZaveloTheme::desktop();
    return theme;
}

} // namespace

const ZaveloEnvironment::Values &ZaveloEnvironment::defaultValues()
{
    // The desktop preset, the unmeasured layout, nothing frozen, pressed or locked, no top chrome, nothing over the
    // top of the content, the default text size, no announcer.
    static const Values values = [] {
        // Plain types such as bool, double and the text size start with no value in Value, so each
        // needs a line here, as does any new key of such a type.
        Values defaults;
        defaults.theme.resolved = {std::make_shared<const ZaveloTheme>(defaultTheme())};
        defaults.layoutFrozen.resolved = false;
        defaults.topInset.resolved = 0;
        defaults.interactionLocked.resolved = false;
        defaults.pressed.resolved = false;
        defaults.textSize.resolved = TextSize::Large;
        return defaults;
    }();
    return values;
}

// Starts from the defaults, so following the parent changes only the keys that differ from them.
// An owner that is not a QQuickItem has no parent to follow and resolves from its own writes and
// the defaults.
ZaveloEnvironment::ZaveloEnvironment(QObject *owner)
    : QObject(owner)
    , m_item(qobject_cast<QQuickItem *>(owner))
    , m_values(defaultValues())
{
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &ZaveloEnvironment::followParent);
        followParent();
    }
}

// The parent lists its children as plain pointers, so a dying child must take itself off; the
// parent may already be gone, in which case the QPointer is null.
ZaveloEnvironment::~ZaveloEnvironment()
{
    if (m_parent)
        m_parent->m_children.removeOne(this);
}

// The environment is a direct child of its owner, which deletes it and lets later lookups find it
// again. The search stays at direct children because a deeper search could return the environment
// of an item further down.
ZaveloEnvironment *ZaveloEnvironment::qmlAttachedProperties(QObject *object)
{
    auto *existing = object->findChild<ZaveloEnvironment *>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? existing : new ZaveloEnvironment(object);
}

ZaveloEnvironment *ZaveloEnvironment::of(QQuickItem *item)
{
    // The same object that QML's attached-property lookup answers, found without the QML type registry so that
    // C++ items can publish before any engine has loaded the module.
    return qmlAttachedProperties(item);
}

ZaveloEnvironment *ZaveloEnvironment::inherited() const
{
    return m_parent;
}

void ZaveloEnvironment::followParent()
{
    // Leaving the old list before joining a new one keeps an environment in at most one list, so a
    // former parent can't refresh it.
    if (m_parent)
        m_parent->m_children.removeOne(this);
    QQuickItem *parentItem = m_item->parentItem();
    // This makes the parent's environment when it has none, and that one does the same in its
    // constructor, so the chain reaches the topmost item without gaps.
    m_parent = parentItem ? of(parentItem) : nullptr;
    // An item taken out of the tree keeps what it inherited until it is placed again: out of the tree it draws
    // nothing, and views take every delegate they drop out of the tree before deleting it, as Qt Quick takes
    // every child out of an item it deletes. Falling back to the defaults there woke every binding of the dying
    // delegate that reads the environment, a tenth of a fling's frame.
    if (!m_parent)
        return;
    m_parent->m_children.append(this);
    refreshAll();
}

// Every key of Values needs a line here; a key left out would keep the old parent's value after a
// move.
void ZaveloEnvironment::refreshAll()
{
    refresh(&Values::theme, &ZaveloEnvironment::themeChanged);
    refresh(&Values::layout, &ZaveloEnvironment::layoutChanged);
    refresh(&Values::layoutFrozen, &ZaveloEnvironment::layoutFrozenChanged);
    refresh(&Values::topChrome, &ZaveloEnvironment::topChromeChanged);
    refresh(&Values::topInset, &ZaveloEnvironment::topInsetChanged);
    refresh(&Values::interaction, &ZaveloEnvironment::interactionChanged);
    refresh(&Values::interactionLocked, &ZaveloEnvironment::interactionLockedChanged);
    refresh(&Values::pressed, &ZaveloEnvironment::pressedChanged);
    refresh(&Values::control, &ZaveloEnvironment::controlChanged);
    refresh(&Values::textSize, &ZaveloEnvironment::textSizeChanged);
    refresh(&Values::announcer, &ZaveloEnvironment::announcerChanged);
}

// Stores this item's own value, or removes it when `own` is empty, so that the key is inherited
// again. The key and its signal are passed separately and must belong together.
template<class T>
void ZaveloEnvironment::write(Value<T> Values::*key, std::optional<T> own, void (ZaveloEnvironment::*changed)())
{
    (m_values.*key).own = std::move(own);
    refresh(key, changed);
}

// Takes the own value, else the parent's resolved one, else the default. Say the root sets
// topInset from 0 to 40, its child has no value of its own and the grandchild wrote 10: the child
// moves to 40 and signals, while the grandchild still resolves to 10 and the walk ends there.
template<class T>
void ZaveloEnvironment::refresh(Value<T> Values::*key, void (ZaveloEnvironment::*changed)())
{
    Value<T> &value = m_values.*key;
    const T &resolved = value.own ? *value.own
        : m_parent                ? (m_parent->m_values.*key).resolved
                                  : (defaultValues().*key).resolved;
    if (resolved == value.resolved)
        return;
    // Stored before the signal, so handlers read the new value, and a child that joins during the
    // signal picks it up in followParent() although it is not in the copied list.
    value.resolved = resolved;
    Q_EMIT(this->*changed)();
    // The handlers of the signal may reparent or delete any of the children.
    QVarLengthArray<QPointer<ZaveloEnvironment>, 8> children(m_children.begin(), m_children.end());
    // A child that was deleted or moved to another parent in the meantime is skipped; a moved one
    // has already been refreshed from its new parent.
    for (const QPointer<ZaveloEnvironment> &child : children) {
        if (child && child->m_parent == this)
            child->refresh(key, changed);
    }
}

// The pointer is never null: the defaults and setTheme() both fill it. The caller gets a copy of
// the theme.
ZaveloTheme ZaveloEnvironment::theme() const
{
    return *m_values.theme.resolved.theme;
}

// Each write makes a new shared theme, but SharedTheme compares by content when the pointers
// differ, so writing an equal theme signals nothing.
void ZaveloEnvironment::setTheme(const ZaveloTheme &theme)
{
    write(&Values::theme,
          std::optional(SharedTheme{std::make_shared<const ZaveloTheme>(theme)}),
          &ZaveloEnvironment::themeChanged);
}

void ZaveloEnvironment::resetTheme()
{
    // The type is spelled out here and in the other resets because it can't be deduced from
    // std::nullopt.
    write<SharedTheme>(&Values::theme, std::nullopt, &ZaveloEnvironment::themeChanged);
}

ZaveloLayout ZaveloEnvironment::layout() const
{
    return m_values.layout.resolved;
}

void ZaveloEnvironment::setLayout(const ZaveloLayout &layout)
{
    write(&Values::layout, std::optional(layout), &ZaveloEnvironment::layoutChanged);
}

void ZaveloEnvironment::resetLayout()
{
    write<ZaveloLayout>(&Values::layout, std::nullopt, &ZaveloEnvironment::layoutChanged);
}

bool ZaveloEnvironment::layoutFrozen() const
{
    return m_values.layoutFrozen.resolved;
}

// Writing false is not the same as resetting: false keeps this subtree unfrozen under a frozen
// parent, while a reset follows the parent. The other keys work alike.
void ZaveloEnvironment::setLayoutFrozen(bool frozen)
{
    write(&Values::layoutFrozen, std::optional(frozen), &ZaveloEnvironment::layoutFrozenChanged);
}

void ZaveloEnvironment::resetLayoutFrozen()
{
    write<bool>(&Values::layoutFrozen, std::nullopt, &ZaveloEnvironment::layoutFrozenChanged);
}

std::optional<double> ZaveloEnvironment::topChrome() const
{
    return m_values.topChrome.resolved;
}

// An absent height becomes an invalid QVariant, which QML sees as undefined.
QVariant ZaveloEnvironment::topChromeValue() const
{
    const auto height = topChrome();
    return height ? QVariant(*height) : QVariant();
}

void ZaveloEnvironment::setTopChromeValue(const QVariant &height)
{
    const std::optional<double> value = height.isValid() ? std::optional(height.toDouble()) : std::nullopt;
    // The outer optional says whether this item wrote the key, the inner one whether there is a
    // height. Under a parent with 52, writing an invalid QVariant makes the height absent for this
    // subtree, while resetTopChrome() brings back 52.
    write(&Values::topChrome, std::optional<std::optional<double>>(value), &ZaveloEnvironment::topChromeChanged);
}

void ZaveloEnvironment::resetTopChrome()
{
    write<std::optional<double>>(&Values::topChrome, std::nullopt, &ZaveloEnvironment::topChromeChanged);
}

double ZaveloEnvironment::topInset() const
{
    return m_values.topInset.resolved;
}

void ZaveloEnvironment::setTopInset(double inset)
{
    write(&Values::topInset, std::optional(inset), &ZaveloEnvironment::topInsetChanged);
}

void ZaveloEnvironment::resetTopInset()
{
    write<double>(&Values::topInset, std::nullopt, &ZaveloEnvironment::topInsetChanged);
}

InteractionState ZaveloEnvironment::interaction() const
{
    return m_values.interaction.resolved;
}

void ZaveloEnvironment::setInteraction(InteractionState state)
{
    write(&Values::interaction, std::optional(state), &ZaveloEnvironment::interactionChanged);
}

void ZaveloEnvironment::resetInteraction()
{
    write<InteractionState>(&Values::interaction, std::nullopt, &ZaveloEnvironment::interactionChanged);
}

bool ZaveloEnvironment::interactionLocked() const
{
    return m_values.interactionLocked.resolved;
}

void ZaveloEnvironment::setInteractionLocked(bool locked)
{
    write(&Values::interactionLocked, std::optional(locked), &ZaveloEnvironment::interactionLockedChanged);
}

void ZaveloEnvironment::resetInteractionLocked()
{
    write<bool>(&Values::interactionLocked, std::nullopt, &ZaveloEnvironment::interactionLockedChanged);
}

bool ZaveloEnvironment::pressed() const
{
    return m_values.pressed.resolved;
}

void ZaveloEnvironment::setPressed(bool pressed)
{
    write(&Values::pressed, std::optional(pressed), &ZaveloEnvironment::pressedChanged);
}

void ZaveloEnvironment::resetPressed()
{
    write<bool>(&Values::pressed, std::nullopt, &ZaveloEnvironment::pressedChanged);
}

QQuickItem *ZaveloEnvironment::control() const
{
    return m_values.control.resolved;
}

void ZaveloEnvironment::setControl(QQuickItem *control)
{
    // The control is not owned, and its QPointer reads null once the item is deleted. Writing null
    // counts as a write too and hides an outer control from this subtree.
    write(&Values::control, std::optional(QPointer(control)), &ZaveloEnvironment::controlChanged);
}

void ZaveloEnvironment::resetControl()
{
    write<QPointer<QQuickItem>>(&Values::control, std::nullopt, &ZaveloEnvironment::controlChanged);
}

TextSize ZaveloEnvironment::textSize() const
{
    return m_values.textSize.resolved;
}

void ZaveloEnvironment::setTextSize(TextSize size)
{
    write(&Values::textSize, std::optional(size), &ZaveloEnvironment::textSizeChanged);
}

void ZaveloEnvironment::resetTextSize()
{
    write<TextSize>(&Values::textSize, std::nullopt, &ZaveloEnvironment::textSizeChanged);
}

// Computed from the text size and notified by its signal, so textSizeChanged may come without this
// answer changing.
bool ZaveloEnvironment::accessibilityTextSize() const
{
    return isAccessibilitySize(textSize());
}

Announcer *ZaveloEnvironment::announcer() const
{
    return m_values.announcer.resolved;
}

void ZaveloEnvironment::setAnnouncer(Announcer *announcer)
{
    write(&Values::announcer, std::optional(QPointer(announcer)), &ZaveloEnvironment::announcerChanged);
}

void ZaveloEnvironment::resetAnnouncer()
{
    write<QPointer<Announcer>>(&Values::announcer, std::nullopt, &ZaveloEnvironment::announcerChanged);
}

} // namespace zavelo::ui
