#pragma once

#include "ui/environment/Announcer.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>
#include <optional>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

// The design system's environment: values that an item writes for its whole subtree until a deeper item writes
// its own. Qt 6.4 has no propagating attached properties, so each item that reads or writes an environment value
// gets one of these attached objects, which resolves every value from its own write, else from the attached
// object of its parent item, else from the default. It follows its item's reparenting and its parent's changes,
// and notifies only when a resolved value really changes. An item taken out of the tree keeps what it inherited
// until it is placed again.
//
//     Item {
//         ZaveloEnvironment.layoutFrozen: true            // the subtree holds its layout
//         Text { color: ZaveloEnvironment.theme.contentPrimary }
//     }

namespace zavelo::ui
{

class ZaveloEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("read and written as attached properties")
    // With its namespace: the QML type information names the attached type as written here.
    QML_ATTACHED(zavelo::ui::ZaveloEnvironment)
    Q_PROPERTY(zavelo::ui::ZaveloTheme theme READ theme WRITE setTheme RESET resetTheme NOTIFY themeChanged)
    Q_PROPERTY(zavelo::ui::ZaveloLayout layout READ layout WRITE setLayout RESET resetLayout NOTIFY layoutChanged)
    Q_PROPERTY(
        bool layoutFrozen READ layoutFrozen WRITE setLayoutFrozen RESET resetLayoutFrozen NOTIFY layoutFrozenChanged)
    Q_PROPERTY(
        QVariant topChrome READ topChromeValue WRITE setTopChromeValue RESET resetTopChrome NOTIFY topChromeChanged)
    /// How far the window's title row, drawn over the top of the content, reaches down: pages start below it.
    Q_PROPERTY(double topInset READ topInset WRITE setTopInset RESET resetTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(zavelo::ui::InteractionState interaction READ interaction WRITE setInteraction RESET resetInteraction
                   NOTIFY interactionChanged)
    Q_PROPERTY(bool interactionLocked READ interactionLocked WRITE setInteractionLocked RESET resetInteractionLocked
                   NOTIFY interactionLockedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed RESET resetPressed NOTIFY pressedChanged)
    /// The control that the content inside it draws the state of, however deep the content sits; Activated
    /// writes itself. Null outside a control.
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl RESET resetControl NOTIFY controlChanged)
    Q_PROPERTY(zavelo::ui::TextSizeNamespace::TextSize textSize READ textSize WRITE setTextSize RESET resetTextSize
                   NOTIFY textSizeChanged)
    Q_PROPERTY(bool accessibilityTextSize READ accessibilityTextSize NOTIFY textSizeChanged)
    /// What the window says to assistive technology; null outside a window that has one.
    Q_PROPERTY(
        zavelo::ui::Announcer *announcer READ announcer WRITE setAnnouncer RESET resetAnnouncer NOTIFY announcerChanged)

public:
    explicit ZaveloEnvironment(QObject *owner);
    ~ZaveloEnvironment() override;

    static ZaveloEnvironment *qmlAttachedProperties(QObject *object);
    /// The environment of an item, made on first use.
    static ZaveloEnvironment *of(QQuickItem *item);

    /// The environment that this one inherits from, if any.
    ZaveloEnvironment *inherited() const;

    ZaveloTheme theme() const;
    void setTheme(const ZaveloTheme &theme);
    void resetTheme();

    ZaveloLayout layout() const;
    void setLayout(const ZaveloLayout &layout);
    void resetLayout();

    bool layoutFrozen() const;
    void setLayoutFrozen(bool frozen);
    void resetLayoutFrozen();

    /// Height of the chrome above the content; absent unless a screen measured it.
    std::optional<double> topChrome() const;
    QVariant topChromeValue() const;
    void setTopChromeValue(const QVariant &height);
    void resetTopChrome();

    double topInset() const;
    void setTopInset(double inset);
    void resetTopInset();

    InteractionState interaction() const;
    void setInteraction(InteractionState state);
    void resetInteraction();

    bool interactionLocked() const;
    void setInteractionLocked(bool locked);
    void resetInteractionLocked();

    bool pressed() const;
    void setPressed(bool pressed);
    void resetPressed();

    QQuickItem *control() const;
    void setControl(QQuickItem *control);
    void resetControl();

    /// The user's text size; the application's root writes it, tests set it on any provider.
    TextSize textSize() const;
    void setTextSize(TextSize size);
    void resetTextSize();
    bool accessibilityTextSize() const;

    /// The window's root writes it.
    Announcer *announcer() const;
    void setAnnouncer(Announcer *announcer);
    void resetAnnouncer();

Q_SIGNALS:
    void themeChanged();
    void layoutChanged();
    void layoutFrozenChanged();
    void topChromeChanged();
    void topInsetChanged();
    void interactionChanged();
    void interactionLockedChanged();
    void pressedChanged();
    void controlChanged();
    void textSizeChanged();
    void announcerChanged();

private:
    template<class T>
    struct Value {
        std::optional<T> own;
        T resolved;
    };

    /// A theme held once and shared by every environment that resolves to it: a theme is some 2.6 kB, and most
    /// items of a delegate carry an environment, each of which kept two copies.
    struct SharedTheme {
        std::shared_ptr<const ZaveloTheme> theme;

        bool operator==(const SharedTheme &other) const
        {
            return theme == other.theme || (theme && other.theme && *theme == *other.theme);
        }
    };

    struct Values {
        Value<SharedTheme> theme;
        Value<ZaveloLayout> layout;
        Value<bool> layoutFrozen;
        Value<std::optional<double>> topChrome;
        Value<double> topInset;
        Value<InteractionState> interaction;
        Value<bool> interactionLocked;
        Value<bool> pressed;
        Value<QPointer<QQuickItem>> control;
        Value<TextSize> textSize;
        Value<QPointer<Announcer>> announcer;
    };

    static const Values &defaultValues();
    void followParent();
    void refreshAll();
    template<class T>
    void write(Value<T> Values::*key, std::optional<T> own, void (ZaveloEnvironment::*changed)());
    template<class T>
    void refresh(Value<T> Values::*key, void (ZaveloEnvironment::*changed)());

    QQuickItem *m_item = nullptr;
    QPointer<ZaveloEnvironment> m_parent;
    // The environments that inherit from this one. A parent refreshes them itself rather than through a connection
    // per value: most items of a delegate carry an environment, and a dozen connections each were a tenth of the
    // cost of making one.
    QList<ZaveloEnvironment *> m_children;
    Values m_values;
};

} // namespace zavelo::ui
