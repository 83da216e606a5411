#include "data/server/YoutubeLevelUpload.h"

#include <nlohmann/json.hpp>

namespace Quenvar::Music::Data {

std::string YoutubeLevelUpload::ToJson() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    auto put = [&](const char* name, const auto& member) {
        if (member) body[name] = *member;
    };
    put("n", n);
    put("id", id);
    put("t", t);
    put("a", a);
    put("th", th);
    put("d", d);
    put("v", v);
    put("c", c);
    // Texts from the video site need not be valid UTF-8; the bad bytes are replaced rather than fail.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Quenvar::Music::Data
