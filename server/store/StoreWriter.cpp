/*
 * Runs the jobs pushed from other threads one at a time on a single thread that owns the store.
 * One mutex guards the queue, the stop flag and the running count, and is released while a job
 * runs.
 */
#include "server/store/StoreWriter.h"

#include <future>

namespace tabled {

// The thread starts last, as thread_ is declared after the members Loop reads.
StoreWriter::StoreWriter(std::unique_ptr<BankStore> store) : store_(std::move(store)), thread_([this] { Loop(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void StoreWriter::Push(std::function<void(BankStore&)> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Called from inside a job this would wait forever, since the one thread is busy.
void StoreWriter::RunNow(std::function<void(BankStore&)> work) {
  std::promise<void> finished;
  auto future = finished.get_future();
  Push([&](BankStore& store) {
    work(store);
    finished.set_value();
  });
  future.wait();
}

size_t StoreWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + running_;
}

void StoreWriter::Loop() {
  for (;;) {
    std::function<void(BankStore&)> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Everything handed over is written before the writer stops.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    job(*store_);
    std::lock_guard lock(mutex_);
    --running_;
  }
}

}  // namespace tabled
