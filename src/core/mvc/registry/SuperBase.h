#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/mvc/declarations.h"
#include "core/mvc/registry/ClassDef.h"

namespace core {

// The shared base of the three registry roots (Controller, View, Data): the sub-objects
// by registry key, and the keyed per-frame and per-second callback lists.
class SuperBase {
 public:
  using Process = std::function<void()>;

  SuperBase();
  virtual ~SuperBase();
  SuperBase(const SuperBase&) = delete;
  SuperBase& operator=(const SuperBase&) = delete;

  // The fully qualified class name ("core::Controller").
  virtual std::string sign() const;

  // Frame and second lists. Adding under a taken key replaces its callback; removing a
  // missing key is no error. A pass runs the entries present when it starts; an entry
  // removed during a pass does not run afterwards in it, one added during a pass waits for
  // the next.
  void addToFrameProcessList(const std::string& type, Process callback);
  void removeFromFrameProcessList(const std::string& type);
  void frameProcess();
  void addToTimerProcessList(const std::string& type, Process callback);
  void removeFromTimerProcessList(const std::string& type);
  void timerProcess();
  bool hasFrameProcess(const std::string& type) const { return _frameProcessList.has(type); }
  bool hasTimerProcess(const std::string& type) const { return _timerProcessList.has(type); }

  // The sub-object under the key of classDesc, created from classDef and settled with the
  // three roots and this registry when the key is new.
  SuperSubBasePtr createObjectBase(const ClassDef& classDef, const std::string& classDesc,
                                   View* view, Controller* ctrl, Data* data);
  // Forget the sub-object under that registry key; a missing key is no error.
  void destroyObject(const std::string& className);
  // Forget every sub-object whose key is not among `keep`.
  void destroyAllObject(const std::vector<std::string>& keep = {});

  SuperSubBasePtr objectAt(const std::string& key) const;
  std::size_t objectCount() const { return _superSubBaseList.size(); }

  // Runs this root's getter of that name (creating its sub-object on first use); empty when
  // the root has no such getter. Data answers from its getter table: the own-data link of
  // the sub-objects goes through it.
  virtual SuperSubBasePtr callGetter(const std::string& getterName);

  // The class name without namespaces and with `suffix` cut from its end.
  static std::string classDescription(const ClassDef& classDef, std::string_view suffix);
  // A class description with its first letter lowered ("EventQueue" gives "eventQueue").
  static std::string registryKey(const std::string& classDesc);

 protected:
  // Called on every live root when a registry forgets a sub-object, so that none keeps a
  // callback of it: drops the frame and second entries under the object's sign. View also
  // drops its position entries.
  virtual void objectDestroyed(const SuperSubBase& object);

 private:
  class ProcessList {
   public:
    void add(const std::string& type, Process callback);
    void remove(const std::string& type);
    bool has(const std::string& type) const { return m_entries.count(type) != 0; }
    void run();

   private:
    struct Entry {
      Process fn;
      bool removed = false;
    };
    std::unordered_map<std::string, std::shared_ptr<Entry>> m_entries;
  };

  void forget(const std::string& key);

  std::unordered_map<std::string, SuperSubBasePtr> _superSubBaseList;
  ProcessList _frameProcessList;
  ProcessList _timerProcessList;
  // Class name to registry key, worked out once per class.
  std::unordered_map<std::string, std::string> _nameHash;
};

}  // namespace core
