// One libFuzzer target: VX_FUZZ_TARGET names the entry it drives.
#include "entries.h"

#include <cstdio>
#include <cstdlib>

namespace {
vxfuzz::Entry g_entry = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    vxfuzz::initialize(argc, argv);
    g_entry = vxfuzz::entryOf(VX_FUZZ_TARGET);
    if (!g_entry) {
        std::fprintf(stderr, "no fuzz entry named %s\n", VX_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return g_entry(data, size);
}
