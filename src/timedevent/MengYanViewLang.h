/*
 * Gives the tower's windows their texts through static getters that return strings by value, so
 * callers need no instance and own what they get.
 */
#pragma once

#include <string>

namespace timedevent {

// Texts of the nightmare tower's windows.
class MengYanViewLang {
 public:
  static std::string LoadAssets();
  static std::string LoadAssetsHelp();
  static std::string LoadAssetsRank();
  static std::string LoadWar();
  static std::string TimeOver();
  static std::string CloseConfirm();
  static std::string RightTip();
  static std::string WrongTip();
  static std::string Help();
};

}  // namespace timedevent
