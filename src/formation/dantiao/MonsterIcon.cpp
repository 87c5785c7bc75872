/*
 * Shows one picture between a frame and a lock overlay, all of them children of the symbol's
 * sprite. configBaseUI() finds the parts and starts the place locked. After that setIcon() and
 * setLock() work independently of each other.
 */
#include "formation/dantiao/MonsterIcon.h"

#include "ui/SymbolParts.h"
#include "platform/display/MovieClip.h"
#include "ui/Image.h"

namespace formation::dantiao {

MonsterIcon::MonsterIcon(int type) : _type(type) { setSpriteInstance("MonsterIcon", ASSET); }

MonsterIcon::~MonsterIcon() = default;

void MonsterIcon::configBaseUI() {
  _locker = ui::requirePart(*this, "_locker");
  _back = ui::requirePart<platform::MovieClip>(*this, "_back");
  // Frames count from 1, so type 0 stops on frame 1 and type 1 on frame 2.
  _back->gotoAndStop(_type + 1);
  _spriteInstance->removeChild(ui::requirePart(*this, "_border"));
  _spriteInstance->setMouseChildren(false);
  _lock = true;
  _locker->setVisible(true);
}

void MonsterIcon::setLock(bool on) {
  _lock = on;
  if (_locker) _locker->setVisible(on);
}

void MonsterIcon::setFrameVisible(bool on) {
  if (_back) _back->setVisible(on);
}

void MonsterIcon::setIcon(const std::optional<std::string>& url) {
  if (url == _iconUrl || !_spriteInstance) return;
  _iconUrl = url;
  if (_img) {
    _img->clearThis();
    _spriteInstance->removeChild(_img);
    _img.reset();
  }
  if (!_iconUrl) return;
  // The picture takes the index of _locker and pushes it up by one: with _locker at 2, the picture
  // lands at 2 and _locker moves to 3.
  _img = ui::Image::create(*_iconUrl);
  // Under the lock overlay, over the frame.
  _spriteInstance->addChildAt(_img, _spriteInstance->getChildIndex(_locker));
}

void MonsterIcon::clear() {
  if (!_spriteInstance) return;
  // Runs before removeChildren(), because setIcon() takes the picture out with removeChild() and
  // so needs it to be a child still.
  setIcon(std::nullopt);
  _spriteInstance->removeChildren();
  _spriteInstance->setFilters({});
  _locker.reset();
  _back.reset();
  baseClear();
}

}  // namespace formation::dantiao
