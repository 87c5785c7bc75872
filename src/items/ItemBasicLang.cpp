/*
 * Maps equipment points and shop currency kinds to localized texts through two tables of text ids,
 * indexed by point or kind. The named getters and the two look-ups by number go through the same
 * bounds-checked helper, so both give the same wording; the job and attribute labels ask
 * LangManager directly by a fixed id. The order of each table is therefore its meaning: moving an
 * entry renames a point or currency for both kinds of caller.
 */
#include "items/ItemBasicLang.h"

#include <array>

#include "core/utils/LangManager.h"

namespace items {

namespace {

using core::LangManager;

// Text ids of the equipment points 0 to 9: weapon, clothes, ring, hat, shoes, pendant,
// cloak, bracer, necklace, belt.
constexpr std::array<int, 10> kEquipPointIds{130, 124, 127, 121, 129, 126, 123, 125, 122, 128};
// Text ids of the shop currency kinds 0 to 9.
constexpr std::array<int, 10> kShopSaleIds{1, 2, 11, 28, 134, 135, 28, 29, 9, 133};

// The index is checked before the cast, so a negative number gives an empty text instead of
// wrapping to a huge position. Equipment point 3 reads text id 121; point 10 gives "".
template <std::size_t N>
std::string textAt(const std::array<int, N>& ids, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return LangManager::Text(ids[static_cast<std::size_t>(index)]);
}

}  // namespace

std::string ItemBasicLang::FaBao() { return textAt(kEquipPointIds, 0); }
std::string ItemBasicLang::YiFu() { return textAt(kEquipPointIds, 1); }
std::string ItemBasicLang::JieZhi() { return textAt(kEquipPointIds, 2); }
std::string ItemBasicLang::MaoZi() { return textAt(kEquipPointIds, 3); }
std::string ItemBasicLang::XieZi() { return textAt(kEquipPointIds, 4); }
std::string ItemBasicLang::GuaShi() { return textAt(kEquipPointIds, 5); }
std::string ItemBasicLang::PiFeng() { return textAt(kEquipPointIds, 6); }
std::string ItemBasicLang::HuWan() { return textAt(kEquipPointIds, 7); }
std::string ItemBasicLang::XiangLian() { return textAt(kEquipPointIds, 8); }
std::string ItemBasicLang::YaoDai() { return textAt(kEquipPointIds, 9); }
std::string ItemBasicLang::NotLimited() { return LangManager::Text(1820); }
std::string ItemBasicLang::AddLifeLimited() { return LangManager::Text(1821); }
std::string ItemBasicLang::AddNormalAttack() { return LangManager::Text(1822); }
std::string ItemBasicLang::AddCommonDefense() { return LangManager::Text(1823); }
std::string ItemBasicLang::Money() { return textAt(kShopSaleIds, 0); }
std::string ItemBasicLang::Gold() { return textAt(kShopSaleIds, 1); }
std::string ItemBasicLang::ShengWang() { return textAt(kShopSaleIds, 2); }
std::string ItemBasicLang::HunLi() { return textAt(kShopSaleIds, 3); }
std::string ItemBasicLang::YueLi() { return textAt(kShopSaleIds, 4); }
std::string ItemBasicLang::Chip() { return textAt(kShopSaleIds, 5); }
// Kind 6 carries the same text id as kind 3, so the two currencies read alike on screen.
std::string ItemBasicLang::MingHun() { return textAt(kShopSaleIds, 6); }
std::string ItemBasicLang::Item() { return textAt(kShopSaleIds, 7); }
std::string ItemBasicLang::HuoYueDu() { return textAt(kShopSaleIds, 8); }
std::string ItemBasicLang::Family_Value() { return textAt(kShopSaleIds, 9); }

std::string ItemBasicLang::equipPointName(int point) { return textAt(kEquipPointIds, point); }

std::string ItemBasicLang::shopSaleName(int kind) { return textAt(kShopSaleIds, kind); }

}  // namespace items
