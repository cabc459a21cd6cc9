// Preloaded into the program under test: modules stay mapped until the process ends.
//
// A module unloaded at exit (the GL driver, a plug-in) takes its data with it, and with it the only references to
// what it allocated: LeakSanitizer then reports those blocks as leaked although nothing leaked. With unloading turned
// off, a leak report of a run names a real leak.

extern "C" int dlclose(void *)
{
    return 0;
}
