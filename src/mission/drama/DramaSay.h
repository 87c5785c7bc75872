#pragma once

#include <memory>
#include <string>

#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "ui/Image.h"

namespace platform {
class Stage;
}

namespace mission {

// One dialogue line of a drama: a typewriter text in the left or right box with the speaker's
// name and head icon. Times are milliseconds of the drama clock. The two boxes, their
// backgrounds and each side's current line are shared by all lines; the drama player makes
// the boxes from the shared drama movie (setBoxes) and drops them with clear().
class DramaSay {
 public:
  static constexpr const char* LEFT = "L";
  static constexpr const char* RIGHT = "R";
  static constexpr const char* BOX_L = "SayL";
  static constexpr const char* BOX_R = "SayR";
  static constexpr const char* HEAD_ICON_DIR = "HeadIcon/";

  struct Step {
    int dir = 0;    // 1: left box
    int scale = 0;  // 1: head icon mirrored
    int t1 = 0;
    int t2 = 0;
    std::string msg;
    std::string sign;  // the speaker's sign, names the head icon
    std::string name;
    std::string nameColor;  // "RRGGBB"
  };

  explicit DramaSay(const Step& step);
  ~DramaSay();
  DramaSay(const DramaSay&) = delete;
  DramaSay& operator=(const DramaSay&) = delete;

  // The shared boxes on the stage they hang from; each box's first child is its background.
  static void setBoxes(platform::Stage* stage, platform::SpritePtr left,
                       platform::SpritePtr right);
  static platform::SpritePtr box(const std::string& type);
  static platform::DisplayObjectPtr background(const std::string& type);
  // The line shown last on that side, or null.
  static DramaSay* now(const std::string& type);

  // Shows the line in its box; the player puts the box and holder() on the screen.
  void addtoStage();
  void updateTimeLine(int clock, int elapsed);
  void reposition();
  void clear();

  const std::string type;
  const std::string msg;
  const int ts;
  const int piceTime;
  int tp;  // never once a click has released its pause
  const int te;
  const int iconScale;
  const std::string url;
  const std::string name;
  const std::string nameColor;
  bool showed = false;
  const platform::SpritePtr& holder() const { return m_holder; }
  const std::shared_ptr<ui::Image>& icon() const { return m_icon; }

 private:
  void placeIcon(ui::Image& image);
  void takeOff();
  void dropIcon();

  std::u32string m_text;
  int m_units = 0;
  platform::SpritePtr m_holder;
  std::shared_ptr<ui::Image> m_icon;
};

}  // namespace mission
