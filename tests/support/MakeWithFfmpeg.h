#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/video/Process.h"

namespace Quenvar {

/// Makes the media file `out` with the ffmpeg program from `arguments` (its inputs and output options),
/// quietly and over any file already there. The fixtures that call it cannot go on without the file, so
/// a failure, or a run that writes nothing, throws with what ffmpeg said.
inline void MakeWithFfmpeg(std::vector<std::string> arguments, const std::filesystem::path& out) {
    arguments.insert(arguments.begin(), {"ffmpeg", "-v", "error", "-nostdin", "-y"});
    arguments.push_back(out.string());
    std::string error;
    auto process = Process::Start(arguments, &error);
    bool made = process && process->Wait() == 0;
    if (process) error = process->ErrorOutput();
    if (!made || !std::filesystem::exists(out))
        throw std::runtime_error("ffmpeg could not make " + out.string() + ": " + error);
}

}  // namespace Quenvar
