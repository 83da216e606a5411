/*
 * Runs region detection against the test server's lookup reply and checks which country code ends
 * up in the shared StaticData. A test first sets the reply, the setting or the allowed list, then
 * calls Detect, which pumps frames until the callback fires. A reply that gives no usable country
 * must still end in "US".
 */
#include "video/YoutubeRegion.h"

#include <gtest/gtest.h>

#include "engine/scene/Routine.h"
#include "video/VideoSiteFixture.h"

namespace Quenvar::Music {
namespace {

using Data::StaticData;

class Region : public VideoSiteTest {
protected:
    /// Runs detection to its end; whether it asked for trending afterwards.
    bool Detect() {
        bool then = false;
        Routines::Start(Owner::Forever(), YoutubeRegion::GetRegionCode([&] { then = true; }));
        EXPECT_TRUE(FramesUntil([&] { return then; }));
        return then;
    }
};

TEST_F(Region, TheLookupsCountryIsTakenWhenTheSiteListsItElseUs) {
    struct Case {
        Answer answer;
        const char* region;
    };
    const Case cases[] = {
        {{200, R"({"status":"success","countryCode":"VN","country":"Vietnam"})"}, "VN"},
        {{200, R"({"countryCode":"XX"})"}, "US"},
        {{200, R"({"countryCode":7})"}, "US"},
        {{200, R"(["VN"])"}, "US"},
        {{200, "VN"}, "US"},
        {{503, R"({"countryCode":"VN"})"}, "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.body);
        // Without this, a "US" left by one case would let the next "US" case pass even if
        // detection stored nothing.
        StaticData::Current().regionCode.clear();
        server.Set("/region/json", c.answer);
        EXPECT_TRUE(Detect());
        EXPECT_EQ(StaticData::Current().regionCode, c.region);
    }
    EXPECT_EQ(StaticData::Current().youtubeMusicTrendingUrl,
              server.Url("/site/feed/trending?bp=4gINGgt5dG1hX2NoYXJ0cw%3D%3D"));
}

TEST_F(Region, OnlyTheCountriesOfTheRegionListAreKept) {
    server.Serve("/region/json", R"({"countryCode":"VN"})");
    StaticData::Current().youtubeRegionList = {"JP", "KR"};
    EXPECT_TRUE(Detect());
    EXPECT_EQ(StaticData::Current().regionCode, "US");
    // The reply stays "VN" throughout, so the changed result can only come from the list.
    StaticData::Current().youtubeRegionList.push_back("VN");
    EXPECT_TRUE(Detect());
    EXPECT_EQ(StaticData::Current().regionCode, "VN");
}

TEST_F(Region, WithNoLookupServiceNothingIsSentAndTheRegionIsUs) {
    Settings::Current().Set("REGION_URL", "");
    EXPECT_TRUE(Detect());
    EXPECT_EQ(StaticData::Current().regionCode, "US");
    // Detection must still call back, though no request was made.
    EXPECT_EQ(server.Hits(), 0u);
}

}  // namespace
}  // namespace Quenvar::Music
