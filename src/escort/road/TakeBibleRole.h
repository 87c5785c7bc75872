#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"

namespace escort::road {

// A role's figure on the road: the symbol of its class name in the road movie, with frame 1
// the normal look and frame 2 the highlighted one.
class TakeBibleRole : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "TakeBibleRoad";

  explicit TakeBibleRole(const std::string& className);

  // The figure made for a role id; null for an id outside 1 to 5.
  static std::shared_ptr<TakeBibleRole> of(int roleId);

  // Shows that frame and holds it there.
  void frame(int frame);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
};

// The five figures, each naming only its symbol.
class BaiLongMa : public TakeBibleRole {
 public:
  BaiLongMa() : TakeBibleRole("BaiLongMa") {}
};
class ShaHeShang : public TakeBibleRole {
 public:
  ShaHeShang() : TakeBibleRole("ShaHeShang") {}
};
class ZhuBaJie : public TakeBibleRole {
 public:
  ZhuBaJie() : TakeBibleRole("ZhuBaJie") {}
};
class SunWuKong : public TakeBibleRole {
 public:
  SunWuKong() : TakeBibleRole("SunWuKong") {}
};
class TangSeng : public TakeBibleRole {
 public:
  TangSeng() : TakeBibleRole("TangSeng") {}
};

}  // namespace escort::road
