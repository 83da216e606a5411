/*
 * Finds a text by key, then fills its numbered placeholders in one left-to-right pass that copies
 * whatever it does not recognise.
 */
#include "core/widgets/LocalisedText.h"

#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/tables/LocalDataManager.h"
#include "data/tables/LocalisitionConfigDataMap.h"

namespace Quenvar::Music::LocalisedText {

std::string Lookup(std::string_view key) {
    if (key.empty()) return {};
    if (auto* table = Data::LocalDataManager::GetLocalDataMap<Data::LocalisitionConfigDataMap>())
        return table->GetLocalisitionValue(key);
    return Data::StaticData::GetLocalisitionValue(key);
}

// Given "{0} of {{x}}" and the parameter "5", the result is "5 of {x}".
std::string Format(std::string_view text, std::span<const std::string> param) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = text.find('}', i + 1);
            // With no closing brace this is empty, so the opening brace is copied as plain text.
            std::string_view inside = text.substr(i + 1, close == text.npos ? 0 : close - i - 1);
            // Four digits at most keep std::stoul far from overflow, which would throw.
            bool digits = !inside.empty() && inside.size() <= 4 &&
                          inside.find_first_not_of("0123456789") == inside.npos;
            if (digits) {
                std::size_t index = std::stoul(std::string(inside));
                if (index < param.size()) {
                    out += param[index];
                    // The scan resumes after the placeholder, so braces inside an inserted
                    // parameter are not expanded in turn.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string Of(std::string_view key, std::span<const std::string> param) {
    std::string text = Lookup(key);
    return param.empty() ? text : Format(text, param);
}

int CurrentLanguage() {
    auto& language = Data::DataHooks::Current().language;
    return language ? language() : 0;
}

}  // namespace Quenvar::Music::LocalisedText
