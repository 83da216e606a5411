#pragma once

#include <gtest/gtest.h>

#include "core/widgets/LocalisedText.h"
#include "core/widgets/WidgetComponents.h"
#include "data/DataHooks.h"
#include "engine/anim/AnimComponents.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFixture.h"

namespace Quenvar::Music {

/// An interface test with the game's widgets: the built content's templates, the game's text lookup, a
/// language the test sets, and a window the test can resize.
class WidgetTest : public UiTest {
protected:
    /// 0 English, 1 Vietnamese.
    int language = 0;

    WidgetTest() {
        Templates::Forget();
        RegisterUiComponents();
        RegisterAnimComponents();
        RegisterWidgetComponents();
        Data::DataHooks::Current().language = [this] { return language; };
        Label::SetLocaliser([](std::string_view key) { return LocalisedText::Lookup(key); });
    }
    ~WidgetTest() override {
        Label::SetLocaliser({});
        Templates::Forget();
    }

    /// The window takes a new size, as a player dragging its corner does.
    void Resize(int width, int height) {
        host.size = {width, height};
        host.events.push_back({HostEvent::Kind::Resize});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

}  // namespace Quenvar::Music
