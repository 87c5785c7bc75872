#include "shell/register/DramaRegister.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"

namespace shell {

namespace {

constexpr const char* kAsset = "DramaRegister";
constexpr int kStoryStart = 2;

}  // namespace

DramaRegister::DramaRegister() { setSpriteInstance("MC", kAsset); }

DramaRegister::~DramaRegister() { clear(); }

void DramaRegister::configBaseUI() {
  m_clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance);
  m_role = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_mcRole"));
  if (m_role && m_role->numChildren() > 0) m_role->removeChildAt(0);
  if (!m_clip) return;
  m_finishListener.listen(*m_clip, FINISH, [this](platform::Event&) {
    if (m_onFinish) m_onFinish();
  });
  // Movies carry no code: the story's last frame stops it and tells its end.
  std::weak_ptr<platform::MovieClip> weak = m_clip;
  m_clip->addFrameScript(m_clip->totalFrames(), [weak] {
    const auto clip = weak.lock();
    if (!clip) return;
    clip->stop();
    platform::Event finish(FINISH);
    clip->dispatchEvent(finish);
  });
  m_clip->gotoAndPlay(kStoryStart);
}

platform::DisplayObjectContainerPtr DramaRegister::content() const {
  if (!m_content) {
    _spriteInstance->setScaleX(launcher::Config::MapScaleX());
    _spriteInstance->setScaleY(launcher::Config::MapScaleY());
    m_content = core::DisplayObjectWrapper::create(
        _spriteInstance,
        static_cast<int>(launcher::Config::TargetScreenRX * launcher::Config::MapScaleX()),
        static_cast<int>(launcher::Config::TargetScreenRY * launcher::Config::MapScaleY()));
  }
  return m_content;
}

void DramaRegister::setRoleIcon(const platform::DisplayObjectPtr& figure) {
  if (!figure || !m_role) return;
  m_figure = figure;
  m_role->addChild(figure);
  figure->setX(0);
  figure->setY(0);
}

void DramaRegister::clear() {
  baseClear();
  m_finishListener.clear();
  m_onFinish = nullptr;
  if (m_figure && m_figure->parent()) m_figure->parent()->removeChild(m_figure);
  m_figure.reset();
}

}  // namespace shell
