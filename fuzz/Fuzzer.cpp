// One fuzzer: the entry named by QUENVAR_FUZZ_TARGET, fed by libFuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Inputs.h"
#include "engine/Log.h"

namespace {

Quenvar::Music::FuzzInputs::Entry FindEntry() {
    for (const auto& target : Quenvar::Music::FuzzInputs::Targets())
        if (target.name == std::string_view(QUENVAR_FUZZ_TARGET)) return target.entry;
    std::fprintf(stderr, "there is no entry \"%s\"\n", QUENVAR_FUZZ_TARGET);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rejected input is logged by the readers; at thousands of inputs a second that is only noise.
    Quenvar::Log::SetSink([](Quenvar::Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto entry = FindEntry();
    entry({data, size});
    return 0;
}
