/*
 * Maps the queue texts to fixed ids of the language table. Each call asks LangManager again and
 * keeps no copy here. No price or name is passed along, so filling placeholders such as "$<1>" is
 * left to the caller.
 */
#include "hud/EventQueueDataLang.h"

#include "core/utils/LangManager.h"

namespace hud {

std::string EventQueueDataLang::AskOpenQueue() { return core::LangManager::Text(1520); }
std::string EventQueueDataLang::AskOpenQueue1() { return core::LangManager::Text(1521); }
std::string EventQueueDataLang::Building() { return core::LangManager::Text(132); }
std::string EventQueueDataLang::Tech() { return core::LangManager::Text(103); }
std::string EventQueueDataLang::IngotLack() { return core::LangManager::Text(715); }
std::string EventQueueDataLang::VIPlevelLack() { return core::LangManager::Text(716); }
std::string EventQueueDataLang::LevelLack() { return core::LangManager::Text(700); }
std::string EventQueueDataLang::NoCave() { return core::LangManager::Text(1522); }
std::string EventQueueDataLang::AccelerateQueue() { return core::LangManager::Text(901); }
// Shares text 901 with AccelerateQueue, so a change to that entry shows in both.
std::string EventQueueDataLang::AccelerateQueueQiShu() { return core::LangManager::Text(901); }
std::string EventQueueDataLang::UPing() { return core::LangManager::Text(1523); }

}  // namespace hud
