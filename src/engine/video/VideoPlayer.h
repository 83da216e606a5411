#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Background.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/Ffmpeg.h"

namespace Quenvar {

class ChunkedSound;
class Process;
template <class T>
class DecoderPipe;

/// Plays a video from an address (a local file, or an http or https address) into a texture, with its
/// sound on the engine's mixer. The `ffmpeg` program decodes: one run for the picture, as RGBA frames no
/// wider than `MaxWidth`, and one for the sound, as float stereo at the mixer's rate, each read on a thread
/// of its own. Every frame the newest picture that is due is written into the texture; the picture's time
/// follows what is heard, so the two stay together.
///
/// `Prepare` probes the address (size, length, frame rate) and says so through `OnPrepared`; `Play` before
/// then prepares first. Seeking starts the decoders afresh at the new time. At the end `OnEnd` is called
/// once, and a looping video starts again. Failures (a missing file, a refused address, a broken stream,
/// no `ffmpeg` installed) go to `OnError`, and the player stands still. Main thread only.
class VideoPlayer : public Component {
public:
    /// The widest picture decoded: enough for a window on a phone, little enough to copy every frame.
    static constexpr int DefaultMaxWidth = 640;
    /// Faster videos are decoded at this rate, which is all a small window needs.
    static constexpr int MaxFrameRate = 30;

    VideoPlayer();
    ~VideoPlayer() override;

    /// A new address stops the player and forgets what the old one was.
    void SetUrl(std::string address);
    const std::string& Url() const { return url; }
    /// The widest picture to decode; takes effect at the next `Prepare`.
    void SetMaxWidth(int width) { maxWidth = width; }

    void Prepare();
    bool IsPrepared() const { return info.has_value(); }

    /// Plays from the current time (from the start after the end); prepares first when needed.
    void Play();
    /// Stands still; `Play` goes on from here.
    void Pause();
    /// Stops the decoders; the time goes back to 0. The last picture stays in the texture.
    void Stop();
    /// Asked to play, and neither paused, stopped nor at its end (also while the decoders start).
    bool IsPlaying() const { return wantsToPlay || playWhenPrepared; }
    bool IsPaused() const { return paused; }

    /// Seconds into the video.
    double Time() const;
    /// Seeks: the decoders start again at `seconds`, clamped to the video. While paused the picture
    /// there is shown as soon as it is decoded.
    void SetTime(double seconds);
    /// The number of the picture shown, or -1 when none is.
    std::int64_t Frame() const { return frame; }
    /// Seeks to a picture by its number; a negative one goes back to the start and shows none.
    void SetFrame(std::int64_t number);
    /// Pictures in the video at the rate it is decoded at; 0 until prepared.
    std::int64_t FrameCount() const;
    double FrameRate() const;
    /// Seconds; 0 until prepared, or when the stream does not say.
    double Length() const { return info ? info->duration : 0; }
    /// The decoded size; 0 until prepared.
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    bool HasAudio() const { return info && info->hasAudio; }

    void SetLooping(bool loop) { looping = loop; }
    bool IsLooping() const { return looping; }
    /// Whether the video's own sound plays. Off when its sound is played from elsewhere.
    void SetAudioEnabled(bool enabled);
    void SetVolume(float volume);
    float Volume() const { return volume; }

    /// The picture, made when the video is prepared and kept for the player's life while its size holds.
    const Texture& GetTexture() const { return texture; }

    void OnPrepared(std::function<void()> callback) { onPrepared = std::move(callback); }
    /// Called once each time the video reaches its end, looping or not.
    void OnEnd(std::function<void()> callback) { onEnd = std::move(callback); }
    void OnError(std::function<void(const std::string& message)> callback) { onError = std::move(callback); }

    /// Pictures written into the texture since the player was made, for tests and statistics.
    std::int64_t FramesShown() const { return framesShown; }

protected:
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool appPaused) override;

private:
    struct Probe;

    void StartProbe();
    void FinishProbe();
    void StartDecoders(double seconds);
    void StopDecoders();
    void ShowDueFrame(double now);
    void TakeSound(double now);
    void CheckEnd(double now);
    void Fail(std::string message);
    double Clock() const;
    double FrameSeconds() const;

    std::string url;
    std::optional<Ffmpeg::Source> source;
    std::optional<Ffmpeg::MediaInfo> info;
    Ffmpeg::FrameSize size;
    int maxWidth = DefaultMaxWidth;
    int rateNumerator = 0;
    int rateDenominator = 1;

    std::unique_ptr<Probe> probe;
    bool playWhenPrepared = false;

    std::unique_ptr<DecoderPipe<std::uint8_t>> pictures;
    std::unique_ptr<DecoderPipe<float>> sound;
    std::unique_ptr<ChunkedSound> clock;
    /// Where the running decoders started, in seconds and in sample frames.
    double decodersStart = 0;
    std::int64_t soundStartFrame = 0;
    /// Until the first picture (and sound) of a start are in: the clock waits for them.
    bool buffering = false;
    std::optional<BackgroundWork::Scope> waiting;

    bool wantsToPlay = false;
    bool paused = false;
    bool heldForApp = false;
    /// Played to the end without looping: the next `Play` starts over.
    bool atEnd = false;
    bool looping = false;
    bool audioEnabled = true;
    float volume = 1;
    /// Seconds into the video while the clock is not running.
    double standing = 0;

    Texture texture;
    /// The picture taken from the decoder, whose buffer goes back to it with the next one.
    Image frameImage;
    std::vector<float> soundScratch;
    std::int64_t frame = -1;
    std::optional<double> shownTime;
    std::int64_t framesShown = 0;

    std::function<void()> onPrepared;
    std::function<void()> onEnd;
    std::function<void(const std::string&)> onError;
};

}  // namespace Quenvar
