#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Quenvar::Music {

/// A marquee: a text too wide for its frame scrolls sideways for as long as it shows, followed by a
/// copy of itself so the frame is never empty, and fades out at the frame's sides rather than being cut
/// there; a text that fits stands still, centred or at its start, unfaded. It sits on the frame (which
/// should clip, with a <RectMask/>, which it fades), over the label and its clone:
///
///     <Object name="SongName">
///       <RectTransform size="400,40"/><RectMask/>
///       <NewScrollText text="Text" clone="Clone" center="true"/>
///       <Object name="Text"><RectTransform anchors="0,0.5,0,0.5" pivot="0,0.5" size="400,40"/>
///         <Label style="body" wrap="false"/></Object>
///       <Object name="Clone"> ...the same... </Object>
///     </Object>
class NewScrollText : public Component {
public:
    /// Units a second are this times 20.
    float speed = 2;
    /// A text that fits is centred in the frame, rather than left at its start.
    bool makeTextCenter = false;
    /// Space between the end of the text and its copy while scrolling, in canvas units.
    float gap = 48;
    Ref<Label> textComponent;
    Ref<Label> cloneTextObject;

    /// Names of the label and its clone below, looked up on the first `SetText` unless set directly.
    void SetPartNames(std::string text, std::string clone);

    /// Shows `text`, scrolling it from its start when it is wider than the frame.
    void SetText(std::string_view text);
    bool NeedScroll() const { return needScroll; }
    /// How far the text runs before it starts over: its width and the gap.
    float ScrollLength() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    // What the twin `ScrollText` does otherwise.
    /// The text as it scrolls.
    virtual std::string ScrolledText(std::string_view text) const { return std::string(text); }
    /// The clone is given the text as it is set, rather than following the label while it scrolls.
    virtual bool CloneTakesTextAtSet() const { return true; }
    /// Starts the scroll routine on its host.
    virtual Routines::Id StartScroll(Routine routine);
    virtual void StopScroll();

    /// The running scroll routine, or 0.
    Routines::Id coroutine = 0;

private:
    void Prepare();
    /// Whether the frame's mask fades the text out at its sides.
    void FadeEdges(bool fade);
    static Routine MakeScrollText(Ref<NewScrollText> self);
    void Place(float offset);

    Ref<RectTransform> textRectTransform;
    Ref<RectTransform> cloneRectTransform;
    Ref<RectTransform> maskRect;
    /// Where the label stands when it is not scrolling.
    Vec2 startPosition;
    bool needScroll = false;
    bool isInitialize = false;
    std::string textName = "Text";
    std::string cloneName = "Clone";
};

/// The marquee's twin for labels whose text others change while it scrolls: two tabs follow the text, the
/// clone copies the label each frame the label's text changed, and the scroll runs on the core object's
/// routine host, so that it goes on across scene loads until the text fits or the component goes.
class ScrollText : public NewScrollText {
protected:
    std::string ScrolledText(std::string_view text) const override { return std::string(text) + "\t\t"; }
    bool CloneTakesTextAtSet() const override { return false; }
    Routines::Id StartScroll(Routine routine) override;
    void StopScroll() override;
};

}  // namespace Quenvar::Music
