/*
 * Starts small system programs as children and checks their arguments, pipes, exit status and end.
 * The usual order is to start, read until the output ends, then Wait for the status. Where reading
 * and writing or killing must overlap, a second thread does one of them and is joined before the
 * process goes out of scope.
 */
#include "engine/video/Process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace Quenvar {
namespace {

// Blocks until the output ends, which Read tells by returning 0, so the program must finish or
// close its output.
std::string ReadAll(Process& process) {
    std::string output;
    char buffer[256];
    while (std::size_t count = process.Read(std::as_writable_bytes(std::span(buffer))))
        output.append(buffer, count);
    return output;
}

bool Alive(pid_t pid) {
    // Signal 0 delivers nothing and only checks that the process exists. A zombie still exists, so
    // false after a child's end means that it was reaped. On failure errno holds the reason.
    return kill(pid, 0) == 0;
}

TEST(Process, ArgumentsReachTheProgramAsTheyStandWithNoShellBetween) {
    auto process = Process::Start({"echo", "$(id) `id` *; exit 3 | x"});
    ASSERT_TRUE(process);
    EXPECT_EQ(ReadAll(*process), "$(id) `id` *; exit 3 | x\n");
    EXPECT_EQ(process->Wait(), 0);
}

TEST(Process, GivesTheExitStatusAndTheEndOfTheErrorOutput) {
    Process::Options options;
    // Keeps the last 12 bytes: `r directory` and the newline.
    options.errorLimit = 12;
    auto process = Process::Start({"ls", "/no/such/folder/at/all"}, options);
    ASSERT_TRUE(process);
    EXPECT_EQ(ReadAll(*process), "");
    EXPECT_EQ(process->Wait(), 2);
    // The system hands out a child's status once, so a later Poll must answer from what Wait got.
    EXPECT_EQ(process->Poll(), 2);
    std::string errors = process->ErrorOutput();
    EXPECT_EQ(errors.size(), 12u);
    EXPECT_TRUE(errors.ends_with("directory\n")) << errors;
}

TEST(Process, FeedsItsInputAndSeesItsEnd) {
    auto process = Process::Start({"cat"}, {.input = true});
    ASSERT_TRUE(process);
    std::string text(200000, 'q');  // more than a pipe holds, so reading and writing must overlap
    std::thread writer([&] {
        EXPECT_TRUE(process->Write(std::as_bytes(std::span(text))));
        // cat ends only when its input does; without this ReadAll would never return.
        process->CloseInput();
    });
    EXPECT_EQ(ReadAll(*process), text);
    writer.join();
    EXPECT_EQ(process->Wait(), 0);
}

TEST(Process, WritingToAProgramThatHasEndedFailsInsteadOfKillingTheGame) {
    auto process = Process::Start({"true"}, {.input = true});
    ASSERT_TRUE(process);
    // Once the program has ended nobody holds the reading end, and such a write raises SIGPIPE,
    // which by default kills the writer.
    process->Wait();
    std::string text(100000, 'x');
    EXPECT_FALSE(process->Write(std::as_bytes(std::span(text))));
}

TEST(Process, AMissingProgramFailsToStart) {
    std::string error;
    EXPECT_FALSE(Process::Start({"quenvar-no-such-program"}, &error));
    EXPECT_NE(error.find("quenvar-no-such-program"), std::string::npos) << error;
    EXPECT_FALSE(Process::Available("quenvar-no-such-program"));
    EXPECT_TRUE(Process::Available("cat"));
}

TEST(Process, KillEndsABlockedReadAndTryReadDoesNotWait) {
    auto process = Process::Start({"sleep", "30"});
    ASSERT_TRUE(process);
    char buffer[16];
    auto started = std::chrono::steady_clock::now();
    // For TryRead 0 means nothing yet and nullopt the end, whereas for Read 0 is the end.
    EXPECT_EQ(process->TryRead(std::as_writable_bytes(std::span(buffer))), std::size_t(0));
    EXPECT_EQ(process->Poll(), std::nullopt);
    std::thread killer([&] {
        // Lets the main thread get into its blocking Read first.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        process->Kill();
    });
    EXPECT_EQ(process->Read(std::as_writable_bytes(std::span(buffer))), 0u);
    killer.join();
    // The shell's convention for death by signal: 128 + 9 = 137.
    EXPECT_EQ(process->Wait(), 128 + SIGKILL);
    EXPECT_EQ(process->TryRead(std::as_writable_bytes(std::span(buffer))), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(Process, DroppingItEndsTheProgram) {
    pid_t pid;
    {
        auto process = Process::Start({"sleep", "30"});
        ASSERT_TRUE(process);
        pid = process->Pid();
        EXPECT_TRUE(Alive(pid));
    }
    EXPECT_FALSE(Alive(pid));
    // ESRCH says there is no such process, where EPERM would mean one that may not be signalled.
    // No call may come between this and Alive, or errno could change.
    EXPECT_EQ(errno, ESRCH);
}

}  // namespace
}  // namespace Quenvar
