/*
 * Keeps a texture's pixels until takeImage hands them over, and decodes picture files on a small
 * pool of threads. loadInBackground queues a file and leaves a future in decoding_; takeImage
 * picks the source later and waits on that future if need be. The pool's queue, its count of
 * unfinished tasks and its stop flag change under one mutex, while the decoding itself runs
 * outside it.
 */
#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

/// A few threads that read and decode picture files, in the order asked.
class Decoders {
public:
    Decoders() {
        // Each thread would otherwise set the decoders up on its first picture, all at once.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // hardware_concurrency may return 0, which the clamp raises to one thread; 6 gives three,
        // and 16 stops at four.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
        for (unsigned made = 0; made < count; ++made) threads_.emplace_back([this] { work(); });
    }
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::future<std::optional<Texture::Decoded>> decode(std::string fullPath) {
        Task task([path = std::move(fullPath)]() -> std::optional<Texture::Decoded> {
            const auto bytes = FileUtils::readFullPath(path);
            auto image = bytes ? Image::decode(*bytes) : std::nullopt;
            if (!image) return std::nullopt;
            const bool opaque = image->isOpaque();
            return Texture::Decoded{*std::move(image), opaque};
        });
        auto result = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(task));
            ++unfinished_;
        }
        wake_.notify_one();
        return result;
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    using Task = std::packaged_task<std::optional<Texture::Decoded>()>;

    void work() {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // An empty queue ends the wait only when stopping, so tasks still queued are run
                // before the destructor's joins return.
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
            {
                const std::scoped_lock lock(mutex_);
                // Counting down after the task has run, not when it leaves the queue, makes
                // waitUntilIdle cover pictures still being decoded.
                --unfinished_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Task> queue_;
    size_t unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Decoders& decoders() {
    static Decoders pool;
    return pool;
}

}  // namespace

Texture::Texture(Image image) { update(std::move(image)); }

void Texture::update(Image image) {
    size_ = {image.width, image.height};
    fresh_ = std::move(image);
    // Dropping the future does not wait for its task: the old file may still be decoded, and the
    // result is thrown away.
    decoding_ = {};
    patches_.clear();
}

void Texture::updatePart(Image image, int x, int y) { patches_.push_back({std::move(image), x, y}); }

void Texture::loadInBackground() {
    if (path_.empty() || fresh_ || decoding_.valid() || isGoingUp()) return;
    decoding_ = decoders().decode(path_);
    loading().emplace_back(this);
}

bool Texture::isDecoded() const {
    // A wait of zero seconds polls without blocking. A decode that failed counts as ready too.
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::waitForBackgroundLoads() { decoders().waitUntilIdle(); }

std::vector<WeakRef<Texture>>& Texture::loading() {
    static std::vector<WeakRef<Texture>> textures;
    return textures;
}

// Tries new pixels first, then a blank image if there is no file, then the background result, and
// last reads the file on the calling thread. size_ stays as it was even when the 1 by 1 image is
// returned.
Image Texture::takeImage() {
    const auto keep = [this](Image image) {
        opaque_ = image.isOpaque();
        return image;
    };
    if (fresh_) return keep(*std::exchange(fresh_, std::nullopt));
    if (path_.empty()) return keep({static_cast<int>(size_.width), static_cast<int>(size_.height)});
    if (decoding_.valid()) {
        // get blocks until the decode ends, and the exchange leaves decoding_ invalid for a later
        // load. A failed decode goes on to the report without a second read.
        if (auto decoded = std::exchange(decoding_, {}).get()) {
            opaque_ = decoded->opaque;
            return std::move(decoded->image);
        }
    } else if (auto image = Image::decode(FileUtils::getInstance()->read(path_).value_or(""))) {
        return keep(*std::move(image));
    }
    reportMissing("picture", path_);
    return keep({1, 1});
}

}  // namespace engine
