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
///
/// An item against its window's left and bottom edges (covering the window, or under a bar along its top) in a
/// window drawing on screen gets the picture drawn straight into the window's framebuffer before the rest of its
/// scene: a software rasteriser would otherwise copy every frame once more as a blended quad. The window's content
/// is then drawn over the picture, so what lies under this item must not be drawn while it shows a player
/// (`drawsBeneath`). An item elsewhere in its window, or in a window that draws into a target of its own (a render
/// control's, as an offscreen grab or a widget host uses), gets the picture through a framebuffer object, as an
/// ordinary item. The way is chosen until the renderer holds a render context for a player: changing it then would
/// take the context away from under the picture.
///
/// mpv gives a player one render context at a time, so an item that hands its player to another item tells when
/// it has let go of it (`released`). Before its context goes, the item has the player take the picture off it:
/// mpv gives up a video track whose context disappears under it as failed. A window that is not drawing (minimised or
/// hidden) would never let go in a frame of its own: the item then has its window drop its scene graph, which frees the
/// context on the render thread, and the window builds it again when it shows.
class MpvRenderItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    /// The picture is drawn under the window's content: what lies under this item hides it.
    Q_PROPERTY(bool drawsBeneath READ drawsBeneath NOTIFY drawsBeneathChanged)

public:
    explicit MpvRenderItem(QQuickItem *parent = nullptr);
    ~MpvRenderItem() override;

    MpvPlayer *player() const;
    void setPlayer(MpvPlayer *player);

    /// The player the renderer draws: it stays on the one that `player` replaced until mpv has taken the picture
    /// off that player's render context.
    MpvPlayer *shownPlayer() const;

    bool drawsBeneath() const;

    Renderer *createRenderer() const override;

    /// mpv's frame callback may come from any thread and may outlive the item; it reaches the item through this.
    struct RepaintRelay;

Q_SIGNALS:
    void playerChanged();
    void drawsBeneathChanged();
    /// The item holds no render context any more since its player was taken away: another item may render that
    /// player now.
    void released();
    /// mpv could not render into this item's window.
    void failed();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// A new frame of mpv's: the window draws again.
    Q_INVOKABLE void frameReady();
    /// Chooses how the picture reaches the window, until the renderer holds a render context for a player.
    void placePicture();
    /// The choice itself: the caller tells of a change of `drawsBeneath`.
    void choosePlace();
    /// Moves the renderer on to `player`, once the player it draws has taken its picture off.
    void follow();
    void pictureReleased();
    /// The renderer draws `player` from the next frame on; `lettingGo` when that leaves it without a player.
    void moveOn(bool lettingGo);
    void letGo();
    /// Frees the render context of a window that draws no frame.
    void releaseWithoutFrame();
    void windowStopped();

    QPointer<MpvPlayer> m_player;
    QPointer<MpvPlayer> m_shown;
    /// The shown player is taking its picture off the render context.
    bool m_releasingPicture = false;
    /// The item lies against the edges of a window that draws on screen: the picture goes straight into its
    /// framebuffer.
    bool m_intoWindow = false;
    QPointer<QQuickWindow> m_window;
    std::shared_ptr<RepaintRelay> m_relay;
};

} // namespace zavelo
