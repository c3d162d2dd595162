#include "engine/diagnostics/ServicesRemarquesDiagnostics.h"

#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/words/contexte/typContexte.h"

namespace {

class ServicesRemarquesDiagnostics final : public ServicesRemarques {
public:
    bool RemarqueDUsageEstASignalerSelon(uint16_t, bool, typLien*) override { return false; }
    void SignaleRemarqueDUsage(Dico*, typLien*, uint16_t, uint32_t, bool, int) override {}
    typContexte* CreeContexte() override { return new typContexte(); }
    void DetruisContexte(typContexte* contexte) override { delete contexte; }
    void AjouteTexte(typContexte* contexte, const char* texte) override
    {
        if (contexte != nullptr && texte != nullptr) contexte->AjouteTexte(texte);
    }
    void AjouteMot(typContexte* contexte, const SArbre* n, int forme) override
    {
        if (contexte != nullptr) contexte->AjouteMot(n, static_cast<uint8_t>(forme));
    }
    void ExpliqueAccordParticipe(typLien* cellule, SArbre* n, uint32_t valeur, bool second) override
    {
        ::ExpliqueAccordParticipe(cellule, n, valeur, second);
    }
};

}  // namespace

ServicesRemarques& DonneServicesRemarquesDiagnostics()
{
    static ServicesRemarquesDiagnostics services;
    return services;
}
