#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace battle {

class RoleBmd;
using RoleBmdPtr = std::shared_ptr<RoleBmd>;

// The sprite-sheet descriptor of a role movie: the movie's text class "RoleBmd" (one
// `<RoleBmd>` element, below) beside its sheet, the bitmap class "BMD".
//
//   <RoleBmd defaultFace="right" bloodTroughPosition="0,-95.25" shadowScale="1.5,1.5">
//     <standBy minWidth="64" minHeight="93" maxWidth="448" maxHeight="93" clipOffset="0,0"
//              regPoint="-25.5,-86.25" action="0" frameRate="7"/>
//     <attack …/> <attack1 …/> (optional) <attacked …/>
//   </RoleBmd>
//
// A document that is too long, lacks a field, holds a number out of its range, a strip that
// leaves the sheet or one of more cells than a clip plays is refused whole.
class RoleBmd {
 public:
  static constexpr const char* CLASS_NAME = "RoleBmd";
  static constexpr const char* SHEET_CLASS = "BMD";
  static constexpr std::size_t MAX_TEXT = 16 * 1024;

  // One action's strip in the sheet.
  struct Strip {
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = 0;
    double maxHeight = 0;
    platform::Point clipOffset;
    // The cell's top-left relative to the foot point, for the sheet's own facing.
    platform::Point regPoint;
    // Hit frame; 0 for none.
    int action = 0;
    double frameRate = 0;
  };

  // Null for a refused document or a missing sheet.
  static RoleBmdPtr read(std::string_view text, platform::BitmapDataPtr sheet);
  // The movie's descriptor; null when the movie lacks either class or refuses the document.
  static RoleBmdPtr load(platform::Movie& movie);

  // A new copy of the whole sheet at each read.
  platform::BitmapDataPtr content() const;
  const std::string& defaultFace() const { return m_defaultFace; }
  platform::Point bloodTroughPosition() const { return m_bloodTroughPosition; }
  platform::Point shadowScale() const { return m_shadowScale; }
  Strip standBy() const { return m_standBy; }
  Strip attack() const { return m_attack; }
  std::optional<Strip> attack1() const { return m_attack1; }
  Strip attacked() const { return m_attacked; }

 private:
  RoleBmd() = default;

  platform::BitmapDataPtr m_sheet;
  std::string m_defaultFace;
  platform::Point m_bloodTroughPosition;
  platform::Point m_shadowScale;
  Strip m_standBy;
  Strip m_attack;
  std::optional<Strip> m_attack1;
  Strip m_attacked;
};

}  // namespace battle
