/*
 * Forward declarations of the text types, so that headers can name them without including their
 * definitions.
 */
#pragma once

#include <memory>

namespace platform {

struct TextFormat;
struct TextRun;
struct TextLine;
struct TextLineMetrics;
class StyledText;
class HtmlParser;
class HtmlWriter;
class TextLayout;
class FontTable;
class CharacterRestriction;
class TextField;
class RichTextField;

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
