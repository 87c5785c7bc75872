#pragma once

#include <string>

namespace core {

// The view root's texts of the text table.
class ViewLang {
 public:
  static constexpr int ConnectingId = 3870;
  static constexpr int WebSiteId = 3871;
  static constexpr int BBSId = 3872;
  static constexpr int VipEnabledId = 3873;
  static constexpr int CompanyId = 3875;
  static constexpr int VersionId = 3875;
  static constexpr int IngotEnoughId = 715;
  static constexpr int CoinEnoughId = 718;

  static std::string VipEnabled();
};

}  // namespace core
