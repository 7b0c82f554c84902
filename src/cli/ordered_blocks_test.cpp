// Blocks made side by side are taken in order, all of them, with at most
// the window made ahead; a maker's failure is thrown in its turn, a
// taker's failure stops the workers; one worker is the calling thread.
#include "cli/ordered_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace cli {
namespace {

struct Block {
  std::int64_t index = -1;
};

// Makers that take a random few microseconds a block, so that blocks end
// out of order, and count what they make.
struct Counts {
  std::atomic<std::int64_t> made{0}, taken{0}, most_ahead{0};
};

auto makers(Counts& counts, std::int64_t throw_at = -1) {
  return [&counts, throw_at] {
    return [&counts, throw_at, random = std::mt19937(std::random_device{}())](
               std::int64_t index, Block& block) mutable {
      const std::int64_t ahead = ++counts.made - counts.taken;
      std::int64_t most = counts.most_ahead;
      while (ahead > most && !counts.most_ahead.compare_exchange_weak(most, ahead)) {
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 50));
      if (index == throw_at) throw std::invalid_argument("block " + std::to_string(index));
      block.index = index;
    };
  };
}

TEST(OrderedBlocks, EveryBlockInOrderWithABoundedWindow) {
  for (const int workers : {1, 2, 4, 16, 40}) {
    SCOPED_TRACE(workers);
    Counts counts;
    std::vector<std::int64_t> taken;
    in_order<Block>(1000, workers, makers(counts), [&](const Block& b) {
      taken.push_back(b.index);
      ++counts.taken;
    });
    ASSERT_EQ(taken.size(), 1000u);
    for (std::size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], std::int64_t(i));
    EXPECT_EQ(counts.made, 1000);
    EXPECT_LE(counts.most_ahead, std::min(workers * kBlocksPerWorker, kMaxBlocksAhead));
  }
}

TEST(OrderedBlocks, NoBlocksNoCalls) {
  bool called = false;
  in_order<Block>(
      0, 4, [&] { return [&](std::int64_t, Block&) { called = true; }; },
      [&](const Block&) { called = true; });
  EXPECT_FALSE(called);
}

TEST(OrderedBlocks, AMakersFailureComesInItsTurn) {
  for (const int workers : {1, 8}) {
    SCOPED_TRACE(workers);
    Counts counts;
    std::vector<std::int64_t> taken;
    try {
      in_order<Block>(1000, workers, makers(counts, 37),
                      [&](const Block& b) { taken.push_back(b.index); });
      FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "block 37");
    }
    ASSERT_EQ(taken.size(), 37u);
    EXPECT_EQ(taken.back(), 36);
    EXPECT_LE(counts.made, 38 + workers * kBlocksPerWorker);
  }
}

// A closed pipe: the taker throws, and the workers stop at once instead of
// making the remaining blocks.
TEST(OrderedBlocks, ATakersFailureStopsTheWorkers) {
  Counts counts;
  EXPECT_THROW(in_order<Block>(100'000, 8, makers(counts),
                               [&](const Block& b) {
                                 if (b.index == 5) throw std::runtime_error("closed");
                                 ++counts.taken;
                               }),
               std::runtime_error);
  EXPECT_LE(counts.made, 6 + 8 * kBlocksPerWorker);
}

TEST(OrderedBlocks, OneWorkerIsTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::thread::id> makers_threads;
  in_order<Block>(
      3, 1,
      [&] {
        return [&](std::int64_t, Block&) { makers_threads.push_back(std::this_thread::get_id()); };
      },
      [](const Block&) {});
  EXPECT_EQ(makers_threads, std::vector<std::thread::id>(3, caller));
}

}  // namespace
}  // namespace cli
