// The lexeme numbers of the words of a shown sentence, which the
// re-analysis after personal-dictionary changes looks for.

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "base/containers/Liste.h"

namespace {

// The low 22 bits of the first word hold the magnitude and bit 22 the sign, so this is not two's
// complement: 0x000005 gives 5 and 0x400005 gives -5.
std::int32_t NumeroSigne(const sInfoMot& info)
{
    const auto magnitude = static_cast<std::int32_t>(info.mots[0] & 0x3FFFFF);
    return (info.mots[0] & (1u << 22)) != 0 ? -magnitude : magnitude;
}

bool Contient(const Liste* liste, void* valeur)
{
    for (const Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
        if (c->donnee == valeur) return true;
    return false;
}

}  // namespace

// Appends to the caller's list, which may already hold numbers from other tokens, and leaves it as
// it is for a sentence without analysis.
void Affichage::CollecteNumerosMot(std::int16_t jeton, Liste* liste, bool avecMessages) const
{
    if (liste == nullptr || mesAnalysesAffichees == nullptr || jeton < 0 || jeton >= monNbJetons ||
        (mesEtats & kSansAnalyse) != 0)
        return;
    // Without a controller there is no setting to read, and the readings of all analyses are
    // collected.
    const bool ambig =
        monCtrl == nullptr || monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherAmbiguites != 0;
    for (std::int16_t a = 0; a < monNbAnalyses; ++a) {
        const sAnalyseAffichee& analyse = mesAnalysesAffichees[a];
        if (analyse.mesAffiches == nullptr || (!ambig && analyse.estRetenue == 0)) continue;
        const Affiche* item = analyse.mesAffiches[jeton];
        // An item that spans several tokens stands at each of them, so its first token alone
        // contributes.
        if (item == nullptr || (jeton > 0 && analyse.mesAffiches[jeton - 1] == item)) continue;
        if (avecMessages) {
            const Liste* messages = item->DonneMessages();
            if (messages == nullptr || messages->Grandeur == 0) continue;
        }
        // A merged item is represented by its first word.
        const sInfoMot& info =
            item->EstFusionne() && item->monNbMotsFusionnes > 0 ? item->mesMots[0].monInfo : item->monInfo;
        void* valeur = ValeurDeNumero(NumeroSigne(info));
        // Analyses often agree on a word; its number goes in once.
        if (!Contient(liste, valeur)) liste->AjouteFin(valeur);
    }
}

void Affichage::CollecteNumeros(Liste* liste) const
{
    for (std::int16_t t = 0; t < monNbJetons; ++t) CollecteNumerosMot(t, liste, false);
}
