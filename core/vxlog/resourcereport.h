#pragma once

namespace VxLog {

// Writes the resource report as info messages "print_usage__ ..." through the
// message handler: processor and page-file facts at start only, memory, the
// process's memory and the free disk space at start and on every tick.
void printUsage(bool atStart);

} // namespace VxLog
