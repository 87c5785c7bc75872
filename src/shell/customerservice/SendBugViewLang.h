/*
 * Supplies the customer-service window's fixed Chinese texts through static functions that need no
 * instance, and returns them by value, so a caller may append to or change its own copy without
 * affecting later calls.
 */
#pragma once

#include <string>

namespace shell {

// The customer-service window's own texts.
class SendBugViewLang {
 public:
  static std::string Loading() { return "正在加载系统资源"; }
  static std::string Me() { return "我："; }
  static std::string Reply() { return "客服回复:"; }
  static std::string NoReply() { return "暂无回复"; }
  static std::string InputEmpty() { return "请输入内容!"; }
  static std::string ListFailed() { return "无法获取我的问题列表!"; }
  static std::string JsonFailed() { return "JSON解析失败"; }
  static std::string SubmitSucceeded() { return "提交成功！"; }
  static std::string SubmitFailed() { return "提交失败！"; }
  static std::string NoBackend() { return "找不到后台文件!"; }
};

}  // namespace shell
