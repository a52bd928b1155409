/*
 * Multiplies the resident page count from Linux's `/proc` by the page size; an unreadable file
 * gives 0.
 */
#include "Process.h"

#include <fstream>

#include <unistd.h>

std::int64_t Process::memoryBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
