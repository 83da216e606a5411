#pragma once

#include <string>
#include <string_view>

#include "data/DataConstants.h"

/// The game's fixed numbers and names. The addresses of outside services are not among them: they are
/// settings of the deployment, read when asked for, and empty when unset, which makes a request to them
/// fail at once.
namespace Quenvar::Music::Constant {

// Play: layout and timing.
/// Seconds per layout step: level times and lengths are divided by it when a level is laid out.
constexpr float RATE_SAMPLE = 0.05f;
/// Width of a lane in world units; lane k (0-3) is centred at OFFSET_SLOT × (k − 2) + OFFSET_SLOT / 2.
constexpr float OFFSET_SLOT = 1.8f;
/// World units per layout step.
constexpr float UNIT_SIZE = 0.92f;
/// Positions and lengths are multiplied by CONST_SIZE over the level's size scale.
constexpr float CONST_SIZE = 4.9f;
constexpr int TRACK_COUNT = 4;
/// Exclusive upper bound of a tile's random background (1 or 2).
constexpr int TILE_BG_COUNT = 3;
/// Most gift rows in one built-in song.
constexpr int GIFT_LIMIT = 6;
/// Seconds of the countdown before play.
constexpr int TIME_TO_START = 3;
constexpr int TIME_TO_PAUSE = 1;
/// Seconds of the pause between endless passes.
constexpr float WAIT_FOR_NEXT_TURN = 3.0f;
/// Exclusive upper bound of a difficulty drawn at random for songs that have none.
constexpr int MAX_DIFFICULT_LEVEL = 4;
/// Video songs play through the video player and take their length from the song record.
constexpr bool PLAY_YOUTUBE_ONLINE = true;

// Timers and limits.
constexpr int TIME_TO_WATCH_ADS = 10;
constexpr int TIME_TO_REVIVE = 9;
constexpr int TIME_TO_LOAD_YOUTUBE = 10;
constexpr int YOUTUBE_TRENDING_REFRESH_TIME = 300;
constexpr int TIME_OUT_HTTP = 30;
/// Seconds between a button's sound and its action.
constexpr float DELAY_FOR_BUTTON_SOUND = 0.25f;
/// Where in a song a listening preview starts, in seconds.
constexpr float MUSIC_LISTEN_START = 2.0f;
// The shortest and longest device song that can become a level: the save records' rules use them too.
using Data::UPLOAD_TIME_MAX;
using Data::UPLOAD_TIME_REQUIRE;

// The economy. What a new player starts with, and the life clock, belong to the save records.
using Data::DIAMON_CREATE;
using Data::GOLD_CREATE;
using Data::LIFE_CREATE;
using Data::MAX_LIFE;
using Data::TIME_ADD_LIFE;
constexpr int CHANGE_NAME_COST = 10;
constexpr int COST_REPLAY_BUY_LIFE = 100;
constexpr int BUY_LIFE_COUNT_PER_REPLAY = 2;
constexpr int RANDOM_LUCKYGOLD = 150;
constexpr int RANDOM_LUCKYGCOIN = 5;

// Kept for completeness; nothing reads them.
constexpr int SONG_UNLOCK_CREATE = 3;
constexpr int UPLOAD_LIMIT = 777;
constexpr int REQUEST_TIMEOUT = 15;
constexpr int WATCH_ADS_BONUS = 2;
constexpr float FONT_SIZE = 37.0f;
constexpr float LOW_MEM = 1.5f;
constexpr std::string_view COUNTRY_CODE = "";
constexpr std::string_view LevelRetryEveryTime = "level_retry_every_time";

// The video tab's genre chips.
constexpr std::string_view searchYoutubeLatin = "latin";
constexpr std::string_view searchYoutubePop = "pop/funk";
constexpr std::string_view searchYoutubeCountry = "country/rock";
constexpr std::string_view searchYoutubeReggaeton = "reggaeton";
constexpr std::string_view searchYoutubRB = "r&b/soul";
constexpr std::string_view searchYoutubeDance = "dance/house";
constexpr std::string_view searchYoutubeHiphop = "hiphop/rap";

// Preference keys shared between screens.
constexpr std::string_view POLICY_KEY = "accept-policy";
constexpr std::string_view SCREEN_HEIGHT = "screen-height";
constexpr std::string_view SCREEN_WIDTH = "screen-width";
constexpr std::string_view SCREEN_ORG = "screen-org";
constexpr std::string_view RC_ENDLESS_MODE = "endless_mode";

// Addresses, from the settings.
/// The video site's home page.
std::string YOUTUBE_BASE_URL();
/// The watch page; a video id is appended.
std::string YOUTUBE_WATCH_URL();
/// Search suggestions; the typed text is appended.
std::string YOUTUBE_QUERIES_URL();
/// The search results page; the query is appended.
std::string YOUTUBE_SEARCH_URL();
std::string YOUTUBE_TRENDING_URL();
/// The content server's base address.
std::string API_URL();
/// The second content base address: the catalogue's web host.
std::string API_URL_FIREBASE();
/// The video site's data-interface key.
std::string APIKey();

}  // namespace Quenvar::Music::Constant
