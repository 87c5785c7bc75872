#pragma once

#include <string>

namespace battle {

// Texts of the shared report viewer, read from the language table at every call.
class WarReportLang {
 public:
  // The report player failed.
  static std::string Exception();
  // The report player is not there.
  static std::string HasNotMovie();
  static std::string NotFoundReport();
  static std::string LoadInfo();
  static std::string LoadingInfo();
  static std::string NotFountFile();
  static std::string AwardText();
  static std::string See();
};

}  // namespace battle
