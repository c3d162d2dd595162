// Build-time generator of the sources of the fixed readings.
//
// Usage: generateur_sources_mots_eternels lexies-connues.txt sortie.cpp
//
// The fixed readings 1 to 369 copy the lexicon readings of the known lexemes
// of the same numbers: the rows of the known-lexeme table (the lexicon
// compiler's lexies-connues.txt) whose code is at most 369 give each its
// written form (the lemma, in Mac Roman) and its category, so that the table
// and the fixed readings never drift. The output is a C++ source defining
// DonneSourceMotEternel (engine/words/SourcesMotsEternels.h). A malformed
// file stops the generator with "file:line: reason" and exit status 1.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "base/bytes/LitteralOctets.h"
#include "engine/lexicon/generateur/CorrespondancesLexique.h"

namespace {

constexpr int kDernierMotEternel = 369;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: generateur_sources_mots_eternels lexies-connues.txt sortie.cpp\n";
        return 2;
    }
    std::map<int, const LexieConnue*> sources;
    CorrespondancesLexique correspondances;
    try {
        correspondances.LisLexiesConnues(argv[1]);
    } catch (const ErreurSourceLexique& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    for (const LexieConnue& l : correspondances.DonneLexiesConnues())
        if (l.code >= 1 && l.code <= kDernierMotEternel) sources[l.code] = &l;

    std::ostringstream o;
    o << "// Generated at build time from lexies-connues.txt by generateur_sources_mots_eternels:\n"
         "// do not edit.\n"
         "#include \"engine/words/SourcesMotsEternels.h\"\n\n"
         "#include <array>\n#include <cstddef>\n\n"
         "namespace {\n\n"
         "struct Entree {\n    int numero;\n    SourceMotEternel source;\n};\n\n"
         "// The known lexemes 1 to "
      << kDernierMotEternel
      << ": written form (Mac Roman) and category.\n"
         "const Entree kSources[] = {\n";
    for (const auto& [code, l] : sources)
        o << "    {" << code << ", {" << LitteralOctets(l->lemme) << ", " << l->categorie << "}},\n";
    o << "};\n\n"
         "const std::array<const SourceMotEternel*, "
      << kDernierMotEternel + 1
      << "> kTable = [] {\n"
         "    std::array<const SourceMotEternel*, "
      << kDernierMotEternel + 1
      << "> t{};\n"
         "    for (const Entree& e : kSources) t[static_cast<std::size_t>(e.numero)] = &e.source;\n"
         "    return t;\n"
         "}();\n\n"
         "}  // namespace\n\n"
         "const SourceMotEternel* DonneSourceMotEternel(int n)\n"
         "{\n"
         "    return n >= 1 && n <= "
      << kDernierMotEternel
      << " ? kTable[static_cast<std::size_t>(n)] : nullptr;\n"
         "}\n";

    // Written under a temporary name and renamed once complete; an
    // unchanged output is left as it is, so that a comment changed in the
    // table recompiles nothing.
    const std::string sortie = argv[2];
    {
        std::ifstream ancien(sortie, std::ios::binary);
        std::ostringstream contenu;
        contenu << ancien.rdbuf();
        if (ancien && contenu.str() == o.str()) return 0;
    }
    const std::string temporaire = sortie + ".tmp";
    {
        std::ofstream f(temporaire, std::ios::binary);
        f << o.str();
        if (!f) {
            std::cerr << temporaire << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(temporaire.c_str(), sortie.c_str()) != 0) {
        std::cerr << sortie << ": cannot write\n";
        return 1;
    }
    return 0;
}
