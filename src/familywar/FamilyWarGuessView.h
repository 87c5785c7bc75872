#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace familywar {

class FamilyWarGuess;

// The family war bet dialog: the two families of a bracket pair with their stakes, and, opened
// from a guess button, the stake menu and the bet. The bracket window sets `flag` and
// `warStep` before it asks for the pair.
class FamilyWarGuessView : public core::SubView {
 public:
  FamilyWarGuessView();
  ~FamilyWarGuessView() override;

  // Opens the dialog over the last pair information, or refreshes it when it is open.
  void show() override;
  void close() override;
  void clear() override;

  // Bets on side 0 (family A) or 1 (family B): ingots after the balance check and a question,
  // silver after the balance check alone; the dialog closes once the bet is sent.
  void onGuess(int side, int currency, int amount);
  // Opens the family info window of side 0 or 1.
  void onLookUp(int side);

  const std::shared_ptr<FamilyWarGuess>& layoutObject() const { return m_layout; }

  int flag = 0;     // 0 opened from a guess button, 1 from a view button
  int warStep = 0;  // the round, 1 to 5

 private:
  void open();
  void refresh();
  void sendGuess(int side, int currency, int amount);

  std::shared_ptr<FamilyWarGuess> m_layout;
};

}  // namespace familywar
