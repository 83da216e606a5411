#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>

#include "BenchHost.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/list/VirtualList.h"

// A scrolling frame of a virtual list should cost what is on screen: compare the per-frame times of
// VirtualListScrollFrame/30 and VirtualListScrollFrame/10000 from the same run.

namespace Quenvar {
namespace {

/// Song rows as a menu draws them: a card, a title, an artist and a play button; a bind writes the texts.
class SongAdapter : public ListAdapter {
public:
    explicit SongAdapter(int count) : count(count) {
        SetRowFactory(0, [](SceneObject& parent) {
            auto row = SceneObject::Create("Row", &parent);
            RectTransform::Of(*row).SetSizeDelta({0, 140});
            row->Add<UiImage>()->SetColor({1, 1, 1, 0.07f});
            for (auto [name, y] : {std::pair{"Title", 24.0f}, {"Artist", -24.0f}}) {
                auto label = SceneObject::Create(name, row);
                RectTransform::Of(*label).SetSizeDelta({400, 40});
                RectTransform::Of(*label).SetAnchoredPosition({-100, y});
                label->Add<Label>();
            }
            auto play = SceneObject::Create("PlayButton", row);
            RectTransform::Of(*play).SetSizeDelta({120, 96});
            RectTransform::Of(*play).SetAnchoredPosition({250, 0});
            play->Add<UiImage>()->SetColor(Color::Hex(0x35E0FF));
            play->Add<Button>();
            return row;
        });
    }
    int ItemCount() const override { return count; }
    float SizeOf(int) const override { return 140; }
    void Bind(ViewHolder& holder, int index) override {
        holder.Find<Label>("Title")->SetText(fmt::format("A song title {}", index));
        holder.Find<Label>("Artist")->SetText(fmt::format("Somebody {}", index % 97));
    }

private:
    int count;
};

struct SongList {
    BenchHost<> host;
    Ref<VirtualList> list;

    explicit SongList(int rows) {
        list = StartListScreen(host)->Add<VirtualList>();
        list->SetSpacing(12);
        list->SetAdapter(std::make_unique<SongAdapter>(rows));
        for (int i = 0; i < 10; ++i) Engine::RunFrame(1.0 / 60);
    }
    ~SongList() { Engine::Stop(); }
};

void VirtualListScrollFrame(benchmark::State& state) {
    SongList screen(int(state.range(0)));
    ScrollFrames(state, screen.host, *screen.list, 300, 300, 1000);
}
BENCHMARK(VirtualListScrollFrame)->Arg(30)->Arg(10000);

}  // namespace
}  // namespace Quenvar
