#pragma once

namespace chat {

// The kinds of the "event:" links in texts: a link text is the kind and its fields joined by
// "_".
struct TextLinkType {
  static constexpr const char* Player = "Player";
  static constexpr const char* PlayerSuperSport = "PlayerSuperSport";
  static constexpr const char* Item = "Item";
  static constexpr const char* Pet = "Pet";
  static constexpr const char* SeeMsg = "SeeMsg";
  static constexpr const char* AddFocus = "AddFocus";
  static constexpr const char* PM = "PM";
  static constexpr const char* Shield = "Shield";
  static constexpr const char* CopyName = "CopyName";
  static constexpr const char* CopyReport = "CopyReport";
  static constexpr const char* PlayReport = "PlayReport";
  static constexpr const char* ViewReport = "ViewReport";
  static constexpr const char* Fate = "Fate";
  static constexpr const char* Gag = "Gag";
  static constexpr const char* PK = "PK";
};

}  // namespace chat
