/*
 * Connects the lexicon's conditions and alerts to the diagnostics: the overrides forward to free
 * functions of the same name or work directly on a typContexte. Contexts built by CreeContexte
 * pass through the text and word calls and end in DetruisContexte, while a usage remark builds its
 * own on the stack. The object holds no state, so one instance serves the whole process.
 */
#include "engine/diagnostics/ServicesRemarquesDiagnostics.h"

#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/RemarquesUsage.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

class ServicesRemarquesDiagnostics final : public ServicesRemarques {
public:
    bool RemarqueDUsageEstASignalerSelon(uint16_t remarque, bool sens, typLien* cellule) override
    {
        // The leading :: is needed: an unqualified name would find this member first, which hides
        // the free function.
        return ::RemarqueDUsageEstASignalerSelon(remarque, sens, 0, cellule);
    }
    // The alert's explanation is its note in the owner's second trie level;
    // the remark goes on the head word of the cell's node, in list 1, with
    // the explanation words of the code when the note's flag asks for them.
    void SignaleRemarqueDUsage(Dico* proprietaire, typLien* cellule, uint16_t remarque, uint32_t texte,
                               bool avecGravite, int /*argument*/) override
    {
        SArbre* noeud = cellule != nullptr ? cellule->monNoeud : nullptr;
        Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
        if (mot == nullptr) return;
        typContexte contexte;
        // Without an owner the flag is -1, so the remark is still raised, but without explanation
        // words. The note is added first because the remark then uses the same context.
        const int drapeau = proprietaire != nullptr ? proprietaire->DonneNiveau2().AjouteNote(
                                                          remarque, static_cast<int32_t>(texte), &contexte)
                                                    : -1;
        ::SignaleRemarqueDUsage(mot, remarque, avecGravite, &contexte, drapeau > 0, false, false);
    }
    typContexte* CreeContexte() override { return new typContexte(); }
    void DetruisContexte(typContexte* contexte) override { delete contexte; }
    void AjouteTexte(typContexte* contexte, const char* texte) override
    {
        if (contexte != nullptr && texte != nullptr) contexte->AjouteTexte(texte);
    }
    void AjouteMot(typContexte* contexte, const SArbre* n, int forme) override
    {
        // Only the low 8 bits of forme get through: 257 would arrive as 1.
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
    // Built on the first call; the reference stays valid until the program's static objects are
    // destroyed.
    static ServicesRemarquesDiagnostics services;
    return services;
}
