#pragma once

#include "screens/downloads/views/DownloadsEditState.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// What a downloads page hands its edit mode: whether it offers the mode now and whether it has nothing to edit.
/// It owns the page's edit state and ends editing when either value changes so that the page has nothing to edit
/// or stops offering the mode; the values a page starts with end nothing.
class DownloadsEditing : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool showsButton READ showsButton WRITE setShowsButton NOTIFY showsButtonChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY emptyChanged)
    Q_PROPERTY(zavelo::DownloadsEditState *state READ state CONSTANT)

public:
    explicit DownloadsEditing(QObject *parent = nullptr);

    bool showsButton() const;
    void setShowsButton(bool showsButton);
    bool empty() const;
    void setEmpty(bool empty);
    DownloadsEditState *state();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void showsButtonChanged();
    void emptyChanged();

private:
    void changed();

    bool m_showsButton = false;
    bool m_empty = false;
    /// False while the page's first values are being set.
    bool m_started = true;
    DownloadsEditState m_state;
};

} // namespace zavelo
