// Work cut into numbered blocks, made on worker threads side by side and
// taken strictly in order by the calling thread: the rows of a sweep made
// on every core and written by one writer as one thread would write them.
// At most a window of blocks is made and not yet taken, so the memory held
// is the same for any number of blocks, and a taker that stops (a closed
// pipe) stops the workers after the blocks they are making.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

// Blocks made and not yet taken, per worker, and in all whatever the
// number of workers.
inline constexpr int kBlocksPerWorker = 2;
inline constexpr int kMaxBlocksAhead = 64;

// Makes blocks 0 to `count` - 1 and gives each to `take(block)` on the
// calling thread, in order. `new_maker()`, called on the calling thread
// once per worker, returns what makes blocks on that worker:
// `maker(index, block)` sets the Block of that index; it is handed a block
// as an earlier maker left it, its memory kept for reuse. Up to `workers`
// threads make blocks, at most kBlocksPerWorker blocks each and
// kMaxBlocksAhead in all ahead of the taker; with one worker, or one
// block, or when no thread can be started, the calling thread makes each
// block and takes it before the next, and no thread is started.
//
// When a maker throws, the blocks before its block are taken and then its
// exception is thrown; when `take` throws, its exception is thrown once
// the workers have ended. In either case the workers make no block after
// the ones they are making.
template <class Block, class NewMaker, class Take>
void in_order(std::int64_t count, int workers, NewMaker new_maker, Take take);

namespace ordered_detail {

template <class Block, class Maker>
class Pipeline {
 public:
  Pipeline(std::int64_t count, int workers)
      : count_(count),
        window_(static_cast<std::size_t>(std::min(workers * kBlocksPerWorker, kMaxBlocksAhead))),
        slots_(window_) {}
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline() { stop(); }

  // Starts a worker; false when the system has no thread for it.
  bool start(Maker maker) {
    try {
      threads_.emplace_back([this, m = std::move(maker)]() mutable { work(m); });
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  template <class Take>
  void take_all(Take& take) {
    for (std::int64_t index = 0; index < count_; ++index) {
      Slot& slot = slot_of(index);
      {
        std::unique_lock lock(mutex_);
        made_.wait(lock, [&slot] { return slot.ready; });
      }
      if (slot.error) std::rethrow_exception(slot.error);
      take(slot.block);
      {
        const std::lock_guard lock(mutex_);
        slot.ready = false;
        ++taken_;
      }
      taken_cv_.notify_one();
    }
  }

  // Ends the workers after the blocks they are making.
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    taken_cv_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

 private:
  struct Slot {
    Block block{};
    bool ready = false;
    std::exception_ptr error;
  };

  Slot& slot_of(std::int64_t index) { return slots_[static_cast<std::size_t>(index) % window_]; }

  void work(Maker& maker) {
    for (;;) {
      std::int64_t index = 0;
      {
        std::unique_lock lock(mutex_);
        taken_cv_.wait(lock, [this] {
          return stopped_ || next_ >= count_ || next_ < taken_ + static_cast<std::int64_t>(window_);
        });
        if (stopped_ || next_ >= count_) return;
        index = next_++;
      }
      Slot& slot = slot_of(index);
      std::exception_ptr error;
      try {
        maker(index, slot.block);
      } catch (...) {
        error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex_);
        slot.error = error;
        slot.ready = true;
      }
      made_.notify_one();
    }
  }

  const std::int64_t count_;
  const std::size_t window_;
  std::vector<Slot> slots_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable made_;      // a block is ready
  std::condition_variable taken_cv_;  // a slot is free, or the workers stop
  std::int64_t next_ = 0;             // the next block to make
  std::int64_t taken_ = 0;            // blocks taken
  bool stopped_ = false;
};

}  // namespace ordered_detail

template <class Block, class NewMaker, class Take>
void in_order(std::int64_t count, int workers, NewMaker new_maker, Take take) {
  using Maker = decltype(new_maker());
  const int threads = static_cast<int>(std::min<std::int64_t>(std::max(workers, 1), count));
  if (threads > 1) {
    ordered_detail::Pipeline<Block, Maker> pipeline(count, threads);
    int started = 0;
    while (started < threads && pipeline.start(new_maker())) ++started;
    if (started > 0) {
      pipeline.take_all(take);
      return;
    }
  }
  Maker maker = new_maker();
  Block block{};
  for (std::int64_t index = 0; index < count; ++index) {
    maker(index, block);
    take(block);
  }
}

}  // namespace cli
