#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "support/MakeWithFfmpeg.h"
#include "support/TempDir.h"

namespace Quenvar {

/// A music folder with one file of each kind a listing meets, made by ffmpeg once per test run.
class SongFolder {
public:
    /// A name whose bytes are not UTF-8: "café" in Latin-1.
    static inline const std::string Latin1Name = "caf\xe9.mp3";

    /// The songs that a listing must find, by path below the folder, with their true lengths in seconds (0
    /// where the file is cut short and has no single right answer).
    static const std::map<std::string, double>& Songs() {
        static const std::map<std::string, double> songs{
            {"Morning.mp3", 2.0},     {"LOUD.MP3", 2.0},    {Latin1Name, 2.0},
            {"vbr.mp3", 8.0},         {"mono8k.mp3", 3.0},  {"silent.mp3", 2.0},
            {"broken-tags.mp3", 2.0}, {"truncated.mp3", 0}, {"sub/plain tune.mp3", 2.0}};
        return songs;
    }

    static const SongFolder& Get() {
        static const SongFolder folder;
        return folder;
    }

    const std::filesystem::path& Root() const { return root; }
    /// A plain untagged two-second song, to copy into other folders.
    std::filesystem::path Plain() const { return root / "sub" / "plain tune.mp3"; }

    /// Makes an MP3 with ffmpeg from a lavfi source and extra output options.
    static void Make(const std::string& source, std::vector<std::string> options,
                     const std::filesystem::path& out) {
        std::vector<std::string> arguments{"-f", "lavfi", "-i", source};
        arguments.insert(arguments.end(), options.begin(), options.end());
        MakeWithFfmpeg(std::move(arguments), out);
    }

private:
    SongFolder() {
        namespace fs = std::filesystem;
        fs::create_directories(root / "sub" / "deeper");
        auto options = [&](std::vector<std::string> more) {
            std::vector<std::string> all{"-c:a", "libmp3lame"};
            all.insert(all.end(), more.begin(), more.end());
            return all;
        };
        std::string tone = "sine=frequency=441:sample_rate=44100:duration=";
        Make(tone + "2",
             options({"-ac", "2", "-b:a", "128k", "-metadata", "title=Morning Song", "-metadata",
                      "artist=Quen", "-metadata", "album=Dawn"}),
             root / "Morning.mp3");
        Make(tone + "2",
             options({"-ac", "2", "-b:a", "128k", "-map_metadata", "-1", "-id3v2_version", "0",
                      "-write_id3v1", "0"}),
             Plain());
        // A loud second, then silence: the first frames' rate says nothing of the rest, and no header says
        // how many frames there are.
        std::string halfTone = "if(lt(t\\,1)\\,0.5*sin(2*PI*441*t)\\,0)";
        Make("aevalsrc=" + halfTone + "|" + halfTone + ":s=44100:d=8",
             options({"-q:a", "4", "-write_xing", "0"}), root / "vbr.mp3");
        Make("sine=frequency=300:sample_rate=8000:duration=3", options({"-ac", "1", "-b:a", "16k"}),
             root / "mono8k.mp3");
        Make("anullsrc=r=44100:cl=stereo:d=2", options({"-b:a", "128k"}), root / "silent.mp3");

        std::string plain = *Files::Read(Plain());
        Write("LOUD.MP3", plain);
        Write(Latin1Name, plain);
        Write(".hidden.mp3", plain);
        Write("truncated.mp3", plain.substr(0, plain.size() * 2 / 5));
        // A tag header whose frames are noise, before good audio.
        std::string noise(100, '\xA7');
        Write("broken-tags.mp3", std::string("ID3\x03\x00\x00\x00\x00\x00\x64", 10) + noise + plain);
        Write("empty.mp3", "");
        Write("notes.mp3", "These are not the songs you are looking for.\n");
        Write("readme.txt", "Put songs here.\n");
        if (mkfifo((root / "pipe.mp3").c_str(), 0644) != 0) throw std::runtime_error("cannot make a pipe");
        fs::create_directory_symlink("..", root / "sub" / "loop");
        fs::create_directory_symlink("../../sub", root / "sub" / "deeper" / "again");
        fs::create_symlink(root / "nowhere", root / "sub" / "gone.mp3");
    }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    TempDir temp;
    std::filesystem::path root = temp.Path() / "Music";
};

}  // namespace Quenvar
