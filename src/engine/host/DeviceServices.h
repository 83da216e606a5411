#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// What both hosts ask of the machine itself.
namespace Quenvar::DeviceServices {

/// Whether `url` may be handed to the browser: http or https, with a host, and no spaces or control
/// characters that another program could read as more than one argument.
bool IsWebAddress(std::string_view url);
/// Whether `url` is "file://" and a page shipped with the game, inside its content folder.
bool IsShippedPage(std::string_view url);
/// Opens a web address, or one of the game's own pages, with the desktop's opener, started with an
/// argument list and never a shell. False when the address is refused or the opener cannot be started.
bool OpenInBrowser(std::string_view url);
/// Free bytes for an unprivileged writer on the disk that holds `folder` (or its nearest existing parent).
std::uint64_t FreeBytes(const std::filesystem::path& folder);
/// QUENVAR_MEMORY_MB when it is a positive number, else the machine's total memory.
int MemoryMegabytes();

}  // namespace Quenvar::DeviceServices
