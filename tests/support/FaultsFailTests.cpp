#include <gtest/gtest.h>

#include "engine/Log.h"

namespace Quenvar {
namespace {

/// An exception that escapes a callback is logged and the frame goes on; under test it fails the test.
class FaultsFail : public testing::Environment {
public:
    void SetUp() override {
        Log::SetSink([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Fault) ADD_FAILURE() << "fault: " << line;
        });
    }
};

const auto* installed = testing::AddGlobalTestEnvironment(new FaultsFail);

}  // namespace
}  // namespace Quenvar
