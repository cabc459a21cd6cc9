#pragma once

#include "shell/TitleRowPage.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

namespace zavelo::shell
{

class TitleRowItem;

/// A page's registration in the window's title-row table, placed as a child of the page. While the page is
/// current it registers the title-row items declared anywhere inside the page, in view-tree order, and its name
/// as the window title; when it stops being current, or goes away, it removes its own entry.
class TitleRowPageItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TitleRowPage)
    Q_PROPERTY(QObject *slot READ slot WRITE setSlot NOTIFY slotChanged REQUIRED)
    Q_PROPERTY(zavelo::shell::TitleRowPageItem::Stack stack READ stack WRITE setStack NOTIFY stackChanged REQUIRED)
    /// The library of a library stack.
    Q_PROPERTY(QString library READ library WRITE setLibrary NOTIFY stackChanged)
    Q_PROPERTY(bool current READ current WRITE setCurrent NOTIFY currentChanged)
    /// The page's title; empty for none.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    enum class Stack { home, library, downloads, liveTV, offlineDownloads };
    Q_ENUM(Stack)

    explicit TitleRowPageItem(QQuickItem *parent = nullptr);
    ~TitleRowPageItem() override;

    QObject *slot() const;
    void setSlot(QObject *slot);
    Stack stack() const
    {
        return m_stack;
    }
    void setStack(Stack stack);
    const QString &library() const
    {
        return m_library;
    }
    void setLibrary(const QString &library);
    bool current() const
    {
        return m_current;
    }
    void setCurrent(bool current);
    const QString &name() const
    {
        return m_name;
    }
    void setName(const QString &name);

    /// The registration of the page that holds `item`: the nearest one placed beside it or beside an item around it.
    static TitleRowPageItem *pageOf(QQuickItem *item);
    /// Collects the page's items again and hands them on.
    void itemsChanged();

Q_SIGNALS:
    void slotChanged();
    void stackChanged();
    void currentChanged();
    void nameChanged();

protected:
    void componentComplete() override;

private:
    void rebuild();
    QList<TitleItem> collect() const;
    TitleRow::Stack titleRowStack() const;

    QPointer<TitleRowSlot> m_slot;
    Stack m_stack = Stack::home;
    QString m_library;
    bool m_current = false;
    QString m_name;
    bool m_complete = false;
    std::unique_ptr<TitleRowPage> m_page;
};

} // namespace zavelo::shell
