#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "launcher/declarations.h"
#include "mission/IDrama.h"
#include "mission/drama/DramaScript.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"
#include "platform/video/VideoHolder.h"

namespace platform {
class ByteArray;
class KeyboardEvent;
class Timer;
}  // namespace platform

namespace mission {

class DramaAvatar;
class DramaMap;
class DramaMovie;
class DramaSay;
class SoundObj;

// The drama player, handed out by the scene-object factory: reads a drama script, loads
// everything it shows, then plays it full screen on its own 20 ms clock. Shown on a stage, it
// makes that stage the scenes' stage. A drama that cannot be played (a script that is not
// taken, a backdrop, movie or shared drama movie that fails, or one not ready READY_LIMIT
// after play) ends at once and runs its end action.
class DramaManage : public platform::Sprite, public IDrama {
 public:
  // Curtain overhang past the stage width, in pixels.
  static constexpr int HEI_MU_TX = 80;
  // A markup group: "(" up to the next ")" on the same line, at least one character inside.
  static constexpr const char* reg = R"(\(([^)\n]+)\))";
  static constexpr int TICK_MS = 20;
  // The most a tick moves the clock on.
  static constexpr int MAX_STEP = 50;
  static constexpr int RETRY_MS = 1000;
  static constexpr int READY_LIMIT = 15000;
  // Key presses closer than this to the last accepted one are ignored.
  static constexpr int KEY_GAP = 100;
  static constexpr int SPACE = 32;
  static constexpr const char* XML_DIR = "xml/";
  static constexpr const char* MOVIE = "drama";

  DramaManage();
  ~DramaManage() override;

  // The player identity of the drama prepared last, shared by all dramas.
  static std::string& userSign();
  static std::string& userSignSuffix();
  static std::string& userName();
  // The text with every markup group resolved for the player's sign.
  static std::string regMsg(const std::string& text);
  // Turns a video path into frames for the video holders of drama movies; by default reads
  // the file through the resource cache and decodes it.
  static platform::VideoHolder::Opener& videoOpener();

  platform::DisplayObjectContainerPtr content() const override;
  bool toWar() const override { return m_toWar; }
  void initXMLUrl(const std::string& file, const std::string& sign, const std::string& signSuffix,
                  const std::string& name) override;
  void play(bool toWar, EndAction onEnd, ProgressAction onProgress) override;
  void setCloseVisible(bool) override {}
  void Clear() override;

  // The drama clock, in milliseconds.
  int clock() const { return m_clock; }
  bool loaded() const { return m_loaded; }
  // The 20 ms timer; null until the drama starts.
  platform::Timer* timer() const { return m_timer.get(); }
  const std::shared_ptr<DramaMap>& map() const { return m_map; }
  const platform::SpritePtr& sayLayer() const { return m_sayLayer; }
  const platform::SpritePtr& heimuLayer() const { return m_heimuLayer; }
  const platform::SpritePtr& endMask() const { return m_endMask; }
  const std::map<std::string, std::shared_ptr<DramaAvatar>>& avatars() const { return m_avatars; }
  const std::vector<std::shared_ptr<DramaMovie>>& movies() const { return m_movies; }
  const std::vector<std::shared_ptr<SoundObj>>& sounds() const { return m_sounds; }
  // A dialogue, message or movie pause is held.
  bool paused() const { return m_pauseSay || m_pauseMsg || m_pauseMovie; }

  // One tick of the 20 ms timer.
  void timerHandler();
  // A click on the stage.
  void clickHandler();

 private:
  using CheckBoxObj = DramaScript::Line;
  using HeimuObj = DramaScript::Line;

  void parseDramaXML(const platform::ByteArray& bytes);
  void loadDramaFile();
  void dramaStart();
  void progress(const std::string& text, bool hideLoading = false);
  // Ends the drama at once: it cannot be played.
  void fail();
  void finish();
  void keyHandler(platform::KeyboardEvent& event);
  void resizeHandler();
  void passSay();
  void videoEnd(DramaMovie& movie);
  void stopListening();

  void checkAvatar();
  void checkSound();
  void checkMovie();
  void checkHeimu();
  void checkSay();
  void checkMsg();
  void checkEnd();

  int m_clock = 0;
  std::int64_t m_lastTick = 0;
  int m_endTime = 0;
  bool m_toWar = false;
  EndAction m_onEnd;
  ProgressAction m_onProgress;
  std::shared_ptr<DramaMap> m_map;
  std::map<std::string, std::shared_ptr<DramaAvatar>> m_avatars;
  std::vector<std::shared_ptr<SoundObj>> m_sounds;
  std::vector<std::shared_ptr<DramaMovie>> m_movies;
  std::vector<CheckBoxObj> m_msgs;
  std::vector<HeimuObj> m_heimus;
  std::vector<std::shared_ptr<DramaSay>> m_says;
  std::vector<std::shared_ptr<DramaSay>> m_allSays;
  std::shared_ptr<DramaSay> m_pauseSay;
  bool m_pauseMsg = false;
  std::shared_ptr<DramaMovie> m_pauseMovie;
  bool m_read = false;
  bool m_failed = false;
  bool m_playing = false;
  bool m_loaded = false;
  // What the loading chain has started.
  bool m_mapLoading = false;
  std::size_t m_moviesLoading = 0;
  int m_soundLevel = -1;
  std::int64_t m_keysAfter = 0;
  std::unique_ptr<platform::Timer> m_timer;
  platform::SpritePtr m_sayLayer;
  platform::SpritePtr m_heimuLayer;
  platform::SpritePtr m_endMask;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_stageListeners;
  platform::ListenerScope m_delays;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace mission
