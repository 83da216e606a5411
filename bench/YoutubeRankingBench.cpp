/*
 * Times the ranking calls on made-up songs whose fields all derive from their index, so every run
 * ranks the same data. The catalogue, the server's lists and the favourites are built before the
 * timed loop, which holds only the ranking and the use of its result.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <string>

#include "menu/YoutubeRanking.h"

// The Video tab ranks and filters the whole catalogue on every build, in the frame of the tap: a catalogue
// of 10,000 songs should rank well within one frame (16 ms).

namespace Quenvar::Music {
namespace {

using Data::YoutubeSongData;

YoutubeRanking::Songs Catalogue(int count) {
    static constexpr std::array<const char*, 7> Genres = {
        "latin", "pop/funk", "country/rock", "reggaeton", "r&b/soul", "dance/house", "hiphop/rap"};
    YoutubeRanking::Songs songs;
    songs.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        YoutubeSongData song;
        song.ID = i + 1;
        song.vId = fmt::format("vid{:08}", i);
        song.ti = fmt::format("Song number {} of the Catalogue", i);
        song.ar = fmt::format("Artist {}", i % 500);
        song.th = fmt::format("https://img.test/{}.jpg", i);
        song.v = "1.2M";
        // Song 1 gets "pop/funk" and "reggaeton"; when i is a multiple of 7 both picks are
        // "latin".
        song.ge = {Genres[std::size_t(i) % Genres.size()], Genres[std::size_t(i * 3) % Genres.size()]};
        song.pC = (i * 7919) % 100000;
        // Within 10,000 songs pC and o never repeat, while mC does after 997. The product fits a
        // 32-bit int up to i = 20505, which limits the count.
        song.o = (i * 104729) % 10007;
        song.mC = (i * 31) % 997;
        songs.push_back(std::move(song));
    }
    return songs;
}

Data::YoutubeServerSelected Config() {
    Data::YoutubeServerSelected config;
    for (int i = 0; i < 20; ++i) {
        // The largest index, 19 * 487 = 9253, is below 10,000, so every id names a song of the
        // catalogue. Index 0 puts the same song in all four lists.
        config.hotsong.push_back(fmt::format("vid{:08}", i * 401));
        config.youtube.push_back(fmt::format("vid{:08}", i * 433));
        config.news.push_back(fmt::format("vid{:08}", i * 457));
        config.hard.push_back(fmt::format("vid{:08}", i * 487));
    }
    return config;
}

void RankCatalogue(benchmark::State& state, std::string genre, std::string search) {
    auto catalogue = Catalogue(int(state.range(0)));
    auto config = Config();
    // Needs a catalogue of at least 50 songs. These are copies, so marking them leaves the
    // catalogue's own songs unmarked.
    YoutubeRanking::Songs myList(catalogue.begin(), catalogue.begin() + 50);
    for (auto& song : myList) song.isFavorite = true;
    for (auto _ : state) {
        auto ranked = YoutubeRanking::RankMySong(catalogue, config, myList, genre, search);
        benchmark::DoNotOptimize(ranked.data());
    }
}

void RankHotList(benchmark::State& state) {
    auto catalogue = Catalogue(int(state.range(0)));
    auto config = Config();
    for (auto _ : state) {
        // "number 1" occurs in 1,111 of the 10,000 titles: 1, 10 to 19, 100 to 199 and 1000 to
        // 1999.
        auto ranked = YoutubeRanking::RankHotSong(catalogue, config, HotSongFilter::All, {}, "number 1");
        benchmark::DoNotOptimize(ranked.data());
    }
}

BENCHMARK_CAPTURE(RankCatalogue, All, std::string(), std::string())
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RankCatalogue, GenreAndSearch, std::string("pop/funk"), std::string("  SONG number 9 "))
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RankHotList)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quenvar::Music
