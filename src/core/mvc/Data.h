#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/mvc/DataBase.h"
#include "core/mvc/DataCallback.h"
#include "core/mvc/declarations.h"

namespace core {

class TimeData;

// The data root: the feature models by registry key, and the routing of each reply to the
// handlers the protocol tables registered and then to the records' UI listeners.
class Data : public DataBase {
 public:
  explicit Data(platform::Loop& loop);
  ~Data() override;

  // The single root, made on the first call with the loop.
  static Data& getInstance(platform::Loop& loop);
  static Data& getInstance();
  static bool hasInstance();

  // Keeps the roots, registers the tables' handlers, then connects to the game server.
  void init(View* view, Controller* ctrl) override;
  // The tables' handlers, in the data root's registration order.
  void registerTables();

  // Throws "指定的协议重复注册回调方法！" when the record's key has a handler already.
  void registerDataCallback(const ActionRecord& dataFormat, DataCallback callback);
  void parseSocketData(platform::ByteArray& buffer, int protocol) override;
  std::size_t handlerCount() const { return _callbackList.size(); }

  // --- Registry side: key from the class name without "Data".
  SuperSubBasePtr createObject(const ClassDef& classDef);
  template <class T>
  std::shared_ptr<T> createObject() {
    return std::dynamic_pointer_cast<T>(createObject(ClassDef::of<T>()));
  }
  SuperSubBasePtr callGetter(const std::string& getterName) override;

  // --- Getters of the models built so far
  std::shared_ptr<TimeData> time();

 private:
  std::unordered_map<int, std::vector<const ActionRecord*>> _module_actions_for_each_protocol;
  std::unordered_map<Key, DataCallback> _callbackList;
};

}  // namespace core
