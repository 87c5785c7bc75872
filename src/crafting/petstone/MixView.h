#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace crafting {

class Mix;

// The merge tab of the spirit-stone window: four stones of a kind for one of the next level,
// one request per set, confirmed first; the auto-merge sends every whole set held.
class MixView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Mix";
  // MergeLingshi's merge of four.
  static constexpr int MERGE_FOUR = 1;

  MixView();
  ~MixView() override;

  // Puts the tab into the spirit-stone window with empty slots.
  void show() override;
  // The mergeable stones, most held first.
  void update();
  void close() override {}
  void clear() override;
  bool inStage() const override;

  const std::shared_ptr<Mix>& layoutObject() const { return m_layout; }

 private:
  void render();
  void onMix(int tableId, int resultId);
  void onAutoMix();
  // Sends one merge of four of that kind when four are still held.
  void merge(int tableId);

  std::shared_ptr<Mix> m_layout;
  core::DataListener m_onItems;
  platform::ListenerScope m_events;
};

}  // namespace crafting
