#include "formation/DeployType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace formation {

namespace {

int id(pugi::xml_node row) { return std::atoi(platform::Xml::attribute(row, "id").c_str()); }

}  // namespace

std::vector<std::string> DeployType::commaList(const std::string& text) {
  std::vector<std::string> items;
  std::size_t from = 0;
  for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1) {
    items.push_back(text.substr(from, comma - from));
  }
  items.push_back(text.substr(from));
  return items;
}

std::string DeployType::getAttrLabel(int id) {
  const auto found = attrLabels.find(id);
  return found == attrLabels.end() ? std::string() : found->second;
}

void DeployType::init() {
  using launcher::Config;
  using platform::Xml;
  attrLabels.clear();
  for (const auto& row : Xml::rows(Config::requiredSection("AttrDatas"), "AttrData")) {
    attrLabels[id(row)] = Xml::attribute(row, "desc");
  }
  matrixs.clear();
  for (const auto& row : Xml::rows(Config::requiredSection("Matrixs"), "Matrix")) {
    matrixs[id(row)] = {id(row),
                        commaList(Xml::attribute(row, "name")),
                        commaList(Xml::attribute(row, "pos")),
                        commaList(Xml::attribute(row, "level")),
                        Xml::attribute(row, "desc"),
                        Xml::attribute(row, "MatrixLevelConfig"),
                        Xml::attribute(row, "playerlevel"),
                        {}};
  }
}

}  // namespace formation
