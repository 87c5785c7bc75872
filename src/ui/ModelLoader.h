#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/declarations.h"
#include "ui/declarations.h"

namespace ui {

// The batch queue: loads lists of addresses one batch at a time into DataBus's store.
class ModelLoader {
 public:
  // A batch of one address gets its content, a longer one a std::vector<std::any>.
  using Callback = std::function<void(const std::any& contents)>;

  explicit ModelLoader(platform::Loop& loop);
  ~ModelLoader();

  void load(const std::string& msg, const std::string& url, Callback callback);
  void loadSome(const std::string& msg, const std::vector<std::string>& urls,
                Callback callback = nullptr);
  bool busy() const { return lock; }

 private:
  struct Task {
    std::string msg;
    std::vector<std::string> urls;
    Callback callback;
  };

  void startNext();
  void loadNext();
  void endBatch();

  bool lock = false;
  std::string msg;
  std::vector<std::string> urls;
  std::size_t urlsCount = 0;
  std::size_t urlsSeek = 0;
  std::string url;
  Callback callback;
  std::unique_ptr<SuperLoader> loader;
  std::deque<Task> queue;
};

}  // namespace ui
