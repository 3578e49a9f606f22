#pragma once

#include <typeinfo>

#include "engine/scene/node.h"

namespace tandrel {

enum class Registration {
  // A later copy destroys its node.
  FirstWins,
  // The same, and the first one's node survives scene loads.
  FirstWinsPersistent,
  LastWins,
};

// A manager that is reached through a static reference, which reads as empty once the manager is destroyed.
// Give a first-wins manager a node of its own. An override of `Awake` calls this one first; set-up that a
// rejected copy must skip goes into `AdditionalSetup`.
template <typename T, Registration rule, typename Base = Component>
class StaticInstance : public Base {
 public:
  using Base::Base;

  static Ref<T> Instance() { return instance; }

 protected:
  void Awake() override {
    if (rule != Registration::LastWins && instance) {
      Reject();
      return;
    }
    instance = static_cast<T*>(this);
    if (rule == Registration::FirstWinsPersistent) this->GetNode().KeepAcrossScenes();
    Base::Awake();
    AdditionalSetup();
  }

  virtual void AdditionalSetup() {}
  virtual void Reject() { this->GetNode().Destroy(); }

 private:
  static inline Ref<T> instance;
};

namespace detail {
void WarnOfMissingInstance(const std::type_info& type);
void WarnOfSecondInstance(const std::type_info& type);
}  // namespace detail

// A first-wins manager whose absence or doubling is worth a warning.
template <typename T, Registration rule = Registration::FirstWins>
class Singleton : public StaticInstance<T, rule> {
 public:
  static Ref<T> Instance() {
    if (!Find()) detail::WarnOfMissingInstance(typeid(T));
    return Find();
  }
  // Without the warning, for callers that expect the manager to be absent at times.
  static Ref<T> Find() { return StaticInstance<T, rule>::Instance(); }

 private:
  void Reject() override {
    detail::WarnOfSecondInstance(typeid(T));
    StaticInstance<T, rule>::Reject();
  }
};

template <typename T>
using PersistentSingleton = Singleton<T, Registration::FirstWinsPersistent>;

}  // namespace tandrel
