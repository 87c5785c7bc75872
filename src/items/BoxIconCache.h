#pragma once

#include <memory>
#include <string>

namespace ui {
class Image;
}

namespace items {

// Pools of item images by address, so slots reuse their pictures on every refresh. The pools
// have no limit and last for the run.
class BoxIconCache {
 public:
  BoxIconCache() = delete;

  // The last pooled image of that address at (0, 0), or a new one with that flag.
  static std::shared_ptr<ui::Image> getOut(const std::string& url, bool withTempBack);
  // Pools the image under its own address; null is ignored.
  static void putIn(const std::shared_ptr<ui::Image>& image);
  // Images pooled for that address.
  static std::size_t pooled(const std::string& url);
};

}  // namespace items
