// Threads are made as tasks come, up to jobs - 1 (the caller of wait() is
// the last job), and wait on one condition for work. A task's state changes
// under the pool's mutex only, so a waiter sees it pending, running or done.
#include "nec/nec_pool.h"

#include <algorithm>
#include <system_error>

namespace nec {

struct TaskPool::Task {
  Work work;
  int priority = 0;
  long order = 0;
  enum class State { kPending, kRunning, kDone } state = State::kPending;
  // Atomic because the running work polls it without the mutex, while cancel() and the destructor
  // set it.
  std::atomic<bool> cancelled{false};
  std::exception_ptr error;
};

// A count of 0 or less becomes 1; jobs_ - 1 is then 0, so submit() starts no thread and tasks run
// only inside wait().
TaskPool::TaskPool(int jobs) : jobs_(std::max(jobs, 1)) {}

TaskPool::~TaskPool() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    for (const auto& t : pending_) {
      t->cancelled = true;
      t->state = Task::State::kDone;
      t->error = std::make_exception_ptr(TaskCancelled{});
    }
    pending_.clear();
    for (const auto& t : running_) t->cancelled = true;
  }
  work_ready_.notify_all();
  // Joined with the mutex released, since a worker needs it to record its task's end and to see
  // closing_.
  for (std::thread& t : threads_) t.join();
}

std::shared_ptr<TaskPool::Task> TaskPool::submit(int priority, Work work) {
  auto task = std::make_shared<Task>();
  task->work = std::move(work);
  task->priority = priority;
  const std::lock_guard lock(mutex_);
  task->order = submitted_++;
  pending_.push_back(task);
  if (idle_ > 0) {
    work_ready_.notify_one();
  } else if (static_cast<int>(threads_.size()) < jobs_ - 1) {
    try {
      threads_.emplace_back([this] { work_loop(); });
    } catch (const std::system_error&) {
      // No thread to be had: the task runs when it is waited for.
    }
  }
  return task;
}

std::shared_ptr<TaskPool::Task> TaskPool::take_next() {
  // Priorities 3, 1, 2, 1 submitted in that order leave as the first 1, the second 1, 2, then 3.
  const auto first = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
  });
  if (first == pending_.end()) return nullptr;
  std::shared_ptr<Task> task = *first;
  pending_.erase(first);
  task->state = Task::State::kRunning;
  running_.push_back(task);
  return task;
}

// Called without the mutex, on a task already marked running. Whatever the work throws is kept for
// wait(), as an exception leaving a worker thread would end the process.
void TaskPool::execute(Task& task) {
  std::exception_ptr error;
  try {
    if (task.cancelled) throw TaskCancelled{};
    task.work(task.cancelled);
  } catch (...) {
    error = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex_);
    task.error = error;
    task.state = Task::State::kDone;
    std::erase_if(running_, [&task](const auto& t) { return t.get() == &task; });
  }
  // Waiters for different tasks share this condition, so waking just one could miss the one
  // concerned.
  task_done_.notify_all();
}

void TaskPool::work_loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::shared_ptr<Task> task = take_next();
    if (task) {
      lock.unlock();
      execute(*task);
      lock.lock();
      continue;
    }
    if (closing_) return;
    ++idle_;
    // Needs no predicate: after any wakeup, spurious or not, the loop looks at the queue and
    // closing_ again.
    work_ready_.wait(lock);
    --idle_;
  }
}

void TaskPool::wait(const std::shared_ptr<Task>& task) {
  std::unique_lock lock(mutex_);
  if (task->state == Task::State::kPending) {
    // Leaves the queue under the same lock that marks it running, so no worker can take it too.
    std::erase(pending_, task);
    task->state = Task::State::kRunning;
    running_.push_back(task);
    lock.unlock();
    execute(*task);
    lock.lock();
  }
  task_done_.wait(lock, [&task] { return task->state == Task::State::kDone; });
  if (task->error) std::rethrow_exception(task->error);
}

bool TaskPool::cancel(const std::shared_ptr<Task>& task) {
  const std::lock_guard lock(mutex_);
  if (task->state == Task::State::kDone) return false;
  task->cancelled = true;
  if (task->state == Task::State::kRunning) return true;
  std::erase(pending_, task);
  // No notification is needed: wait() turns a pending task into a running one before it blocks, so
  // nobody sleeps on this one.
  task->state = Task::State::kDone;
  task->error = std::make_exception_ptr(TaskCancelled{});
  return true;
}

}  // namespace nec
