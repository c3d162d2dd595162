// The links clicked in a dictionary article (an encyclopedia page's links
// among them): the input, decoded as UTF-8, is the link a work's controller
// follows, with a recording application installed. Every link is followed
// (true), its parts read without going past the text, the records it makes
// released, and the word the application is asked to open fits a record.
#include <cstring>
#include <string>

#include "dictionaries/window/CtrlDictionnaires.h"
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
        FUZZ_VERIFIE(etat != nullptr && etat->monTypeDictionnaire == TexoDefs::kWikipedia);
    }
    void OuvreGuidesArticle(int article, int, const UniChaine&) override { FUZZ_VERIFIE(article >= 0); }
    void AjouteMotAuDicoPerso(const char*, int, int, int, int, int, int) override {}
    void PrepareMoteur(int) override {}
    UniChaine DonneNomCommande(int) const override { return {}; }
    UniChaine DonneNomApplication() const override { return {}; }
};

class CtrlFuzz : public CtrlDictionnaires {
public:
    CtrlFuzz() : CtrlDictionnaires(nullptr) {}
    UniChaine DonneTitreResultats(std::int32_t) override { return {}; }
    UniChaine DonneTexteResultat(UniChaine, bool) override { return {}; }
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override { return TexoDefs::kDefinitions; }
    bool CalculeResultats() override { return false; }
    void ChangeMot(const Fiche*, const UniChaine&) override {}
    void ChangeMotTexte(const UniChaine& texte) override { static_cast<void>(texte.Longueur()); }
    EtatAbstrait* CreeEtat() override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static AppliFuzz appli;
    Appli::MetsInstance(&appli);
    CtrlFuzz ctrl;
    const UniChaine lien(std::string(reinterpret_cast<const char*>(donnees), taille), UniChaine::kCodageUTF8);
    FUZZ_VERIFIE(ctrl.TraiteLien(lien));
    Appli::MetsInstance(nullptr);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* lien :
         {"homographe_12_45_ch%C3%A2teau", "versvedette_12_45_maison", "versvedette_12", "guides_646",
          "guides_314_INFORMATIQUE", "guidesnoabs_234", "motcliquay_mot/x", "wikipedia:Ch%C3%A2teau_de_Versailles",
          "homographe_99999999999999_9_%", "un texte quelconque", "homographe_", "wikipedia:"})
        graines.emplace_back(lien, lien + std::char_traits<char>::length(lien));
    return graines;
}
