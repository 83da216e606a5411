/*
 * Turns a page's text into JSON trees and picks video entries out of them. The text is first cut
 * at its script elements and balanced braces, so that the parser gets one complete object at a
 * time. The trees are then walked by member name, at whatever depth the name appears, and small
 * readers turn labels such as lengths and view counts into numbers. Nothing is kept between calls
 * but one shared null, which stands for what a tree lacks. The walks stop at fixed depths and
 * counts, so a huge page gives a shortened result.
 */
#include "video/PageReader.h"

#include <algorithm>
#include <array>

#include "video/VideoSiteUrls.h"

namespace Quenvar::Music::Vantrel::PageReader {
namespace {

using VideoSiteJson::Member;
using VideoSiteJson::Text;

// The searches return references, so a miss needs a null that outlives the call.
const Json& Null() {
    static const Json null;
    return null;
}

constexpr std::array<std::string_view, 3> VideoRecords = {"videoRenderer", "gridVideoRenderer",
                                                          "compactVideoRenderer"};

/// Where the JSON value that starts at `open` ('{') ends, one past its closing brace; npos when it does
/// not close. Braces inside strings do not count.
std::size_t ObjectEnd(std::string_view text, std::size_t open) {
    // In `{"a":"}"};` the brace inside the string is passed over, the outer one brings the depth
    // back to 0 at index 8, and the result is 9.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The objects of one script: its whole text when that is an object, else each `= {...}`.
void ScriptObjects(std::string_view script, std::vector<Json>& found) {
    std::size_t start = 0;
    while (start < script.size() && Space(script[start])) ++start;
    // Gives the place just past the object whether or not it parsed, or the script's end when its
    // braces never close, which also ends the scan below.
    auto take = [&](std::size_t open) -> std::size_t {
        std::size_t end = ObjectEnd(script, open);
        if (end == script.npos) return script.size();
        if (auto tree = VideoSiteJson::Parse(script.substr(open, end - open)); tree && tree->is_object())
            found.push_back(std::move(*tree));
        return end;
    };
    if (start < script.size() && script[start] == '{') {
        take(start);
        return;
    }
    for (std::size_t at = script.find('='); at != script.npos && found.size() < MaxObjects;
         at = script.find('=', at + 1)) {
        std::size_t open = at + 1;
        while (open < script.size() && Space(script[open])) ++open;
        // Stepping back one makes the next search start right at the object's end, so an '='
        // inside the object is not taken for another assignment.
        if (open < script.size() && script[open] == '{') at = take(open) - 1;
    }
}

// An object's own members are tried before its children, so a name near the top wins over a deeper
// one. The result refers into the tree or to the shared null.
const Json& FindIn(const Json& node, std::string_view key, int depth) {
    if (depth > VideoSiteJson::MaxDepth) return Null();
    if (node.is_object()) {
        // When the member is there but holds null, this object's children are not searched; the
        // level above takes it as a miss and goes on with the next sibling.
        if (auto found = node.find(key); found != node.end()) return *found;
        for (const auto& [name, child] : node.items())
            if (const Json& found = FindIn(child, key, depth + 1); !found.is_null()) return found;
    } else if (node.is_array()) {
        for (const Json& child : node)
            if (const Json& found = FindIn(child, key, depth + 1); !found.is_null()) return found;
    }
    return Null();
}

// A record is read whole and not walked further, so one nested inside another is not listed by
// itself. A record name whose value is no object is walked like the rest.
void CollectVideos(const Json& node, std::vector<VideoEntry>& videos, int depth) {
    if (depth > VideoSiteJson::MaxDepth || videos.size() >= MaxVideos) return;
    if (node.is_object()) {
        for (const auto& [name, child] : node.items()) {
            bool record = std::find(VideoRecords.begin(), VideoRecords.end(), name) != VideoRecords.end();
            if (record && child.is_object()) {
                // The count is tested again here because one object may hold several records and
                // its loop does not stop at the cap.
                if (VideoEntry video = ReadVideo(child); !video.id.empty() && videos.size() < MaxVideos)
                    videos.push_back(std::move(video));
            } else {
                CollectVideos(child, videos, depth + 1);
            }
        }
    } else if (node.is_array()) {
        for (const Json& child : node) CollectVideos(child, videos, depth + 1);
    }
}

/// A video id is a short run of letters, digits, '-' and '_'; anything else is not taken.
bool PlainId(std::string_view id) {
    constexpr std::size_t MaxIdLength = 64;
    if (id.empty() || id.size() > MaxIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

int Pixels(const Json& node) {
    // The clamp to 0..65536 comes before the narrowing to int, so a huge number cannot wrap.
    constexpr std::int64_t MaxPixels = 1 << 16;
    if (!node.is_number_integer()) return 0;
    return int(std::clamp<std::int64_t>(node.get<std::int64_t>(), 0, MaxPixels));
}

}  // namespace

std::vector<Json> EmbeddedData(std::string_view page) {
    std::vector<Json> found;
    for (std::size_t at = page.find("<script"); at != page.npos && found.size() < MaxObjects;
         at = page.find("<script", at)) {
        std::size_t open = page.find('>', at);
        if (open == page.npos) break;
        std::size_t close = page.find("</script>", open);
        // A script without its closing tag runs to the end of the page.
        if (close == page.npos) close = page.size();
        ScriptObjects(page.substr(open + 1, close - open - 1), found);
        at = close;
    }
    if (found.size() > MaxObjects) found.resize(MaxObjects);
    return found;
}

// The result refers into `tree`, which must stay alive and unchanged while it is used.
const Json& Find(const Json& tree, std::string_view key) {
    return FindIn(tree, key, 0);
}

std::string Words(const Json& node) {
    if (const Json& simple = Member(node, "simpleText"); simple.is_string()) return simple.get<std::string>();
    std::string words;
    const Json& runs = Member(node, "runs");
    for (std::size_t i = 0; i < VideoSiteJson::Count(runs); ++i) words += Text(runs[i], "text");
    return words;
}

std::int64_t ClockMilliseconds(std::string_view text) {
    constexpr std::int64_t MaxPart = 1'000'000;
    std::int64_t seconds = 0;
    // -1 means that no digit has come since the last colon, so "", ":45", "3:" and "1::2" all give
    // 0.
    std::int64_t part = -1;
    int colons = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            part = (part < 0 ? 0 : part) * 10 + (c - '0');
            // The bound on each part keeps the sums below far inside 64 bits.
            if (part > MaxPart) return 0;
        } else if (c == ':' && part >= 0 && colons < 2) {
            // For "1:02:03" this makes 1, then 1 * 60 + 2 = 62; the return adds the last part, 62
            // * 60 + 3 = 3723 seconds, or 3723000.
            seconds = seconds * 60 + part;
            part = -1;
            ++colons;
        } else {
            return 0;
        }
    }
    if (part < 0) return 0;
    return (seconds * 60 + part) * 1000;
}

std::int64_t Digits(std::string_view text) {
    constexpr std::int64_t Cap = 1'000'000'000'000'000;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the value under ten times the cap, so it cannot overflow
        // however long the text is.
        if (value >= Cap) return Cap;
    }
    return value;
}

VideoEntry ReadVideo(const Json& renderer) {
    VideoEntry video;
    std::string id = Text(renderer, "videoId");
    // The id is checked first, and a refused one returns the entry before its other fields are
    // filled.
    if (!PlainId(id)) return video;
    video.id = std::move(id);
    video.title = Words(Member(renderer, "title"));
    // The first byline present gives both the author and the channel, the latter from its first
    // run; later ones are not looked at.
    for (std::string_view byline : {"ownerText", "longBylineText", "shortBylineText"}) {
        const Json& owner = Member(renderer, byline);
        if (owner.is_null()) continue;
        video.author = Words(owner);
        const Json& endpoint = Member(
            Member(VideoSiteJson::Element(Member(owner, "runs"), 0), "navigationEndpoint"), "browseEndpoint");
        video.channelId = Text(endpoint, "browseId");
        break;
    }
    video.description = Words(Member(renderer, "descriptionSnippet"));
    // A plain count of seconds goes before the clock label: "225" here and "3:45" in the label
    // both give 225000.
    if (const Json& seconds = Member(renderer, "lengthSeconds"); !seconds.is_null())
        video.durationMilliseconds =
            std::min<std::int64_t>(PageReader::Digits(Text(seconds)), 1'000'000'000) * 1000;
    else
        video.durationMilliseconds = ClockMilliseconds(Words(Member(renderer, "lengthText")));
    video.viewCount = Digits(Words(Member(renderer, "viewCountText")));
    const Json& thumbnails = Member(Member(renderer, "thumbnail"), "thumbnails");
    // The 16 counts the pictures looked at, so those skipped for their address use it up too.
    for (std::size_t i = 0; i < std::min<std::size_t>(VideoSiteJson::Count(thumbnails), 16); ++i) {
        std::string url = VideoSiteUrls::WebAddress(Text(thumbnails[i], "url"));
        if (url.empty()) continue;
        video.thumbnails.push_back({std::move(url), Pixels(Member(thumbnails[i], "width")),
                                    Pixels(Member(thumbnails[i], "height"))});
    }
    return video;
}

VideoPage ReadVideos(const Json& tree) {
    VideoPage page;
    CollectVideos(tree, page.videos, 0);
    // Once this command is found the older-style member is not tried, even if the command has no
    // token.
    if (const Json& command = Find(tree, "continuationCommand"); command.is_object())
        page.continuation = Text(command, "token");
    else if (const Json& next = Find(tree, "nextContinuationData"); next.is_object())
        page.continuation = Text(next, "continuation");
    return page;
}

}  // namespace Quenvar::Music::Vantrel::PageReader
