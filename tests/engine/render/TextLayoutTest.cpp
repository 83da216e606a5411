/*
 * Checks how text is turned into placed lines: wrapping, alignment, best fit, preferred sizes,
 * font fallback and repair of bad bytes. Expected values are mostly computed from the same font's
 * own measurements at size 32, so the tests hold for whatever widths the face has. A box width of
 * zero means no wrapping. Tests change the fixture's style between layouts, so the order of those
 * changes matters within a test.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "support/FakeHost.h"

namespace Quenvar {
namespace {

struct TextLayoutTest : EngineFixture, testing::Test {
    TextStyle style;
    TextLayoutTest() { style.size = 32; }

    // Copies each line out as a string, so the result does not depend on the layout staying alive.
    std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) lines.emplace_back(layout.LineText(line));
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndCutsWordsLongerThanALine) {
    const Font& font = Font::Default();
    float word = float(font.LineWidth("lorem ipsum", 32));
    // Two units of slack let the first two words fit exactly once. The space at the break belongs
    // to neither line.
    auto layout = TextLayout::Make("lorem ipsum dolor sit", style, {word + 2, 0});
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"lorem ipsum", "dolor sit"}));
    for (const auto& line : layout.lines) EXPECT_LE(float(line.width), word + 2);

    auto cut = TextLayout::Make("abcdefghijklmnop", style, {float(font.LineWidth("abcde", 32)), 0});
    ASSERT_GE(cut.lines.size(), 3u);
    EXPECT_EQ(Lines(cut).front(), "abcde");
    std::string joined;
    for (auto& line : Lines(cut)) joined += line;
    EXPECT_EQ(joined, "abcdefghijklmnop");

    auto paragraphs = TextLayout::Make("one\n\ntwo", style, {1000, 0});
    EXPECT_EQ(Lines(paragraphs), (std::vector<std::string>{"one", "", "two"}));
    // The empty paragraph takes up a full line, so the third line starts two line heights down,
    // rounded to a whole number.
    EXPECT_FLOAT_EQ(paragraphs.lines[2].top, std::round(2 * paragraphs.lineHeight));
}

TEST_F(TextLayoutTest, AWordOfAHundredThousandLettersCostsItsLengthNotItsSquare) {
    const Font& font = Font::Default();
    float box = float(font.LineWidth("abcdefghijklmnopqrst", 32));
    for (std::size_t length : {10'000u, 100'000u}) {
        SCOPED_TRACE(length);
        std::string word;
        for (std::size_t i = 0; i < length; ++i) word += char('a' + i % 26);
        auto layout = TextLayout::Make(word, style, {box, 0});
        // Measuring the whole remainder again for each line would break this bound. 100,000
        // letters at about 20 a line make some 5,000 lines, and 5,000 times an average remainder
        // of 50,000 is 250 million bytes, against a limit of 4 million.
        EXPECT_LT(layout.measuredBytes, 40 * word.size());
        // Still cut where it must be: each line full, none too wide, nothing lost.
        std::string joined;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            std::string_view line = layout.LineText(layout.lines[i]);
            joined += line;
            EXPECT_LE(float(layout.lines[i].width), box);
            if (i + 1 < layout.lines.size()) {
                // A line is full when one more letter would overflow the box. The current line is
                // already part of joined, so it starts at joined.size() - line.size(), and one
                // letter is added to its length. The last line is exempt because it may be short.
                EXPECT_GT(
                    float(font.LineWidth(word.substr(joined.size() - line.size(), line.size() + 1), 32)),
                    box);
            }
        }
        EXPECT_EQ(joined, word);
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float x;
        float top;
    };
    Vec2 box{400, 200};
    // Measured once before the alignment changes, since width and height do not depend on it. If
    // the text were 30 wide, centring it in 400 would start it at 185.
    auto plain = TextLayout::Make("Hi", style, box);
    float width = float(plain.lines[0].width), height = plain.height;
    for (auto [align, vertical, x, top] :
         {Case{TextAlign::Left, TextVerticalAlign::Top, 0, 0},
          Case{TextAlign::Center, TextVerticalAlign::Middle, (400 - width) / 2, (200 - height) / 2},
          Case{TextAlign::Right, TextVerticalAlign::Bottom, 400 - width, 200 - height}}) {
        style.align = align;
        style.verticalAlign = vertical;
        auto layout = TextLayout::Make("Hi", style, box);
        EXPECT_NEAR(layout.lines[0].x, x, 0.5f);
        EXPECT_NEAR(layout.lines[0].top, top, 0.5f);
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 80;
    Vec2 box{300, 60};
    auto layout = TextLayout::Make("A rather long title for a small box", style, box);
    EXPECT_LE(layout.height, box.y + 0.5f);
    EXPECT_LE(layout.width, box.x + 0.5f);
    EXPECT_GT(layout.pixelSize, 10);
    style.bestFit = false;
    // Proves the chosen size was the largest: with fitting off, one size up must overflow the box
    // in height or width.
    style.size = float(layout.pixelSize + 1);
    auto larger = TextLayout::Make("A rather long title for a small box", style, box);
    EXPECT_TRUE(larger.height > box.y + 0.5f || larger.width > box.x + 0.5f);

    style.bestFit = true;
    auto hopeless = TextLayout::Make("word word word word word word word word word word", style, {20, 5});
    // When even the smallest size overflows, minSize is used anyway and the text is not refused.
    EXPECT_EQ(hopeless.pixelSize, 10);
}

TEST_F(TextLayoutTest, PreferredSizesMeasureUnwrappedWidthAndWrappedHeight) {
    std::string text = "Tap the tiles in time with the music";
    float width = TextLayout::PreferredWidth(text, style);
    EXPECT_FLOAT_EQ(width, float(Font::Default().LineWidth(text, 32)));
    auto metrics = Font::Default().MetricsAt(32);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(text, style, 0), float(metrics.height));
    float wrapped = TextLayout::PreferredHeight(text, style, width / 2);
    // Half the unwrapped width forces at least two lines: one full line height plus one skip.
    EXPECT_GE(wrapped, float(metrics.height + metrics.lineSkip));

    style.lineSpacing = 2;
    auto spaced = TextLayout::Make("a\nb", style, {});
    // Line spacing scales the skip between lines, not the first line, so two lines at spacing 2
    // are one height plus two skips.
    EXPECT_FLOAT_EQ(spaced.height, float(metrics.height + 2 * metrics.lineSkip));
}

TEST_F(TextLayoutTest, CountsTheCharactersThatFitTheBoxHeight) {
    auto metrics = Font::Default().MetricsAt(32);
    auto layout = TextLayout::Make("ăn\ncơm\nnữa", style, {1000, float(metrics.height + metrics.lineSkip)});
    EXPECT_EQ(layout.lines.size(), 3u);
    // The box holds two lines, with 2 and 3 characters, and the line break is not counted.
    // Counting UTF-8 bytes would give more than 5. The third line stays in the layout although it
    // does not fit.
    EXPECT_EQ(layout.visibleCharacters, 5u);
}

TEST_F(TextLayoutTest, VietnameseStaysInTheGameFaceAndSymbolsFallBack) {
    const Font& font = Font::Default();
    std::vector<Font::Run> runs;
    std::string vietnamese = "Ẳ Ầ Ữ ự đ Tiếng Việt có dấu";
    font.Runs(vietnamese, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].face, &font);

    font.Runs("3 ★ gold ♥", runs);
    // The symbols split the text into main face, fallback, main face, fallback. Runs replaces what
    // the vector held; appending would give 5 here.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].face, &font);
    EXPECT_NE(runs[1].face, &font);
    EXPECT_TRUE(runs[1].face->Has(U'★'));
    EXPECT_EQ(runs[2].face, &font);
    EXPECT_TRUE(runs[3].face->Has(U'♥'));

    const Font* arial = Font::Find("Arial.ttf");
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(arial, &Font::BuiltIn());
    arial->Runs("Ẳ", runs);
    EXPECT_TRUE(runs[0].face->Has(U'Ẳ'));
}

TEST_F(TextLayoutTest, MalformedTextIsReplacedNotDropped) {
    auto layout = TextLayout::Make("ok\xC3(\xFF", style, {});
    // 0xC3 opens a two-byte sequence but "(" cannot continue it, so only the first byte is
    // replaced and the bracket survives. 0xFF never occurs in UTF-8. Each becomes U+FFFD, written
    // EF BF BD.
    EXPECT_EQ(layout.text, "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
    EXPECT_EQ(TextLayout::Make("", style, {100, 100}).lines.size(), 0u);
    EXPECT_EQ(Font::Find("NoSuchFace"), nullptr);
}

}  // namespace
}  // namespace Quenvar
