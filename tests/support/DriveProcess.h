#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Quenvar {

/// The `drive` tool beside the test binary, as its own process: for what needs a real process, such as
/// being killed. Commands go to its input; its answers are read a line at a time; its log is dropped.
class DriveProcess {
public:
    /// Where `drive` is: built into the same folder as the tests.
    static std::filesystem::path Tool() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive";
    }

    /// Starts it with the current environment and `settings` over it.
    explicit DriveProcess(const std::map<std::string, std::string>& settings) {
        // A command sent to a tool that was just killed must fail the write, not the test binary.
        signal(SIGPIPE, SIG_IGN);
        std::map<std::string, std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            std::string line = *entry;
            auto equals = line.find('=');
            if (equals != line.npos) environment[line.substr(0, equals)] = line.substr(equals + 1);
        }
        for (const auto& [name, value] : settings) environment[name] = value;
        std::vector<std::string> lines;
        for (const auto& [name, value] : environment) lines.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (auto& line : lines) envp.push_back(line.data());
        envp.push_back(nullptr);

        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string tool = Tool().string();
        char* argv[] = {tool.data(), nullptr};
        int failed = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        if (failed != 0) {
            close(input[1]);
            close(output[0]);
            throw std::runtime_error("cannot start " + tool);
        }
        commands = fdopen(input[1], "w");
        answers = fdopen(output[0], "r");
    }
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess() {
        if (commands) fclose(commands);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (answers) fclose(answers);
    }

    /// Sends one command line without waiting for its answer.
    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), commands);
        std::fflush(commands);
    }

    /// The next answer; nothing once the tool has exited.
    std::optional<nlohmann::json> Answer() {
        std::string line;
        for (int c; (c = std::fgetc(answers)) != EOF && c != '\n';) line += char(c);
        if (line.empty()) return std::nullopt;
        return nlohmann::json::parse(line, nullptr, false);
    }

    /// Sends the command and waits for its answer.
    std::optional<nlohmann::json> Run(const std::string& line) {
        Send(line);
        return Answer();
    }

    /// Ends its input, so it quits as a player would, and waits; its exit status, or -1.
    int Finish() {
        fclose(commands);
        commands = nullptr;
        int status = 0;
        waitpid(pid, &status, 0);
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Its process id while it runs; 0 after.
    pid_t Pid() const { return pid; }

    /// Kills it with no warning, wherever it is.
    void Kill() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

private:
    pid_t pid = 0;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
};

}  // namespace Quenvar
