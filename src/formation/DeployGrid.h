#pragma once

#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "formation/PlayerIcon.h"
#include "formation/SkillIcon.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace formation {

// One slot of the formation (symbol "DeployGrid"): its unit and skill icons, the bonus-kind
// clip and the opening-level label. The window sets lock first and open after it:
// unlocked and open is a usable slot; locked and open a slot the formation's level has not
// opened yet, greyed and deaf to the pointer; locked and closed a slot outside the formation.
class DeployGrid : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "Deploy";
  // The frame the bonus-kind clip shows at creation.
  static constexpr int TYPE_FRAME_AT_START = 11;

  DeployGrid();

  int index() const { return _index; }
  // Names the icons "playerIcon" and "skillIcon" followed by the index, for the guide.
  void setIndex(int value);
  bool lock() const { return _lock; }
  void setLock(bool value);
  // Whether the icons and the second background show.
  bool open() const;
  void setOpen(bool value);
  // Shows the label for a level above 0, with the level in its text either way.
  void setOpenLevel(int level);
  const platform::MovieClipPtr& typeMc() const { return _typeMc; }
  PlayerIcon& playerIcon() { return *_playerIcon; }
  SkillIcon& skillIcon() { return *_skillIcon; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void showIcons(bool shown);
  // The icons, the second background and the bonus-kind clip.
  void greyParts(bool greyed);

  std::unique_ptr<PlayerIcon> _playerIcon;
  std::unique_ptr<SkillIcon> _skillIcon;
  platform::InteractiveObjectPtr _back1;
  platform::InteractiveObjectPtr _back2;
  platform::MovieClipPtr _typeMc;
  platform::DisplayObjectContainerPtr _McWhenOpen;
  platform::TextFieldPtr _openText;
  bool _lock = true;
  int _index = 0;
};

}  // namespace formation
