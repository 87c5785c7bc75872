#pragma once

namespace chat {

// The pattern list of ChatLimit::wordsLimit: alternatives separated by "|".
struct ChatLimitLang {
  static const char* const LimitWorld;
};

}  // namespace chat
