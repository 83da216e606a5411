#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Http.h"
#include "engine/scene/Ref.h"

/// Reading an asset's bytes by address, for the resource manager's routines: "file://" and a local path,
/// read from the disk, or a web address, fetched. A routine starts a fetch, then waits on its `done` flag.
namespace Quenvar::Music::ResourceFetch {

struct Fetched {
    bool done = false;
    /// Whether the bytes came: a file that could be read, or a reply whose status says success.
    bool ok = false;
    /// The reply's status; 200 for a file that was read.
    int status = 0;
    std::string body;
    /// Why it failed, for the log.
    std::string error;
};

/// Starts reading `address`. A local file is read at once; a web address is done on a later frame. A
/// download is bounded by `timeout` in all when one is given (a server's call), else only by the
/// request's stall bound, so that a large file on a slow connection can finish.
std::shared_ptr<Fetched> Fetch(std::string_view address, std::chrono::milliseconds timeout = {});

/// The file address of a local path: "file://" and the path, which reads back as the same path.
std::string FileAddress(std::string_view path);
/// The local path of a file address; empty when it is not one.
std::string LocalPath(std::string_view address);
/// Whether the address is to be fetched from the web: it starts with "http://" or "https://".
bool IsWebAddress(std::string_view address);

/// Text from outside made fit for one segment of a request's path: every byte but the unreserved
/// letters, digits and "-._~" percent-encoded, and a segment of dots alone encoded too, so that no value
/// can add a segment or climb out of one.
std::string EscapePathSegment(std::string_view text);

/// `callback`, made to do nothing once `owner` is gone; an empty one stays empty.
template <class Function>
Function Tie(Owner owner, Function callback) {
    if (!callback) return callback;
    return Function(Guard(owner, std::move(callback)));
}

}  // namespace Quenvar::Music::ResourceFetch
