#pragma once

#include <string>

namespace family {

// Texts of the own family window's controller.
class MyFamilyViewLang {
 public:
  // The loading panel's text for the window's movie.
  static std::string LoadAssets();
  // Title and content of the tip when an offline member is looked up.
  static std::string Tip();
  static std::string PalyerNoLine();
  // Confirmations; "$<1>" the member's name in the first four.
  static std::string BecomeMember();
  static std::string BecomeElders();
  static std::string BecomeLeader();
  static std::string DrivenOut();
  static std::string Exit();
  static std::string ModifyNotice();
  static std::string Dissolve();
  // Tip: the leader cannot leave.
  static std::string LeaderLimitLeave();
};

}  // namespace family
