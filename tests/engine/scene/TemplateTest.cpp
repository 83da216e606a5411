/*
 * Builds objects from XML templates written to a temporary assets folder, and checks both the
 * result and the error messages. The fixture points ASSETS_DIR at that folder, registers a Marker
 * component that records the attributes it is given, and writes a theme with a named colour and
 * style. Each test then writes its own templates and instantiates them by path. Settings and
 * loaded templates are shared by the whole process, so the destructor puts the settings back and
 * forgets the templates.
 */
#include <gtest/gtest.h>

#include "engine/host/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

/// Remembers what the template gave it.
struct Marker : Component {
    std::string label;
    Color colour;
    Vec2 size;
    std::vector<float> numbers;
    int mode = 0;
};

class TemplateLoader : public EngineFixture, public testing::Test {
protected:
    TempDir assets;
    // A copy taken before the constructor's body changes ASSETS_DIR.
    Settings saved = Settings::Current();

    TemplateLoader() {
        Settings::Current().Set("ASSETS_DIR", assets.Path().string());
        Templates::Forget();
        Templates::Register("Marker", [](SceneObject& object, const TemplateNode& node) {
            auto marker = object.Add<Marker>();
            marker->label = node.String("label");
            marker->colour = node.Colour("color");
            marker->size = node.Vector("size");
            marker->numbers = node.Numbers("numbers");
            // An absent mode gives the fallback 0, and a word outside the list is an error that
            // names the allowed ones.
            marker->mode = node.Choice("mode", {std::pair{std::string_view("one"), 1}, {"two", 2}}, 0);
        });
        Write("Theme", R"(<Theme><Color name="gold" value="#FFC53D"/>
                           <Style name="big" size="64,64" color="gold"/></Theme>)");
    }
    ~TemplateLoader() override {
        Settings::Current() = saved;
        Templates::Forget();
    }
    void Write(std::string_view path, std::string_view text) {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only,
        // not the calling test.
        ASSERT_TRUE(Files::ReplaceWhole(assets / "Resources" / (std::string(path) + ".xml"), text));
    }
};

TEST_F(TemplateLoader, BuildsObjectsWithStylesIncludesAndRepeats) {
    Write("Prefabs/Star", R"(<Object name="Star"><Marker style="big" label="star"/></Object>)");
    Write("Prefabs/Row", R"(<Object name="Row" position="1,2">
        <Repeat count="3"><Include path="Prefabs/Star" name="Star{i}" position="{i},0"/></Repeat>
        <Object name="Hidden" active="false">
          <Marker label="hidden" color="gold/0.5" size="1,2" numbers=" 1, 2.5 ,-3" mode="two"/></Object>
      </Object>)");
    auto row = Templates::Instantiate("Prefabs/Row");
    EXPECT_EQ(row->LocalPosition(), Vec3(1, 2));
    // The repeat counts i from 0 to 2 and makes Star0, Star1 and Star2, which with Hidden gives 4.
    // The name and position on the include replace those of the included root.
    ASSERT_EQ(row->ChildCount(), 4u);
    auto star = row->Find("Star2");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->LocalPosition().x, 2);
    EXPECT_EQ(star->Get<Marker>()->size, Vec2(64, 64));
    EXPECT_EQ(star->Get<Marker>()->colour, Color::Hex(0xFFC53D));
    auto hidden = row->Find("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // A number after the slash in a colour sets its alpha.
    EXPECT_FLOAT_EQ(hidden->Get<Marker>()->colour.a, 0.5f);
    EXPECT_EQ(hidden->Get<Marker>()->numbers, (std::vector<float>{1, 2.5f, -3}));
    EXPECT_EQ(hidden->Get<Marker>()->mode, 2);
    EXPECT_TRUE(star->Get<Marker>()->numbers.empty());
    EXPECT_EQ(star->Get<Marker>()->mode, 0);
}

TEST_F(TemplateLoader, ABrokenTemplateNamesItsFileAndLineAndLeavesNothingBehind) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<Object>\n<Marker size=\"1\"/></Object>", "Broken.xml:2: size=\"1\" is not \"x,y\""},
        {"<Object>\n<Marker numbers=\"1,,2\"/></Object>", "Broken.xml:2: numbers=\"1,,2\" should be numbers"},
        {"<Object>\n<Marker mode=\"three\"/></Object>", "mode=\"three\" should be one of: one, two"},
        {"<Object>\n\n<Nothing/></Object>", "Broken.xml:3: there is no component <Nothing>"},
        {"<Object>\n<Object></Object", "Broken.xml:2:"},
        {"<Object><Include path=\"Broken\"/></Object>", "includes nest too deeply"},
    };
    for (const Case& test : cases) {
        // Templates are kept once loaded, so without this the second case would get the first
        // one's text. Registered components survive it, or the Marker cases would fail for the
        // wrong reason.
        Templates::Forget();
        Write("Broken", test.text);
        try {
            Templates::Instantiate("Broken");
            ADD_FAILURE() << "no error for " << test.text;
        } catch (const std::runtime_error& error) {
            // Looks for a part of the message only. The last case includes itself, and a depth
            // limit ends it with an error.
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
        // The outer object is already valid when its child fails, so it must be taken down again.
        EXPECT_TRUE(Scene::Active().Roots().empty()) << test.text;
    }
    EXPECT_THROW(Templates::Instantiate("Missing"), std::runtime_error);
}

}  // namespace
}  // namespace Quenvar
