/*
 * Binds the loading screen's named children to fields and draws progress on them. configBaseUI()
 * looks the children up and hides the progress parts, which stay hidden until the first render()
 * reveals them. A child that is missing or of another type leaves a null pointer, so each use is
 * guarded and the rest of the screen still works.
 */
#include "launcher/InitLoading.h"

#include "launcher/CliendAnd.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace launcher {

namespace {

platform::TextFieldPtr textChild(const core::BaseSpritePane& pane, const std::string& name) {
  return std::dynamic_pointer_cast<platform::TextField>(pane.getChild(name));
}

}  // namespace

InitLoading::InitLoading() { setSpriteInstance("InitLoading"); }

void InitLoading::configBaseUI() {
  if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance)) {
    clip->gotoAndStop(1);
  }
  _tip = textChild(*this, "_tip");
  _loadTxt = textChild(*this, "_loadTxt");
  _txtResVersion = textChild(*this, "_txtResVersion");
  _loadBar = getChild("_loadBar");
  _loadBall = getChild("_loadBall");
  // The cast gives the braced list a single element type; the text field's pointer type differs
  // from that of the other two.
  for (const auto& hidden :
       {std::static_pointer_cast<platform::DisplayObject>(_loadTxt), _loadBar, _loadBall}) {
    if (hidden) hidden->setVisible(false);
  }
  if (_loadTxt) {
    // The shift is relative to the movie's own position, so an x of 100 becomes 80. Running this
    // twice on one field would move it twice.
    _loadTxt->setX(_loadTxt->x() - LOAD_TEXT_SHIFT);
    _loadTxt->setAutoSize(platform::TextFieldAutoSize::Center);
  }
  setMouseChildren(false);
  if (_txtResVersion && CliendAnd::instance() != nullptr) {
    _txtResVersion->setText(VERSION_PREFIX + CliendAnd::instance()->CurrResVersion);
  }
}

platform::DisplayObjectContainerPtr InitLoading::content() const { return _spriteInstance; }

void InitLoading::setTip(const std::string& text) {
  if (_tip) _tip->setText(text);
}

std::string InitLoading::tip() const { return _tip ? _tip->text() : std::string(); }

void InitLoading::render(const std::string& text, double percent) {
  if (!m_rendered) {
    m_rendered = true;
    for (const auto& shown :
         {std::static_pointer_cast<platform::DisplayObject>(_loadTxt), _loadBar, _loadBall}) {
      if (shown) shown->setVisible(true);
    }
  }
  if (_loadTxt) _loadTxt->setText(text);
  if (_loadBar) {
    // A percent of 25 gives a scale of 0.25; the value is not clamped. The scale is set before the
    // width is read, so the ball is placed from the bar's new state.
    _loadBar->setScaleX(percent / 100);
    if (_loadBall) _loadBall->setX(_loadBar->x() + _loadBar->width());
  }
}

}  // namespace launcher
