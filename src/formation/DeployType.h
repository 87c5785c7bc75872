#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace formation {

// The formations of the game configuration: the attribute labels (`AttrDatas`), the formation
// table (`Matrixs`) by id, and each formation's level rows, read on first request for a level.
class DeployType {
 public:
  static constexpr int SLOT_COUNT = 9;

  // The attribute bonus of one slot at one level.
  struct SlotBonus {
    int id = 0;
    std::string label;
    double data = 0;
    int frame = 0;  // frame of the attribute icon; 0: the id has none
  };
  // One level row of a formation.
  struct Detail {
    std::string desc;
    int jinlingzhu = 0;
    int mulingzhu = 0;
    int shuilingzhu = 0;
    int huolingzhu = 0;
    int tulingzhu = 0;
    int time = 0;  // seconds
    std::array<SlotBonus, SLOT_COUNT> slots;
  };
  struct Matrix {
    int id = 0;
    std::string name;
    std::vector<std::string> pos;    // slots in unlock order
    std::vector<std::string> level;  // the formation level unlocking each entry of pos
    std::string config;              // the row's MatrixLevelConfig: its level section
    std::string openLevel;           // the row's playerlevel
    std::map<int, Detail> details;   // by level, once read
  };

  static void init();

  // The parts of a comma-separated list; one part for a text without a comma.
  static std::vector<std::string> commaList(const std::string& text);
  // Null for an id the table lacks.
  static const Matrix* getMatrixById(int id);
  // The slots unlocked at that formation level, in unlock order; none for an unknown id.
  static std::vector<int> getOpenList(int id, int level);
  // The level row's detail, read once; null when the formation or its row is missing.
  static const Detail* getMatrixDetail(int id, int level);
  // The attribute's label; "" for an id the table lacks.
  static std::string getAttrLabel(int id);
  // The attribute icon's frame; 0 for an id without one.
  static int getAttrFrame(int attrId);
  // "hours,minutes,seconds" in seconds; a missing part counts as 0.
  static int timeSeconds(const std::string& text);

  // Attributes whose configured values are fixed-point numbers, to be divided by 100000.
  static constexpr std::array<std::string_view, 7> AttrData_Modify_List{"6",  "7",  "8", "9",
                                                                        "10", "12", "13"};
  // Attributes shown as percentages.
  static constexpr std::array<std::string_view, 3> AttrData_Percen_List{"12", "13", "14"};

  static inline std::map<int, std::string> attrLabels;
  static inline std::map<int, Matrix> matrixs;
};

}  // namespace formation
