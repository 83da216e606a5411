/*
 * Shows a text in a frame and, when it is wider than the frame, scrolls it in an endless loop with
 * the help of a clone label. SetText stops the running scroll, measures the new text, then either
 * rests it at its starting place or starts a coroutine that moves label and clone together every
 * frame. The clone trails by the text's width plus a gap, so it stands where the label began at
 * the moment both jump back. ScrollText differs in running that coroutine on the game core when
 * there is one.
 */
#include "core/widgets/NewScrollText.h"

#include <cmath>

#include "core/app/QGameCore.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMask.h"

namespace Quenvar::Music {
namespace {

constexpr Vec2 MiddleLeft{0, 0.5f};
constexpr Vec2 Middle{0.5f, 0.5f};
/// Canvas units a second per unit of speed.
constexpr float UnitsPerSpeed = 20;
/// Canvas units at each side of the frame over which a scrolling text fades out, so that a still frame
/// never shows a letter cut in half.
constexpr float FadeUnits = 18;

void Anchor(RectTransform& rect, Vec2 point) {
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
}

}  // namespace

void NewScrollText::Awake() {
    Prepare();
}

void NewScrollText::OnDestroy() {
    StopScroll();
    textComponent = {};
    cloneTextObject = {};
}

// Call this before Prepare has found the label: after that the names are not looked up again.
void NewScrollText::SetPartNames(std::string text, std::string clone) {
    textName = std::move(text);
    cloneName = std::move(clone);
}

void NewScrollText::Prepare() {
    if (isInitialize) return;
    auto labelOf = [this](const std::string& name) -> Ref<Label> {
        auto found = Object().Find(name);
        return found ? found->Get<Label>() : Ref<Label>();
    };
    if (!textComponent) textComponent = labelOf(textName);
    if (!cloneTextObject) cloneTextObject = labelOf(cloneName);
    // Leaves isInitialize unset, so the next SetText looks for the label again.
    if (!textComponent) return;
    textRectTransform = &textComponent->Transform();
    if (cloneTextObject) cloneRectTransform = &cloneTextObject->Transform();
    maskRect = &RectTransform::Of(Object());
    // Taken once, before any scrolling moves the label, as both the scroll and the resting place
    // are measured from it.
    startPosition = textRectTransform->AnchoredPosition();
    isInitialize = true;
}

float NewScrollText::ScrollLength() const {
    return textComponent ? textComponent->PreferredWidth() + gap : gap;
}

void NewScrollText::FadeEdges(bool fade) {
    if (auto mask = Get<RectMask>()) mask->SetFade(fade ? FadeUnits : 0);
}

void NewScrollText::SetText(std::string_view text) {
    Prepare();
    needScroll = false;
    // Stopped before anything is measured, so an old scroll cannot go on moving the label beside a
    // new one.
    StopScroll();
    FadeEdges(false);
    if (!textComponent) return;
    textComponent->SetText(text);
    if (cloneTextObject && CloneTakesTextAtSet()) cloneTextObject->SetText(text);

    float width = textComponent->PreferredWidth();
    // The label hugs its text, so that placing its rectangle places the text.
    textRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    if (width > maskRect->Size().x) {
        needScroll = true;
        std::string scrolled = ScrolledText(text);
        if (scrolled != text) {
            textComponent->SetText(scrolled);
            width = textComponent->PreferredWidth();
            textRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        }
        Anchor(*textRectTransform, MiddleLeft);
        if (cloneTextObject) {
            cloneTextObject->Object().SetActive(true);
            Anchor(*cloneRectTransform, MiddleLeft);
            cloneRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        }
        FadeEdges(true);
        coroutine = StartScroll(MakeScrollText(this));
        return;
    }
    if (cloneTextObject) cloneTextObject->Object().SetActive(false);
    Anchor(*textRectTransform, makeTextCenter ? Middle : MiddleLeft);
    // Back from wherever scrolling left it.
    textRectTransform->SetAnchoredPosition(startPosition);
}

void NewScrollText::Place(float offset) {
    Vec2 at{startPosition.x + offset, startPosition.y};
    textRectTransform->SetAnchoredPosition(at);
    // A text 380 wide with a gap of 20 puts the clone 400 to the right, so at offset -400 the
    // clone is where the label began.
    if (cloneRectTransform) cloneRectTransform->SetAnchoredPosition({at.x + ScrollLength(), at.y});
}

Routines::Id NewScrollText::StartScroll(Routine routine) {
    return Routines::Start(this, std::move(routine));
}

void NewScrollText::StopScroll() {
    Routines::Stop(coroutine);
    coroutine = 0;
}

Routines::Id ScrollText::StartScroll(Routine routine) {
    if (!QGameCore::Exists()) return NewScrollText::StartScroll(std::move(routine));
    return QGameCore::GetInstance().StartCoroutine(std::move(routine));
}

void ScrollText::StopScroll() {
    if (QGameCore::Exists()) QGameCore::GetInstance().StopCoroutine(coroutine);
    // Clears the id, and also stops a scroll that began on the widget itself for want of a game
    // core.
    NewScrollText::StopScroll();
}

Routine NewScrollText::MakeScrollText(Ref<NewScrollText> self) {
    float length = self->ScrollLength();
    float travelled = 0;
    std::string shown;
    // The coroutine holds a ref, so a widget destroyed between frames ends the loop here.
    while (self && self->needScroll) {
        // The remembered text starts empty, so a label with text is measured and copied to the
        // clone on the first pass.
        if (!self->CloneTakesTextAtSet() && self->textComponent && self->textComponent->Text() != shown) {
            // Someone changed the label while it scrolls: measure it again and let the clone follow.
            shown = self->textComponent->Text();
            self->textRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                               self->textComponent->PreferredWidth());
            length = self->ScrollLength();
            if (self->cloneTextObject) {
                self->cloneTextObject->SetText(shown);
                self->cloneRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                                    self->textComponent->PreferredWidth());
            }
        }
        // Runs from 0 down towards -length, then jumps back: the clone has then taken the label's place.
        self->Place(std::fmod(-travelled, length));
        // At speed 2 the text moves 40 units a second whatever the frame rate; a length of 400
        // repeats every 10 seconds, and at 410 travelled the offset is -10.
        travelled += self->speed * UnitsPerSpeed * Time::Delta();
        co_await NextFrame{};
    }
}

}  // namespace Quenvar::Music
