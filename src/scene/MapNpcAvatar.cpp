/*
 * Shows a town NPC with a name, a head layer and a talk mark that is one object for the whole run.
 * The head layer holds the icon as its first child and a quest mark above it; setting a quest flag
 * hides the icon and swaps the mark.
 */
#include "scene/MapNpcAvatar.h"

#include "core/RunContext.h"
#include "core/mvc/window/View.h"
#include "core/utils/HtmlFormat.h"
#include "launcher/URI.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {

namespace {

struct State {
  platform::DisplayObjectPtr speak;
};

platform::DisplayObjectPtr& speak() { return core::RunContext::current().get<State>().speak; }

}  // namespace

const platform::DisplayObjectPtr& MapNpcAvatar::speakMark() { return speak(); }

MapNpcAvatar::MapNpcAvatar() {
  nameLayer()->addChild(_npcHeadLayer);
  // The first figure fetches the shared mark; while the fetch gives nothing, the next figure built
  // tries again.
  if (!speak()) speak() = core::View::getInstance().getAssetsObject("Map", "MCNPCSpeak");
  if (!speak()) return;
  speak()->setX(30);
  speak()->setY(30);
}

MapNpcAvatar::~MapNpcAvatar() = default;

void MapNpcAvatar::init(std::shared_ptr<NPCInfo> record) {
  info = std::move(record);
  pSign = info->sign;
  pName = info->name;
  updateBodyUrl(MapStatic::STAND, false);
  setDirection(1);
  body->setOName(core::HtmlFormat::format(info->name, 21, 0xFFF200, false, false, "center"));
  body->setLoopFrame(info->build ? 0 : MapStatic::NPC_LOOP_FRAME);
  _npcHeadLayer->setVisible(!info->build);
  _npcHeadLayer->removeChildren();
  // "-1" and an empty name both mean no icon.
  if (!info->topIcon.empty() && info->topIcon != "-1")
    m_headIcon = ui::Image::create(AssetPath::join(MapStatic::FolderNPC(), info->topIcon, ".png"));
  else
    m_headIcon = std::make_shared<platform::Sprite>();
  m_headIcon->setX(-40);
  m_headIcon->setY(-80);
  _npcHeadLayer->addChild(m_headIcon);
  move(info->x, info->y);
}

void MapNpcAvatar::update(std::shared_ptr<NPCInfo> record) {
  info = std::move(record);
  pSign = info->sign;
  updateBodyUrl(MapStatic::STAND, false);
}

void MapNpcAvatar::pass(int ms) { body->pass(ms); }

void MapNpcAvatar::clearMarks() {
  // Child 0 is the head icon, so removal starts at 1 and takes the quest marks alone.
  if (_npcHeadLayer->numChildren() > 1) _npcHeadLayer->removeChildren(1);
}

void MapNpcAvatar::setHeadImgSourceIndex(int flag) {
  if (flag == NPC_QUEST_NULL) {
    if (m_headIcon) m_headIcon->setVisible(true);
    clearMarks();
  } else {
    if (m_headIcon) m_headIcon->setVisible(false);
    // Setting the same flag again keeps the mark already shown. Flag 2, for example, loads the
    // movie named "2" from the NPC folder.
    if (flag != m_questFlag) {
      clearMarks();
      _npcHeadLayer->addChild(ui::Image::create(AssetPath::join(
          MapStatic::FolderNPC(), std::to_string(flag), launcher::URI::MOVIE_SUFFIX)));
    }
  }
  m_questFlag = flag;
}

void MapNpcAvatar::showSpeak() {
  if (speak()) nameLayer()->addChild(speak());
}

void MapNpcAvatar::hideSpeak() {
  // Another figure may have taken the mark meanwhile, so a figure removes it only from its own
  // name layer.
  if (speak() && speak()->parent() == nameLayer()) nameLayer()->removeChild(speak());
}

}  // namespace scene
