/*
 * Shows a picture by path from the cache, from a remembered failure or from a new file load.
 * show() picks the route, and when it finishes, complete() queues the image instead of calling
 * onComplete, and starts a fade if m_fadeInForce is set. enterFrameImage() then drains the queue
 * and advances the fades, so neither moves on unless it is called regularly. The cache, failed
 * paths, queue and fade list belong to the run context; both lists hold weak pointers, so being
 * listed does not keep an image alive.
 */
#include "ui/Image.h"

#include <algorithm>
#include <set>

#include "core/RunContext.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"

namespace ui {

namespace {

platform::BitmapDataPtr transparentPixel() {
  return std::make_shared<platform::BitmapData>(1, 1, true, 0x00000000);
}

platform::DisplayObjectPtr emptyContainer() { return std::make_shared<platform::Sprite>(); }

struct State {
  std::map<std::string, Image::CacheEntry> cache;
  // Paths whose load failed in this run; they show the error picture without a new fetch.
  std::set<std::string> failedPaths;
  std::vector<std::weak_ptr<Image>> completionQueue;
  std::vector<std::weak_ptr<Image>> fadeList;
  // While the completion pass runs, removed steps are blanked rather than erased, so the pass
  // neither skips the step after a removed one nor loses it.
  bool runningCompletions = false;
  platform::BitmapDataPtr errorImage = transparentPixel();
  Image::PictureClass loadClass = emptyContainer;
};

State& state() { return core::RunContext::current().get<State>(); }
std::vector<std::weak_ptr<Image>>& completionQueue() { return state().completionQueue; }
std::vector<std::weak_ptr<Image>>& fadeList() { return state().fadeList; }

template <class T>
void removeFrom(std::vector<std::weak_ptr<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [item](const std::weak_ptr<T>& w) {
                              auto p = w.lock();
                              return !p || p.get() == item;
                            }),
             list.end());
}

void dropQueuedCompletion(const Image* image) {
  auto& queue = completionQueue();
  if (!state().runningCompletions) {
    removeFrom(queue, image);
    return;
  }
  for (auto& weak : queue)
    if (weak.lock().get() == image) weak.reset();
}

}  // namespace

platform::BitmapDataPtr& Image::errorImage() { return state().errorImage; }
Image::PictureClass& Image::loadClass() { return state().loadClass; }
std::map<std::string, Image::CacheEntry>& Image::cache() { return state().cache; }

std::size_t Image::queuedCompletions() { return completionQueue().size(); }
std::size_t Image::fading() { return fadeList().size(); }

std::shared_ptr<Image> Image::create(std::optional<std::string> path, bool withTempBack,
                                     int fadeTime) {
  // show() needs shared_from_this(), which works only once a shared_ptr owns the image, so it runs
  // here and not in the constructor.
  std::shared_ptr<Image> image(new Image(withTempBack, fadeTime));
  image->url = std::move(path);
  if (image->url) image->show(*image->url);
  return image;
}

Image::Image(bool withTempBack_, int fadeTime_)
    : onComplete([] {}), withTempBack(withTempBack_), fadeTime(fadeTime_) {}

Image::~Image() { abandonLoad(); }

std::int64_t Image::now() {
  return launcher::NativeOperator::ready() ? launcher::NativeOperator::loop().getTimer() : 0;
}

void Image::initUrl(const std::string& path) {
  if (url && *url == path) return;
  abandonLoad();
  // Must run before url changes: clearThis() empties the cached bitmap of the current url, which
  // would otherwise be the new path's.
  clearThis();
  url = path;
  show(path);
}

void Image::show(const std::string& path) {
  auto it = cache().find(path);
  if (it != cache().end()) {
    if (auto* bitmap = std::get_if<platform::BitmapDataPtr>(&it->second)) {
      addChild(std::make_shared<platform::Bitmap>(*bitmap, platform::PixelSnapping::Auto, true));
      complete();
      return;
    }
    if (auto* cls = std::get_if<PictureClass>(&it->second)) {
      addMade(*cls);
      complete();
      return;
    }
  }
  if (state().failedPaths.count(path) != 0) {
    showError();
    return;
  }
  // Set only past the cache and failure checks, so a new image served from the cache appears at
  // once without a fade.
  m_fadeInForce = fadeTime;
  m_file = launcher::File::create();
  std::weak_ptr<Image> self = std::static_pointer_cast<Image>(shared_from_this());
  std::weak_ptr<launcher::File> weakFile = m_file;
  // The image owns the file and the file owns this callback, so a strong capture would be a cycle.
  // The m_file check drops results of a load that has since been replaced.
  m_file->onComplete = [self, weakFile] {
    auto image = self.lock();
    auto file = weakFile.lock();
    if (image && file && image->m_file == file) image->loadSucceeded(file);
  };
  m_file->onError = [self, weakFile] {
    auto image = self.lock();
    auto file = weakFile.lock();
    if (image && file && image->m_file == file) image->loadFailed(file);
  };
  m_file->load(path);
  if (withTempBack) addMade(loadClass());
}

