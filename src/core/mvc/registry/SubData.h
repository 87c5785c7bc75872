#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/declarations.h"
#include "core/mvc/registry/SuperSubBase.h"
#include "platform/core/declarations.h"

namespace core {

// The base of every feature model. Models made outside the registry are never settled and
// have no roots.
class SubData : public SuperSubBase {
 public:
  void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
              SuperBase* base) override;
  void destroy();
  // A GUID field at the buffer's position: 20 bytes, the text up to the first zero byte.
  static std::string readGuid(platform::ByteArray& buffer);
  // A record count (int32) at the buffer's position; throws platform::EndOfDataError when it
  // is negative or the rest of the body cannot hold that many records of `recordSize` bytes.
  static std::size_t readCount(platform::ByteArray& buffer, std::size_t recordSize);
  // A rank as shown (from 1) of one as it travels (from 0); the largest stays the largest.
  static std::int32_t shownRank(std::int32_t wireRank);

  const std::string& instanceName() const { return _instanceName; }
  Controller* ctrl() const { return _ctrl; }
  Data* data() const { return _data; }
  bool loaded() const { return _loaded; }

 protected:
  virtual bool declaresOwnData() const { return false; }
  virtual void setOwnData(const SuperSubBasePtr&) {}

  std::string _instanceName;
  Data* _data = nullptr;        // the root, not owned
  Controller* _ctrl = nullptr;  // the root, not owned
  bool _loaded = false;
};

}  // namespace core
