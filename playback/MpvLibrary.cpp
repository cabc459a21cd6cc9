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
    resolve(library, mpv.renderContextFree, "mpv_render_context_free");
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
