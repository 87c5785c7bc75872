#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/declarations.h"
#include "ui/declarations.h"

namespace ui {

// The single-address queue: loads one address at a time into DataBus's store.
class ModelessLoader {
 public:
  using Callback = std::function<void(const std::any& content)>;

  explicit ModelessLoader(platform::Loop& loop);
  ~ModelessLoader();

  void load(const std::string& url, Callback callback);
  bool busy() const { return lock; }

 private:
  struct Task {
    std::string url;
    Callback callback;
  };

  void takeNext();

  bool lock = false;
  std::string url;
  Callback callback;
  std::unique_ptr<SuperLoader> loader;
  std::deque<Task> queue;
};

}  // namespace ui
