#pragma once

#include <string_view>

namespace Quenvar {

/// A component that hears what the `ClipPlayer` on its own object plays.
class ClipListener {
public:
    virtual ~ClipListener() = default;
    /// A clip reached its end on `track`; a looping clip reaches it once a loop.
    virtual void OnClipComplete(int track, std::string_view clip) {
        (void)track;
        (void)clip;
    }
    /// A clip passed one of its named events.
    virtual void OnClipEvent(std::string_view clip, std::string_view event) {
        (void)clip;
        (void)event;
    }
};

}  // namespace Quenvar
