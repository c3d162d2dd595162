#pragma once
// The reports of the check program, both written in text order, one entry
// for each underline record of a checked text with a kind other than 0.
//
// The tab-separated report (EcrisRapport, for tools and tests): one line
//   sentence-start TAB start-end TAB kind/state TAB numbers TAB classes TAB replacement TAB applied
// (offsets in characters of the input file, end exclusive, trailing blanks
// left out; the message numbers of the word's current choice joined by
// ","; its classes; the correcting labels of the word's alternatives joined
// by " | ", else "-"; what the first proposal writes when the corrector
// applies it), then the lines of the explanation of its detections, each
// indented by four spaces.
//
// The applied field is "start-end:text": the characters of the input file
// the correction replaces (end exclusive) and the text it writes there,
// which may be empty (a removal: "57-59:"). The range is the corrector's
// own: the whole word the correction covers («à le» for «au», both words of
// a word written twice), with the blanks after it when the correction
// changes them, and the blanks before a word it glues to the previous one.
// The proposal is the first label's choice; a detection without a label
// that the corrector corrects (kind 5 and above) gives its current choice,
// whose correction may remove the word. "-" when nothing is written (an
// alert that proposes nothing).
//
// The report for a writer (EcrisRapportLisible): for each detection
//   FILE:LINE:COLUMN: message
// (line and column from 1, in characters), the sentence with the word
// underlined by carets on the next line, the proposals, and the
// explanation indented; then a closing count. Every text is UTF-8.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class Souligne;
class TexteSource;

// Both write the detections of `soulignes` and answer their number; they
// are called batch after batch. `dejaEcrites`: the detections written
// before (the blocks of the report for a writer are separated by an empty
// line).
std::int64_t EcrisRapport(const std::vector<Souligne*>& soulignes, const TexteSource& source, std::ostream& sortie);
std::int64_t EcrisRapportLisible(const std::vector<Souligne*>& soulignes, const TexteSource& source,
                                 const std::string& nomFichier, std::int64_t dejaEcrites, std::ostream& sortie);
// The closing count of the report for a writer, with the number of words
// too long for the lexical stage when there are some.
void EcrisBilanLisible(std::int64_t nbDetections, std::int64_t nbPhrases, std::ostream& sortie,
                       std::int64_t motsTropLongs = 0);
