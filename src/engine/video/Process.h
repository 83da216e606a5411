#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Quenvar {

/// A helper program, started with an argument list and never through a shell, so that no address or file
/// name can become a command. Its standard output comes back on a pipe, its standard input is a pipe when
/// asked for (and empty otherwise), and the tail of its standard error is kept for messages. The program
/// is killed and reaped when the `Process` goes, so none outlives its owner.
///
/// One thread reads the output (blocking on a worker, or polling from the main thread); any thread may
/// `Kill`, which ends a blocked read at once.
class Process {
public:
    struct Options {
        /// A pipe to the program's standard input; otherwise it reads an empty input.
        bool input = false;
        /// How much of the end of its standard error is kept.
        std::size_t errorLimit = 16 * 1024;
    };

    /// Starts `arguments[0]`, looked up on PATH. Nothing, and the reason in `error`, when it cannot be
    /// started (it is not installed, say).
    static std::unique_ptr<Process> Start(const std::vector<std::string>& arguments, Options options,
                                          std::string* error = nullptr);
    static std::unique_ptr<Process> Start(const std::vector<std::string>& arguments,
                                          std::string* error = nullptr) {
        return Start(arguments, Options(), error);
    }

    /// Whether `program` is an executable file in a folder of PATH.
    static bool Available(std::string_view program);

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills the program if it still runs, and waits for it.
    ~Process();

    pid_t Pid() const { return pid; }

    /// Waits for output and returns how many bytes were read; 0 once the output has ended.
    std::size_t Read(std::span<std::byte> into);
    /// Reads until `into` is full or the output ends; returns how many bytes were read.
    std::size_t ReadFull(std::span<std::byte> into);
    /// Does not wait: the bytes that were there (perhaps 0), or nothing once the output has ended.
    std::optional<std::size_t> TryRead(std::span<std::byte> into);

    /// Writes all of `bytes` to the program's input; false once it no longer reads it.
    bool Write(std::span<const std::byte> bytes);
    /// Ends the program's input, as the end of a file does.
    void CloseInput();

    /// Ends the program at once. Reads then reach the end of the output.
    void Kill();
    /// The exit status once the program has ended: its exit code, or 128 plus the signal that ended it.
    std::optional<int> Poll();
    /// Waits for the program to end and returns its exit status. Its error output is then complete.
    int Wait();

    /// The end of what the program wrote to its standard error so far.
    std::string ErrorOutput() const;

private:
    Process() = default;
    void DrainErrors(int fd);
    /// Reaps the program if it has ended (or waits for it), under `stateMutex`.
    void Reap(bool wait);

    pid_t pid = -1;
    int outputFd = -1;
    int inputFd = -1;
    std::thread errorReader;

    std::mutex stateMutex;
    std::optional<int> status;

    mutable std::mutex errorMutex;
    std::condition_variable errorsClosed;
    bool errorsEnded = false;
    std::string errors;
    std::size_t errorLimit = 0;
};

}  // namespace Quenvar
