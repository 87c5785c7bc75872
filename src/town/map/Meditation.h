#pragma once

#include <cstdint>

#include "core/mvc/connection/DataListener.h"

namespace core {
class Controller;
class Data;
class View;
}  // namespace core

namespace town {

class MeditationScene;

// Meditation in a scene view: the server runs it and reports it; the client asks to start,
// to stand up, to finish the rest of today's time at once for ingots or to double the
// reward, and redraws what the server reports.
class Meditation {
 public:
  Meditation(MeditationScene& scene, core::View& view, core::Data& data, core::Controller& ctrl);

  // Whole 15-second units in msLeft, as the panel passes them to onSpeedPractice.
  static int unitsLeft(std::int64_t msLeft);
  // What finishing that many units at once costs, in ingots.
  static int finishPrice(int units);

  // Registers, once for the run, the listener of the experience-per-minute result.
  void initPractice();
  // Sits down, or stands up when seated; refused below the level or while walking.
  void startPractice();
  // Stands up and tells the server; other activities call it before they start.
  void stopPractice() { closePractice(true); }
  // Ends meditation on the client when it runs or the player sits; send tells the server.
  void closePractice(bool send);
  // The panel's close button.
  void onCancelPractice() { closePractice(true); }
  // The panel's finish-now button (flag 1, units left); any other flag doubles the reward.
  void onSpeedPractice(int flag, int units);
  // The listener of the meditation update while a scene stands.
  const core::DataListener& getPracticeDataCallback() const { return m_update; }

 private:
  void onUpdate();

  MeditationScene& m_scene;
  core::View& m_view;
  core::Data& m_data;
  core::Controller& m_ctrl;
  core::DataListener m_update;
};

}  // namespace town
