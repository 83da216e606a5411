/*
 * Turns texts and files into MD5 values, makes Vietnamese text plain and plays a made-up loading
 * bar. Nothing is kept between calls. The two tone functions share one table and one matcher, so a
 * letter that the check reports is one that the removal rewrites.
 */
#include "core/services/PubMethodUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include "core/services/ProjectSystem.h"
#include "engine/io/Md5.h"

namespace Quenvar::Music::PubMethod {
namespace {

constexpr float FakeStep = 0.05f;
constexpr double FakeStepSeconds = 0.01;

struct ToneGroup {
    char plain;
    std::array<std::string_view, 17> marked;
};

/// The lower-case vowels with tone or shape marks, by the plain vowel they come from.
constexpr std::array<ToneGroup, 7> ToneGroups{{
    {'a', {"á", "à", "ả", "ã", "ạ", "ă", "ắ", "ằ", "ẳ", "ẵ", "ặ", "â", "ấ", "ầ", "ẩ", "ẫ", "ậ"}},
    {'e', {"é", "è", "ẻ", "ẽ", "ẹ", "ê", "ế", "ề", "ể", "ễ", "ệ"}},
    {'i', {"í", "ì", "ỉ", "ĩ", "ị"}},
    {'o', {"ó", "ò", "ỏ", "õ", "ọ", "ô", "ố", "ồ", "ổ", "ỗ", "ộ", "ơ", "ớ", "ờ", "ở", "ỡ", "ợ"}},
    {'u', {"ú", "ù", "ủ", "ũ", "ụ", "ư", "ứ", "ừ", "ử", "ữ", "ự"}},
    {'y', {"ý", "ỳ", "ỷ", "ỹ", "ỵ"}},
    {'d', {"đ"}},
}};

/// The marked letter at the start of `rest`, as its plain vowel; 0 when there is none.
char PlainAt(std::string_view rest, std::size_t& length) {
    // Groups with fewer than 17 letters end in empty views, and every text starts with an empty
    // one. Without the test for them, the spare slots of the 'e' group would match anything with a
    // length of 0, and `RemoveVietnameseTone` would never advance.
    for (const ToneGroup& group : ToneGroups)
        for (std::string_view marked : group.marked)
            if (!marked.empty() && rest.starts_with(marked)) {
                length = marked.size();
                return group.plain;
            }
    return 0;
}

}  // namespace

int GetIndexFromList(int id, const std::vector<int>& idList) {
    auto found = std::find(idList.begin(), idList.end(), id);
    return found == idList.end() ? -1 : int(found - idList.begin());
}

int ConvertToInt(std::string_view str) {
    std::string digest = Md5::Of(str);
    // Taken from the fourth byte down to the first, so that the first ends up lowest: a digest
    // starting "01020304" gives 0x04030201, or 67305985. A fourth byte of 80 or more makes the
    // result negative.
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | std::uint32_t(std::stoul(digest.substr(std::size_t(byte) * 2, 2), nullptr, 16));
    return std::int32_t(value);
}

std::optional<std::string> CalculateMD5(std::string_view filePath, bool isStreamingPath) {
    std::filesystem::path path =
        isStreamingPath ? std::filesystem::path(ProjectSystem::StreamingAssetsDir()) / filePath : filePath;
    return Md5::OfFile(path);
}

Routine FakeDownloadingCallback(std::function<void(float)> loadingCallback,
                                std::function<void()> onLoadedCallback) {
    if (loadingCallback) {
        float progress = 0;
        // The test comes before the step, so the last value reported is the first to reach or pass
        // 1, after about 0.2 s of waiting in all. With no `loadingCallback` there is no wait.
        while (progress < 1) {
            progress += FakeStep;
            loadingCallback(progress);
            co_await WaitSeconds{FakeStepSeconds};
        }
    }
    if (onLoadedCallback) onLoadedCallback();
}

std::string RemoveVietnameseTone(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // `PlainAt` sets the length only on a match, so any other character is copied unchanged,
        // one byte at a time.
        std::size_t length = 1;
        char plain = PlainAt(text, length);
        out += plain ? plain : text.front();
        text.remove_prefix(length);
    }
    return out;
}

bool CheckVietNameseTone(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t length = 0;
        if (PlainAt(text.substr(at), length)) return true;
    }
    return false;
}

}  // namespace Quenvar::Music::PubMethod
