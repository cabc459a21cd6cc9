#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

namespace zavelo
{

/// The libmpv functions the player uses, loaded from the library on first use rather than linked: libmpv pulls in
/// some two hundred libraries (FFmpeg, the audio and video outputs) that would otherwise be loaded and relocated
/// before the window can show, and held by a program that has not played anything yet.
struct MpvLibrary {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminateDestroy;
    decltype(&::mpv_set_option_string) setOptionString;
    decltype(&::mpv_request_log_messages) requestLogMessages;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback;
    decltype(&::mpv_observe_property) observeProperty;
    decltype(&::mpv_wait_event) waitEvent;
    decltype(&::mpv_command_async) commandAsync;
    decltype(&::mpv_set_property_async) setPropertyAsync;
    decltype(&::mpv_get_property_async) getPropertyAsync;
    decltype(&::mpv_get_property) getProperty;
    decltype(&::mpv_error_string) errorString;
    decltype(&::mpv_render_context_create) renderContextCreate;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback;
    decltype(&::mpv_render_context_render) renderContextRender;
    decltype(&::mpv_render_context_get_info) renderContextGetInfo;
    decltype(&::mpv_render_context_free) renderContextFree;

    /// The functions of the libmpv whose major version the program was built against. Loaded once, by the first
    /// caller on any thread; the program stops with the loader's reason when the library is missing, as it did
    /// when it was linked.
    static const MpvLibrary &get();
};

} // namespace zavelo
