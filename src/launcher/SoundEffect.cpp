/*
 * Keeps a per-run table of interface sounds that moves from registered to requested to decoded.
 * registerSound creates the entry, load fetches what is still lacking, and play uses the decoded
 * result. The folder address and the version function are read inside load, so both must be set
 * before it is called.
 */
#include "launcher/SoundEffect.h"

#include <memory>

#include "core/RunContext.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace launcher {

namespace {

// The index is the sound id, so the order must match the constants in the class: index 5 is
// LevelUp.
const char* const kFiles[] = {
    "ui/button.mp3",       "ui/mission_chest.mp3",    "ui/sell_item.mp3",
    "ui/accept_quest.mp3", "ui/research_upgrade.mp3", "ui/level_up.mp3",
    "ui/equip.mp3",        "ui/complete_quest.mp3",   "ui/achievement_complete.mp3",
};

}  // namespace

// The loader is set only while a request runs, and the sound only after a successful decode. With
// both null the entry is waiting for load().
struct SoundEffect::Entry {
  std::string file;
  platform::SoundPtr sound;
  std::shared_ptr<platform::URLLoader> loader;
};

struct SoundEffect::State {
  std::map<int, Entry> entries;
  std::string url;
  VersionOf onVersion;
};

SoundEffect::State& SoundEffect::state() { return core::RunContext::current().get<State>(); }
std::map<int, SoundEffect::Entry>& SoundEffect::entries() { return state().entries; }

const std::string& SoundEffect::url() { return state().url; }
void SoundEffect::setUrl(std::string url) { state().url = std::move(url); }
void SoundEffect::setOnVersion(VersionOf onVersion) { state().onVersion = std::move(onVersion); }

std::string SoundEffect::fileOf(int id) {
  return id >= 0 && id < int(std::size(kFiles)) ? kFiles[id] : std::string();
}

void SoundEffect::registerSound(int id) {
  // An unknown id adds no entry; a repeated one keeps the sound it already has.
  if (!fileOf(id).empty()) entries()[id].file = fileOf(id);
}

void SoundEffect::load() {
  for (auto& [id, entry] : entries()) {
    // Makes load() repeatable: decoded and running entries are skipped, while an entry whose
    // request failed is tried again.
    if (entry.sound || entry.loader) continue;
    const std::string path = state().url + entry.file;
    const VersionOf& onVersion = state().onVersion;
    const std::string version = onVersion ? onVersion(path) : std::string();
    entry.loader = std::make_shared<platform::URLLoader>(NativeOperator::loop());
    const int key = id;
    // Completion or error only ends the request; the loader goes on the loop.
    const auto done = [key](bool ok) {
      auto& e = entries()[key];
      // Emptying the entry's loader ends its "in flight" mark, while the local pointer keeps the
      // data readable for the decode below.
      auto loader = std::move(e.loader);
      if (ok) {
        std::string error;
        e.sound = platform::Sound::fromBytes(NativeOperator::loop(), loader->data().data(),
                                             loader->data().length(), error);
      }
      NativeOperator::loop().post([loader] {});
    };
    entry.loader->addEventListener(platform::Event::COMPLETE,
                                   [done](platform::Event&) { done(true); });
    entry.loader->addEventListener(platform::ErrorEvent::IO_ERROR,
                                   [done](platform::Event&) { done(false); });
    entry.loader->load(platform::URLRequest(URI::clientUrl() + path + "?v=" + version));
  }
}

void SoundEffect::play(int id) {
  // The mute value is a factor: 0 means silent, 1 audible.
  if (SoundManager::mute() == 0) return;
  const auto it = entries().find(id);
  if (it == entries().end() || !it->second.sound) return;
  it->second.sound->play(0, 0, {SoundManager::gameVolume() / 100.0, 0});
}

bool SoundEffect::isLoaded(int id) {
  const auto it = entries().find(id);
  return it != entries().end() && it->second.sound != nullptr;
}

}  // namespace launcher
