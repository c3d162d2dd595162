#include "engine/rules/LiensPartages.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

namespace {

template <bool (*P)(const Mot*)>
bool Lecture(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && P(mot);
}

bool Toute(Mot* mot, void* /*argument*/)
{
    return mot != nullptr;
}

// Steps a to d of the pronoun branch: 1 true, 0 false, -1 the general case.
int JugePronom(SArbre* n, const typLien* lien)
{
    Mot* w = n->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    // a. Typed with a hyphen, or its hyphen already to write.
    if (w->AEtatInitialBit4() || w->AEtatBit4()) return 0;
    // b.
    if (c == 148) {
        if (w->AEtatBit2()) return 0;
        if ((n->DonneGenre() & 2) != 0 && n->ChercheMotSuivant(&Lecture<&MotEstNom45FemininHorsNiveau1a4>, nullptr))
            return 0;
        if ((n->DonneGenre() & 1) != 0 && n->ChercheMotSuivant(&Lecture<&MotEstNom45MasculinHorsNiveau1a4>, nullptr))
            return 0;
        if (n->DonneNombre() == 1 &&
            n->ChercheMotSuivant(&Lecture<&EstConjonction164SuivieDePronomPlurielEtNom>, nullptr) != nullptr)
            return 0;
    }
    // c.
    if (c != 113 && !w->ExisteAutreLectureDeCategorie(113)) return -1;
    // d. The inverted subject right after its verb.
    SArbre* parent = lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
    SArbre* v = parent != nullptr ? parent->DonneNoeudVerbal() : nullptr;
    if (v == nullptr || !v->EstImmediatementAvant(n)) return 0;
    if (EstEnFinOuSuiviDeVirgule(n)) return 1;
    const Mot* suivant = n->ChercheMotSuivant(&Toute, nullptr);
    if (suivant != nullptr && (MotEstConjonction155A172(suivant) || MotEstParticipePasse205OuAuxiliaire207(suivant)))
        return 1;
    if (MotEstLexie249Ou882Ou250(w) || w->EstLexie365_1167_366()) return HabileteDifferenteDe2() ? 1 : 0;
    return 0;
}

}  // namespace

bool PermetVerificationTraitDUnion(const typLien* lien, bool passe)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    // 1. Personal pronouns are judged apart on a walk without the pass flag.
    if (!passe && (EstCategorie108113Ou146A150(n->DonneNoyau()) ||
                   n->AAutreLectureMemeEtendue(&Lecture<&EstCategorie108113Ou146A150>, nullptr))) {
        const int juge = JugePronom(n, lien);
        if (juge >= 0) return juge == 1;
    }
    // 3. The general case.
    if (n->DonneFilsGaucheDeFonction(222) != nullptr) return true;
    if (lien->maFonction == 1 || n->DonnePoids() < 29) return false;
    if (n->DonneFilsGaucheDeFonction(159) != nullptr) return n->DonneFilsDroitDeFonction(160) == nullptr;
    return true;
}
