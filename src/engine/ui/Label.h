#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/TextBlock.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Quenvar {

class Font;

/// Text in a rectangle. Sizes are in canvas units; the text is set at the size it shows on screen, so it
/// stays sharp on every screen. It wraps at spaces to the rectangle's width when asked, can shrink to fit
/// (best fit, between a smallest and a largest size), and tells the layout its preferred size.
class Label : public Graphic {
public:
    /// Turns a text key into the text of the current language; the game installs it.
    using Localiser = std::function<std::string(std::string_view key)>;
    static void SetLocaliser(Localiser localiser);

    /// Labels take no pointers unless asked: text never blocks what lies under it.
    Label();

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// The text key this label shows, as a template names it; setting one shows its text at once when a
    /// localiser is installed.
    const std::string& Key() const { return key; }
    void SetKey(std::string_view value);
    /// Null for the game's face.
    const Font* GetFont() const { return font; }
    void SetFont(const Font* value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    float MinSize() const { return minSize; }
    float MaxSize() const { return maxSize; }
    void SetBestFit(bool value, float min = 10, float max = 40);
    void SetLineSpacing(float value);

    /// The text's size unwrapped (width) and wrapped to the rectangle (height), in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// How many characters of `text` would show in this label's rectangle with its settings.
    std::size_t VisibleCharacters(std::string_view text) const;

    /// The text as set in the rectangle now; layout space is pixels from the rectangle's top left.
    const TextLayout& CurrentLayout() const;
    /// Where a caret before byte `offset` of the text stands, in the object's own units: its foot and
    /// its height.
    Rect CaretBox(std::size_t offset) const;
    /// The byte offset of the caret place nearest to a point in the object's own units.
    std::size_t OffsetAt(Vec2 local) const;

    float PreferredSize(RectTransform::Axis axis) const override;
    void Draw(UiDrawContext& context, float alpha) override;

private:
    /// Pixels per canvas unit here.
    float Scale() const;
    TextStyle Style(float scale) const;
    /// Brings the block in line with the settings and the rectangle at `scale`.
    void Sync(float scale) const;
    void Changed();

    std::string text;
    std::string key;
    const Font* font = nullptr;
    float fontSize = 28;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    mutable TextBlock block;
    mutable float syncedScale = 1;
};

}  // namespace Quenvar
