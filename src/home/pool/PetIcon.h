#pragma once

#include <functional>
#include <memory>
#include <string>

#include "character/PetData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "shell/paging/IPageGridItem.h"

namespace home {

// A pet's head, the symbol "PetIcon" of the movie given at construction: the selection
// highlight `_Shine`, the picture holder `_Icon` and the state clip `_StateIcon` (stopped on
// frame 1, hidden). A cell without a pet hides; a tap selects the cell's pet.
class PetIcon : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using SelectCallback = std::function<void(const character::PetPtr&)>;

  explicit PetIcon(const std::string& asset);
  ~PetIcon() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  // The pet shown, or null.
  character::PetPtr pet() const;
  void setOnSelect(SelectCallback callback) { m_onSelect = std::move(callback); }
  void setSelected(bool on);
  bool selected() const;
  // The head picture's path, "" without a pet.
  const std::string& pictureUrl() const { return m_url; }

 protected:
  void configBaseUI() override;

 private:
  Datum m_data;
  std::string m_url;
  SelectCallback m_onSelect;
  platform::ListenerScope m_listeners;
};

}  // namespace home
