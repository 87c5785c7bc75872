/*
 * Builds each prompt record by looking its kind up in a constant table. The table holds the texts
 * as function pointers that getTip() calls, so the strings are fetched anew for each record and
 * not when the table is set up.
 */
#include "shell/processtips/ProcessTipsType.h"

#include <string>

#include "shell/processtips/ProcessTipsTypeLang.h"

namespace shell {

namespace {

using Text = std::string (*)();

struct Row {
  int kind;
  const char* icon;
  Text title;
  Text content;
  Text action;
  double prior;
};

// The kinds are unique here, and the order of the rows has no effect on which prompt goes first.
// With priority 1 in all rows, prompts made from the table tie with one another.
const Row kRows[] = {
    {ProcessTipsType::NewTechnology, "NewTechnology", &ProcessTipsTypeLang::NewTechnologyTitle,
     &ProcessTipsTypeLang::NewTechnologyContent, &ProcessTipsTypeLang::NewTechnologyAction, 1},
    {ProcessTipsType::NewPet, "NewPet", &ProcessTipsTypeLang::NewPetTitle,
     &ProcessTipsTypeLang::NewPetContent, &ProcessTipsTypeLang::NewPetAction, 1},
    {ProcessTipsType::LiftPool, "LiftPool", &ProcessTipsTypeLang::LiftPoolTitle,
     &ProcessTipsTypeLang::LiftPoolContent, &ProcessTipsTypeLang::LiftPoolAction, 1},
    {ProcessTipsType::ActionPoint, "ActionPoint", &ProcessTipsTypeLang::ActionPointTitle,
     &ProcessTipsTypeLang::ActionPointContent, &ProcessTipsTypeLang::ActionPointAction, 1},
    {ProcessTipsType::CanDeploy, "CanDeploy", &ProcessTipsTypeLang::CanDeployTitle,
     &ProcessTipsTypeLang::CanDeployContent, &ProcessTipsTypeLang::CanDeployAction, 1},
    {ProcessTipsType::NewGift, "CanDeploy", &ProcessTipsTypeLang::NewGiftTitle,
     &ProcessTipsTypeLang::NewGiftContent, &ProcessTipsTypeLang::NewGiftAction, 1},
    {ProcessTipsType::NewSkill, "CanDeploy", &ProcessTipsTypeLang::NewSkillTitle,
     &ProcessTipsTypeLang::NewSkillContent, &ProcessTipsTypeLang::NewSkillAction, 1},
};

}  // namespace

ProcessTipsRecordPtr ProcessTipsType::getTip(int kind) {
  auto record = std::make_shared<ProcessTipsRecord>();
  // Set before the search, so a record without a row still carries the kind it was asked for.
  record->type = kind;
  record->icon = std::string();
  for (const Row& row : kRows) {
    if (row.kind != kind) continue;
    // Stored as a string, the icon counts as not loaded yet; the view builds the movie's path from
    // it.
    record->icon = std::string(row.icon);
    record->title = row.title();
    record->content = row.content();
    record->action = row.action();
    record->prior = row.prior;
    break;
  }
  return record;
}

}  // namespace shell
