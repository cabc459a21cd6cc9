#pragma once

#include "playback/MpvPlayer.h"

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zavelo
{

/// Shows a player's video in Qt Quick, rendered by mpv's OpenGL render API. The window must use OpenGL
/// (`QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL)` before the first window is made). The player's
/// picture comes on once this item's render context exists.
class MpvRenderItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit MpvRenderItem(QQuickItem *parent = nullptr);
    ~MpvRenderItem() override;

    MpvPlayer *player() const;
    void setPlayer(MpvPlayer *player);

    Renderer *createRenderer() const override;

    /// mpv's frame callback may come from any thread and may outlive the item; it reaches the item through this.
    struct RepaintRelay;

Q_SIGNALS:
    void playerChanged();

private:
    QPointer<MpvPlayer> m_player;
    std::shared_ptr<RepaintRelay> m_relay;
};

} // namespace zavelo
