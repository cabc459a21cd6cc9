#pragma once

#include "screens/library/LibraryFocus.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zavelo
{

class LibraryGridModel;

/// The television library page's focus: the focused key that its controls are tied to, the root's pending request
/// to move focus into the page, and what the page remembers of where focus was when it left. It follows the grid
/// by itself: a request waits for the page to load, a collection, genre or folder page moves onto its first item
/// when items first come, and a change of view keeps focus on the pills.
class TvLibraryScreenFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::LibraryGridModel *grid READ grid WRITE setGrid NOTIFY gridChanged)
    /// The focused element's key; empty while focus is outside the page's elements.
    Q_PROPERTY(QString focused READ focused WRITE setFocused NOTIFY focusedChanged)
    /// Undefined, or the root's pending `ContentFocusRequest`; set back to undefined once carried out.
    Q_PROPERTY(QVariant request READ request WRITE setRequest NOTIFY requestChanged)
    /// Where focus enters the page when nothing names a place; empty when the page lists nothing.
    Q_PROPERTY(QString defaultTarget READ defaultTargetValue NOTIFY contentsChanged)
    /// The page holds the window's focus. Only then does it move focus by itself (a request moves it anyway), and
    /// focus that leaves it empties the key, even when no element held it.
    Q_PROPERTY(bool holdsFocus READ holdsFocus WRITE setHoldsFocus NOTIFY holdsFocusChanged)

public:
    explicit TvLibraryScreenFocus(QObject *parent = nullptr);

    LibraryGridModel *grid() const;
    void setGrid(LibraryGridModel *grid);
    QString focused() const;
    void setFocused(const QString &key);
    QVariant request() const;
    void setRequest(const QVariant &request);
    bool holdsFocus() const;
    void setHoldsFocus(bool holdsFocus);

    std::optional<QString> defaultTarget() const;
    /// What the page shows now, for a remembered key to be checked against.
    LibraryResume::Page resumePage() const;
    const std::optional<QString> &lastFocus() const;
    const std::optional<QString> &lastItemID() const;

    /// The page came on screen: a pending request is carried out and a grid already shown is landed on.
    Q_INVOKABLE void shown();
    /// Down or Up that no control took: along the heading and into or out of the content.
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();

Q_SIGNALS:
    void gridChanged();
    void focusedChanged();
    void requestChanged();
    void contentsChanged();
    void holdsFocusChanged();

private:
    void applyFocusRequest();
    void landOnGrid();
    void rememberFocus(const QString &key);
    void moveTo(const std::optional<QString> &key);
    void stateMayHaveChanged();
    void viewChanged();
    void step(bool down);
    QString defaultTargetValue() const;

    QPointer<LibraryGridModel> m_grid;
    QList<QMetaObject::Connection> m_gridConnections;
    QString m_focused;
    std::optional<ui::ContentFocusRequest> m_request;
    bool m_shown = false;
    bool m_landed = false;
    bool m_holdsFocus = false;
    std::optional<GridStates::State> m_state;
    int m_view = -1;
    std::optional<QString> m_lastFocus;
    std::optional<QString> m_lastItemID;
};

} // namespace zavelo
