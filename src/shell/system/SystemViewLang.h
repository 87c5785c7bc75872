#pragma once

#include <string>

namespace shell {

// The system menu's own texts.
class SystemViewLang {
 public:
  static std::string Loading() { return "正在加载系统资源"; }
  static std::string ExitConfirm() { return "你确认要退出游戏吗？"; }
};

}  // namespace shell
