#pragma once
// A short HTML fragment as an attributed text in the small system font,
// read by libxml2's HTML parser (no web engine): bold, italic, underline,
// line breaks, paragraphs, colours and links; bold comes back in the bold
// small system font. Alignment and line-break mode are the paragraph codes
// (0 = left aligned, 4 = truncate at the tail); when either is not 0 they
// are applied to the whole text.

#include <string>

#include "platform/ui/TexteAttribue.h"

plat::ui::TexteAttribue TexteAttribueDeHTML(const std::string& html, int alignement, int coupure);
