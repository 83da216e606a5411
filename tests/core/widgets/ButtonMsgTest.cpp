/*
 * Checks the wiring that gives a button its action, its click sound and a debounce shared with the
 * other buttons. Taps go to the buttons' pixels, and RunFor moves time between them, so each test
 * can place a tap inside or outside the half second.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/services/QGCommonFunc.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Quenvar::Music {
namespace {

class ButtonMsg : public WidgetTest {
protected:
    Ref<SceneObject> canvas = MakeCanvas(0.0f);
    // A covers x from -250 to -50 and B from 50 to 250, so a tap at one centre cannot hit the
    // other.
    Ref<SceneObject> a = Target("A", canvas, {200, 100}, {-150, 0});
    Ref<SceneObject> b = Target("B", canvas, {200, 100}, {150, 0});
    int clicksA = 0, clicksB = 0;
    std::vector<std::string> sounds;

    ButtonMsg() {
        QGCommonFunc::SetButtonSound([this](const std::string& path) { sounds.push_back(path); });
        QGCommonFunc::AddButtonMsg(a, true, [this] { ++clicksA; });
        QGCommonFunc::AddButtonMsg(
            b, false, [this] { ++clicksB; }, 0, "");
        Frame();
    }
};

TEST_F(ButtonMsg, OneHalfSecondDebounceIsSharedByEveryButton) {
    Tap(CentrePixel(*a));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Sounds/button_click"});
    EXPECT_TRUE(QGCommonFunc::ButtonHandled());

    RunFor(0.2);
    Tap(CentrePixel(*b));  // another button, too soon
    Tap(CentrePixel(*a));  // the same one, too soon
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // 0.7 s have now passed since the accepted tap. The refused tap on A made no sound either, as
    // the count at the end shows.
    RunFor(0.5);
    EXPECT_FALSE(QGCommonFunc::ButtonHandled());
    Tap(CentrePixel(*b));
    EXPECT_EQ(clicksB, 1);
    // B was wired without a sound.
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(ButtonMsg, RewiringReplacesTheActionAndAStoppedClockStillEndsTheDebounce) {
    QGCommonFunc::AddButtonMsg(a, false, [this] { clicksA += 10; });
    Time::SetScale(0);  // a game paused by its own clock must not leave every button dead
    Tap(CentrePixel(*a));
    RunFor(0.6);
    Tap(CentrePixel(*a));
    Time::SetScale(1);
    // Two taps at 10 each: both went through, and the first action, which adds 1, no longer runs.
    EXPECT_EQ(clicksA, 20);
}

}  // namespace
}  // namespace Quenvar::Music
