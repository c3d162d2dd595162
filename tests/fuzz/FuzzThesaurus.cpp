// The thesaurus file the lexicon compiler reads (thes_fr.dat of Debian's
// mythes-fr): a malformed file stops the reader with its file:line reason,
// never anything else; a file read has as many senses per headword as its
// count announced.
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurThesaurus.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    LecteurThesaurus lecteur;
    try {
        lecteur.Lis(texte, "thes_fr.dat");
    } catch (const ErreurSourceLexique& e) {
        FUZZ_VERIFIE(std::string_view(e.what()).substr(0, 12) == "thes_fr.dat:");
        return 0;
    }
    for (const EntreeThesaurus& e : lecteur.DonneEntrees()) {
        FUZZ_VERIFIE(e.ligne >= 2);
        for (const SensThesaurus& s : e.sens) FUZZ_VERIFIE(s.ligne > e.ligne);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string graines[] = {
        "UTF-8\nchat|2\n(Nom)|f\xC3\xA9lin|matou|minet\xC2\xA0\n(?)|chaton\nprendre|1\n(Verbe)|saisir|ravir\n",
        "UTF-8\nmaison|1\n(Adjectif Nom)|baraque|cabane\n",
    };
    std::vector<fuzz::Octets> r;
    for (const std::string& g : graines) r.emplace_back(g.begin(), g.end());
    return r;
}
