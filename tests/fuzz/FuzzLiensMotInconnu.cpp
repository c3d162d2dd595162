// The links of the unknown-word work's results article: the input, decoded
// as UTF-8, is the link the controller follows, with a recording
// application installed. Every link is followed (true); a state shown is of
// one of the works those links open and its record keeps its bounds; a
// word to add reaches the editor as a whole text.
#include <cstring>
#include <string>

#include "dictionaries/window/CtrlMotInconnu.h"
#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "settings/Appli.h"
#include "tests/fuzz/Harnais.h"

namespace {

class AppliFuzz : public Appli, public IAppliDictionnaires {
public:
    void OuvreDictionnaires(int, const UniChaine& mot, IAgentTexteur*, const InterfaceAnalexAbs::MotResultat* r, int,
                            int) override
    {
        static_cast<void>(mot.PreteCString(UniChaine::kCodageUTF8));
        if (r != nullptr) FUZZ_VERIFIE(strnlen(r->mot, sizeof r->mot) < sizeof r->mot);
    }
    void AfficheEtatDictionnaires(EtatAbstrait* etat) override
    {
        FUZZ_VERIFIE(etat != nullptr);
        const int t = etat->monTypeDictionnaire;
        FUZZ_VERIFIE(t >= TexoDefs::kDefinitions && t <= TexoDefs::kCombinatoire);
        if (etat->monMotResultat != nullptr)
            FUZZ_VERIFIE(strnlen(etat->monMotResultat->mot, sizeof etat->monMotResultat->mot) <
                         sizeof etat->monMotResultat->mot);
        static_cast<void>(etat->monMot.PreteCString(UniChaine::kCodageUTF8));
    }
    void OuvreGuidesArticle(int article, int, const UniChaine&) override { FUZZ_VERIFIE(article >= 0); }
    void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) override
    {
        FUZZ_VERIFIE(mot != nullptr);
        FUZZ_VERIFIE(a == 1 && b == 0 && c == 0 && d == 0 && e == 4 && f == 0);
    }
    void PrepareMoteur(int) override {}
    UniChaine DonneNomCommande(int) const override { return {}; }
    UniChaine DonneNomApplication() const override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static AppliFuzz appli;
    Appli::MetsInstance(&appli);
    {
        CtrlMotInconnu ctrl(nullptr);
        const UniChaine lien(std::string(reinterpret_cast<const char*>(donnees), taille), UniChaine::kCodageUTF8);
        FUZZ_VERIFIE(ctrl.TraiteLien(lien));
    }
    Appli::MetsInstance(nullptr);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* lien :
         {"ajout_zibroulettes", "ajout_abc_def", "mot_0_maison", "combinatoire_12_maison_17",
          "locution_8_pomme de terre", "locutionfautive_8_au jour d\u2019aujourd\u2019hui", "synonyme_9_pomme de terre",
          "antonyme_9_petit", "definition_12_3_40_41", "defduneloc_5_2_7", "defdunelocfautive_5_2_7",
          "definition_99999999999_x_", "mot___", "ajout_"})
        graines.emplace_back(lien, lien + std::char_traits<char>::length(lien));
    return graines;
}
