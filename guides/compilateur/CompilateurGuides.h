#pragma once
// The guides compiler: from a folder of HTML articles and the guide-entry
// table, writes the guides data file (DonneesGuides) and the folder of the
// articles that the guides window shows.
//
// Source of an article: a UTF-8 HTML file named after its key
// ("Accord_Intro.html"), whose <h1> is its title (else <title>), whose
// <p class="resume"> is its summary, whose body begins at the byte after
// </h1>, with anchors <a name="…"> and links to other article files
// (href="Key.html" or "Key.html#anchor").
//
// The articles of the file: article 0 is the key "NUL_RegleDeDefaut" (what
// a rule without article gets), then in the table's article order each key
// that has a file or that an outline entry (136-935) names. A key of the
// outline without a file gets a page of the compiler's own: the title of
// its first entry, "Cet article est à venir." and a link to its guide's
// first article; such a page is listed with its rule identifiers but no
// word of it is indexed, so that no search lists it. An article's rule
// identifiers are those of every entry whose article key is its key.
//
// Indexing: the text of the <h1> (flagged as in the title) and of the body,
// outside tags, comments, scripts and styles, character references decoded;
// words are runs of letters and digits (apostrophes, hyphens and every other
// character separate), numbered in text order; each occurrence keeps its
// byte span in the file.
//
// Refused, naming the file (ErreurCompilationGuides): a file that is not
// UTF-8 (and the byte), over 4 MiB, whose key is not in the table, without
// title or summary, with a link to a missing file or anchor.
// The same input gives the same bytes; every output is written under a
// temporary name renamed once complete.

#include <cstdint>
#include <stdexcept>
#include <string>

class ErreurCompilationGuides : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BilanCompilationGuides {
    int articlesSources = 0;  // HTML files of the folder
    int pagesAVenir = 0;      // pages of the compiler's own
    int articles = 0;         // articles of the data file
    int mots = 0;             // distinct stored words
    uint64_t occurrences = 0;
};

// Compiles the HTML files of `dossierSource` (absent or empty: no article
// of ours) into `dossierSortie`: "Zaduzodu.04.psi", the folder "Grammaire"
// (the source files and the compiler's pages) and "Zaduzodu.04.rapport"
// (the counts). Throws ErreurCompilationGuides.
BilanCompilationGuides CompileGuides(const std::string& dossierSource, const std::string& dossierSortie);

// The first byte offset at which the bytes are not UTF-8 (overlong forms,
// surrogates and code points past U+10FFFF refused); the size when they are.
std::size_t PremierOctetHorsUTF8(const std::string& octets);
