#pragma once

#include <memory>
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
  // One address per type. A struct local to one file gets its own, also when another file
  // has one of the same name: type_info equality does not promise that under every compiler.
  using Key = const void*;
  template <class T>
  static Key keyOf() {
    static char key;
    return &key;
  }

  struct Slot {
    Key type;
    void* object;
    void (*destroy)(void*);
  };

  void* find(Key type) const;
  void add(Key type, void* object, void (*destroy)(void*));

  std::vector<Slot> m_slots;  // in order of creation; owns every object
  std::unordered_map<Key, void*> m_index;
  RunContext* m_previous;
};

template <class T>
T& RunContext::get() {
  if (void* found = find(keyOf<T>())) return *static_cast<T*>(found);
  auto made = std::make_unique<T>();
  T* object = made.get();
  add(keyOf<T>(), object, [](void* p) { delete static_cast<T*>(p); });
  made.release();
  return *object;
}

}  // namespace core
