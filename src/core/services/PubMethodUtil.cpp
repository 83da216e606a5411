#include "core/services/PubMethodUtil.h"

#include <algorithm>
#include <array>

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

Routine FakeDownloadingCallback(std::function<void(float)> loadingCallback,
                                std::function<void()> onLoadedCallback) {
    if (loadingCallback) {
        float progress = 0;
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
