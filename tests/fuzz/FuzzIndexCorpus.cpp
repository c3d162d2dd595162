// The corpus index file: the first byte of the input gives the search
// options (its low 5 bits) and whether the index is read into memory (0x80);
// the rest is the index file. An index that opens must name only bytes of
// its texts, and every occurrence a search finds must lie in its file.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/framework/IndexationFichiers.h"
#include "engine/framework/IndexationFichiersReceveur.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Both the fuzz target and the seed maker need a receiver to hand to IndexationFichiers; this one
// drops whatever message it is sent.
class ReceveurMuet : public bdx::IndexationFichiersReceveur {
public:
    void RecoisMessage(bdx::IndexationFichiers&, const UniChaine&) override {}
};

}  // namespace

// One input goes through three stages: opening, a walk over every position the index claims, then
// searches. The walk comes first, so the searches run on an index whose positions have all been
// resolved once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // An empty input has no option byte, and taille - 1 below would wrap round to a huge size.
    if (taille < 1) return 0;
    const int options = donnees[0] & 0x1F;
    const std::string chemin = fuzz::CheminTemporaire("index");
    fuzz::EcrisOctets(chemin, donnees + 1, taille - 1);

    // Declared before the index, so it is destroyed after it and the pointer given to
    // DefinisReceveur stays valid for the index's whole life.
    ReceveurMuet muet;
    bdx::IndexationFichiers index;
    index.DefinisReceveur(&muet);
    index.DefinisEnMemoire((donnees[0] & 0x80) != 0);
    // Bit 0x20, outside the five option bits, picks the encoding of the index; the searched words
    // below are built from UTF-8 either way.
    index.DefinisCodage((donnees[0] & 0x20) != 0 ? UniChaine::kCodageMacRoman : UniChaine::kCodageUTF8);
    const uint64_t debut = index.Ouvre(UniChemin(chemin.c_str()));
    // Zero is the refusal value, and a refused index must not keep any position.
    if (debut == 0) {
        FUZZ_VERIFIE(index.DonneNbPositions() == 0);
        return 0;
    }
    // The file holds taille - 1 bytes, so debut may equal its length at most, which leaves no room
    // for positions. This check also keeps the next subtraction from wrapping.
    FUZZ_VERIFIE(debut < taille);
    // Each position needs at least 6 bytes after debut: with taille 20 and debut 7, 12 bytes
    // remain, so at most 2 positions.
    FUZZ_VERIFIE(index.DonneNbPositions() <= (taille - 1 - debut) / 6);
    for (uint64_t k = 0; k < index.DonneNbPositions(); ++k) {
        bdx::PositionSuffixe p;
        FUZZ_VERIFIE(index.LisPosition(k, p, 0));
        uint64_t reste = 0;
        FUZZ_VERIFIE(index.DonneTexte(p, reste) != nullptr && reste > 0);
    }
    bdx::PositionSuffixe p;
    // The index just past the last must be refused; for an empty index that is position 0.
    FUZZ_VERIFIE(!index.LisPosition(index.DonneNbPositions(), p, 1));

    // The last word is a lone UTF-8 lead byte, so a truncated character is searched too.
    for (const char* mot : {"", "a", "ab", "le", "été", "\xC3"}) {
        bdx::ResultatsCorpus resultats;
        index.ChercheTexte(UniChaine(mot, UniChaine::kCodageUTF8), resultats, 64, options, 1);
        for (unsigned long m = 0; m < resultats.DonneNbMots(); ++m) {
            const bdx::ResultatsCorpus::MotTrouve& trouve = resultats.DonneMot(m);
            for (unsigned long f = 0; f < trouve.mesFichiers.DonneTaille(); ++f) {
                const bdx::ListeT<bdx::PositionSuffixe>& o = trouve.mesFichiers[f].mesOccurrences;
                // The same 64 as passed to ChercheTexte, checked for each file of each word and
                // not over the whole result.
                FUZZ_VERIFIE(o.DonneTaille() <= 64);
                for (unsigned long i = 0; i < o.DonneTaille(); ++i) {
                    uint64_t reste = 0;
                    FUZZ_VERIFIE(index.DonneTexte(o[i], reste) != nullptr);
                    FUZZ_VERIFIE(o[i].maLongueur <= reste);
                    int avant = 0, long_ = 0;
                    index.DonneContexte(o[i], 8, 32, avant, long_);
                }
            }
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    // No file at all, a repeating text, an empty file between two others with an invalid UTF-8
    // byte, and control bytes. The last gives its length, 5, because it contains a NUL.
    const std::vector<std::vector<std::string>> corpus = {{},
                                                          {"abab"},
                                                          {"le chat, l’été", "", "ab ab\xFF"},
                                                          {std::string("a\x1D"
                                                                       "b\x00"
                                                                       "c",
                                                                       5)}};
    // Runs on across the corpora, so no text overwrites the file of an earlier one.
    int n = 0;
    for (const std::vector<std::string>& textes : corpus) {
        bdx::ListeT<UniChemin> chemins;
        for (const std::string& texte : textes) {
            const std::string chemin = CheminTemporaire(("texte-" + std::to_string(n++)).c_str());
            EcrisOctets(chemin, reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
            chemins.AjouteFin(UniChemin(chemin.c_str()));
        }
        ReceveurMuet muet;
        bdx::IndexationFichiers indexeur;
        indexeur.DefinisReceveur(&muet);
        indexeur.DefinisFichiers(chemins);
        // Every corpus reuses this path, so its bytes are read back before the next turn.
        const std::string index = CheminTemporaire("graine");
        indexeur.Indexe(UniChemin(index.c_str()));
        const Octets contenu = LisOctets(index);
        // 0x2B, for example, gives options 0x0B with MacRoman and without loading in memory; 0x91
        // gives options 0x11, in memory, in UTF-8.
        for (uint8_t premier : {0x00, 0x84, 0x2B, 0x91}) {
            Octets g(contenu.size() + 1);
            g[0] = premier;
            std::copy(contenu.begin(), contenu.end(), g.begin() + 1);
            graines.push_back(std::move(g));
        }
    }
    return graines;
}
