#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace character {
class PlayerData;
}  // namespace character

namespace timedevent {

class MengYan;

// The nightmare tower's window, a super window of the window layer. Asking opens nothing:
// the server answers the requests with result 31, whose 1 builds the window. It sends the
// picks, shows whether each found the true monster, plays the fight, scrolls to the layer
// the player reached, lights the event's entry on the activity strip while the event is open
// and closes itself when it ends.
class MengYanView : public core::SubView {
 public:
  MengYanView();
  ~MengYanView() override;

  // Each scene entry: hears the event's switch and lights the strip while it is open.
  void initListener();
  // Asks for the current layer's monsters and ranking; nothing while the window is shown.
  void show() override;
  // Builds the window (loading its movie first when needed).
  void Render();
  // Asks before leaving.
  void close() override;
  // Leaves without asking.
  void closeTrue();
  void clear() override;
  void update();

  // What the tower's model calls once the pick's outcome is in.
  void onSelectedRight();
  void onSelectedWrong();

  // The player's results 31 (may enter: 1 builds, 0 is refused once a day) and 30 (the pick).
  static bool onEnterResult(character::PlayerData& player, core::View* view, std::int32_t value);
  static bool onPickResult(character::PlayerData& player, core::View* view, std::int32_t value);

  const std::shared_ptr<MengYan>& layout() const { return m_layout; }
  int pickedPos() const { return m_pickedPos; }

 private:
  void loadComplete();
  void onOpenStateBack();
  void lightStrip();
  void onDetailBack();
  void onMonsterClick(int pos, int id);
  void showWarReport();
  void onWarCom();
  void onMoveLayerCom();
  void requestRanking(const core::DataListener& callback);
  void timeOver();

  std::shared_ptr<MengYan> m_layout;
  bool m_serverBack = true;
  int m_pickedPos = 0;
  bool m_listenersMade = false;
  core::DataListener m_openListener;
  core::DataListener m_detailBack;
  core::DataListener m_update;
};

}  // namespace timedevent
