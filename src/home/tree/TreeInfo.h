#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Loop;
}  // namespace platform

namespace home {

// One gold tree as the server last pushed it. Its time to maturity counts down on the loop's
// clock from the moment it was set.
class TreeInfo {
 public:
  struct Waterer {
    std::string guid;
    std::string name;
  };

  // `clock` may be null (time then stands still); it must outlive the record.
  TreeInfo(bool mine, const platform::Loop* clock);

  // A display status of TreeData; -1 until the first update.
  int statue = -1;
  int wateringNum = 0;
  int flowerWateringNum = 10;
  std::vector<Waterer> waterPlayersList;
  bool isMine;

  // Whole seconds left, never below 0.
  int matureTime() const;
  void setMatureTime(std::uint32_t seconds);
  bool hasWaterer(const std::string& guid) const;

 private:
  std::int64_t nowMs() const;

  const platform::Loop* m_clock;
  std::int64_t m_matureTime = 0;
  // Whole seconds of the clock when the time was set.
  std::int64_t m_setAt = 0;
};
using TreeInfoPtr = std::shared_ptr<TreeInfo>;

}  // namespace home
