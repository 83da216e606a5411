#include "gameplay/levelgen/SongAnalysis.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "gameplay/levelgen/ChunkSpectrum.h"

namespace Quenvar::Music::SongAnalysis {

std::int64_t ChunkCount(const SampleSource& source) {
    return source.Frames() / kChunkLength;
}

float ChunkTime(int sampleRate, std::int64_t index) {
    float secondsPerSample = 1.0f / float(sampleRate);
    return (secondsPerSample * float(index)) * float(kChunkLength);
}

namespace {

/// Decoded chunks on their way from the reading thread to the analysis: a ring of `kChunksAhead` slots,
/// each the interleaved samples of one chunk, made once. The reader fills the next free slot and the
/// analysis mixes the oldest full one, each outside the lock: the lock guards only which slots are full and
/// how the reading ended. Waking a thread is a call into the kernel, dear beside a chunk's work, so each
/// side wakes the other only when it is asleep, and the analysis takes and hands back chunks in batches.
class ChunkQueue {
public:
    explicit ChunkQueue(std::size_t chunkValues)
        : chunkValues(chunkValues), slots(std::size_t(kChunksAhead) * chunkValues) {}

    /// Reader: the slot to fill next, once one is free; null once the analysis wants no more.
    float* Free() {
        std::unique_lock hold(lock);
        if (filled == kChunksAhead && !stopped) {
            readerAsleep = true;
            notFull.wait(hold, [this] { return filled < kChunksAhead || stopped; });
            readerAsleep = false;
        }
        return stopped ? nullptr : Slot(first + filled);
    }
    /// Reader: the slot from `Free` now holds the next chunk.
    void Push() {
        bool wake = false;
        {
            std::lock_guard hold(lock);
            ++filled;
            if (analysisAsleep && filled >= kBatch) {
                analysisAsleep = false;
                wake = true;
            }
        }
        if (wake) notEmpty.notify_one();
    }
    /// Reader: no chunk follows; `failure` is what ended the reading early, if anything did.
    void End(std::exception_ptr failure) {
        {
            std::lock_guard hold(lock);
            ended = true;
            error = std::move(failure);
            analysisAsleep = false;
        }
        notEmpty.notify_one();
    }

    /// Analysis: the oldest chunk, once there is one; null when the reading stopped before it. Throws what
    /// ended the reading, after every chunk read before it.
    const float* Next() {
        if (taken == 0) {
            std::unique_lock hold(lock);
            HandBack();
            // Woken by a whole batch, or after a moment for what has come by then: a reader that slows or
            // stops short of a batch still has each chunk analysed soon after it is read.
            while (filled == 0 && !ended) {
                analysisAsleep = true;
                notEmpty.wait_for(hold, kLongestSleep, [this] { return !analysisAsleep; });
                analysisAsleep = false;
            }
            taken = filled;
            if (taken == 0) {
                if (error) std::rethrow_exception(error);
                return nullptr;
            }
        }
        return Slot(first + done);
    }
    /// Analysis: the chunk from `Next` may be overwritten.
    void Pop() {
        --taken;
        ++done;
        if (done < kBatch) return;
        std::lock_guard hold(lock);
        HandBack();
    }
    /// Analysis: no more chunks are wanted; a reader waiting for a free slot goes.
    void Stop() {
        {
            std::lock_guard hold(lock);
            stopped = true;
        }
        notFull.notify_one();
    }

private:
    /// How many chunks the analysis takes at least once it has caught up, and hands back at most at once.
    static constexpr std::int64_t kBatch = 8;
    /// The longest the analysis sleeps before it takes what chunks there are.
    static constexpr std::chrono::milliseconds kLongestSleep{1};

    float* Slot(std::int64_t index) { return slots.data() + std::size_t(index % kChunksAhead) * chunkValues; }

