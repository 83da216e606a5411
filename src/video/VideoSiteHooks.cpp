/*
 * Passes notices and the end of loading on to replaceable functions held in one shared instance.
 */
#include "video/VideoSiteHooks.h"

#include "engine/Log.h"
#include "engine/Shared.h"

namespace Quenvar::Music {

VideoSiteHooks& VideoSiteHooks::Current() {
    return Shared<VideoSiteHooks>();
}

void VideoSiteHooks::Notice(const std::string& titleKey, const std::string& content, Action onOk) const {
    if (openNotice) {
        // The action is moved only on this returning path, so the logging path can still run it.
        openNotice(titleKey, content, std::move(onOk));
        return;
    }
    Log::Warning("video site: {} ({})", content, titleKey);
    if (onOk) onOk();
}

void VideoSiteHooks::HideLoading() const {
    if (hideLoading) hideLoading();
}

}  // namespace Quenvar::Music
