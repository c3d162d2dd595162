// The personal dictionary file: the input is the file, opened by the store
// as the lexicon opens it. A damaged file may be refused (an error of group
// 39, or the store left closed); an open one is searched: every word its
// trie gives is looked up again through the level and finds a record in the
// heap, with a string that ends inside its heap, and words taken from the
// input are looked up too, and records' cells read by code; then a word is
// written and one of its words removed: the store takes them or refuses
// them, never reading or writing outside a heap.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Dico perso v2";

// The alerts of the store (a file too recent) are recorded, never shown.
AlertesEssai& Alertes()
{
    static AlertesEssai* alertes = new AlertesEssai();
    return *alertes;
}

// The record a level finds for a word (0 when none).
int32_t Enregistrement(Niveau12DeTRIE& niveau, const unsigned char* mot, int longueur)
{
    int noeud = 0;
    bool fins = false;
    if (!niveau.ChercheChemin(mot, longueur, &noeud, &fins)) return 0;
    unsigned char codes[8];
    int32_t numeros[8];
    const int nb = niveau.LisFins(noeud, codes, numeros, 8);
    FUZZ_VERIFIE(nb >= 0 && nb <= 8);
    for (int i = 0; i < nb; ++i)
        if (codes[i] == 0) return numeros[i];
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    (void)Alertes();
    fuzz::EcrisOctets(fuzz::CheminTemporaire(kNom), donnees, taille);
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    try {
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(fuzz::DossierTemporaireFuzz()), kNom);
    } catch (int groupe) {
        FUZZ_VERIFIE(groupe == kErrStructures);
        FUZZ_VERIFIE(!dico.EstOuvert());
    }
    gNoErr = 0;
    gNoSousErr = 0;
    if (dico.EstOuvert()) {
        // Every word of the trie (a bounded walk) is found again.
        std::vector<std::string> mots;
        niveau.Enumere(niveau.DonneRacineUsager(), [&mots](const char* graphie, int longueur, int32_t) {
            FUZZ_VERIFIE(longueur >= 0 && std::strlen(graphie) == static_cast<size_t>(longueur));
            if (mots.size() < 200) mots.emplace_back(graphie, static_cast<size_t>(longueur));
        });
        for (const std::string& mot : mots) {
            const int32_t no = Enregistrement(niveau, reinterpret_cast<const unsigned char*>(mot.data()),
                                              static_cast<int>(mot.size()));
            if (const unsigned char* enregistrement = dico.DonneEntreeDicoUsager(no)) {
                FUZZ_VERIFIE(enregistrement == niveau.DonneEntreeDicoUsager(no));
                // The store answers for the unit asked only: the string's
                // number (bytes 11 to 13) is read once they are in the heap,
                // as the lexicon's readers ask.
                if (dico.DonneEntreeDicoUsager(no + 13) != nullptr)
                    (void)dico.DonneChaineDicoUsager(Lis24Bits(enregistrement + 11));
            }
            // Its cells by code and its verb information, whatever the record
            // holds: the texts end inside the buffer.
            char texte[64];
            for (int code : {9, 10, 11, 2739, 2927}) {
                const int n = dico.DonneChaineParCodeDicoUsager(no, code, texte, sizeof texte);
                FUZZ_VERIFIE(n >= 0 && n < static_cast<int>(sizeof texte) &&
                             std::strlen(texte) == static_cast<size_t>(n));
            }
            DicoUsagerDisque::InfoVerbeUsager info;
            (void)dico.DonneInfoVerbeDicoUsager(no, &info);
        }
        // Records named by the input's bytes.
        char texte[64];
        for (size_t debut = 0; debut + 2 < taille && debut < 128; debut += 5) {
            const int no = (donnees[debut] << 8) | donnees[debut + 1];
            (void)dico.DonneChaineParCodeDicoUsager(no, 2739, texte, sizeof texte);
            (void)dico.DonneChaineParCodeDicoUsager(no, 2927, texte, sizeof texte);
        }
        // Words cut from the input itself.
        for (size_t debut = 0; debut + 1 < taille && debut < 256; debut += 7) {
            const int longueur = static_cast<int>(std::min<size_t>(1 + donnees[debut] % 12, taille - debut));
            (void)Enregistrement(niveau, donnees + debut, longueur);
        }
        (void)dico.DonneChaineDicoUsager(static_cast<int>(taille));
        MotDicoUsager rien;
        MotDicoUsager mot;
        std::strcpy(mot.maGraphie, "fuzzmot");
        mot.MetsSorte(MotDicoUsager::kInterjection);
        if (dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true)) {
            FUZZ_VERIFIE(Enregistrement(niveau, reinterpret_cast<const unsigned char*>("fuzzmot"), 7) != 0);
        }
        if (dico.EstOuvert() && !mots.empty()) {
            MotDicoUsager ancien;
            ancien.monNoEnregistrement = Enregistrement(niveau, reinterpret_cast<const unsigned char*>(mots[0].data()),
                                                        static_cast<int>(mots[0].size()));
            (void)dico.SupprimeMotDicoUsager(ancien, true, nullptr, true);
        }
        gNoErr = 0;
        gNoSousErr = 0;
    }
    dico.FermeDicoUsager();
    dico.RetireNiveau(&niveau);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace dico_perso_essai;
    std::vector<Octets> graines;
    const std::string chemin = CheminTemporaire(kNom);
    std::vector<MotEssai> mots = MotsNumerotes(30);
    mots.push_back(
        {"\x8e"
         "t\x8e",
         0x11223344, 4});
    const std::vector<std::pair<std::vector<MotEssai>, OptionsEcriture>> fichiers = {
        {mots, AvecVersionApplication("6.2")},
        {MotsNumerotes(5), AvecVersion(0x00030000)},
        {{{"un"}, {"deux"}, {"trois"}}, {}},
    };
    for (const auto& [liste, options] : fichiers) {
        if (EcrisDicoPerso(DossierTemporaireFuzz(), kNom, liste, options).ecrit) graines.push_back(LisOctets(chemin));
    }
    return graines;
}
