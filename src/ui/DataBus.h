#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "ui/declarations.h"

namespace ui {

// The kit's store for the run and its two load queues (which the game does not use).
class DataBus {
 public:
  // Image classes are the keys of bitmaps (by identity), addresses of loaded content.
  using Key = std::variant<const ImageClass*, std::string>;
  using Callback = std::function<void(const std::any& content)>;
  using BatchCallback = std::function<void(const std::any& contents)>;
  using TempCallback = std::function<void(const std::any& content, const std::any& tempData)>;

  // The one bitmap of the class, made on first use and kept for the run.
  static platform::BitmapDataPtr findBitmapData(const ImageClassPtr& imgClass);

  static std::map<Key, std::any>& data();
  // Stored content of an address; empty when none.
  static std::any stored(const std::string& url);
  static bool has(const std::string& url);

  static LoadInfoPtr& modelLoaderInfo();
  static LoadInfoPtr& modelessLoaderInfo();
  // Null until install.
  static const ModelLoaderPtr& modelLoader();
  static const ModelessLoaderPtr& modelessLoader();

  // Raise std::logic_error before install.
  // Queues the addresses as one batch; the callback gets the content of a single address,
  // or the list of contents (std::vector<std::any>) in address order.
  static void modelLoad(const std::string& msg, const std::vector<std::string>& urls,
                        BatchCallback callback = nullptr);
  static void modelLoad(const std::string& msg, const std::string& url,
                        BatchCallback callback = nullptr);
  // Calls back before returning when the address is stored; otherwise queues it. tempData,
  // when not empty, is handed to the callback as well.
  static void modelessLoad(const std::string& url, TempCallback callback = nullptr,
                           std::any tempData = {});
  // Makes the two queues, which load on this loop.
  static void install(platform::Loop& loop);
};

}  // namespace ui
