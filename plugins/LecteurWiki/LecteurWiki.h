#pragma once
// The encyclopedia page builder's text work, without the plug-in's binary
// form (ParserWikipedia.h): the page shown for an image, built from the
// image's description page; whether a page is tied to an excluded portal;
// an article page with our head block (style sheet, script, viewport) in
// place of its "</head>".
//
// The three texts of ours (the style sheet W, the script J, the image page's
// style sheet I) are read from a resources folder by ChargeRessources; a
// missing or unreadable file is read as empty. They and the head block are
// process-wide and written only by ChargeRessources.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lecteurwiki {

// Reads "quorelWiki.css", "quorelWiki.js" and "quorelImageWiki.css" of the
// folder (each replaces the previous text, an absent one empties it) and
// rebuilds the head block.
void ChargeRessources(const std::string& dossier);
// The head block, as ChargeRessources last built it.
const std::string& BlocEntete();

// The image page for the description page `page` of address `adresse`: the
// file name is the address without as many characters as `prefixe` has
// (empty when the address is shorter). The image address, date, author and
// width are read from the file-history table (empty values and width 100
// without it); a file that is not a PNG, GIF or JPEG image is shown through
// its PNG thumbnail one pixel narrower than the width read. `titre` plays no
// part. UTF-8 in and out; invalid bytes are replaced.
std::string CreePageImage(const std::string& page, const std::string& adresse, const std::string& prefixe,
                          const std::string& titre);
// The page names one of the two excluded portals, as it is or
// percent-escaped ("/" and ":" left), without regard to case.
bool EstPageExclue(const std::string& page);
// The page with "</head>" (the first one after "<head>", both in lower case)
// replaced by the head block; false (and a line naming the missing tag and
// the address on the error output) when either tag is missing.
bool InsereDansEntete(const std::string& page, const std::string& adresse, std::string& resultat);
// The same, the result written where `place` says for its length (null: no
// room, and false); the page is read where it is.
bool InsereDansEntete(std::string_view page, std::string_view adresse, const std::function<char*(size_t)>& place);

}  // namespace lecteurwiki
