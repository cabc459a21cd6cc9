#pragma once

#include "shell/TitleItem.h"
#include "shell/TitleRowLayout.h"
#include "shell/TitleRowSlot.h"
#include "shell/TitleRowStack.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QHash>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>

namespace zavelo
{

/// The window's toolbar row as a list of positions, the first row of the window's content. It is edited in place
/// from one layout to the next, and each position's item (the sidebar toggle, the back button, a trailing
/// control) is made only when its position is inserted and forgotten when it is removed. The separator and the
/// spaces are positions without an item: the view draws its standard ones.
class WindowToolbar : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the window chrome")
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)

public:
    enum Role {
        IdentifierRole = Qt::UserRole + 1,
        SlotKindRole,
        TrailingKindRole,
        HasItemRole,
        LabelRole,
        TooltipRole,
        TitleRole,
        ItemEnabledRole,
        AccountNameRole,
        ItemActiveRole,
        ValueRole,
        SymbolRole,
    };
    Q_ENUM(Role)

    /// Everything one pass of the toolbar is given.
    struct Input {
        bool sidebarHidden = false;
        /// A sidebar toggle exists only while signed in; without one the row has no sidebar positions.
        std::optional<std::function<void()>> toggleSidebar;
        bool sidebarToggleEnabled = false;
        QPointer<TitleRowSlot> slot;
        TitleRow::Layout layout;
        std::optional<TitleRow::Stack> stack;
        QList<TitleItemLook> looks;
        std::optional<QString> windowTitle;
        std::function<void()> back;
    };

    static inline const QString identifier = QStringLiteral("dev.brellum.zavelo.window");
    static inline const QString defaultWindowTitle = QStringLiteral("Zavelo");
    /// The most code units of a page's or a film's name the window's title holds before it is cut.
    static constexpr qsizetype windowTitleLength = 120;
    static QString itemIdentifier(const TitleRow::Slot &slot);
    /// The nine positions the row may hold, in their fixed order.
    static const QList<TitleRow::Slot> &allSlots();
    static std::optional<TitleRow::Slot> slotFor(const QString &itemIdentifier);
    static QStringList allowedItemIdentifiers();
    static QString sidebarLabel(bool hidden);

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// One pass: takes the values, brings the row to the layout, then refreshes every item in place.
    void update(Input input);
    /// The identifiers the layout asks for.
    QStringList defaultItemIdentifiers() const;
    const QString &windowTitle() const
    {
        return m_windowTitle;
    }
    /// Runs the action of the item at `row`: the sidebar toggle, Back, or the trailing control's own action. A
    /// menu control hands `control`, the view that was chosen, to its page, which opens the menu under it.
    Q_INVOKABLE void activate(int row, QObject *control = nullptr);

Q_SIGNALS:
    void windowTitleChanged();

private:
    struct Item {
        quint64 id = 0;
        QString label;
        std::optional<QString> tooltip;
        std::optional<QString> title;
        bool enabled = false;
        QString accountName;
        bool active = false;
        QString value;
        QString symbol;

        friend bool operator==(const Item &, const Item &) = default;
    };
    struct Row {
        TitleRow::Slot slot;
        std::optional<Item> item;
    };
    struct TrailingEntry {
        quint64 item = 0;
        TitleItemLook look;
    };

    QList<TitleRow::Slot> currentSlots() const;
    void insertRow(qsizetype index, const TitleRow::Slot &slot);
    void removeRow(qsizetype index);
    std::optional<Item> makeItem(const TitleRow::Slot &slot);
    static void takeLook(Item &item, const TitleItemLook &look);
    void forget(const Row &row);
    void refreshItems();
    void setItem(quint64 id, const std::function<void(Item &)> &change);
    std::optional<TitleItemLook> firstLook(TitleRow::Trailing kind) const;

    QList<Row> m_rows;
    Input m_input;
    QString m_windowTitle = defaultWindowTitle;
    quint64 m_nextItem = 1;
    std::optional<quint64> m_sidebarItem;
    std::optional<quint64> m_backItem;
    std::map<TitleRow::Trailing, TrailingEntry> m_trailingItems;
};

} // namespace zavelo