    /// Analysis, under the lock: the chunks done since the last hand-back are free again.
    void HandBack() {
        if (done == 0) return;
        first = (first + done) % kChunksAhead;
        filled -= done;
        done = 0;
        if (readerAsleep) notFull.notify_one();
    }

    const std::size_t chunkValues;
    std::vector<float> slots;

    std::mutex lock;
    std::condition_variable notFull;
    std::condition_variable notEmpty;
    std::int64_t first = 0;
    std::int64_t filled = 0;
    bool readerAsleep = false;
    bool analysisAsleep = false;
    bool ended = false;
    bool stopped = false;
    std::exception_ptr error;

    // The analysis's own: chunks it knows to be full and has not yet mixed, and those mixed but not yet
    // handed back.
    std::int64_t taken = 0;
    std::int64_t done = 0;
};

/// Reads exactly one chunk's frames, however the source splits its blocks.
void ReadChunk(SampleSource& source, float* interleaved, int channels) {
    std::size_t got = 0;
    while (got < std::size_t(kChunkLength)) {
        std::size_t read = source.Read(interleaved + got * channels, std::size_t(kChunkLength) - got);
        if (read == 0) throw std::runtime_error("the song ended before the length it gave");
        got += read;
    }
}

/// The reading thread: the song's first `count` chunks into `queue`, in order, until it is stopped.
void ReadAhead(SampleSource& source, int channels, std::int64_t count, const Stopped& stopped,
               ChunkQueue& queue) {
    try {
        for (std::int64_t i = 0; i < count; ++i) {
            float* slot = queue.Free();
            if (!slot || (stopped && stopped())) break;
            ReadChunk(source, slot, channels);
            queue.Push();
        }
        queue.End(nullptr);
    } catch (...) {
        queue.End(std::current_exception());
    }
}

/// Each mono sample is the sum of its frame's channels, in order from 0, divided by the channel count.
void MixToMono(const float* frame, int channels, std::span<float> mono) {
    if (channels == 1) {
        std::copy_n(frame, mono.size(), mono.begin());
        return;
    }
    if (channels == 2) {
        // Halving is exact, so the multiply gives the quotient bit for bit, at a fraction of its cost.
        for (float& sample : mono) {
            sample = (0.0f + frame[0] + frame[1]) * 0.5f;
            frame += 2;
        }
        return;
    }
    for (float& sample : mono) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += frame[c];
        sample = sum / float(channels);
        frame += channels;
    }
}

}  // namespace

bool Analyse(SampleSource& source, SpectralFluxAnalyzer& analyzer, const BeforeChunk& beforeChunk,
             const Stopped& stopped) {
    const int rate = source.SampleRate();
    const int channels = source.Channels();
    if (rate <= 0 || channels <= 0) throw std::runtime_error("a song with no sample rate or no channels");

    const std::int64_t count = ChunkCount(source);
    if (count == 0) return true;
    ChunkQueue queue(std::size_t(kChunkLength) * channels);
    // However the analysis ends, the reader is stopped and has ended before the source or the queue goes.
    struct Reader {
        ChunkQueue& queue;
        std::thread thread;
        ~Reader() {
            queue.Stop();
            thread.join();
        }
    } reader{queue,
             std::thread(ReadAhead, std::ref(source), channels, count, std::cref(stopped), std::ref(queue))};

    std::array<float, ChunkSpectrum::kChunkLength> mono;
    std::array<float, ChunkSpectrum::kBins> spectrum;
    ChunkSpectrum measure;
    for (std::int64_t i = 0; i < count; ++i) {
        if (!beforeChunk(float(i) / float(count))) return false;
        const float* chunk = queue.Next();
        if (!chunk) return false;
        MixToMono(chunk, channels, mono);
        queue.Pop();
        measure.Measure(mono, spectrum);
        analyzer.analyzeSpectrum(spectrum, ChunkTime(rate, i));
    }
    return true;
}

}  // namespace Quenvar::Music::SongAnalysis
