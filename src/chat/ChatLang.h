/*
 * Declares stateless getters for chat texts, so callers need neither an object nor the table's
 * numbers. Each returns its string by value, which the caller may change freely.
 */
#pragma once

#include <string>

namespace chat {

// Texts of chat from the language table.
class ChatLang {
 public:
  static std::string World();
  static std::string TipWorldChannel();
  static std::string Activity();
  // Also the source of the faction channel's label, which ChatFormat::format sets between square
  // brackets.
  static std::string Faction();
  static std::string TipFactionChannel();
  static std::string Tip();
  static std::string TipAllChannel();
  // $<1> the copied name.
  static std::string CopySuccess();
  static std::string ViewData();
  static std::string AddAttention();
  static std::string SendTalk();
  static std::string Gag();
  static std::string ShieldTalk();
  static std::string CopyName();
  static std::string SendFlower();
  static std::string Owner();
  static std::string EquipRequire();
  static std::string SystemChatInfo();
  static std::string TipMaxWnd();
  static std::string TipMinWnd();
  static std::string TipInsertFace();
  static std::string FaceToLong();
  static std::string UnderTheRest();
  static std::string CanNotSendNullMsg();
};

}  // namespace chat
