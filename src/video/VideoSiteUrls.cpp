/*
 * Builds, checks and masks the addresses used with the video site. Encode and WebAddress work on
 * text alone, while DataInterface and Site take their base from the settings. WithoutKey masks the
 * configured key wherever it stands in a text, and Scrub adds to that any key parameter of an
 * address.
 */
#include "video/VideoSiteUrls.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/services/Constant.h"
#include "engine/host/Settings.h"

namespace Quenvar::Music::VideoSiteUrls {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only the text is lowered, so the prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string Encode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    // Works on bytes: a space becomes %20, a slash %2F, and each byte of a multi-byte character
    // gets its own triple.
    for (unsigned char c : text) {
        if (Unreserved(c))
            encoded += char(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string WebAddress(std::string_view address) {
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7F) return {};
    if (address.starts_with("//") && address.size() > 2) return "https:" + std::string(address);
    for (std::string_view scheme : {"https://", "http://"})
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return std::string(address);
    return {};
}

std::string WithoutKey(std::string_view text) {
    std::string scrubbed(text);
    std::string key = Constant::APIKey();
    if (key.empty()) return scrubbed;
    // As it is, percent-encoded as in an address, and escaped as in a JSON text.
    std::string escaped = nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Drops the quotes that dump puts around a JSON string.
    escaped = escaped.substr(1, escaped.size() - 2);
    for (const std::string& form : {key, Encode(key), escaped}) {
        // The search goes on behind the three asterisks, so it ends even if the key itself occurs
        // in them.
        for (std::size_t at = scrubbed.find(form); at != scrubbed.npos; at = scrubbed.find(form, at + 3))
            scrubbed.replace(at, form.size(), "***");
    }
    return scrubbed;
}

std::string Scrub(std::string_view address) {
    std::string scrubbed = WithoutKey(address);
    // Also a key that is not the configured one, or one that arrived encoded.
    for (std::size_t at = 0; (at = scrubbed.find("key=", at)) != scrubbed.npos;) {
        // Only a parameter named exactly key counts: monkey=5 stays as it is.
        bool member = at > 0 && (scrubbed[at - 1] == '?' || scrubbed[at - 1] == '&');
        at += 4;
        if (!member) continue;
        // The value ends at the next ampersand or the end of the text: ?key=ab&x=1 becomes
        // ?key=***&x=1.
        std::size_t end = scrubbed.find('&', at);
        if (end == scrubbed.npos) end = scrubbed.size();
        scrubbed.replace(at, end - at, "***");
    }
    return scrubbed;
}

std::string DataInterface(std::string_view path) {
    // Without a configured key there is no address, so callers must expect an empty result.
    if (Constant::APIKey().empty()) return {};
    return Settings::Current().Address("VIDEO_API_URL", path);
}

std::string Site(std::string_view path) {
    return Settings::Current().Address("VIDEO_SITE_URL", path);
}

}  // namespace Quenvar::Music::VideoSiteUrls
