/*
 * Keeps idle item images in one list per address and hands out the last one returned. Taking an
 * image removes it from its list, so it must be put back once, and only when its slot no longer
 * shows it.
 */
#include "items/BoxIconCache.h"

#include <map>
#include <vector>

#include "core/RunContext.h"
#include "ui/Image.h"

namespace items {

namespace {

using Pools = std::map<std::string, std::vector<std::shared_ptr<ui::Image>>>;

struct State {
  Pools pools;
};

Pools& pools() { return core::RunContext::current().get<State>().pools; }

}  // namespace

std::shared_ptr<ui::Image> BoxIconCache::getOut(const std::string& url, bool withTempBack) {
  auto& pool = pools()[url];
  if (pool.empty()) return ui::Image::create(url, withTempBack);
  auto image = pool.back();
  pool.pop_back();
  // The previous user may have moved the image.
  image->setX(0);
  image->setY(0);
  return image;
}

void BoxIconCache::putIn(const std::shared_ptr<ui::Image>& image) {
  if (!image) return;
  pools()[image->url.value_or("")].push_back(image);
}

std::size_t BoxIconCache::pooled(const std::string& url) {
  const auto& all = pools();
  const auto found = all.find(url);
  return found == all.end() ? 0 : found->second.size();
}

}  // namespace items
