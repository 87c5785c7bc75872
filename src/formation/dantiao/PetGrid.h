#pragma once

#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace ui {
class Label;
}  // namespace ui

namespace formation::dantiao {

class PetIcon;
class SkillIcon;

// One slot of the line-up window (symbol "PetGrid"): the pet place and the skill place where
// `_pet` and `_skill` stand, and the lock overlay `_locker` with its `_skillLabel` text.
class PetGrid : public core::BaseSpritePane, public core::IContent {
 public:
  explicit PetGrid(int index);
  ~PetGrid() override;

  int index() const { return _index; }
  bool lock() const { return _lock; }
  // On a change only: the lock shows, the skill place hides, the places lose the hand cursor.
  void setLock(bool on);
  PetIcon& petIcon() const { return *_petIcon; }
  SkillIcon& skillIcon() const { return *_skillIcon; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void showLock();

  int _index;
  bool _lock = false;
  std::shared_ptr<PetIcon> _petIcon;
  std::shared_ptr<SkillIcon> _skillIcon;
  std::shared_ptr<ui::Label> _skillLabel;
  platform::DisplayObjectPtr _locker;
};

}  // namespace formation::dantiao
