#pragma once
// A minimal RTF reader: the font and colour tables, fonts and sizes, bold,
// italic, underlines, foreground and background colours, superscript and
// subscript, paragraph alignment, paragraph and line breaks, tabs, the
// code-page escapes \'hh (Windows-1252), Unicode escapes \uN with their
// \ucN fallbacks, hyperlink fields, and the attachment marks of a package's
// text ({{\NeXTGraphic name \width..}C}: the character C after the group
// becomes U+FFFC naming the file; a group without such a character still
// places it). Other destinations are skipped.
// Groups may nest 256 deep; numbers are bounded; \binN data is skipped.

#include <optional>
#include <string_view>

#include "platform/foundation/TexteRTF.h"

namespace plat {

class LecteurRTF {
public:
    // The text of an RTF document; none when it is not RTF (no "{\rtf"
    // header) or nests too deep. A truncated document gives what was read.
    static std::optional<TexteRTF> Lis(std::string_view rtf);
};

}  // namespace plat
