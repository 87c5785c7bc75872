#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "launcher/declarations.h"
#include "platform/display/declarations.h"
#include "scene/MapSpriteBase.h"

namespace mission {

// The backdrop of a drama: a layered scene whose camera the script moves, with motion blur,
// and whose backdrop movie it may change behind a transition. Times are milliseconds of the
// drama clock; points given here are design coordinates (DramaMap::sceneX, sceneY).
class DramaMap : public scene::MapSpriteBase {
 public:
  static constexpr const char* CHANGE_CLASS = "MCMapChange";
  static constexpr const char* CHANGE_MID = "MC_Mid";
  static constexpr const char* MAP_PREFIX = "assets/map/";

  struct Move {
    int t1 = 0;
    double x = 0;
    double y = 0;
    bool mohu = false;  // blurred while moving
    int speed = 0;      // pixels per second; 0 jumps
  };
  struct Change {
    std::string url;
    double x = 0;
    double y = 0;
    int t1 = 0;
  };

  // Design coordinates to scene pixels.
  static double sceneX(double x) { return x * 0.75 - 68; }
  static double sceneY(double y) { return y * 0.75; }
  // FolderMap + the script's url with every MAP_PREFIX taken out; "" when refused.
  static std::string backdropUrl(const std::string& url);

  DramaMap(const std::string& url, double x, double y);
  ~DramaMap() override;

  // Loads the backdrop, then each change's backdrop; onComplete once all have loaded,
  // onError when one cannot be loaded.
  void startLoad(std::function<void()> onComplete,
                 std::function<void(const std::string&)> onProgress, std::function<void()> onError);
  void addmoveXml(const Move& step);
  void addchangeXmlList(const std::vector<Change>& changes);
  void updateTimeLine(int clock, int elapsed);
  // A camera move to a scene point at speed pixels per second; speed 0 or below jumps there.
  void moveMap(double x, double y, int speed, bool blur);
  void passTime(int elapsed);
  void reposition();
  void clear() override;

  bool loadComplete() const { return m_loadComplete; }
  const std::string& url() const { return m_url; }
  double positionX() const { return m_x; }
  double positionY() const { return m_y; }
  // Milliseconds left of the camera move; -1 when none.
  int leftTime() const { return m_leftTime; }
  int maxBlur() const { return m_maxBlur; }
  // The motion blur's horizontal amount.
  static double blurX();
  // The transition clip shared by all backdrops, made on first use; null without the library.
  static const platform::MovieClipPtr& changeClip();

 private:
  void show(const launcher::FilePtr& file);
  void setCamera(double x, double y);
  void loadNext();
  void startChange(const Change& change);

  std::string m_url;
  double m_startX;
  double m_startY;
  std::vector<Move> m_moves;
  std::vector<Change> m_changes;
  std::map<std::string, launcher::FilePtr> m_cache;
  launcher::FilePtr m_loading;
  std::function<void()> m_onComplete;
  std::function<void()> m_onError;
  bool m_loadComplete = false;
  double m_x = 0;
  double m_y = 0;
  double m_toX = 0;
  double m_toY = 0;
  double m_addX = 0;
  double m_addY = 0;
  int m_leftTime = -1;
  bool m_blur = false;
  int m_maxBlur = 0;
};

}  // namespace mission
