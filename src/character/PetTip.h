#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace character {

// The pet tooltip: rows of markup laid out top down. An entry of one text is a row of its own
// ("---" draws a separator line and takes no height); an entry of two is a pair of columns,
// where "label|value" shows the value in green beside its label. Text fields come from one
// pool shared by every pet tooltip.
class PetTip : public platform::Sprite {
 public:
  using Entry = std::vector<std::string>;

  PetTip();

  // Keeps the name and the entries and lays them out at once.
  void updateTip(const std::string& name, std::vector<Entry> entries);
  // Gives every text field back to the pool and removes the lines.
  void clear();

  const std::string& tipName() const { return m_tipName; }
  const std::vector<Entry>& tipList() const { return m_tipList; }

 private:
  // A pooled field with the markup at (x, y); its height follows its text.
  platform::TextFieldPtr place(const std::string& markup, double x, double y, double width,
                               std::uint32_t color);
  // One column of a pair: "label|value" or one text; returns the last field placed.
  platform::TextFieldPtr column(const std::string& text, double x, double valueX, double y);

  std::string m_tipName;
  std::vector<Entry> m_tipList;
  std::shared_ptr<platform::Sprite> m_content = std::make_shared<platform::Sprite>();
};

}  // namespace character
