// Import files of the personal dictionary: the input is the file, imported
// into an empty dictionary of a temporary folder. The import gives a report
// whatever the bytes, the file then opens again, holds as many words as the
// report added, and every key it holds is one the trie may hold.
#include <cstdio>
#include <sstream>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ImporteDico.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Dico perso v2";

const std::string& Dossier()
{
    static outils_fichiers::DossierTemporaire dossier;
    return dossier.Chemin();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string& dossier = Dossier();
    std::remove((dossier + "/" + kNom).c_str());
    const plat::URLFichier url = plat::URLFichier::DepuisChemin(dossier);
    int ajoutes = 0;
    {
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(url, kNom);
        std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees), taille));
        const DecideEtatMot rien = [](const MotDicoUsager&, bool) { return MotDicoUsager::kEtatRien; };
        const ImportationDicoPerso i = ImporteDico(flux, UniChaine::kCodageMacRoman, false, dico, rien, nullptr);
        const ResultatImportationDicoU& r = i.resultat;
        FUZZ_VERIFIE(!r.DonnePhraseAjouts(true).empty());
        FUZZ_VERIFIE(r.DonneNbLignesLues() <= static_cast<int>(taille));
        FUZZ_VERIFIE(r.DonneNbNonReconnues() == 0 || !r.DonneTexteRapport().empty());
        ajoutes = r.DonneNbAjoutsTels() + r.DonneNbModifies();
        // A word the store refuses (a key the trie cannot hold) ends the
        // import; the file keeps the words written before it.
        FUZZ_VERIFIE(i.echecEcriture || dico.DonneNbMots() == ajoutes);
    }
    DicoUsagerDisque relu;
    Niveau12DeTRIE niveau(nullptr);
    relu.AjouteNiveau(&niveau);
    relu.Ouvre(url, kNom);
    FUZZ_VERIFIE(ajoutes == 0 || relu.EstOuvert());
    FUZZ_VERIFIE(relu.EstValide());
    // The file holds exactly the words the report added.
    FUZZ_VERIFIE(relu.DonneNbMots() == ajoutes);
    if (relu.EstOuvert() && relu.DonneRacine() > 0) {
        int cles = 0;
        niveau.Enumere(relu.DonneRacine(), [&cles](const char* graphie, int longueur, int32_t) {
            FUZZ_VERIFIE(graphie != nullptr && longueur > 0 && longueur < Niveau12DeTRIE::kTailleGraphie);
            ++cles;
        });
        FUZZ_VERIFIE(cles >= ajoutes);
    }
    relu.RetireNiveau(&niveau);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string graines[] = {
        "\xEF\xBB\xBF////Ce fichier\r/// MOT\tCATEGORIE\rzib\tNom\tzib\tzibs\t\t\tChose\tune \\tdef\\r\r",
        "zibroulette\tNom\r\nzibrouler\tVerbe\r\nzibrou\tInterj\t\t\t\t\tBruit\t\r\n",
        std::string("zib\0ou\tAdv\r\xFF"
                    "zab\tInterj\rbrou\xEF\xBB\xBF"
                    "bra\tInterj\r",
                    36),
        "zib\rzob\tNP\t\t\t\t\tLieu+Ville\t" + std::string(10000, 'd') + "\r" + std::string(10000, 'z') + "\tNom\r",
        "lone\rcr\tInterj\r\r\t\t\r" + std::string(300, 'q') + "\tAdv\t\t\t\t\t\t\r",
    };
    std::vector<Octets> octets;
    for (const auto& g : graines) octets.emplace_back(g.begin(), g.end());
    return octets;
}
