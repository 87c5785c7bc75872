#pragma once

#include <memory>

#include "items/PackBase.h"

namespace shell {
class MovieEffect;
}

namespace items {

// The bag's layout: the "Pack" symbol with 100 slots; the use-all button can carry a looping
// highlight.
class Package : public PackBase {
 public:
  Package();

  void setOnUseAll(Callback callback) override { m_onUseAll = std::move(callback); }
  // Plays or stops the use-all button's highlight.
  void visibleBtnUseAllEff(bool on);
  const std::shared_ptr<shell::MovieEffect>& useAllEffect() const { return m_useAllEffect; }

 private:
  // The bag's own parts of the symbol, once the base has built it.
  void configPackage();

  Callback m_onUseAll;
  std::shared_ptr<shell::MovieEffect> m_useAllEffect;
};

}  // namespace items
