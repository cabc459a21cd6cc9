#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The edit mode of one downloads page. Its page's edit control and the window's title row both flip this one
/// state; a write of the mode it already has notifies nobody.
class DownloadsEditState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's editing scope")
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)

public:
    using QObject::QObject;

    bool editing() const;
    Q_INVOKABLE void setEditing(bool editing);
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void editingChanged();

private:
    bool m_editing = false;
};

} // namespace zavelo
