#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/task/future.h"
#include "engine/task/scheduler.h"

namespace tandrel {

namespace detail {

template <typename T>
Task<> Settle(Future<T> answer, Task<T> work) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await work;
      answer.Resolve();
    } else {
      answer.Resolve(co_await work);
    }
  } catch (const std::exception& error) {
    answer.Reject(error.what());
  }
}

}  // namespace detail

// For providers: starts `work`, which goes on whether or not anyone waits for it, and answers with its
// result. Any error in it becomes a rejection.
template <typename T>
Future<T> AnswerWith(const Trackable& provider, Task<T> work) {
  Future<T> answer;
  Spawn(provider, detail::Settle(answer, std::move(work)));
  return answer;
}

// The same for work that is done at once.
template <typename Work, typename T = std::invoke_result_t<Work>>
Future<T> AnswerWith(Work work) {
  try {
    if constexpr (std::is_void_v<T>) {
      work();
      return Future<T>::Resolved();
    } else {
      return Future<T>::Resolved(work());
    }
  } catch (const std::exception& error) {
    return Future<T>::Rejected(error.what());
  }
}

}  // namespace tandrel
