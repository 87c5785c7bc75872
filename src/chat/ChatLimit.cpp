#include "chat/ChatLimit.h"

#include <algorithm>
#include <iterator>

#include "chat/ChatLimitLang.h"
#include "core/RunContext.h"
#include "platform/text/Utf8.h"
#include "shell/wordfilter/ShieldStr.h"

namespace chat {

namespace {

// Characters that pass for digits, as runs of code points; a run listed twice counts twice.
struct LookAlikes {
  char32_t first;
  char32_t last;
};
constexpr LookAlikes kLookAlikes[] = {
    {U'①', U'⑩'},   {U'㈠', U'㈩'}, {U'⑴', U'⒇'},   {U'⒈', U'⒛'},   {U'⒈', U'⒐'},   {U'零', U'零'},
    {U'壹', U'壹'}, {U'贰', U'贰'}, {U'叁', U'叁'}, {U'肆', U'肆'}, {U'伍', U'伍'}, {U'陆', U'陆'},
    {U'柒', U'柒'}, {U'捌', U'捌'}, {U'玖', U'玖'}, {U'拾', U'拾'}, {U'一', U'一'}, {U'二', U'二'},
    {U'三', U'三'}, {U'四', U'四'}, {U'五', U'五'}, {U'六', U'六'}, {U'七', U'七'}, {U'八', U'八'},
    {U'九', U'九'}, {U'十', U'十'}, {U'0', U'9'},   {U'０', U'９'}, {U'❶', U'❾'},   {U'ー', U'ー'},
    {U'ニ', U'ニ'}, {U'ハ', U'ハ'}, {U'З', U'З'},   {U'О', U'О'},
};

int lookAlikeCount(char32_t c) {
  return static_cast<int>(
      std::count_if(std::begin(kLookAlikes), std::end(kLookAlikes),
                    [c](const LookAlikes& run) { return c >= run.first && c <= run.last; }));
}

// The pattern list, indexed once a run by a filter of its own.
struct Patterns {
  Patterns() { words.unCompress1(ChatLimitLang::LimitWorld, "|"); }
  shell::ShieldStr words;
};

}  // namespace

bool ChatLimit::isSendTrue(const ChatRecord& line, int, int limit) {
  int count = 0;
  for (const char32_t c : platform::toUtf32(line.message)) {
    count += lookAlikeCount(c);
    if (count > 0 && count >= limit) return false;
  }
  return true;
}

bool ChatLimit::wordsLimit(const ChatRecord& line) {
  return core::RunContext::current().get<Patterns>().words.hasShieldStr1(line.message);
}

}  // namespace chat
