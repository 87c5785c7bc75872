#include "chat/ChatLimitLang.h"

namespace chat {

// Stand-in alternatives by kind: site advertising, numerals that carry contacts, trade and
// official-sounding notices, staff names, swear words, cheats and private servers, messenger
// look-alikes and promises of free VIP status.
const char* const ChatLimitLang::LimitWorld =
    "www.|.com|点com|"
    "壹贰|①②|㈠㈡|"
    "出售|收购|低价|特价|元宝出售|代充|返利|宣传|公告|客服|管理员|测试员|系统消息|"
    "gm|ｇｍ|工作人员|"
    "傻瓜|笨蛋|damn|"
    "外挂|私服|代练|刷元宝|"
    "扣扣|企鹅号|威信|薇信|加群|"
    "免费vip|送vip|免费领vip";

}  // namespace chat
