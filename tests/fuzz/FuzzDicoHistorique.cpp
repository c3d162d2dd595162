// The word-history data file: the input is the file, opened by its reader.
// Any bytes must give a history or none, never a read outside the file nor
// a redirect followed without end: the histories of ten numbers, with their
// quotations marked.
#include <string>

#include "dictionaries/DicoHistorique.h"
#include "tests/dictionaries/EcrivainDicoHistorique.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Zaduzodu.05.psi";
constexpr std::int32_t kMots[] = {0, 1, 2, 3, 5, 8, 20, 21, 255, 0x7FFFFFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    fuzz::EcrisOctets(fuzz::CheminTemporaire(kNom), donnees, taille);
    DicoHistorique dico(UniChemin(fuzz::CheminTemporaire(kNom).c_str()));
    const UniChaine format("<%d>", UniChaine::kCodageUTF8), fermeture("</>", UniChaine::kCodageUTF8);
    for (const std::int32_t mot : kMots) {
        DicoHistorique::Historique h;
        std::int32_t c1 = 0, c2 = 0;
        if (!dico.DonneHistorique(mot, &h, &c1, &c2)) continue;
        for (unsigned long s = 0; s < h.siecles.DonneTaille(); ++s)
            for (unsigned long a = 0; a < h.siecles[s].attestations.DonneTaille(); ++a) {
                const DicoHistorique::Attestation& at = h.siecles[s].attestations[a];
                (void)DicoHistorique::DonneTexteCitation(at, format, fermeture);
                (void)DicoHistorique::DonneFormesCitation(at);
            }
        dico.AjouteTexteRectifie(UniChaine("ognon", UniChaine::kCodageUTF8), h);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    EcrivainDicoHistorique vide;
    graines.push_back(vide.Octets05());
    EcrivainDicoHistorique e;
    e.auteurs[1] = "*Chrétien de Troyes*";
    e.sources[7] = {1, {"https://exemple.org/a"}, "Perceval"};
    e.attestations[100] = {7, {{0, 0, 2, "vn?"}, {0, 3, 4, "iour"}}, "vn iour de mai"};
    e.attestations[101] = {7, {{1, 0, 5, "avoir"}}, "avoir ;"};
    e.mots[5] = {0, 3, 4, {9, 10}, {{10, {100}}, {12, {100, 101}}, {16, {101}}}};
    e.mots[8].renvoi = 5;
    e.mots[20].renvoi = 21;
    e.mots[21].renvoi = 20;
    graines.push_back(e.Octets05());
    return graines;
}
