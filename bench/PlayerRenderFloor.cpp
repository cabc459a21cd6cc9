// The floor under the program playing a film: what the platform itself costs to show libmpv's picture in a Qt Quick
// window, with none of the program's code. A bare 1280×800 window, set up as the program sets up its own (OpenGL
// scene graph, shared contexts, the small atlas), in which libmpv draws each frame straight into the window's
// framebuffer as the window's render pass begins, beneath an empty scene, as the program's video item draws it; the
// window draws again at each of mpv's frames. mpv is given the options the program gives it that bear on playing.
//
//     zavelo-bench-player-floor <input socket>
//
// It starts idle with its window shown and is driven over mpv's input socket, as the mpv program is in
// zavelo-bench-program-player, which runs it beside the program and mpv.

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <clocale>
#include <cstdio>
#include <mpv/client.h>
#include <mpv/render_gl.h>
#include <utility>

namespace
{

void *procAddress(void *, const char *name)
{
    auto *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

/// The window and the picture libmpv draws in it. The render context lives on the render thread, with the window's
/// OpenGL context current.
class FloorWindow
{
public:
    explicit FloorWindow(mpv_handle *mpv)
        : m_mpv(mpv)
    {
        m_window.resize(1280, 800);
        m_window.setColor(QColor(0x14, 0x16, 0x1a));
        QObject::connect(
            &m_window,
            &QQuickWindow::beforeRenderPassRecording,
            &m_window,
            [this] {
                draw();
            },
            Qt::DirectConnection);
        QObject::connect(
            &m_window,
            &QQuickWindow::sceneGraphInvalidated,
            &m_window,
            [this] {
                if (m_context)
                    mpv_render_context_free(std::exchange(m_context, nullptr));
            },
            Qt::DirectConnection);
        m_window.show();
    }

private:
    void draw()
    {
        auto *context = QOpenGLContext::currentContext();
        if (!context || (!m_context && !createContext()))
            return;
        m_window.beginExternalCommands();
        QQuickOpenGLUtils::resetOpenGLState();
        const QSize size = m_window.size() * m_window.effectiveDevicePixelRatio();
        mpv_opengl_fbo target{int(context->defaultFramebufferObject()), size.width(), size.height(), 0};
        int flipY = 1;
        mpv_render_param parameters[]{
            {MPV_RENDER_PARAM_OPENGL_FBO, &target},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, parameters);
        QQuickOpenGLUtils::resetOpenGLState();
        m_window.endExternalCommands();
    }

    bool createContext()
    {
        mpv_opengl_init_params gl{procAddress, nullptr};
        mpv_render_param parameters[]{
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (mpv_render_context_create(&m_context, m_mpv, parameters) < 0) {
            std::fprintf(stderr, "mpv could not render through OpenGL.\n");
            QCoreApplication::exit(1);
            m_context = nullptr;
            return false;
        }
        mpv_render_context_set_update_callback(
            m_context,
            [](void *window) {
                QMetaObject::invokeMethod(static_cast<QQuickWindow *>(window),
                                          &QQuickWindow::update,
                                          Qt::QueuedConnection);
            },
            &m_window);
        return true;
    }

    mpv_handle *m_mpv;
    QQuickWindow m_window;
    mpv_render_context *m_context = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: zavelo-bench-player-floor <input socket>\n");
        return 2;
    }
    // mpv reads numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    if (!mpv)
        return 1;
    const struct {
        const char *name;
        const char *value;
    } options[]{{"config", "no"},
                {"load-scripts", "no"},
                {"ytdl", "no"},
                {"osc", "no"},
                {"terminal", "no"},
                {"idle", "yes"},
                {"keep-open", "yes"},
                {"hwdec", "auto-safe"},
                {"vo", "libmpv"},
                {"ao", "null"}};
    for (const auto &[name, value] : options)
        mpv_set_option_string(mpv, name, value);
    mpv_set_option_string(mpv, "input-ipc-server", arguments.at(1).toLocal8Bit().constData());
    if (mpv_initialize(mpv) < 0) {
        std::fprintf(stderr, "mpv did not start.\n");
        return 1;
    }
    // Events are read as they come, so that mpv's queue of them never fills.
    mpv_set_wakeup_callback(
        mpv,
        [](void *handle) {
            // Queued always: mpv may call this on the thread that sets it, where mpv must not be called back.
            QMetaObject::invokeMethod(
                qApp,
                [handle] {
                    while (mpv_wait_event(static_cast<mpv_handle *>(handle), 0)->event_id != MPV_EVENT_NONE) { }
                },
                Qt::QueuedConnection);
        },
        mpv);
    int exitCode = 0;
    {
        FloorWindow window(mpv);
        exitCode = QGuiApplication::exec();
    }
    mpv_terminate_destroy(mpv);
    return exitCode;
}
