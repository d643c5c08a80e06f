#include "engine/graphics/picture_decoder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct PictureDecoder::Job {
    std::string bytes;
    Image image;
    std::string error;
    bool ok = false;
    bool done = false;
};

namespace {

// Two threads, started on first use and stopped at exit. Two decode a
// scene's pictures well within the first half of the loader's fade, before
// the scene is first drawn; and each thread's allocator arena keeps some of
// what it once held, so more threads would cost memory that stays.
class Workers {
public:
    Workers() {
        for (unsigned i = 0; i < kThreads; ++i) threads_.emplace_back([this] { run(); });
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void push(const std::shared_ptr<PictureDecoder::Job>& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    void wait(PictureDecoder::Job& job) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Not started yet: decode it here rather than wait behind others.
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const auto& j) { return j.lock().get() == &job; });
        if (queued != queue_.end()) {
            std::shared_ptr<PictureDecoder::Job> mine = queued->lock();
            queue_.erase(queued);
            lock.unlock();
            decode(*mine);
            return;
        }
        done_.wait(lock, [&] { return job.done; });
    }

private:
    static constexpr unsigned kThreads = 2;

    void run() {
        for (;;) {
            std::shared_ptr<PictureDecoder::Job> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = queue_.front().lock();
                queue_.pop_front();
            }
            // A picture dropped before its turn (its texture is gone) is not
            // decoded: a run that builds scenes faster than they decode
            // would otherwise queue every one of them, bytes and all.
            if (job) decode(*job);
        }
    }

    void decode(PictureDecoder::Job& job) {
        Image image;
        std::string error;
        const bool ok = decodePng(reinterpret_cast<const uint8_t*>(job.bytes.data()), job.bytes.size(), image, error);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job.image = std::move(image);
            job.error = std::move(error);
            job.ok = ok;
            job.done = true;
            std::string().swap(job.bytes);
        }
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::weak_ptr<PictureDecoder::Job>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& workers() {
    static Workers w;
    return w;
}

}  // namespace

std::shared_ptr<PictureDecoder::Job> PictureDecoder::start(std::string bytes) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    workers().push(job);
    return job;
}

bool PictureDecoder::finish(Job& job, Image& out, std::string& error) {
    workers().wait(job);
    out = std::move(job.image);
    error = std::move(job.error);
    return job.ok;
}

}  // namespace engine
