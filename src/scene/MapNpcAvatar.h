#pragma once

#include <memory>

#include "scene/FrameAvatar.h"
#include "scene/NPCInfo.h"

namespace scene {

// An NPC figure of a town: it stands, plays its idle loop, and shows its head icon or a
// quest mark over its head and the shared talk mark while the player is in reach.
class MapNpcAvatar : public FrameAvatar {
 public:
  // Quest flags of headImgSourceIndex.
  static constexpr int NPC_QUEST_NULL = -1;
  static constexpr int NPC_QUEST_ACCEPTABLE = 0;
  static constexpr int NPC_QUEST_ACCEPTED = 1;
  static constexpr int NPC_QUEST_DONE = 2;

  MapNpcAvatar();
  ~MapNpcAvatar() override;

  void init(std::shared_ptr<NPCInfo> record);
  // Another sign for a known NPC.
  void update(std::shared_ptr<NPCInfo> record);
  // NPC figures only animate.
  void pass(int ms) override;
  void setHeadImgSourceIndex(int flag);
  void showSpeak();
  void hideSpeak();
  const platform::SpritePtr& GetNpcBodyNameLayer() const { return nameLayer(); }
  // The talk mark shared by all NPC figures.
  static const platform::DisplayObjectPtr& speakMark();

  std::shared_ptr<NPCInfo> info;
  const platform::SpritePtr _npcHeadLayer = std::make_shared<platform::Sprite>();

 private:
  void clearMarks();

  platform::DisplayObjectPtr m_headIcon;
  int m_questFlag = NPC_QUEST_NULL;
};

}  // namespace scene
