/*
 * Builds a role's figure from the road movie and switches its look by frame. The factory turns a
 * role id into a new figure, whose constructor loads the symbol and stops it on frame 1.
 */
#include "escort/road/TakeBibleRole.h"

#include <array>
#include <functional>

#include "escort/road/TakeBibleState.h"
#include "platform/display/MovieClip.h"

namespace escort::road {

TakeBibleRole::TakeBibleRole(const std::string& className) {
  setSpriteInstance(className, ASSET);
  frame(1);
}

std::shared_ptr<TakeBibleRole> TakeBibleRole::of(int roleId) {
  using Make = std::function<std::shared_ptr<TakeBibleRole>()>;
  // The order must follow the role ids: id 1 takes index 0 and id 5 index 4.
  static const std::array<Make, 5> figures{
      [] { return std::make_shared<BaiLongMa>(); }, [] { return std::make_shared<ShaHeShang>(); },
      [] { return std::make_shared<ZhuBaJie>(); }, [] { return std::make_shared<SunWuKong>(); },
      [] { return std::make_shared<TangSeng>(); }};
  if (roleId < TakeBibleState::BAI_LONG_MA || roleId > TakeBibleState::TANG_SENG) return nullptr;
  return figures[roleId - 1]();
}

void TakeBibleRole::frame(int frame) {
  if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance)) {
    clip->gotoAndStop(frame);
  }
}

}  // namespace escort::road
