/*
 * Turns a field's info into a ground frame, a cursor and at most one crop picture. New info is
 * stored and drawn at once by `render()`, which picks the picture's address from the state;
 * `placePicture()` then sets its position, again once loading is complete. The info is shared, not
 * copied, so a later change to it shows only after another `setFieldInfo()`.
 */
#include "home/Field.h"

#include <array>

#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "launcher/URI.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "ui/Image.h"

namespace home {

namespace {

// By field state 0..4: the ground frame and whether the field takes the hand cursor.
struct Look {
  int frame;
  bool hand;
};
// The index is the state: 1 shows frame 3 with the hand cursor, 2 to 4 share frame 1 without it.
constexpr std::array<Look, 5> kLooks = {
    {{2, false}, {3, true}, {1, false}, {1, false}, {1, false}}};

}  // namespace

Field::Field(double width, double height, FieldCallback onClick)
    : m_width(width), m_height(height), m_onClick(std::move(onClick)) {
  m_ground = std::dynamic_pointer_cast<platform::MovieClip>(
      core::View::getInstance().getAssetsObject(Farm::ASSET, "FarmFieldBase"));
  if (m_ground) {
    m_ground->gotoAndStop(2);
    addChild(m_ground);
  }
  // Keeps the ground and the picture from becoming pointer targets, so the listeners below hear
  // one target.
  setMouseChildren(false);
  m_listeners.listen(*this, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_info && m_onClick) m_onClick(m_info);
  });
  for (const bool over : {true, false}) {
    m_listeners.listen(*this,
                       over ? platform::MouseEvent::ROLL_OVER : platform::MouseEvent::ROLL_OUT,
                       [this, over](platform::Event&) {
                         highlight(over && m_info && m_info->state != FarmData::FIELD_LOCK);
                         if (m_onHover) m_onHover(*this, over);
                       });
  }
}

Field::~Field() { m_listeners.clear(); }

void Field::setFieldInfo(const FieldInfoPtr& info) {
  m_info = info;
  render();
}

int Field::groundFrame() const { return m_ground ? m_ground->currentFrame() : 0; }

void Field::render() {
  const int state = m_info ? m_info->state : FarmData::FIELD_LOCK;
  // A state outside 0 to 4 takes the look of state 0 instead of reading past the table.
  const Look& look = kLooks[state >= 0 && state < 5 ? static_cast<std::size_t>(state) : 0];
  if (m_ground) m_ground->gotoAndStop(look.frame);
  setButtonMode(look.hand);
  std::string url;
  if (state == FarmData::FIELD_HAD_PLAN && !m_info->iconSmall.empty()) {
    url = launcher::URI::farmIconUrl() + m_info->iconSmall;
  } else if (state == FarmData::FIELD_HAD_MATURE && !m_info->icon.empty()) {
    url = launcher::URI::farmIconUrl() + m_info->icon;
  }
  // An unchanged address keeps the present picture, so repeated updates do not load it again.
  if (url == m_url) return;
  m_url = url;
  m_small = state == FarmData::FIELD_HAD_PLAN;
  if (m_picture) {
    removeChild(m_picture);
    m_picture->destroy();
    m_picture = nullptr;
  }
  if (url.empty()) return;
  m_picture = ui::Image::create(url);
  // The picture's size may not be known until it has loaded, hence the second placement.
  m_picture->onComplete = [this] { placePicture(); };
  addChild(m_picture);
  placePicture();
}

void Field::placePicture() {
  if (!m_picture) return;
  const double w = m_picture->width();
  const double h = m_picture->height();
  m_picture->setX(m_width / 2 - w / 2);
  // With a field height of 80 and a picture height of 50, a whole picture gets y = -10 and ends at
  // the middle, a small one y = -5.
  m_picture->setY(m_height / 2 - (m_small ? 0.9 * h : h));
}

void Field::highlight(bool on) {
  std::vector<platform::BitmapFilterPtr> filters;
  if (on) filters.push_back(core::FilterUtils::filter6());
  if (m_ground) m_ground->setFilters(filters);
  if (m_picture) m_picture->setFilters(filters);
}

}  // namespace home
