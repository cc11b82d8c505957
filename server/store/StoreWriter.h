#pragma once
// The store's one writer: a thread of its own that runs the store's work in
// order, so a table hands a settled round over and goes on at once; the result
// comes back on the executor the table names (its strand).

#include "server/Asio.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "server/store/BankStore.h"

namespace tabled {

class StoreWriter {
 public:
  explicit StoreWriter(std::unique_ptr<BankStore> store);
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  /// Runs `work` on the writer's thread, then `done` with its result on `executor`.
  template <class Result, class Executor>
  void Submit(std::function<Result(BankStore&)> work, Executor executor, std::function<void(Result)> done) {
    Push([work = std::move(work), executor, done = std::move(done)](BankStore& store) mutable {
      auto result = std::make_shared<Result>(work(store));
      asio::post(executor, [done = std::move(done), result] { done(std::move(*result)); });
    });
  }
  /// Runs `work` on the writer's thread and waits for it (start-up and tools).
  void RunNow(std::function<void(BankStore&)> work);
  /// Work waiting or running.
  size_t Pending() const;

 private:
  void Push(std::function<void(BankStore&)> job);
  void Loop();

  std::unique_ptr<BankStore> store_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void(BankStore&)>> jobs_;
  size_t running_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tabled
