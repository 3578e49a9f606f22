#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/draw/bitmap.h"

namespace tandrel {

// Rasterises on threads of its own, so that a large picture need not hold up a frame. A job must touch
// nothing but what it was given.
class RasterWorkers {
 public:
  using Job = std::function<Bitmap()>;
  using Clock = std::chrono::steady_clock;
  struct Result {
    std::uint64_t ticket;
    // Empty when the job failed.
    Bitmap bitmap;
    // Why the job failed, if it threw.
    std::string failure;
  };

  // Starts the threads, which is best done before the first frame that needs them.
  RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  // Waits for the jobs that are running, and drops the others.
  ~RasterWorkers();

  // Tickets count up from 1. A job waits for `Start`, so that a frame's jobs go out together.
  std::uint64_t Submit(Job job);
  void Start();
  // What has finished since the last call, in the order in which it was submitted.
  std::vector<Result> TakeFinished();
  // Until every job has finished, or until `deadline`. Tells whether every one has.
  bool AwaitAll(Clock::time_point deadline = Clock::time_point::max());
  // Drops the jobs that have not started, and the results of all that came before.
  void Forget();

 private:
  void Work(const std::stop_token& stop);

  mutable std::mutex mutex;
  std::condition_variable_any jobCame;
  std::condition_variable jobEnded;
  // Only the thread that submits touches these.
  std::vector<std::pair<std::uint64_t, Job>> held;
  std::deque<std::pair<std::uint64_t, Job>> queue;
  std::vector<Result> finished;
  std::uint64_t lastTicket = 0;
  // Results of tickets up to this one are dropped.
  std::uint64_t forgottenTicket = 0;
  int running = 0;
  std::vector<std::jthread> threads;
};

}  // namespace tandrel
