#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace mission {

class IDrama;

// The view through which dramas play: prepares them ahead by video id, shows one full screen
// over the game with game keys off, forwards its loading texts to the loading panel, runs the
// caller's end action and disposes the prepared dramas when the caller is done with them. The
// normal and the quest dramas are kept apart.
class DramView : public core::SubView {
 public:
  // Receives the drama's go-to-battle flag.
  using EndAction = std::function<void(bool toWar)>;

  DramView();
  ~DramView() override;

  // Prepares the drama of that id once; a later call for a cached id does nothing.
  void init(int videoId, const std::string& file, bool isQuest = false);
  // Shows the drama prepared under that id in that cache.
  void play(int videoId, bool toWar, EndAction onEnd, bool isSee = false, bool isQuest = false);
  void play(int videoId, bool toWar, std::function<void()> onEnd, bool isSee = false,
            bool isQuest = false);
  void Clear();
  void clearQuestDrama();
  // The holder is on the screen.
  bool inStage() const override;
  // Dramas show through play; the window layer's show does nothing.
  void show() override {}
  // Takes the holder off the screen and empties it.
  void close() override;
  void clear() override { close(); }

  // The video id of the drama played last.
  int id() const { return m_id; }
  const platform::SpritePtr& holder() const { return m_holder; }

 private:
  int m_id = 0;
  platform::SpritePtr m_holder;
};

}  // namespace mission
