// The pool: with one job only what is waited for runs, on the waiting
// thread, in the order waited for; with more, tasks run side by side (two
// tasks that each wait for the other to start can both end), never more than
// the jobs at once, the free threads taking the lowest priority first; a
// task cancelled before it starts never runs, one cancelled while it runs is
// told to stop; what a task throws reaches its waiter; the pool's end stops
// and waits for what runs.
#include "nec/nec_pool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <chrono>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/cores.h"

namespace nec {
namespace {

using namespace std::chrono_literals;

TEST(TaskPool, OneJobRunsWhatIsWaitedForInThatOrderOnTheWaiter) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  TaskPool pool(1);
  std::vector<std::shared_ptr<TaskPool::Task>> tasks;
  for (int i = 0; i < 4; ++i) {
    tasks.push_back(pool.submit(i, [&, i](const std::atomic<bool>&) {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
    }));
  }
  std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(order.empty());  // nothing runs unasked
  pool.wait(tasks[2]);
  pool.wait(tasks[0]);
  EXPECT_TRUE(pool.cancel(tasks[3]));
  EXPECT_THROW(pool.wait(tasks[3]), TaskCancelled);
  EXPECT_EQ(order, (std::vector<int>{2, 0}));
  for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_FALSE(pool.cancel(tasks[0]));  // it has ended
}

TEST(TaskPool, TasksRunSideBySideUpToTheJobs) {
  constexpr int kJobs = 3;
  TaskPool pool(kJobs);
  // Two tasks that each wait for the other to have started.
  std::latch both(2);
  const auto meet = [&both](const std::atomic<bool>&) {
    both.count_down();
    if (!both.try_wait()) {
      const auto until = std::chrono::steady_clock::now() + 10s;
      while (!both.try_wait() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
      }
    }
    if (!both.try_wait()) throw std::runtime_error("ran alone");
  };
  auto a = pool.submit(0, meet), b = pool.submit(0, meet);
  pool.wait(b);
  pool.wait(a);

  std::mutex m;
  int running = 0, widest = 0;
  std::vector<std::shared_ptr<TaskPool::Task>> tasks;
  for (int i = 0; i < 12; ++i) {
    tasks.push_back(pool.submit(0, [&](const std::atomic<bool>&) {
      {
        const std::lock_guard lock(m);
        widest = std::max(widest, ++running);
      }
      std::this_thread::sleep_for(3ms);
      const std::lock_guard lock(m);
      --running;
    }));
  }
  for (const auto& t : tasks) pool.wait(t);
  EXPECT_GE(widest, 2);
  EXPECT_LE(widest, kJobs);
}

TEST(TaskPool, FreeThreadsTakeTheLowestPriorityFirst) {
  TaskPool pool(2);  // one thread besides the caller
  std::latch started(1), release(1);
  auto blocker = pool.submit(0, [&](const std::atomic<bool>&) {
    started.count_down();
    release.wait();
  });
  started.wait();  // the one thread is busy: the next ones queue
  std::vector<int> order;
  std::mutex m;
  std::vector<std::shared_ptr<TaskPool::Task>> tasks;
  for (int priority : {3, 1, 2, 1}) {
    tasks.push_back(pool.submit(priority, [&, priority](const std::atomic<bool>&) {
      const std::lock_guard lock(m);
      order.push_back(priority);
    }));
  }
  release.count_down();
  pool.wait(blocker);
  // The thread drains the queue in priority order; wait for the last.
  for (int i = 0; i < 2000; ++i) {
    {
      const std::lock_guard lock(m);
      if (order.size() == 4) break;
    }
    std::this_thread::sleep_for(1ms);
  }
  for (const auto& t : tasks) pool.wait(t);
  EXPECT_EQ(order, (std::vector<int>{1, 1, 2, 3}));
}

TEST(TaskPool, ErrorsReachTheWaiterAndCancelledTasksStop) {
  TaskPool pool(2);
  auto failing = pool.submit(0, [](const std::atomic<bool>&) { throw std::runtime_error("x"); });
  EXPECT_THROW(pool.wait(failing), std::runtime_error);

  std::latch started(1);
  auto looping = pool.submit(0, [&](const std::atomic<bool>& cancelled) {
    started.count_down();
    while (!cancelled) std::this_thread::sleep_for(1ms);
    throw TaskCancelled{};
  });
  started.wait();
  EXPECT_TRUE(pool.cancel(looping));
  EXPECT_THROW(pool.wait(looping), TaskCancelled);
}

TEST(TaskPool, ItsEndStopsWhatRuns) {
  std::atomic<bool> stopped{false};
  std::latch started(1);
  {
    TaskPool pool(2);
    pool.submit(0, [&](const std::atomic<bool>& cancelled) {
      started.count_down();
      while (!cancelled) std::this_thread::sleep_for(1ms);
      stopped = true;
    });
    started.wait();
  }
  EXPECT_TRUE(stopped);
}

TEST(AvailableProcessors, AtLeastOneAndNoMoreThanTheAffinity) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  const int n = base::usable_cores();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, CPU_COUNT(&set));
}

}  // namespace
}  // namespace nec
