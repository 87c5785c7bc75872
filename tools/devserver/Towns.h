#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>

#include "platform/core/ByteArray.h"

namespace devserver {

// Who stands in which town, so that a player's arrival, walk and leaving reach the others
// there: the players of the game sessions and the scripted walkers. Positions are design units.
class Towns {
 public:
  // A frame to one session: reply number and body.
  using Send = std::function<void(int number, const platform::ByteArray& body)>;
  struct Figure {
    std::string guid;
    std::string name;
    int roleId = 0;
    int townId = 0;
    double x = 0;
    double y = 0;
  };
  // Walkers step to the next point of their round this often.
  static constexpr std::chrono::milliseconds WALK_STEP{1000};

  explicit Towns(asio::io_context& io);
  ~Towns();
  Towns(const Towns&) = delete;
  Towns& operator=(const Towns&) = delete;

  // The player stands in its town from now; one standing in another town leaves that first.
  // In a family war scene the player's family, its GUID and name, comes with its figure.
  void enter(const Figure& figure, Send send, std::string family = {}, std::string familyName = {});
  // 104 of the player to itself and to everyone in its town, and 104 of each of them to it.
  void announce(const std::string& guid);
  // The player walks to (x, y): 122 to the others in its town.
  void move(const std::string& guid, int stop, double x, double y);
  // The player leaves its town: 117 to the others there. Nothing for one not standing.
  void leave(const std::string& guid);
  // The player lies dead or stands again: its 104 to itself and to everyone in its town.
  // Standing again ends a death's countdown.
  void setDead(const std::string& guid, bool dead);
  // The player lies dead and, when the countdown ends, stands again by itself: `revived` runs,
  // then its 104. Standing again sooner, dying again or leaving the town ends the countdown.
  void lieDead(const std::string& guid, std::chrono::seconds countdown,
               std::function<void()> revived);
  // The frame to every player with a connection in the town; with a family, to its members only.
  void toTown(int townId, int number, const platform::ByteArray& body,
              std::string_view family = {});
  // The family of a player in a family war scene, empty elsewhere; whether it lies dead.
  std::string familyOf(const std::string& guid) const;
  bool isDead(const std::string& guid) const;
  // Where the player stands; null for one not standing in a town.
  const Figure* find(const std::string& guid) const;
  // A figure that stands in its town without a connection of its own.
  void stand(const Figure& figure);
  // Scripted walkers in the town, seated apart on a lattice from the point given rightward
  // and downward, all going round the same rectangle from their seats, in step.
  void addWalkers(int count, int townId, double x, double y);

  // Every walker steps to the next point of its round; the timer calls it once a step.
  void walkAll();

  // 104 of the figure; in a family war scene with its family, the family's name and death.
  static platform::ByteArray baseAttrBody(const Figure& figure, const std::string& family = {},
                                          const std::string& familyName = {}, bool dead = false);
  static platform::ByteArray moveBody(const std::string& guid, int stop, double x, double y);
  static platform::ByteArray removeBody(const std::string& guid);

 private:
  struct Entry {
    Figure figure;
    Send send;  // empty for a walker
    std::vector<std::pair<double, double>> round;
    std::size_t next = 0;
    std::string family;
    std::string familyName;
    bool dead = false;
    // The countdown of a death, while it runs.
    std::unique_ptr<asio::steady_timer> revive;
  };
  void toOthers(const Entry& from, int number, const platform::ByteArray& body);
  void scheduleWalk();

  std::map<std::string, Entry> m_entries;
  asio::io_context& m_io;
  asio::steady_timer m_timer;
};

}  // namespace devserver
