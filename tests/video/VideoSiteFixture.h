#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/app/QGameCore.h"
#include "data/DataHooks.h"
#include "data/StaticData.h"
#include "data/server/ServerFixture.h"
#include "engine/scene/SceneObject.h"
#include "video/VideoSiteHooks.h"

namespace Quenvar::Music {

/// The video site's services on one loopback server: the data interface under "/api", the site under
/// "/site", the region lookup under "/region", suggestions under "/suggest" and the game's catalogue host
/// under "/web". Notices are kept instead of shown.
class VideoSiteTest : public ServerTest {
protected:
    static constexpr const char* Key = "test-key-0123456789-abcdefghijklmnopqrst";

    struct Notice {
        std::string title;
        std::string content;
        Action onOk;
    };

    VideoSiteTest() {
        Settings::Current().Set("VIDEO_API_URL", server.Url("/api"));
        Settings::Current().Set("VIDEO_API_KEY", Key);
        Settings::Current().Set("VIDEO_SITE_URL", server.Url("/site"));
        Settings::Current().Set("REGION_URL", server.Url("/region"));
        Settings::Current().Set("SUGGEST_URL", server.Url("/suggest"));
        Settings::Current().Set("WEB_APP_URL", server.Url("/web"));
        Data::DataHooks::Current().storageDir = StorageDir();
        Data::StaticData::Current() = {};
        auto& hooks = VideoSiteHooks::Current();
        hooks.openNotice = [this](const std::string& title, const std::string& content, Action onOk) {
            notices.push_back({title, content, std::move(onOk)});
        };
        hooks.hideLoading = [this] { ++loadingHidden; };
    }
    ~VideoSiteTest() override {
        Data::DataHooks::Current() = {};
        Data::StaticData::Current() = {};
    }

    /// Whether any line of the log holds the key.
    bool KeyLogged() const {
        std::lock_guard lock(environment.mutex);
        for (auto& [level, line] : environment.logged)
            if (line.find(Key) != line.npos) return true;
        return false;
    }

    std::vector<Notice> notices;
    int loadingHidden = 0;
};

}  // namespace Quenvar::Music
