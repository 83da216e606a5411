/*
 * Reads one text row by column position: key, English, Vietnamese.
 */
#include "data/tables/LocalisitionConfigData.h"

#include "data/tables/TableText.h"

namespace Quenvar::Music::Data {
namespace {

// Copies the text, turning each backslash followed by 'n' into one line feed: the four characters
// `a\nb` become three. Any other backslash, including one at the very end, is kept.
std::string WithLineBreaks(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

void LocalisitionConfigData::InitWithStr(std::string_view strData, char splitChar) {
    auto cells = TableText::SplitCells(strData, splitChar);
    key = TableText::Cell(cells, 0);
    en_value = WithLineBreaks(TableText::Cell(cells, 1));
    vi_value = WithLineBreaks(TableText::Cell(cells, 2));
}

}  // namespace Quenvar::Music::Data
