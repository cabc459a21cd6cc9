#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// The edit mode of one downloads page. The page says whether it offers the mode and whether it has nothing to
/// edit; its edit control and the window's title row both flip the one `editing` value, which ends when the page
/// comes to have nothing to edit or stops offering the mode. The values a page starts with end nothing, and a
/// write of the mode it already has notifies nobody.
class DownloadsEditMode : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool showsButton READ showsButton WRITE setShowsButton NOTIFY showsButtonChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY emptyChanged)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)

public:
    using QObject::QObject;

    bool showsButton() const;
    void setShowsButton(bool showsButton);
    bool empty() const;
    void setEmpty(bool empty);
    bool editing() const;
    void setEditing(bool editing);
    Q_INVOKABLE void toggle();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void showsButtonChanged();
    void emptyChanged();
    void editingChanged();

private:
    void endIfNothingToEdit();

    bool m_showsButton = false;
    bool m_empty = false;
    bool m_editing = false;
    /// False while the page's first values are being set.
    bool m_started = true;
};

} // namespace zavelo
