/*
 * Declares stateless getters for the layout's labels, tips and request notes. The number beside
 * each is the text it looks up, so it has to change together with the definition.
 */
#pragma once

#include <cstdint>
#include <string>

namespace home {

// The texts of the experience pool layout.
class ExpPoolLang {
 public:
  static std::string CurrExp();                                // 1540
  static std::string PetExp();                                 // 16
  static std::string BtnConfirmTip();                          // 1541
  static std::string BtnRefreshTip(std::int64_t price);        // 1543
  static std::string BtnUseAllExpTip();                        // 1544
  // This and the next two are the notes shown once a request has been sent.
  static std::string RequestRefresh();                         // 1547
  static std::string RequestPutIn();                           // 1548
  static std::string ReqeustUse();                             // 1549
  static std::string BtnRefreshLabelFree(std::int64_t count);  // 1550
  static std::string BtnRefreshLabel();                        // 1551
  static std::string CanFreeFresh();                           // 1552
};

}  // namespace home
