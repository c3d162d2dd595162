// The ending trie: the input is one byte n, n bytes of a word, then the bytes
// of a trie (starting at the run of the link 0). The word is looked up by the
// exact walk, the accent-tolerant walk and the verb-ending lookup; every
// answer must come in time linear in the trie's size, whatever its links.
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/Terminaisons.h"
#include "engine/lexicon/TrieTerminaisons.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const size_t longueur = std::min<size_t>(donnees[0], taille - 1);
    const std::string mot(reinterpret_cast<const char*>(donnees + 1), longueur);
    const uint8_t* octets = donnees + 1 + longueur;
    const size_t tailleTrie = taille - 1 - longueur;
    const TrieTerminaisons trie(tailleTrie ? octets : nullptr, tailleTrie);
    const char* debut = mot.data();
    const char* fin = debut + mot.size();

    const char* curseur = debut;
    if (trie.ChercheDansTrie(&curseur, fin) != 0) FUZZ_VERIFIE(curseur >= debut && curseur <= fin);
    int tolerance = 0, consommes = 0;
    if (trie.ParcoursTolerant(TrieTerminaisons::kRacine, debut, fin, tolerance, consommes, 3) != 0)
        FUZZ_VERIFIE(consommes >= 0 && consommes <= static_cast<int>(mot.size()));
    curseur = debut;
    tolerance = 0;
    if (trie.ChercheTerminaisonVerbale(&curseur, fin, tolerance) != 0) FUZZ_VERIFIE(curseur >= debut && curseur <= fin);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<std::pair<std::string, uint16_t>> verbales;
    for (int i = 0; i < kNbTerminaisonsVerbales; ++i) {
        const char* nom = kNomsTerminaisonsVerbales[i];
        verbales.emplace_back(std::string(nom, strnlen(nom, kTailleTerminaisonVerbale)), static_cast<uint16_t>(i + 1));
    }
    const std::vector<std::pair<std::string, uint16_t>> petites = {
        {"e", 1},
        {"es", 2},
        {"ent", 3},
        {"\x8E"
         "e",
         4},
        {"er", 5},
        {"ir", 6},
        {"re", 7},
        {"", 11},
    };
    std::vector<Octets> graines;
    using Liste = std::vector<std::pair<std::string, uint16_t>>;
    for (const Liste* liste : {static_cast<const Liste*>(&verbales), &petites}) {
        const std::vector<uint8_t> trie = TrieTerminaisons::Construis(*liste);
        for (const char* mot : {"erions", "irer", "r", "ire", "ées", "ent"}) {
            Octets g;
            g.push_back(static_cast<uint8_t>(std::strlen(mot)));
            g.insert(g.end(), mot, mot + std::strlen(mot));
            g.insert(g.end(), trie.begin(), trie.end());
            graines.push_back(std::move(g));
        }
    }
    return graines;
}
