#include "home/PoolType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace home {

namespace {

const std::vector<std::string> kDanYaoFormat = {
    "index",      "level",       "successrate", "failedlost", "needrestype", "needresvalue",
    "provideexp", "broadcastId", "name",        "color",      "icon"};

}  // namespace

void PoolType::init() {
  using launcher::Config;
  ExperiencePoolLevels_XML = Config::section("ExperiencePoolLevels");
  const pugi::xml_node section = Config::requiredSection("DanYaos");
  for (const auto& row : platform::Xml::rows(section, "DanYao")) {
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, kDanYaoFormat);
    danYaos[std::atoi(record["index"].c_str())] = record;
    danYaoList.push_back(std::move(record));
  }
  platform::Xml::release(section);
}

}  // namespace home
