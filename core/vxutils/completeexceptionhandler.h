#pragma once

#include "vxutils_global.h"

// Crash handlers. The application calls both for its main thread at start-up;
// every VxThread calls the per-thread one when it starts. A crash writes a
// report file "kestrun_dump-<time>-<pid>.dmp" with the call stack into the
// working folder the process had when the handlers were first installed, keeps
// the six newest reports there, and lets the process end as it would have.
extern "C" {
VXUTILS_EXPORT void set_process_exception_handlers();
VXUTILS_EXPORT void set_thread_exception_handlers();
// Writes the reports into this folder (which must exist) from now on, in
// place of the working folder; a path too long for the handlers is ignored.
VXUTILS_EXPORT void set_crash_dump_folder(const char *folder);
}
