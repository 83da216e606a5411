#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/video/Ffmpeg.h"
#include "engine/video/Process.h"

namespace Quenvar {

/// A decoding program's output, read on a thread of its own as records of a fixed size (a picture's pixels,
/// half a second of sound) into a few buffers. When they are full the thread waits, the program's output
/// pipe fills and the program waits too: the decoder runs only as far ahead as the player can use, and
/// memory stays bounded however long the video. The buffers go round, so steady playing allocates nothing.
///
/// The main thread takes records in order; dropping the pipe kills the program and joins the thread.
template <class T>
class DecoderPipe {
public:
    /// `capacity` records wait at most. With `keepPartial` a short last record is kept (the end of the
    /// sound); otherwise it is dropped (half a picture).
    DecoderPipe(std::unique_ptr<Process> process, std::size_t recordSize, std::size_t capacity,
                bool keepPartial)
        : process(std::move(process)), recordSize(recordSize), keepPartial(keepPartial), ring(capacity) {
        spare.reserve(capacity + 2);
        reader = std::thread([this] { Run(); });
    }

    DecoderPipe(const DecoderPipe&) = delete;
    ~DecoderPipe() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        room.notify_all();
        process->Kill();
        reader.join();
    }

    /// How many records wait to be taken.
    std::size_t Waiting() const {
        std::lock_guard lock(mutex);
        return count;
    }
    /// The number of the first waiting record, counting every record read from 0.
    std::int64_t FirstIndex() const {
        std::lock_guard lock(mutex);
        return taken;
    }
    /// Takes the first waiting record by swapping it into `into`, whose old buffer is used again. False when
    /// none waits.
    bool Take(std::vector<T>& into) {
        {
            std::lock_guard lock(mutex);
            if (count == 0) return false;
            std::swap(into, ring[head]);
            if (ring[head].capacity() >= recordSize && spare.size() < spare.capacity())
                spare.push_back(std::move(ring[head]));
            ring[head] = {};
            head = (head + 1) % ring.size();
            --count;
            ++taken;
        }
        room.notify_one();
        return true;
    }
    /// Drops the first waiting record.
    void Drop() {
        {
            std::lock_guard lock(mutex);
            if (count == 0) return;
            if (spare.size() < spare.capacity()) spare.push_back(std::move(ring[head]));
            ring[head] = {};
            head = (head + 1) % ring.size();
            --count;
            ++taken;
        }
        room.notify_one();
    }

    /// The program's output has ended: every record has been read.
    bool Ended() const {
        std::lock_guard lock(mutex);
        return ended;
    }
    /// Ended, and every record taken.
    bool Drained() const {
        std::lock_guard lock(mutex);
        return ended && count == 0;
    }
    /// Elements read in all, partial record included.
    std::int64_t ElementsRead() const {
        std::lock_guard lock(mutex);
        return elements;
    }
    /// Once ended: why the program failed, or nothing when it ended well.
    std::optional<std::string> Failure() const {
        std::lock_guard lock(mutex);
        return failure;
    }

private:
    void Run() {
        std::vector<T> buffer;
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                if (!spare.empty()) {
                    buffer = std::move(spare.back());
                    spare.pop_back();
                }
            }
            buffer.resize(recordSize);
            auto bytes = std::as_writable_bytes(std::span(buffer));
            std::size_t read = process->ReadFull(bytes);
            std::size_t whole = read / sizeof(T);
            if (whole < recordSize && !(keepPartial && whole > 0)) break;
            buffer.resize(whole);
            std::unique_lock lock(mutex);
            room.wait(lock, [this] { return stopping || count < ring.size(); });
            if (stopping) break;
            ring[(head + count) % ring.size()] = std::move(buffer);
            buffer = {};
            ++count;
            elements += std::int64_t(whole);
            if (whole < recordSize) break;
        }
        // Output has ended: the program has exited, or is about to.
        int status = process->Wait();
        std::lock_guard lock(mutex);
        ended = true;
        if (status != 0 && !stopping) {
            std::string line = Ffmpeg::LastLine(process->ErrorOutput());
            failure = line.empty() ? "the decoder failed with status " + std::to_string(status) : line;
        }
    }

    std::unique_ptr<Process> process;
    const std::size_t recordSize;
    const bool keepPartial;

    mutable std::mutex mutex;
    std::condition_variable room;
    std::vector<std::vector<T>> ring;
    std::vector<std::vector<T>> spare;
    std::size_t head = 0;
    std::size_t count = 0;
    std::int64_t taken = 0;
    std::int64_t elements = 0;
    bool stopping = false;
    bool ended = false;
    std::optional<std::string> failure;
    std::thread reader;
};

}  // namespace Quenvar
