/*
 * Walks the about dialog through showing, hiding, its Back button and destruction. The page
 * survives hiding, and Destroy followed by a frame lets it go so that the next showing builds
 * another.
 */
#include "PlayerDialogs.h"
#include "dialogs/AboutDialog.h"

namespace Quenvar::Music {
namespace {

class About : public PlayerDialogs {
protected:
    AboutDialog& about = AboutDialog::GetInstance();
    // GetInstance hands out a shared dialog, so its page is destroyed here to keep it out of later
    // tests.
    ~About() override { about.Destroy(); }
};

TEST_F(About, ShowsItsPageUntilBackAndIsBuiltAgainOnceDestroyed) {
    about.Hide();
    EXPECT_FALSE(about.IsShowing()) << "hiding a page never built does nothing";
    about.ShowAboutDialog();
    ASSERT_TRUE(about.IsShowing());
    EXPECT_EQ(Text(about.View(), "Tagline"), TextOf("about_tagline"));
    TapButton(about.View(), "Back");
    EXPECT_FALSE(about.IsShowing());

    Ref<SceneObject> first = about.View()->Root();
    about.ShowAboutDialog();
    EXPECT_EQ(about.View()->Root(), first) << "the page is built once";
    about.Hide();
    EXPECT_FALSE(about.IsShowing());

    about.Destroy();
    Frame();
    EXPECT_FALSE(first);
    about.ShowAboutDialog();
    EXPECT_TRUE(about.IsShowing());
}

}  // namespace
}  // namespace Quenvar::Music
