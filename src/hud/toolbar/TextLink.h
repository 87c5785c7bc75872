#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hud {

// The text of a chat or report link: fields joined by "_", field 0 the link's kind. Link texts
// come from other players: longer than MAX_LENGTH they read as no link.
class TextLink {
 public:
  static constexpr std::size_t MAX_LENGTH = 1024;

  static TextLink read(std::string_view text);

  std::size_t size() const { return m_fields.size(); }
  // "" past the last field.
  const std::string& field(std::size_t index) const;
  const std::string& kind() const { return field(0); }
  // The fields from..to (exclusive, clipped) joined back with "_": a player's name may hold
  // the separator.
  std::string join(std::size_t from, std::size_t to) const;

  // The address of a shared battle report ("PlayReport": sender, domain, two name parts,
  // battle kind) on the client address base with the report folder; none unless the kind is a
  // battle kind and every field is plain (letters, digits, ".", "_", "-", no "..").
  std::optional<std::string> playReportAddress(const std::string& base,
                                               const std::string& folder) const;
  // The address a "CopyReport" link copies (field 2 the battle kind, 4 to 6 the name parts).
  std::optional<std::string> copyReportAddress(const std::string& base) const;

 private:
  bool plainReport(std::size_t fields, std::size_t kindField) const;

  std::vector<std::string> m_fields;
};

}  // namespace hud
