#include "playback/MpvLibrary.h"

#include <QLibrary>

namespace zavelo
{

namespace
{

template<typename Function>
void resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qFatal("libmpv has no %s: %s", name, qPrintable(library.errorString()));
}

// FFmpeg prints its messages to standard error unless a program hands it a callback of its own. mpv does, but
// only its first player's: when that player goes while a later one still plays (an autoplay), mpv gives FFmpeg its
// printing callback back, which would print every address the later player opens, and an HLS stream's segment
// addresses carry the access key. That callback prints only messages at or below FFmpeg's level; mpv's own
// callback ignores the level, so mpv's log keeps every message. FFmpeg is libmpv's dependency: its symbols resolve
// through libmpv.
void silenceFfmpegPrinting(QLibrary &library)
{
    // AV_LOG_QUIET in libavutil/log.h, a stable part of FFmpeg's interface.
    constexpr int quiet = -8;
    using SetLevel = void (*)(int);
    const auto setLevel = reinterpret_cast<SetLevel>(library.resolve("av_log_set_level"));
    if (!setLevel)
        qFatal("libmpv's FFmpeg has no av_log_set_level: %s", qPrintable(library.errorString()));
    setLevel(quiet);
}

MpvLibrary load()
{
    // The library's file name carries the major version of its client interface, as the header does.
    QLibrary library(QStringLiteral("mpv"), int(MPV_CLIENT_API_VERSION >> 16));
    if (!library.load())
        qFatal("libmpv could not be loaded: %s", qPrintable(library.errorString()));
    MpvLibrary mpv{};
    resolve(library, mpv.create, "mpv_create");
    resolve(library, mpv.initialize, "mpv_initialize");
    resolve(library, mpv.terminateDestroy, "mpv_terminate_destroy");
    resolve(library, mpv.setOptionString, "mpv_set_option_string");
    resolve(library, mpv.requestLogMessages, "mpv_request_log_messages");
    resolve(library, mpv.setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(library, mpv.observeProperty, "mpv_observe_property");
    resolve(library, mpv.waitEvent, "mpv_wait_event");
    resolve(library, mpv.commandAsync, "mpv_command_async");
    resolve(library, mpv.setPropertyAsync, "mpv_set_property_async");
    resolve(library, mpv.getPropertyAsync, "mpv_get_property_async");
    resolve(library, mpv.getProperty, "mpv_get_property");
    resolve(library, mpv.errorString, "mpv_error_string");
    resolve(library, mpv.renderContextCreate, "mpv_render_context_create");
    resolve(library, mpv.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
    resolve(library, mpv.renderContextRender, "mpv_render_context_render");
    resolve(library, mpv.renderContextGetInfo, "mpv_render_context_get_info");
    resolve(library, mpv.renderContextFree, "mpv_render_context_free");
    silenceFfmpegPrinting(library);
    // The library stays loaded: a QLibrary going out of scope does not unload it.
    return mpv;
}

} // namespace

const MpvLibrary &MpvLibrary::get()
{
    static const MpvLibrary mpv = load();
    return mpv;
}

} // namespace zavelo
