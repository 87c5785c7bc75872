#pragma once

#include <array>
#include <memory>
#include <vector>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"
#include "progress/research/LeftTime.h"
#include "progress/research/MatrixsInfo.h"
#include "progress/research/TechInfo.h"

namespace progress {

// The research model: the technology and formation records, made on the first request for a
// list and changed in place by the home table's pushes and the formation list. A push applies
// only when its body holds all it says.
class QiShuData : public core::SubData {
 public:
  static constexpr int TECH_FARM_LZ_OWN_PRODUCE = 0;
  static constexpr int TECH_FARM_LZ_PUBLIC_PRODUCE = 1;
  static constexpr int TECH_PET_ATTACK = 2;
  static constexpr int TECH_PET_DEFENSE = 3;
  static constexpr int TECH_PET_HP = 4;
  static constexpr int TECH_POOL_EXP = 5;
  static constexpr int MAX_TECH_COUNT = 8;
  static constexpr int MAX_MATRIXS_COUNT = 5;
  static constexpr int MAX_TECH_LEVEL = 100;
  static constexpr int MAX_MATRIXS_LEVEL = 100;
  static constexpr int MATRIXS_GRID_COUNT = 9;
  static constexpr int TYPE_TECH = 0;
  static constexpr int TYPE_MATRIXS = 1;
  static constexpr std::array<int, 5> CanUseMatrixsId = {1, 2, 3, 4, 5};
  static constexpr std::array<int, 3> NotUseTechList = {0, 6, 7};

  // The home table's formation and technology pushes.
  static void bindHomeReplies(core::Data& data) {
    core::bindStrictReader(data, character::Mod_Home::DEPLOY_UPDATE, &QiShuData::updateDeployInfo);
    core::bindStrictReader(data, character::Mod_Home::TECHNOLOGY_UPDATE,
                           &QiShuData::updateTechnology);
  }
  // Push 611: index -1 and the (seconds left, level) pairs of ids 0 to 7, or one id and its pair.
  bool updateTechnology(platform::ByteArray& body);
  // Push 613: flag -1 or -2, a count and (id, level, seconds left) records, or one record.
  bool updateDeployInfo(platform::ByteArray& body);
  // Sets the formation's level and marks it learned; nothing for an id outside 1 to 5.
  void updateMatrix(int id, int level);

  // Null for ids 0, 6, 7 and any other id without a record.
  TechInfo* getTechById(int id);
  MatrixsInfo* getMatrixById(int id);
  // The seconds left now of the record of that kind (TYPE_TECH or TYPE_MATRIXS) and id; 0
  // without a record.
  int leftTimeOf(int typeId, int id);
  // The technologies in open-level order; the formations in id order.
  const std::vector<std::unique_ptr<TechInfo>>& getTechList();
  const std::vector<std::unique_ptr<MatrixsInfo>>& getMatrixsList();

  // The client clock the seconds left are read against; the loop's by default.
  void setClock(LeftTime::Clock clock) { m_clock = std::move(clock); }

 private:
  LeftTime::Clock clock();

  LeftTime::Clock m_clock;
  std::vector<std::unique_ptr<TechInfo>> m_techs;
  std::vector<std::unique_ptr<MatrixsInfo>> m_matrixs;
};

}  // namespace progress
