#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quenvar::Music {

enum class HttpCommandType : std::int32_t {
    Get = 0,
    Post = 1,
    Put = 2,
};

/// One request to the game's own servers, as it was sent: kept while a POST or PUT has not yet succeeded,
/// and written to the log when a request fails.
class HttpCommand {
public:
    /// `body` is the JSON text of the body, absent for a request without one.
    HttpCommand(HttpCommandType type, std::string url, std::optional<std::string> body, bool useFirebaseDb);

    HttpCommandType Type() const { return type; }
    /// The path as the caller gave it, without the base address.
    const std::string& Url() const { return url; }
    const std::optional<std::string>& Body() const { return body; }
    /// Whether it goes to the web-app host (true) or to the content server (false).
    bool UseFirebaseDb() const { return useFirebaseDb; }
    /// Tells this command from every other one made in this run, copies excepted.
    std::uint64_t Serial() const { return serial; }

    /// Four lines, each ended by a line feed: the type's name, the path, the body's JSON text (empty
    /// without one) and the flag as "True" or "False".
    std::string ToString() const;

private:
    HttpCommandType type;
    std::string url;
    std::optional<std::string> body;
    bool useFirebaseDb;
    std::uint64_t serial;
};

}  // namespace Quenvar::Music
