#pragma once

#include "shell/TitleItem.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace zavelo::shell
{

class TitleRowPageItem;

/// One control a page wants in the window's title row, declared anywhere inside the page. The page's
/// registration collects these in view-tree order; a change of any of them reaches the table at once.
class TitleRowItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::shell::TitleRowItem::Kind kind READ kind WRITE setKind NOTIFY changed)
    /// The library grid or live TV model whose menu the control opens; compared by identity.
    Q_PROPERTY(QObject *model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(bool offersFilter READ offersFilter WRITE setOffersFilter NOTIFY changed)
    /// The sort menu's changed state and its accessible value, as the page's own control shows them.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY changed)
    /// The downloads list's edit state, compared by identity, and whether it edits now.
    Q_PROPERTY(QObject *editState READ editState WRITE setEditState NOTIFY changed)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY changed)
    /// The signed-in user's name, for the account button.
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY changed)
    /// Whether a page's registration holds the item, so that the window's title row shows its control while the
    /// page is current; a page leaves out its own copy of that control then.
    Q_PROPERTY(bool inTitleRow READ inTitleRow NOTIFY inTitleRowChanged)

public:
    enum class Kind { libraryControls, liveTVSort, edit, account };
    Q_ENUM(Kind)

    explicit TitleRowItem(QQuickItem *parent = nullptr);
    ~TitleRowItem() override;

    Kind kind() const
    {
        return m_kind;
    }
    void setKind(Kind kind);
    QObject *model() const
    {
        return m_model;
    }
    void setModel(QObject *model);
    bool offersFilter() const
    {
        return m_offersFilter;
    }
    void setOffersFilter(bool offersFilter);
    bool active() const
    {
        return m_active;
    }
    void setActive(bool active);
    const QString &value() const
    {
        return m_value;
    }
    void setValue(const QString &value);
    QObject *editState() const
    {
        return m_editState;
    }
    void setEditState(QObject *editState);
    bool editing() const
    {
        return m_editing;
    }
    void setEditing(bool editing);
    const QString &accountName() const
    {
        return m_accountName;
    }
    void setAccountName(const QString &name);
    bool inTitleRow() const
    {
        return m_page != nullptr;
    }

    /// The item as the title-row table holds it; its action emits `triggered`, or `activated` for a menu.
    TitleItem toItem();

Q_SIGNALS:
    void changed();
    /// The edit toggle or the account button was chosen in the toolbar.
    void triggered();
    /// The library controls or the live TV sort control was chosen in the toolbar: the page opens its menu
    /// under `control`.
    void activated(QQuickItem *control);
    void inTitleRowChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void tellPage();

    Kind m_kind = Kind::libraryControls;
    QPointer<QObject> m_model;
    bool m_offersFilter = false;
    bool m_active = false;
    QString m_value;
    QPointer<QObject> m_editState;
    bool m_editing = false;
    QString m_accountName;
    QPointer<TitleRowPageItem> m_page;
};

} // namespace zavelo::shell
