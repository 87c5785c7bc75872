#pragma once

namespace town {

// What meditation asks of the scene view it runs in.
class MeditationScene {
 public:
  virtual ~MeditationScene() = default;
  // The scene view is on screen.
  virtual bool inStage() const = 0;
  // The own figure's current move has time left.
  virtual bool playerWalking() const = 0;
  // The scene redraws the meditation panel (and the figure) from the own record.
  virtual void updatePracticePanel() = 0;
  // Takes the hover tip off the panel's finish-now button.
  virtual void removeSpeedTip() = 0;
};

}  // namespace town
