#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "launcher/declarations.h"
#include "platform/display/Sprite.h"

namespace ui {

class Image;

// onComplete of an image: without parameters, or with the image.
class ImageCallback {
 public:
  ImageCallback() = default;
  ImageCallback(std::nullptr_t) {}
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F, Image&> || std::is_invocable_v<F>>>
  ImageCallback(F fn) {
    if constexpr (std::is_invocable_v<F, Image&>)
      m_withImage = std::move(fn);
    else
      m_plain = std::move(fn);
  }
  explicit operator bool() const { return m_plain || m_withImage; }
  void operator()(Image& image) const {
    if (m_withImage)
      m_withImage(image);
    else if (m_plain)
      m_plain();
  }

 private:
  std::function<void()> m_plain;
  std::function<void(Image&)> m_withImage;
};

// Shows one picture file or small movie by resource path. Decoded pictures are shared by
// path among all images; completions run on the next per-frame step (enterFrameImage), and
// loaded pictures fade in. A path that failed to load is remembered for the run: later images
// of it show the error picture at once, without asking for it again. Make it with create().
class Image : public platform::Sprite {
 public:
  using PictureClass = std::function<platform::DisplayObjectPtr()>;

  static std::shared_ptr<Image> create(std::optional<std::string> path = std::nullopt,
                                       bool withTempBack = false, int fadeTime = 100);
  ~Image() override;

  void initUrl(const std::string& path);
  void clearThis();
  void fadeIn(int milliseconds);
  void destroy();
  const launcher::FilePtr& file() const { return m_file; }

  std::optional<std::string> url;
  ImageCallback onComplete;
  bool withTempBack = false;
  int fadeTime = 100;

  // --- Shared by all images
  // The per-frame step: queued completions, then the fades.
  static void enterFrameImage();
  // A 1×1 transparent bitmap until set.
  static platform::BitmapDataPtr& errorImage();
  // The placeholder's class; an empty container until set.
  static PictureClass& loadClass();
  // The cache entry of a path: a bitmap, a class, or emptied (monostate).
  using CacheEntry = std::variant<std::monostate, platform::BitmapDataPtr, PictureClass>;
  static std::map<std::string, CacheEntry>& cache();
  static std::size_t queuedCompletions();
  static std::size_t fading();

 private:
  Image(bool withTempBack, int fadeTime);
  void show(const std::string& path);
  // Adds what the class makes; a class that makes nothing adds nothing.
  void addMade(const PictureClass& pictureClass);
  void loadSucceeded(const launcher::FilePtr& file);
  void loadFailed(const launcher::FilePtr& file);
  void showError();
  void complete();
  void fadeStep();
  void abandonLoad();
  static std::int64_t now();

  launcher::FilePtr m_file;
  int m_fadeInForce = 0;
  std::int64_t m_fadeStart = 0;
};

}  // namespace ui
