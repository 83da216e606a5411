#include "engine/video/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/Log.h"

extern char** environ;

namespace Quenvar {
namespace {

/// Both ends close on exec, so that a program started at the same time on another thread does not hold
/// this one's pipe open and keep its reader from ever seeing the end.
bool MakePipe(int fds[2]) {
    return pipe2(fds, O_CLOEXEC) == 0;
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

/// Closes every descriptor of the list that is open.
struct Fds {
    int fds[7] = {-1, -1, -1, -1, -1, -1, -1};
    ~Fds() {
        for (int& fd : fds) CloseFd(fd);
    }
};

int StatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return 255;
}

}  // namespace

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& arguments, Options options,
                                        std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<Process> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    if (arguments.empty() || arguments[0].empty()) return fail("no program to start");

    // 0, 1: output; 2, 3: errors; 4, 5: input (a socket pair, so that writes to a program that has gone
    // fail with an error instead of a SIGPIPE that would end the game); 6: /dev/null.
    Fds fds;
    int* output = fds.fds;
    int* errors = fds.fds + 2;
    int* input = fds.fds + 4;
    int& empty = fds.fds[6];
    if (!MakePipe(output) || !MakePipe(errors)) return fail(std::strerror(errno));
    if (options.input) {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return fail(std::strerror(errno));
    } else if ((empty = open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) {
        return fail(std::strerror(errno));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, options.input ? input[1] : empty, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);

    // The program starts with the default handling of every signal, whatever this thread blocks or
    // the game ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) return fail(fmt::format("cannot start '{}': {}", arguments[0], std::strerror(result)));

    std::unique_ptr<Process> process(new Process());
    process->pid = pid;
    process->errorLimit = options.errorLimit;
    process->outputFd = std::exchange(output[0], -1);
    if (options.input) process->inputFd = std::exchange(input[0], -1);
    int errorFd = std::exchange(errors[0], -1);
    // Drained all along, so that a chatty program never stops on a full pipe that nobody reads.
    process->errorReader = std::thread([process = process.get(), errorFd] { process->DrainErrors(errorFd); });
    return process;
}

bool Process::Available(std::string_view program) {
    if (program.find('/') != std::string_view::npos) return access(std::string(program).c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view folders = path;
    while (!folders.empty()) {
        auto colon = folders.find(':');
        auto folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty()) continue;
        std::string candidate = fmt::format("{}/{}", folder, program);
        struct stat info;
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

Process::~Process() {
    CloseFd(inputFd);
    {
        std::lock_guard lock(stateMutex);
        if (!status) kill(pid, SIGKILL);
        Reap(true);
    }
    if (errorReader.joinable()) errorReader.join();
    CloseFd(outputFd);
}

void Process::DrainErrors(int fd) {
    char buffer[4096];
    while (true) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        std::lock_guard lock(errorMutex);
        errors.append(buffer, std::size_t(count));
        if (errors.size() > errorLimit) errors.erase(0, errors.size() - errorLimit);
    }
    close(fd);
    std::lock_guard lock(errorMutex);
    errorsEnded = true;
    errorsClosed.notify_all();
}

std::size_t Process::Read(std::span<std::byte> into) {
    if (into.empty()) return 0;
    while (true) {
        ssize_t count = read(outputFd, into.data(), into.size());
        if (count >= 0) return std::size_t(count);
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            pollfd wait{outputFd, POLLIN, 0};
            poll(&wait, 1, -1);
            continue;
        }
        return 0;
    }
}

std::size_t Process::ReadFull(std::span<std::byte> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        std::size_t count = Read(into.subspan(done));
        if (count == 0) break;
        done += count;
    }
    return done;
}

std::optional<std::size_t> Process::TryRead(std::span<std::byte> into) {
    pollfd ready{outputFd, POLLIN, 0};
    int polled;
    do polled = poll(&ready, 1, 0);
    while (polled < 0 && errno == EINTR);
    if (polled <= 0) return std::size_t(0);
    // Readable, or hung up: a read now does not wait, and 0 from it is the end.
    std::size_t count = Read(into);
    if (count == 0 && !into.empty()) return std::nullopt;
    return count;
}

bool Process::Write(std::span<const std::byte> bytes) {
    if (inputFd < 0) return false;
    while (!bytes.empty()) {
        ssize_t count = send(inputFd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes = bytes.subspan(std::size_t(count));
    }
    return true;
}

void Process::CloseInput() {
    CloseFd(inputFd);
}

void Process::Kill() {
    std::lock_guard lock(stateMutex);
    // Once reaped, the id may already belong to another program.
    if (!status) kill(pid, SIGKILL);
}

void Process::Reap(bool wait) {
    if (status) return;
    int raw = 0;
    pid_t done;
    do done = waitpid(pid, &raw, wait ? 0 : WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == pid)
        status = StatusOf(raw);
    else if (done < 0)
        status = 255;
}

std::optional<int> Process::Poll() {
    std::lock_guard lock(stateMutex);
    Reap(false);
    return status;
}

int Process::Wait() {
    bool reaped;
    {
        std::lock_guard lock(stateMutex);
        reaped = status.has_value();
    }
    // Waits without reaping and without the lock, so that another thread can still kill the program.
    // Once reaped, its id may belong to another program: it is not waited on again.
    siginfo_t info;
    while (!reaped && waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    int exit;
    {
        std::lock_guard lock(stateMutex);
        Reap(true);
        exit = *status;
    }
    // The last words on standard error may still be on their way; a program of its own that it left
    // running could hold the pipe open, so this waits only a little.
    std::unique_lock lock(errorMutex);
    errorsClosed.wait_for(lock, std::chrono::seconds(1), [this] { return errorsEnded; });
    return exit;
}

std::string Process::ErrorOutput() const {
    std::lock_guard lock(errorMutex);
    return errors;
}

}  // namespace Quenvar
