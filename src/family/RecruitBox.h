#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "core/protocols/DataUtils.h"
#include "family/FamilyMember.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace family {

// One applicant row, the symbol "Info" of the "FamilyRecruit" movie: name, level, accept
// `_ok` and refuse `_refuse`. The buttons stay live: the server decides who may answer.
class RecruitBox : public core::BaseSpritePane, public core::IContent {
 public:
  // Accept (true) or refuse, with the applicant's GUID.
  using Handler = std::function<void(bool accept, const std::string& guid)>;

  RecruitBox();
  ~RecruitBox() override;

  // Shows the applicant's name and level and keeps the GUID; null changes nothing.
  void setData(const FamilyMemberPtr& member);
  void Hanlde(Handler handler) { m_handler = std::move(handler); }
  const std::string& guid() const { return m_guid; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_level;
  std::string m_guid = core::DataUtils::GUID_INVALID;
  Handler m_handler;
  platform::ListenerScope m_listeners;
};

}  // namespace family
