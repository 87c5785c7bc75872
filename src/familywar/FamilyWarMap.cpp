#include "familywar/FamilyWarMap.h"

#include "scene/Map.h"

namespace familywar {

FamilyWarMap::FamilyWarMap() = default;
FamilyWarMap::~FamilyWarMap() = default;

void FamilyWarMap::initFamilyList(const std::array<Side, 2>&) {}
void FamilyWarMap::startFamilyWar() {}
void FamilyWarMap::updatePlayerWarState(const std::string&) {}
int FamilyWarMap::leftNum() const { return 0; }
int FamilyWarMap::rightNum() const { return 0; }
void FamilyWarMap::addLeftBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) {
  addMonster(guardian);
}
void FamilyWarMap::addRightBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) {
  addMonster(guardian);
}
void FamilyWarMap::leftBossKill() {}
void FamilyWarMap::rightBossKill() {}
void FamilyWarMap::updatePlayerState(const std::string&) {}

void FamilyWarMap::initMapinfo(const scene::MapInfo& info) { MapSprite::initMapinfo(info); }
void FamilyWarMap::backMovie(scene::IMapMovie* movie) { MapSprite::backMovie(movie); }
void FamilyWarMap::addPlayer(const std::shared_ptr<character::PlayerInfo>& record) {
  MapSprite::addPlayer(record);
}
void FamilyWarMap::removePlayer(const std::string& guid) { MapSprite::removePlayer(guid); }
void FamilyWarMap::movePlayer(const std::string& guid, int x, int y) {
  MapSprite::movePlayer(guid, x, y);
}
void FamilyWarMap::addMonster(const std::shared_ptr<scene::MonsterInfo>& record) {
  MapSprite::addMonster(record);
}
void FamilyWarMap::showFollow(const std::string&, int) {}
void FamilyWarMap::clear() { MapSprite::clear(); }

void FamilyWarMap::updateFocusAvatar(const std::shared_ptr<scene::AvatarBase>& figure) {
  MapSprite::updateFocusAvatar(figure);
}
void FamilyWarMap::UserMoveTo(int x, int y, int kind) { MapSprite::UserMoveTo(x, y, kind); }
void FamilyWarMap::updateFrame2(int, int, bool) {}

}  // namespace familywar

namespace scene {

std::shared_ptr<familywar::FamilyWarMap> Map::familyWar() const {
  return std::make_shared<familywar::FamilyWarMap>();
}

}  // namespace scene
