#pragma once

namespace items {

// Labels of item menus and tooltip option buttons; a selection is recognised by its label.
struct MenuEnum {
  static constexpr const char* DA_KAI = "打开";
  static constexpr const char* SHI_YONG = "使用";
  static constexpr const char* QUAN_BU_SHI_YONG = "全部使用";
  static constexpr const char* CHU_SHOU = "出售";
  static constexpr const char* ZHUANG_BEI = "装备";
  static constexpr const char* HE_CHENG = "合成";
  static constexpr const char* DIU_QI = "丢弃";
  static constexpr const char* FU_YONG = "服用";
  static constexpr const char* ZHAN_SHI = "展示";
  static constexpr const char* XIE_XIA = "卸下";
  static constexpr const char* PUT_IN_WAREHOUSE = "放入仓库";
};

}  // namespace items
