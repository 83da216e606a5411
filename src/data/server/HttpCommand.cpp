/*
 * Numbers each request as it is built and renders it as text for the log. The number tells apart
 * two requests whose type, path and body are equal.
 */
#include "data/server/HttpCommand.h"

#include <fmt/format.h>

namespace Quenvar::Music {
namespace {

const char* NameOf(HttpCommandType type) {
    switch (type) {
        case HttpCommandType::Get: return "Get";
        case HttpCommandType::Post: return "Post";
        case HttpCommandType::Put: return "Put";
    }
    return "Unknown";
}

}  // namespace

HttpCommand::HttpCommand(HttpCommandType type, std::string url, std::optional<std::string> body,
                         bool useFirebaseDb)
    : type(type), url(std::move(url)), body(std::move(body)), useFirebaseDb(useFirebaseDb) {
    // Commands are made on the main thread only.
    static std::uint64_t lastSerial = 0;
    // The first command gets 1, so 0 is not handed out. A copy keeps its source's number, because
    // copying does not run this constructor.
    serial = ++lastSerial;
}

std::string HttpCommand::ToString() const {
    return fmt::format("Type: {}\nUrl: {}\nBodyString: {}\nUseFirebaseDb: {}\n", NameOf(type), url,
                       body.value_or(""), useFirebaseDb ? "True" : "False");
}

}  // namespace Quenvar::Music
