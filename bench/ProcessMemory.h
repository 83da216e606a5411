#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace Quenvar {

/// A memory field of a process's status as the kernel counts it, in MB: "VmHWM" for the most it has
/// held, "VmRSS" for what it holds now. `process` is a process id, or "self". 0 when there is no such
/// process or field.
inline double ProcessMegabytes(std::string_view field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

}  // namespace Quenvar
