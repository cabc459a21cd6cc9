#include "playback/MpvRenderItem.h"

#include "playback/MpvLibrary.h"
#include "playback/PlayerLog.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSGNode>
#include <cmath>
#include <mpv/render_gl.h>
#include <mutex>

namespace zavelo
{

struct MpvRenderItem::RepaintRelay {
    std::mutex mutex;
    MpvRenderItem *item = nullptr;
    /// The item's renderer holds a render context.
    bool holdsContext = false;
    /// The item has lost its player and waits for its context to go.
    bool releasePending = false;
};

namespace
{

void *procAddress(void *, const char *name)
{
    auto *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

/// A hidden window may still count as exposed until the window system's answer comes.
bool drawsNothing(const QQuickWindow &window)
{
    return !window.isVisible() || !window.isExposed() || window.windowStates().testFlag(Qt::WindowMinimized);
}

void frameReady(void *relay)
{
    auto *repaint = static_cast<MpvRenderItem::RepaintRelay *>(relay);
    const std::lock_guard lock(repaint->mutex);
    if (repaint->item)
        QMetaObject::invokeMethod(repaint->item, "frameReady", Qt::QueuedConnection);
}

/// A window draws on screen unless a render control gave it a target of its own.
bool drawsOnScreen(const QQuickWindow *window)
{
    return window && window->renderTarget().isNull();
}

/// mpv draws into a viewport at the framebuffer's origin, its bottom left corner: an item whose rectangle starts
/// there, inside its window, can be drawn into straight (the whole window, or a player under a bar along the top).
bool liesAtTheOrigin(const QQuickItem &item)
{
    const QRectF scene = item.mapRectToScene(item.boundingRect());
    const QRectF window(QPointF(), item.window()->size());
    constexpr qreal slack = 0.5;
    return !scene.isEmpty() && std::abs(scene.left()) < slack && std::abs(scene.bottom() - window.bottom()) < slack
        && scene.top() > -slack && scene.right() < window.right() + slack;
}

/// Lives on the render thread, where the scene graph makes and destroys it with the OpenGL context current.
class MpvRenderer final : public QQuickFramebufferObject::Renderer
{
public:
    explicit MpvRenderer(std::shared_ptr<MpvRenderItem::RepaintRelay> relay)
        : m_relay(std::move(relay))
    {
    }
    ~MpvRenderer() override
    {
        release();
    }

    void synchronize(QQuickFramebufferObject *item) override
    {
        // The item's thread waits meanwhile, so the item and its player can be read here.
        auto *player = static_cast<MpvRenderItem *>(item)->shownPlayer();
        const auto handle = player ? player->sharedHandle() : nullptr;
        if (handle == m_handle)
            return;
        release();
        if (!handle)
            return;
        mpv_opengl_init_params gl{procAddress, nullptr};
        mpv_render_param parameters[]{
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (MpvLibrary::get().renderContextCreate(&m_context, handle.get(), parameters) < 0) {
            qCWarning(playerLog) << "mpv could not render through OpenGL";
            m_context = nullptr;
            tellItem(&MpvRenderItem::failed);
            return;
        }
        {
            const std::lock_guard lock(m_relay->mutex);
            m_relay->holdsContext = true;
        }
        m_handle = handle;
        MpvLibrary::get().renderContextSetUpdateCallback(m_context, frameReady, m_relay.get());
        QMetaObject::invokeMethod(player, "attachRenderer", Qt::QueuedConnection);
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        return new QOpenGLFramebufferObject(size, format);
    }

    void render() override
    {
        auto *target = framebufferObject();
        draw(static_cast<int>(target->handle()), target->size(), false);
        QQuickOpenGLUtils::resetOpenGLState();
    }

    /// Draws the latest frame into the framebuffer `fbo` of `size` pixels; `flip` for a window's own, whose rows
    /// run upwards.
    void draw(int fbo, QSize size, bool flip)
    {
        if (!m_context)
            return;
        mpv_opengl_fbo target{fbo, size.width(), size.height(), 0};
        int flipY = flip ? 1 : 0;
        mpv_render_param parameters[]{
            {MPV_RENDER_PARAM_OPENGL_FBO, &target},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        // Asked only while counted, so that a player nobody counts makes the calls it always made.
        const bool newFrame = playerFramesLog().isDebugEnabled() && nextIsNewFrame();
        MpvLibrary::get().renderContextRender(m_context, parameters);
        if (newFrame) {
            ++m_framesShown;
            qCDebug(playerFramesLog, "frame %lld shown", m_framesShown);
        }
    }

private:
    /// Whether the frame mpv draws next is one the film has not shown yet, rather than the last one drawn again for
    /// the window's sake or at mpv's asking.
    bool nextIsNewFrame() const
    {
        mpv_render_frame_info next{};
        if (MpvLibrary::get().renderContextGetInfo(m_context, {MPV_RENDER_PARAM_NEXT_FRAME_INFO, &next}) < 0)
            return false;
        return (next.flags & MPV_RENDER_FRAME_INFO_PRESENT) != 0
            && (next.flags & (MPV_RENDER_FRAME_INFO_REDRAW | MPV_RENDER_FRAME_INFO_REPEAT)) == 0;
    }

    /// The render context goes before the handle: mpv must not be destroyed while it has one.
    void release()
    {
        if (m_context) {
            MpvLibrary::get().renderContextFree(std::exchange(m_context, nullptr));
            const std::lock_guard lock(m_relay->mutex);
            m_relay->holdsContext = false;
            if (std::exchange(m_relay->releasePending, false))
                tellItemLocked(&MpvRenderItem::released);
        }
        m_handle.reset();
    }

    void tellItem(void (MpvRenderItem::*signal)())
    {
        const std::lock_guard lock(m_relay->mutex);
        tellItemLocked(signal);
    }

    /// Queued to the item's thread; dropped when the item is gone by then.
    void tellItemLocked(void (MpvRenderItem::*signal)())
    {
        if (auto *item = m_relay->item) {
            QMetaObject::invokeMethod(
                item,
                [item, signal] {
                    Q_EMIT(item->*signal)();
                },
                Qt::QueuedConnection);
        }
    }

    std::shared_ptr<MpvRenderItem::RepaintRelay> m_relay;
    std::shared_ptr<mpv_handle> m_handle;
    mpv_render_context *m_context = nullptr;
    long long m_framesShown = 0;
};

/// Draws the picture into its window's framebuffer as the window's render pass begins, under the rest of the
/// scene. It draws nothing of its own in the scene graph, which destroys it on the render thread with the window's
/// context current, as the render context must go.
class WindowPictureNode final : public QSGNode
{
public:
    WindowPictureNode(QQuickWindow *window, std::unique_ptr<MpvRenderer> renderer)
        : m_window(window)
        , m_renderer(std::move(renderer))
    {
        m_connection = QObject::connect(
            window,
            &QQuickWindow::beforeRenderPassRecording,
            window,
            [this] {
                drawPicture();
            },
            Qt::DirectConnection);
    }
    ~WindowPictureNode() override
    {
        QObject::disconnect(m_connection);
    }

    MpvRenderer &renderer()
    {
        return *m_renderer;
    }

    /// Called while the item's thread waits.
    void synchronize(QQuickFramebufferObject *item)
    {
        m_renderer->synchronize(item);
        // The item lies against the window's left and bottom edges, where the framebuffer's rows start: a
        // viewport of its size at the origin is the item's rectangle.
        m_size = (item->size() * m_window->effectiveDevicePixelRatio()).toSize();
        // The window draws again only when the scene changed.
        markDirty(QSGNode::DirtyMaterial);
    }

private:
    void drawPicture()
    {
        auto *context = QOpenGLContext::currentContext();
        if (!context)
            return;
        m_window->beginExternalCommands();
        QQuickOpenGLUtils::resetOpenGLState();
        m_renderer->draw(static_cast<int>(context->defaultFramebufferObject()), m_size, true);
        QQuickOpenGLUtils::resetOpenGLState();
        m_window->endExternalCommands();
    }

    QQuickWindow *m_window;
    std::unique_ptr<MpvRenderer> m_renderer;
    QMetaObject::Connection m_connection;
    QSize m_size;
};

} // namespace

MpvRenderItem::MpvRenderItem(QQuickItem *parent)
    : QQuickFramebufferObject(parent)
    , m_relay(std::make_shared<RepaintRelay>())
{
    m_relay->item = this;
}

MpvRenderItem::~MpvRenderItem()
{
    const std::lock_guard lock(m_relay->mutex);
    m_relay->item = nullptr;
}

MpvPlayer *MpvRenderItem::player() const
{
    return m_player;
}

MpvPlayer *MpvRenderItem::shownPlayer() const
{
    return m_shown;
}

bool MpvRenderItem::drawsBeneath() const
{
    return m_intoWindow && m_shown;
}

void MpvRenderItem::frameReady()
{
    update();
    // The picture is no node of the scene: a frame that changes nothing else is drawn at the window's asking.
    if (m_intoWindow && window())
        window()->update();
}

void MpvRenderItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickFramebufferObject::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = value.window;
    if (m_window) {
        connect(m_window, &QWindow::widthChanged, this, &MpvRenderItem::placePicture);
        connect(m_window, &QWindow::heightChanged, this, &MpvRenderItem::placePicture);
    }
    placePicture();
}

void MpvRenderItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
    placePicture();
}

void MpvRenderItem::placePicture()
{
    const bool wasBeneath = drawsBeneath();
    choosePlace();
    if (drawsBeneath() != wasBeneath)
        Q_EMIT drawsBeneathChanged();
    update();
}

void MpvRenderItem::choosePlace()
{
    // Nothing has been drawn before the renderer holds a render context, so the way may change until then: a
    // loader gives a player's view its player before the view has its place in the window.
    {
        const std::lock_guard lock(m_relay->mutex);
        if (m_shown && m_relay->holdsContext)
            return;
    }
    m_intoWindow = drawsOnScreen(m_window) && liesAtTheOrigin(*this);
}

void MpvRenderItem::setPlayer(MpvPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    // A release under way moves on to whatever player is wanted by the time mpv has answered.
    if (!m_releasingPicture)
        follow();
    Q_EMIT playerChanged();
}

void MpvRenderItem::follow()
{
    bool holds = false;
    {
        const std::lock_guard lock(m_relay->mutex);
        holds = m_relay->holdsContext;
    }
    if (m_shown && m_shown != m_player && holds) {
        m_releasingPicture = true;
        connect(m_shown, &MpvPlayer::pictureReleased, this, &MpvRenderItem::pictureReleased, Qt::UniqueConnection);
        // A player that goes meanwhile takes its picture along.
        connect(m_shown, &QObject::destroyed, this, &MpvRenderItem::pictureReleased, Qt::UniqueConnection);
        m_shown->releasePicture();
        return;
    }
    moveOn(m_shown && !m_player);
}

void MpvRenderItem::pictureReleased()
{
    if (!m_releasingPicture)
        return;
    m_releasingPicture = false;
    if (m_shown) {
        disconnect(m_shown, nullptr, this, nullptr);
        if (m_shown == m_player) {
            // Wanted back before its context went: it keeps the context, and the picture comes on again.
            m_shown->attachRenderer();
            return;
        }
    }
    moveOn(!m_player);
}

void MpvRenderItem::moveOn(bool lettingGo)
{
    const bool wasBeneath = drawsBeneath();
    m_shown = m_player;
    choosePlace();
    if (drawsBeneath() != wasBeneath)
        Q_EMIT drawsBeneathChanged();
    if (lettingGo) {
        letGo();
    } else {
        const std::lock_guard lock(m_relay->mutex);
        m_relay->releasePending = false;
    }
    update();
}

void MpvRenderItem::letGo()
{
    bool holds = false;
    {
        const std::lock_guard lock(m_relay->mutex);
        holds = m_relay->holdsContext;
        m_relay->releasePending = holds;
    }
    if (!holds) {
        // Told later, as a context freed on the render thread is: whoever took the player away is not re-entered.
        QMetaObject::invokeMethod(this, &MpvRenderItem::released, Qt::QueuedConnection);
        return;
    }
    auto *shown = window();
    if (!shown)
        return;
    // The window may stop drawing before the frame that would free the context.
    connect(shown,
            &QQuickWindow::sceneGraphAboutToStop,
            this,
            &MpvRenderItem::windowStopped,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (drawsNothing(*shown))
        releaseWithoutFrame();
}

void MpvRenderItem::windowStopped()
{
    bool pending = false;
    {
        const std::lock_guard lock(m_relay->mutex);
        pending = m_relay->releasePending;
    }
    if (pending && window() && drawsNothing(*window()))
        releaseWithoutFrame();
}

void MpvRenderItem::releaseWithoutFrame()
{
    // Dropping the scene graph destroys the renderer on the render thread with the window's context current,
    // which frees the render context; the graph is built again when the window shows.
    auto *shown = window();
    const bool persistent = shown->isPersistentSceneGraph();
    shown->setPersistentSceneGraph(false);
    shown->releaseResources();
    shown->setPersistentSceneGraph(persistent);
}

QQuickFramebufferObject::Renderer *MpvRenderItem::createRenderer() const
{
    return new MpvRenderer(m_relay);
}

QSGNode *MpvRenderItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    auto *picture = dynamic_cast<WindowPictureNode *>(node);
    if (!m_intoWindow) {
        if (picture) {
            delete picture;
            node = nullptr;
        }
        return QQuickFramebufferObject::updatePaintNode(node, data);
    }
    if (!picture) {
        delete node;
        picture = new WindowPictureNode(window(), std::unique_ptr<MpvRenderer>(new MpvRenderer(m_relay)));
    }
    picture->synchronize(this);
    return picture;
}

} // namespace zavelo
