#pragma once

#include "shell/TitleItem.h"
#include "shell/TitleRowStack.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUuid>
#include <functional>
#include <optional>

namespace zavelo
{

/// The table through which the pages hand their title-row controls and window title to the window toolbar, one
/// entry per page stack. The last page of a stack to register owns its entry, and a page removes only its own
/// entry, so a page leaving after a newer one of the same stack registered never erases the newer one's.
class TitleRowSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")

public:
    using QObject::QObject;

    /// Replaces the stack's entry, notifying once; an equal entry of the same owner changes nothing.
    void registerEntry(const TitleRow::Stack &stack,
                       const QUuid &owner,
                       const QList<TitleItem> &items,
                       const std::optional<QString> &title);
    /// Removes the stack's entry only when `owner` registered it.
    void unregister(const TitleRow::Stack &stack, const QUuid &owner);

    QList<TitleItem> items(const std::optional<TitleRow::Stack> &stack) const;
    std::optional<QString> title(const std::optional<TitleRow::Stack> &stack) const;
    /// The first item of `kind` registered for the stack.
    std::optional<TitleItem> item(TitleRow::Trailing kind, const std::optional<TitleRow::Stack> &stack) const;

    /// Keeps the entries whose stack passes `keep`; writes and notifies only when one goes.
    void prune(const std::function<bool(const TitleRow::Stack &)> &keep);

    bool isEmpty() const
    {
        return m_entries.isEmpty();
    }

Q_SIGNALS:
    void entriesChanged();

private:
    struct Entry {
        TitleRow::Stack stack;
        QUuid owner;
        QList<TitleItem> items;
        std::optional<QString> title;
    };

    const Entry *find(const std::optional<TitleRow::Stack> &stack) const;

    QList<Entry> m_entries;
};

} // namespace zavelo
