// Chains of NEC-2 runs side by side. A pool runs tasks on at most `jobs`
// threads at once, the waiting caller's included: a task that nobody has
// started when it is waited for runs on the waiting thread, so a needed
// task never waits behind one that was started on the chance that it would
// be needed. With one job nothing runs but what is waited for, in the order
// it is waited for: the one-at-a-time run.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nec {

// Thrown by a task that stops because it was cancelled, and by wait() for a
// task cancelled before it ran.
struct TaskCancelled {};

class TaskPool {
 public:
  // The work of a task; it stops soon (throwing TaskCancelled) once
  // `cancelled` is set.
  using Work = std::function<void(const std::atomic<bool>& cancelled)>;
  struct Task;

  // `jobs` of at least 1.
  explicit TaskPool(int jobs);
  // Cancels every task and waits for those that run.
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // A task, started by a free thread in the order of `priority` (lower
  // first; ties in the order submitted), with more than one job.
  std::shared_ptr<Task> submit(int priority, Work work);
  // Waits for `task`, running it on this thread if no thread has started
  // it; rethrows what it threw.
  void wait(const std::shared_ptr<Task>& task);
  // Keeps `task` from starting, or tells it to stop if it runs; true unless
  // it had ended. The work of a task cancelled before its end is lost:
  // wait() throws TaskCancelled, or what the task threw.
  bool cancel(const std::shared_ptr<Task>& task);

 private:
  void work_loop();
  void execute(Task& task);
  std::shared_ptr<Task> take_next();  // with mutex_ held; none when nothing waits

  int jobs_;
  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable task_done_;
  std::vector<std::shared_ptr<Task>> pending_;
  std::vector<std::shared_ptr<Task>> running_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  long submitted_ = 0;
  bool closing_ = false;
};

}  // namespace nec
