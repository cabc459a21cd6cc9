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
    QQuickItem *item = nullptr;
};

namespace
{

void *procAddress(void *, const char *name)
{
    auto *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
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
        auto *player = static_cast<MpvRenderItem *>(item)->player();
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
            return;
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
        if (m_context)
            mpv_render_context_free(std::exchange(m_context, nullptr));
        m_handle.reset();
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

void MpvRenderItem::setPlayer(MpvPlayer *player)
{
    if (m_player == player)
        return;
    m_player = player;
    update();
    Q_EMIT playerChanged();
}

QQuickFramebufferObject::Renderer *MpvRenderItem::createRenderer() const
{
    return new MpvRenderer(m_relay);
}

} // namespace zavelo
