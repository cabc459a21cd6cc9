#include "playback/MpvRenderItem.h"

#include "playback/PlayerLog.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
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
        QMetaObject::invokeMethod(repaint->item, "update", Qt::QueuedConnection);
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
        if (mpv_render_context_create(&m_context, handle.get(), parameters) < 0) {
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
        mpv_render_context_set_update_callback(m_context, frameReady, m_relay.get());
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
        if (!m_context)
            return;
        auto *target = framebufferObject();
        mpv_opengl_fbo fbo{static_cast<int>(target->handle()), target->width(), target->height(), 0};
        int flip = 0;
        mpv_render_param parameters[]{
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flip},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, parameters);
        QQuickOpenGLUtils::resetOpenGLState();
    }

private:
    /// The render context goes before the handle: mpv must not be destroyed while it has one.
    void release()
    {
        if (m_context) {
            mpv_render_context_free(std::exchange(m_context, nullptr));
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
    m_shown = m_player;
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

} // namespace zavelo
