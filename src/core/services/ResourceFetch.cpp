/*
 * Reads bytes from the disk or the web behind one result object that the caller polls. A file's
 * result is complete when `Fetch` returns, while a web reply fills the same shared object later,
 * so callers can wait on `done` in both cases. The address helpers decide which way is taken and
 * convert between paths and file addresses.
 */
#include "core/services/ResourceFetch.h"

#include <fmt/core.h>

#include "engine/host/music/DeviceMusic.h"
#include "engine/io/Files.h"

namespace Quenvar::Music::ResourceFetch {
namespace {

constexpr std::string_view FileScheme = "file://";

// The ranges are spelled out because the standard character tests depend on the locale.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::shared_ptr<Fetched> Fetch(std::string_view address, std::chrono::milliseconds timeout) {
    auto fetched = std::make_shared<Fetched>();
    if (address.starts_with(FileScheme)) {
        // A device song's path travels as text; one whose name is not UTF-8 is turned back into its bytes.
        if (auto bytes = Files::Read(DeviceMusic::PathFromText(LocalPath(address)))) {
            fetched->ok = true;
            fetched->status = 200;
            fetched->body = std::move(*bytes);
        } else {
            fetched->error = "the file cannot be read";
        }
        fetched->done = true;
        return fetched;
    }
    HttpRequest request;
    request.url = address;
    request.timeout = timeout;
    // The fetch's state is its own, so the reply may come after whoever asked has gone.
    Http::Current().Send(std::move(request), Owner::Forever(), [fetched](HttpReply reply) {
        fetched->ok = reply.Ok();
        fetched->status = reply.status;
        // Filled on success as well, for example with "status 200", so `ok` tells whether the
        // fetch worked, not an empty `error`.
        fetched->error = reply.errorText.empty() ? fmt::format("status {}", reply.status) : reply.errorText;
        fetched->body = std::move(reply.body);
        // Set last, so that whoever sees `done` finds the other fields filled.
        fetched->done = true;
    });
    return fetched;
}

std::string FileAddress(std::string_view path) {
    return std::string(FileScheme) + std::string(path);
}

std::string LocalPath(std::string_view address) {
    if (!address.starts_with(FileScheme)) return {};
    return std::string(address.substr(FileScheme.size()));
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::string EscapePathSegment(std::string_view text) {
    bool onlyDots = !text.empty() && text.find_first_not_of('.') == text.npos;
    std::string escaped;
    // Taken as unsigned so that bytes above 7F print as two hex digits. "a/b c" becomes
    // "a%2Fb%20c" and ".." becomes "%2E%2E", while "v1.2" stays as it is.
    for (unsigned char c : text) {
        if (IsUnreserved(c) && !(onlyDots && c == '.'))
            escaped += char(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace Quenvar::Music::ResourceFetch
