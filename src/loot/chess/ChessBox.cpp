/*
 * Shows one cell as two clips that change look together, plus at most one loaded picture. m_url
 * remembers the requested path, so repeated requests are cheap and clear() is just a request for
 * no picture.
 */
#include "loot/chess/ChessBox.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace loot {

ChessBox::ChessBox() { setSpriteInstance("ChessBox", "Chess"); }

ChessBox::~ChessBox() { clear(); }

void ChessBox::configBaseUI() {
  m_bg = ui::requirePart<platform::MovieClip>(*this, "bg");
  m_box = ui::requirePart<platform::MovieClip>(*this, "box");
  m_bg->setVisible(false);
  m_bg->gotoAndStop(1);
  m_box->gotoAndStop(1);
  const auto holder = ui::requirePart<platform::Sprite>(*this, "icon");
  m_iconLayer = std::make_shared<platform::Sprite>();
  // Index 0 puts the pictures beneath whatever else the holder contains.
  holder->addChildAt(m_iconLayer, 0);
  _spriteInstance->setMouseChildren(false);
}

void ChessBox::icon(const std::optional<std::string>& url) {
  if (url == m_url) return;
  m_url = url;
  if (m_picture) {
    m_picture->destroy();
    if (m_picture->parent()) m_iconLayer->removeChild(m_picture);
    m_picture.reset();
  }
  if (!url) return;
  m_picture = ui::Image::create(std::nullopt, false, 0);
  // The size is known only after loading, so placement waits for it. A 30 by 30 picture gets x
  // 22.5 - 15 = 7.5 and y 25.5 - 30 = -4.5, rising above the cell's top edge.
  m_picture->onComplete = [](ui::Image& picture) {
    picture.setX(WIDTH / 2 - picture.width() / 2);
    picture.setY(HEIGHT * 0.75 - picture.height());
  };
  m_iconLayer->addChild(m_picture);
  m_picture->initUrl(*url);
}

void ChessBox::bgType(int type) {
  m_bgType = type;
  // A frame change rebuilds the clip's children: a layer change lays most cells in the look
  // they already have.
  for (const auto& clip : {m_bg, m_box}) {
    // Look 0 is frame 1 and look 1 is frame 2.
    if (clip->currentFrame() != type + 1) clip->gotoAndStop(type + 1);
  }
}

void ChessBox::clear() { icon(std::nullopt); }

}  // namespace loot
