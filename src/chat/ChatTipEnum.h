/*
 * Holds chat texts as compile-time constants, so unlike those of ChatLang they need no table
 * lookup.
 */
#pragma once

namespace chat {

// The fixed texts of chat; "$<1>" is filled by Lang::sprintf.
struct ChatTipEnum {
  // ChatMarkup::privateTime returns this for lines up to half an hour old.
  static constexpr const char* JustSay = "刚刚说";
  static constexpr const char* PlayerSay = "与$<1>交谈";
  static constexpr const char* Ji = "级";
  static constexpr const char* GmInfo = "你好$<1>为您服务。\n为了提高服务质量，聊天内容将记录。";
  static constexpr const char* NoSendEmpty = "无法发送空数据";
  static constexpr const char* lostSendFile = "还可输入$<1>个字";
  static constexpr const char* iconMax = "[提示]表情不能超过10个";
  static constexpr const char* sendFlower = "赠送鲜花";
  static constexpr const char* sendMsgIng = "，对方正在输入";
};

}  // namespace chat
