#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace core {
class Data;
}  // namespace core

namespace progress {

// One entry of the daily guide: its configuration row, today's counts from the server (-1 until
// sent) and its local count text. Its open state is read anew from the player, the own family
// and the nightmare tower event at each ask.
class MiJiInfo {
 public:
  // The row of that id; `data` is the data root the open test and local counts read.
  MiJiInfo(int id, core::Data* data);

  bool isOpen() const;
  // The go control's label while the entry is not open.
  std::string getUnOpenLabel() const;
  // The row's count: "--" while closed, used/allowed once the server sent both, else the
  // local count text.
  std::string num() const;
  void num(std::string local) { m_localNum = std::move(local); }

  int id = 0;
  std::string name;
  std::vector<std::string> type;
  int star = 0;
  int openCondition = 0;
  int openValue = 0;
  std::string targetUi;
  std::string tip;
  std::string desc;
  std::string btnLabel;
  core::CustomObject::Record config;
  int numUsed = -1;
  int numMax = -1;

 private:
  bool nightmare() const { return targetUi == "mengYan"; }

  core::Data* m_data;
  std::string m_localNum = "--";
};

}  // namespace progress
