#pragma once

#include "ui/region/FoldSource.h"
#include "ui/region/HingePosture.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <optional>

class QQuickItem;
Q_MOC_INCLUDE("ui/region/RegionContext.h")

// Where a subtree stands among the window's divisions: the fold source that says where a hinge divides the window
// and how it stands, and the nearest region scroll's context. An item writes a value for its whole subtree until a
// deeper item writes its own: each item that reads or writes one gets this attached object, which resolves every
// value from its own write, else from its parent item's, else none. An item taken out of the tree keeps what it
// inherited until it is placed again. Only the region's readers and their ancestors carry one, far fewer items
// than carry an environment, so each follows its parent's signals.
//
//     Item {
//         ZaveloRegion.context: engine.context           // the subtree pages with this scroll
//         Text { visible: ZaveloRegion.hingePosture === HingePosture.HalfOpen }
//     }

namespace zavelo::ui
{

class RegionContext;

class ZaveloRegion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("read and written as attached properties")
    // With its namespace: the QML type information names the attached type as written here.
    QML_ATTACHED(zavelo::ui::ZaveloRegion)
    /// How the window's hinge stands, as its fold source tells; `None` without a source.
    Q_PROPERTY(
        zavelo::ui::HingePostureNamespace::HingePosture hingePosture READ hingePosture NOTIFY hingePostureChanged)
    /// The nearest region scroll's context; null outside one.
    Q_PROPERTY(
        zavelo::ui::RegionContext *context READ context WRITE setContext RESET resetContext NOTIFY contextChanged)

public:
    explicit ZaveloRegion(QObject *owner);

    static ZaveloRegion *qmlAttachedProperties(QObject *object);
    /// The region of an item, made on first use.
    static ZaveloRegion *of(QQuickItem *item);

    /// Where the window is divided by a hinge; null (no division) unless a test set one.
    FoldSource *foldSource() const;
    void setFoldSource(FoldSource *source);
    void resetFoldSource();
    HingePosture hingePosture() const;

    /// A region scroll writes it on its content.
    RegionContext *context() const;
    void setContext(RegionContext *context);
    void resetContext();

Q_SIGNALS:
    void foldSourceChanged();
    void hingePostureChanged();
    void contextChanged();

private:
    /// A value written here or inherited from the parent item's region.
    template<class T>
    struct Inherited {
        std::optional<QPointer<T>> own;
        QPointer<T> resolved;

        /// Takes the own value, else `fromParent`; true when that changed what the value is.
        bool resolve(T *fromParent)
        {
            T *value = own ? own->data() : fromParent;
            if (value == resolved)
                return false;
            resolved = value;
            return true;
        }
    };

    void followParent();
    void resolveFoldSource();
    void resolveContext();
    void followHinge();
    void readHinge();

    QQuickItem *m_item = nullptr;
    QPointer<ZaveloRegion> m_parent;
    Inherited<FoldSource> m_foldSource;
    Inherited<RegionContext> m_context;
    QMetaObject::Connection m_hingeConnection;
    HingePosture m_hingePosture = HingePosture::None;
};

} // namespace zavelo::ui
