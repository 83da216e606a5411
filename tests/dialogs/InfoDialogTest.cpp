/*
 * Checks the profile dialog: what it shows of the player, and when a typed name replaces the
 * stored one, at what price and with which characters. Names take the keyboard's way in: `Type`
 * taps the field and queues a text event on the host, a frame delivers it, and `Rename` then
 * presses the change button. The results are read from the player data behind `Player()` and from
 * the labels. The player starts out named "Player" with twenty diamonds, which the expected
 * balances count from.
 */
#include "PlayerDialogs.h"
#include "core/widgets/NewScrollText.h"
#include "dialogs/CongratulationDialog.h"
#include "dialogs/InfoDialog.h"
#include "engine/render/Utf8.h"
#include "engine/ui/InputField.h"

namespace Quenvar::Music {
namespace {

class Profile : public PlayerDialogs {
protected:
    InfoDialog& profile = Dialog<InfoDialog>(DialogType::InfoDialog);
    CongratulationDialog& notice = Dialog<CongratulationDialog>(DialogType::CongratulationDialog);

    void Open() {
        dialogs.OpenInfoDialog(nullptr);
        RunFor(0.4);
    }
    /// Taps the field and types, as the keyboard does: the host hands the bytes over as they come.
    void Type(std::string_view bytes) {
        // The tap gives the field the focus, without which the text event would have nowhere to
        // go. The event waits in the host's queue until the next frame.
        TapButton(profile.View(), "InputField");
        HostEvent event{HostEvent::Kind::Text};
        event.text = std::string(bytes);
        host.events.push_back(event);
        Frame();
    }
    std::string NameShown() {
        return profile.View()->Root()->Find("PlayerName")->Find("Text")->Get<Label>()->Text();
    }
    bool PriceShown() {
        auto content = profile.View()->Root()->Find("ChangeButton")->Find("Content");
        // Each part's own flag is read, not whether it shows, because the change button around
        // them is hidden while the field is empty.
        return content->Find("Icon")->ActiveSelf() && content->Find("Price")->ActiveSelf() &&
               !content->Find("Free")->ActiveSelf();
    }
    void Rename(std::string_view bytes) {
        Type(bytes);
        TapButton(profile.View(), "ChangeButton");
    }
};

TEST_F(Profile, ShowsWhoThePlayerIs) {
    Player().level = 4;
    // The star labels are split by song result: songs of 5 and 2 stars give 5 blue and 2 yellow,
    // not a total of 7.
    Player().songsOwner.songsOwner = {Data::OwnerSongData{}, Data::OwnerSongData{}};
    Player().songsOwner.songsOwner[0].active = true;
    Player().songsOwner.songsOwner[0].highestStar = 5;
    Player().songsOwner.songsOwner[1].active = true;
    Player().songsOwner.songsOwner[1].highestStar = 2;
    Open();
    EXPECT_EQ(NameShown(), "Player");
    EXPECT_EQ(Text(profile.View(), "PlayerID"), "ID: 482913");
    EXPECT_EQ(Text(profile.View(), "PlayerLevel"), "Lv. 4");
    EXPECT_EQ(Text(profile.View(), "SongUnlockText"), "2");
    EXPECT_EQ(Text(profile.View(), "BlueStarText"), "5");
    EXPECT_EQ(Text(profile.View(), "YellowStarText"), "2");
    EXPECT_FALSE(Showing(profile.View(), "ChangeButton")) << "nothing typed yet";
    EXPECT_FALSE(PriceShown()) << "the first rename is free";
    EXPECT_EQ(Text(profile.View(), "RenameHint"), TextOf("profile_rename_free"));
}

TEST_F(Profile, TheFirstRenameIsFreeAndEachLaterOneCostsTenDiamonds) {
    // With nothing to spend, a first rename that went through must have been free.
    Player().diamon = 0;
    Open();
    Rename("Minh");
    EXPECT_EQ(Player().playerName, "Minh") << "free, even with no diamonds";
    EXPECT_EQ(Player().playerNameHistory, std::vector<std::string>{"Player"});
    EXPECT_EQ(Player().diamon, 0);
    EXPECT_FALSE(Showing(profile.View(), "ChangeButton"));
    EXPECT_EQ(profile.View()->Field()->Text(), "");

    // The history now holds a name, so this rename has its price. It is refused at 0 diamonds, but
    // the typed text stays in the field.
    Rename("Lan");
    EXPECT_EQ(Player().playerName, "Minh") << "refused for want of diamonds";
    EXPECT_TRUE(notice.IsShowing());
    EXPECT_EQ(Text(notice.View(), "Discription"), TextOf("not_enough_diamond"));
    // The notice lies over the profile and would take the next tap.
    TapButton(notice.View(), "OKButton");

    // "Lan" is still in the field, so pressing the button again is enough: 25 diamonds less 10
    // leave 15.
    Player().diamon = 25;
    TapButton(profile.View(), "ChangeButton");
    EXPECT_EQ(Player().playerName, "Lan");
    EXPECT_EQ(Player().diamon, 15);
    EXPECT_EQ(Player().playerNameHistory, (std::vector<std::string>{"Player", "Minh"}));
    EXPECT_EQ(Text(profile.View(), "Price"), "10");
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(Text(profile.View(), "RenameHint"), TextOf("profile_rename_cost", {"10"}));
}

TEST_F(Profile, TheTypedNameLosesItsSpacesToBeComparedWithTheStoredOne) {
    Player().playerName = "MinhAnh";
    // One earlier name on record means that the free rename is spent, so a name wrongly taken as
    // new would show in the diamonds.
    Player().playerNameHistory = {"Player"};
    Open();
    // Every space counts: the plain one, the wide one and the no-break one. A blank name is no name.
    for (std::string_view typed : {" Minh  Anh ", "Minh\u3000Anh", "MinhAnh", "   ", "\u00a0\u2003"}) {
        Rename(typed);
        EXPECT_EQ(Player().playerName, "MinhAnh") << typed;
        EXPECT_EQ(Player().diamon, 20) << typed;
        // A name that changes nothing can stay in the field, and the next one would be typed after
        // it.
        profile.View()->Field()->SetText("");
    }
    // A stored name keeps its spaces: typed again as it stands it changes nothing and costs nothing, and
    // without its space it is a new name.
    Player().playerName = "Minh Anh";
    Rename("Minh Anh");
    EXPECT_EQ(Player().playerName, "Minh Anh");
    EXPECT_EQ(Player().diamon, 20);
    profile.View()->Field()->SetText("");
    // The stored name is not stripped for the comparison, so "MinhAnh" differs from "Minh Anh" and
    // costs 10 of the 20 diamonds.
    Rename("MinhAnh");
    EXPECT_EQ(Player().playerName, "MinhAnh");
    EXPECT_EQ(Player().diamon, 10);
    // A different name keeps its spaces as typed.
    Rename(" Minh  Khoa ");
    // Stripping serves the comparison alone. What is stored has its leading, doubled and trailing
    // spaces, and it takes the last ten diamonds.
    EXPECT_EQ(Player().playerName, " Minh  Khoa ");
    EXPECT_EQ(Player().diamon, 0);
}

TEST_F(Profile, AnyUnicodeNameIsKeptWellFormedAndALongOneScrolls) {
    Open();
    // Vietnamese, a combining accent, Greek, CJK and an emoji, with stray bytes and a control character
    // as a broken keyboard might send them.
    Rename("Nguy\xe1\xbb\x85n \xce\xa9 e\xcc\x81 \xe9\x9f\xb3\xe6\xa5\xbd \xf0\x9f\x8e\xb5\xff\xc3\x28\x07!");
    // The typed text ends in three kinds of damage: 0xff never occurs in UTF-8, 0xc3 needs a
    // continuation byte but is followed by "(", and 0x07 is the bell character.
    const std::string& name = Player().playerName;
    EXPECT_EQ(Utf8::Sanitised(name), name) << "well-formed";
    EXPECT_EQ(name.find('\xff'), std::string::npos);
    EXPECT_EQ(name.find('\a'), std::string::npos);
    // Searched for rather than compared whole, so the test does not fix what becomes of the
    // damaged end.
    EXPECT_NE(name.find("Nguy\xe1\xbb\x85n \xce\xa9 e\xcc\x81 \xe9\x9f\xb3\xe6\xa5\xbd \xf0\x9f\x8e\xb5"),
              std::string::npos);
    EXPECT_EQ(NameShown(), name);

    // Exactly the price of one more rename, the free one having gone to the name above.
    Player().diamon = 10;
    // The "a" after \xa7 is written as \x61, because a plain one would be read as another digit of
    // the hex escape.
    Rename(
        "Ph\xc3\xa1p s\xc6\xb0 \xc4\x91\xe1\xbb\x9di \xc4\x91\xe1\xba\xa7u ti\xc3\xaan c\xe1\xbb\xa7\x61 "
        "\xc4\x91\xe1\xbb\x8bnh m\xe1\xbb\x87nh");
    RunFor(0.5);
    auto marquee = profile.View()->Root()->Find("PlayerName")->Get<NewScrollText>();
    EXPECT_TRUE(marquee->NeedScroll()) << "a name too long for its frame scrolls";
}

TEST_F(Profile, ClosingEmptiesTheField) {
    Open();
    Type("Lan");
    // Proves that the text did arrive, so that the empty field further down is the work of
    // closing.
    EXPECT_TRUE(Showing(profile.View(), "ChangeButton"));
    TapButton(profile.View(), "Close");
    Open();
    EXPECT_EQ(profile.View()->Field()->Text(), "");
    EXPECT_FALSE(Showing(profile.View(), "ChangeButton"));
}

}  // namespace
}  // namespace Quenvar::Music
