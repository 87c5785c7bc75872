#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "scene/FrameAvatar.h"

namespace mission {

// An actor of a drama: a figure whose walks, turns and actions the script times on the drama
// clock (milliseconds). Every strip it will show is loaded before the drama starts.
class DramaAvatar : public scene::FrameAvatar {
 public:
  static constexpr int NAME_SIZE = 20;
  static constexpr const char* USER = "user";
  static constexpr const char* PLAYER_COLOR = "F1D077";
  static constexpr const char* MONSTER_COLOR = "FF0000";
  static constexpr const char* MOVE = "moveAvatar";
  static constexpr const char* DIR = "dir";
  static constexpr const char* ACTION = "action";
  // The action that plays the run strip, and the one that returns to standing after one round.
  static constexpr const char* WAR = "war";
  static constexpr const char* ATTACK = "attack";

  // The player's identity in the drama being prepared.
  struct User {
    std::string name;
    std::string sign;  // sign + sign suffix
  };
  // One actor element: its kind is the player's (`user`, `role`) or a monster's.
  struct Actor {
    std::string name;
    std::string sign;
    bool player = false;
    double x = 0;  // design coordinates of the start point
    double y = 0;
    int t1 = 0;
    int t2 = 0;
  };
  // One step element: type MOVE (t1, x, y, speed), DIR (t1, value "1" or not) or ACTION
  // (t1, loop, value the strip).
  struct Step {
    std::string type;
    int t1 = 0;
    double x = 0;
    double y = 0;
    int speed = 0;
    int loop = 0;
    std::string value;
  };

  DramaAvatar(const Actor& actor, const User& user);
  ~DramaAvatar() override;

  void adddoXML(const Step& step);
  void startLoad(std::function<void()> onComplete, std::function<void(const std::string&)> onProgress);
  void updateTimeLine(int clock, int elapsed);
  void pass(int elapsed) override;
  bool inMove() const;
  // The name its lines show.
  const std::string& playerSayName() const { return pName; }
  void dispose() override;

  const int ts;
  const int te;
  const std::string color;
  const bool isUser;
  int loop = 0;
  bool loadComplete = false;
  const std::vector<std::string>& strips() const { return m_strips; }

 private:
  struct Walk {
    int t1;
    double x, y;
    int speed;
  };
  struct Turn {
    int t1;
    int direction;
  };
  struct Act {
    int t1;
    int loop;
    std::string action;
  };

  void want(const std::string& strip);
  std::shared_ptr<scene::FramePool> pool(const std::string& strip) const;
  void loadNext();
  void show(const std::string& strip);

  std::vector<Walk> m_walks;
  std::vector<Turn> m_turns;
  std::vector<Act> m_actions;
  std::vector<std::string> m_strips;
  std::vector<std::string> m_pending;  // the strips still to wait for, in order
  platform::ListenerScope m_waiting;
  std::function<void()> m_onComplete;
  double m_exactX = 0;
  double m_exactY = 0;
};

}  // namespace mission