void Image::addMade(const PictureClass& pictureClass) {
  if (!pictureClass) return;
  if (auto picture = pictureClass()) addChild(std::move(picture));
}

void Image::loadSucceeded(const launcher::FilePtr& file) {
  clearThis();
  const std::string path = url.value_or(file->uri());
  // operator[] creates an empty entry for a new path. An entry filled meanwhile by another image
  // stays as it is, and one still empty at the end is erased.
  auto& entry = cache()[path];
  const bool empty = std::holds_alternative<std::monostate>(entry);
  if (const auto& bitmap = file->bitmap()) {
    addChild(std::make_shared<platform::Bitmap>(bitmap, platform::PixelSnapping::Auto, true));
    if (empty) entry = bitmap->clone();
  } else {
    auto movie = file->movie();
    platform::DisplayObjectPtr content = file->loader() ? file->loader()->content() : nullptr;
    if (content) addChild(content);
    // What is cached is a maker holding the movie, not the shown content, so each later image gets
    // a root of its own.
    if (content && movie && path.find("icons/farm") != std::string::npos && empty)
      entry = PictureClass([movie] { return movie->createRoot(); });
  }
  if (std::holds_alternative<std::monostate>(entry)) cache().erase(path);
  complete();
}

void Image::loadFailed(const launcher::FilePtr& file) {
  state().failedPaths.insert(url.value_or(file->uri()));
  clearThis();
  showError();
}

void Image::showError() {
  addChild(std::make_shared<platform::Bitmap>(errorImage()));
  complete();
}

void Image::complete() {
  // Queued even for pictures at hand, so a caller of create() still has time to set onComplete.
  completionQueue().push_back(std::static_pointer_cast<Image>(shared_from_this()));
  if (m_fadeInForce > 0) fadeIn(m_fadeInForce);
}

void Image::clearThis() {
  dropQueuedCompletion(this);
  removeFrom(fadeList(), this);
  // Copied first, as removeChildren() empties the list while the bitmaps still have to let go of
  // their data.
  auto children = this->children();
  removeChildren();
  for (const auto& child : children) {
    if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(child)) {
      bitmap->setBitmapData(nullptr);
      if (url) {
        auto it = cache().find(*url);
        if (it != cache().end() && std::holds_alternative<platform::BitmapDataPtr>(it->second))
          it->second = std::monostate{};
      }
    }
  }
}

void Image::fadeIn(int milliseconds) {
  m_fadeInForce = milliseconds;
  m_fadeStart = now();
  setAlpha(0);
  removeFrom(fadeList(), this);
  fadeList().push_back(std::static_pointer_cast<Image>(shared_from_this()));
}

void Image::destroy() {
  clearThis();
  abandonLoad();
}

void Image::abandonLoad() {
  if (!m_file) return;
  m_file->release();
  m_file.reset();
}

void Image::enterFrameImage() {
  auto& queue = completionQueue();
  state().runningCompletions = true;
  // Indexed, because a callback may queue further images and so reallocate the vector; those run
  // in this same pass.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    auto image = queue[i].lock();
    if (!image || !image->onComplete) continue;
    // A failing callback must not keep the other images from completing.
    platform::FaultGuard::run("image completion", [&image] {
      // Copied, so a callback that replaces onComplete does not destroy itself while running.
      ImageCallback callback = image->onComplete;
      callback(*image);
    });
  }
  queue.clear();
  state().runningCompletions = false;
  // Pictures dropped while fading leave the list, so that it counts only live fades.
  removeFrom<Image>(fadeList(), nullptr);
  // A copy, since fadeStep() erases finished images from the shared list.
  auto fades = fadeList();
  for (const auto& weak : fades)
    if (auto image = weak.lock()) image->fadeStep();
}

void Image::fadeStep() {
  // A fade of 100 ms that began 25 ms ago gives alpha 0.25; a time of 0 or less finishes at once
  // instead of dividing by zero.
  const double progress = m_fadeInForce > 0 ? double(now() - m_fadeStart) / m_fadeInForce : 1.0;
  if (progress >= 1) {
    setAlpha(1);
    removeFrom(fadeList(), this);
  } else {
    setAlpha(progress);
  }
}

}  // namespace ui
