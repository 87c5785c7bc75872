#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace core {

// The owner of one run's process-wide state. Each class that keeps state for the run keeps it
// in a struct of its own, which the context makes on first use and destroys when it goes, the
// last made first. One context is current at a time: a new one stands in for the one before
// until it goes.
class RunContext {
 public:
  RunContext();
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // The current context; raises std::logic_error when there is none.
  static RunContext& current();

  // This context's T, made on first use.
  template <class T>
  T& get();

 private:
  struct Slot {
    std::type_index type;
    void* object;
    void (*destroy)(void*);
  };

  void* find(std::type_index type) const;
  void add(std::type_index type, void* object, void (*destroy)(void*));

  std::vector<Slot> m_slots;  // in order of creation; owns every object
  std::unordered_map<std::type_index, void*> m_index;
  RunContext* m_previous;
};

template <class T>
T& RunContext::get() {
  if (void* found = find(typeid(T))) return *static_cast<T*>(found);
  auto made = std::make_unique<T>();
  T* object = made.get();
  add(typeid(T), object, [](void* p) { delete static_cast<T*>(p); });
  made.release();
  return *object;
}

}  // namespace core
