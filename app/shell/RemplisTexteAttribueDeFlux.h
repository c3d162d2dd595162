#pragma once
// The text of a styled stream as an attributed text: the small system font
// (condensed when asked) in black, the stream's run lists as bold,
// underline, italic, colours, superscript and subscript, and the French
// no-break spaces before ":", ";", "!", "?", "»" and after "«".

#include <string>

#include "base/styled/oSTstream.h"
#include "platform/ui/TexteAttribue.h"

// The size of the small system font.
constexpr double kTaillePetitePoliceSysteme = 11;
// The system font at that size.
inline plat::ui::Police DonnePetitePolice()
{
    return plat::ui::Police{"system", kTaillePetitePoliceSysteme, false, false};
}

// Replaces the content of `texte` with the stream's text and styles. The
// third argument is kept for the callers that pass one and is not read.
// When the stream asks for it, its trailing returns are dropped (and its
// length shortened). With `couleur` off, lists 6 and 8 are grey.
void RemplisTexteAttribueDeFlux(oSTstream& flux, plat::ui::TexteAttribue& texte, const void* inutilise, bool condense,
                                bool couleur);

// A message of the engine (a tooltip's or a menu's line, in UTF-8, with the
// stream's markup: "\x0BG" and "\x0Bg" around a bold word...) as the
// attributed text the stream gives: its markers read, never shown, in the
// small system font, with the no-break spaces of French punctuation the
// stream's texts take.
plat::ui::TexteAttribue TexteAttribueDeMessage(const std::string& utf8);
