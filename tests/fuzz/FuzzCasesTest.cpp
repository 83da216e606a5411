#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Inputs.h"
#include "engine/Log.h"

namespace Quenvar::Music {
namespace {

namespace fs = std::filesystem;

// Every input that a fuzzer found a fault with, in the folder of the reader it broke, is read again by
// that reader: the fault stays mended.
TEST(FuzzCases, EveryInputThatOnceFoundAFaultIsReadSafely) {
    auto quiet = Log::SetSink([](Log::Level, std::string_view) {});
    std::size_t replayed = 0;
    for (const auto& target : FuzzInputs::Targets()) {
        fs::path folder = fs::path(QUENVAR_FUZZ_CASES) / target.name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& file : fs::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            EXPECT_NO_THROW(target.entry(bytes)) << file.path();
            ++replayed;
        }
    }
    Log::SetSink(std::move(quiet));
    // The cases are part of the tree; finding none means the test is looking in the wrong place.
    EXPECT_GT(replayed, 0u) << QUENVAR_FUZZ_CASES;
}

}  // namespace
}  // namespace Quenvar::Music
