/*
 * Shows one drug row in a grid cell: picture, highlight, grey state and hover tip. setData()
 * drives it all and treats null as an empty, hidden cell, while setSelected() switches light and
 * grey together.
 */
#include "home/pool/DrugIcon.h"

#include <cctype>
#include <cstdlib>

#include "home/pool/DrugIconLang.h"
#include "home/pool/ExpPool.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace home {

namespace {

std::string field(const core::CustomObject::Record& row, const char* name) {
  const auto found = row.find(name);
  return found == row.end() ? std::string() : found->second;
}

// Six hexadecimal digits, so that a colour cannot leave its attribute.
bool isColour(const std::string& text) {
  // "FF8800" passes; "#FF880" also has six characters but fails on the "#".
  if (text.size() != 6) return false;
  for (const char c : text) {
    // The cast matters because isxdigit is undefined for negative char values.
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

DrugIcon::DrugIcon() { setSpriteInstance("DrugIcon", ExpPool::ASSET); }

DrugIcon::~DrugIcon() = default;

void DrugIcon::configBaseUI() {
  ui::requirePart(*this, "_Light")->setVisible(false);
  m_iconLayer = std::make_shared<platform::Sprite>();
  m_iconLayer->setMouseEnabled(false);
  _spriteInstance->addChildAt(m_iconLayer, 1);
}

const core::CustomObject::Record* DrugIcon::row() const {
  // The cast is unchecked, so the grid must be given Record data only, as ExpPool::updateDrugData
  // does.
  return static_cast<const core::CustomObject::Record*>(m_data.get());
}

int DrugIcon::grade() const {
  const auto* shown = row();
  // An empty cell needs -1 because 0 is what a blank index reads as.
  return shown ? std::atoi(field(*shown, "index").c_str()) : -1;
}

std::string DrugIcon::tipText(const core::CustomObject::Record& row) {
  const std::string colour = field(row, "color");
  return DrugIconLang::DrugName() + "<font color='#" + (isColour(colour) ? colour : "FFFFFF") +
         "'>" + field(row, "name") + "</font><br/>" + DrugIconLang::DrugExp() +
         field(row, "provideexp");
}

void DrugIcon::setData(Datum datum) {
  m_data = std::move(datum);
  const auto* shown = row();
  setVisible(shown != nullptr);
  // New data always starts unselected, so the grade on offer has to be lit after the rows are set,
  // as ExpPool::updatePoolInfo does.
  setSelected(false);
  if (!shown) {
    m_url.clear();
    ui::holdPicture(*m_iconLayer, nullptr);
    if (m_tip) m_tip->removeTarget(_spriteInstance);
    return;
  }
  const std::string url = launcher::URI::assetsUrl() + field(*shown, "icon");
  // The same path keeps the picture already shown instead of creating it again.
  if (url != m_url) {
    m_url = url;
    ui::holdPicture(*m_iconLayer, ui::Image::create(url));
  }
  if (m_tip) m_tip->addTarget(_spriteInstance, tipText(*shown));
}

void DrugIcon::setSelected(bool on) {
  ui::requirePart(*this, "_Light")->setVisible(on);
  ui::setGreyed(*_spriteInstance, !on);
}

bool DrugIcon::selected() const { return ui::requirePart(*this, "_Light")->visible(); }

// Any filter on the symbol counts as grey.
bool DrugIcon::greyed() const { return !_spriteInstance->filters().empty(); }

void DrugIcon::clear() {
  // The tip target is removed while the sprite is still there, before baseClear(). Dropping the
  // tip pointer makes a second call skip this step.
  if (m_tip && _spriteInstance) m_tip->removeTarget(_spriteInstance);
  m_tip = nullptr;
  m_data.reset();
  baseClear();
}

}  // namespace home
