#pragma once
// The report of the check program: for each underline record of a checked
// text with a kind other than 0, in text order, one line
//   sentence-start TAB start-end TAB kind/state TAB numbers TAB classes TAB replacement
// (offsets in characters of the input file, end exclusive, trailing blanks
// left out; the message numbers of the word's current choice joined by
// ","; its classes; the correcting labels of the word's alternatives joined
// by " | ", else "-"), then the lines of the explanation of its detections,
// each indented by four spaces. Every text is UTF-8.

#include <iosfwd>
#include <vector>

class Souligne;
class TexteSource;

void EcrisRapport(const std::vector<Souligne*>& soulignes, const TexteSource& source, std::ostream& sortie);
