/*
 * Runs jobs on a few threads and hands their results back to the submitting thread. `Submit`
 * gathers jobs without locking, `Start` moves them to the shared queue, `Work` runs them, and
 * `TakeFinished` collects the results. The mutex guards the queue, the results, the running count
 * and the forgotten ticket.
 */
#include "engine/draw/raster_workers.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace tandrel {
namespace {

// A few threads cover a screen's worth of new pictures and leave the other cores alone.
int ThreadCount() {
  constexpr unsigned kMost = 4;
  // Eight cores give 4 threads and two give 1, as does a count of 0, which means unknown.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, kMost + 1) - 1);
}

}  // namespace

RasterWorkers::RasterWorkers() {
  for (int i = 0; i < ThreadCount(); ++i)
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

RasterWorkers::~RasterWorkers() {
  {
    const std::scoped_lock lock(mutex);
    // A stopped thread would go on taking jobs while the queue had any, because its wait reports
    // the condition.
    queue.clear();
    for (std::jthread& thread : threads) thread.request_stop();
  }
  // Joins the threads, which need the mutex to finish, so it must be free by now.
  threads.clear();
}

std::uint64_t RasterWorkers::Submit(Job job) {
  held.emplace_back(++lastTicket, std::move(job));
  return lastTicket;
}

void RasterWorkers::Start() {
  if (held.empty()) return;
  {
    const std::scoped_lock lock(mutex);
    std::ranges::move(held, std::back_inserter(queue));
  }
  held.clear();
  jobCame.notify_all();
}

std::vector<RasterWorkers::Result> RasterWorkers::TakeFinished() {
  std::vector<Result> taken;
  {
    const std::scoped_lock lock(mutex);
    taken = std::exchange(finished, {});
  }
  std::ranges::sort(taken, {}, &Result::ticket);
  return taken;
}

bool RasterWorkers::AwaitAll(Clock::time_point deadline) {
  Start();
  std::unique_lock lock(mutex);
  // A job being run has left the queue, so both have to be checked.
  const auto isDone = [this] { return queue.empty() && running == 0; };
  if (deadline == Clock::time_point::max()) {
    jobEnded.wait(lock, isDone);
    return true;
  }
  return jobEnded.wait_until(lock, deadline, isDone);
}

void RasterWorkers::Forget() {
  held.clear();
  const std::scoped_lock lock(mutex);
  queue.clear();
  finished.clear();
  forgottenTicket = lastTicket;
}

void RasterWorkers::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (jobCame.wait(lock, stop, [this] { return !queue.empty(); })) {
    auto [ticket, job] = std::move(queue.front());
    queue.pop_front();
    ++running;
    lock.unlock();
    Result result{.ticket = ticket, .bitmap = {}, .failure = {}};
    try {
      result.bitmap = job();
    } catch (const std::exception& error) {
      result.failure = error.what();
    }
    lock.lock();
    --running;
    if (ticket > forgottenTicket) finished.push_back(std::move(result));
    // Whoever waits, waits for all.
    if (queue.empty() && running == 0) jobEnded.notify_all();
  }
}

}  // namespace tandrel
