// The determiner conditions of heads other than nouns (possessive pronouns,
// numbers, coordinations and a few node categories: function 110) and of the
// determiner-like functions 111, 112, 114, 115, 119 and 120. In every rule
// the head is the right node and the dependant the left one.
//
// The operations under their names here: "has no children" is
// SArbre::SansFilsSignificatif(false), "all children in {...}"
// SArbre::FonctionsFilsParmi with comma pauses counted; the word marks 277
// and 315 are Mot::EstMarque277 and Mot::EstMarque315.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using notation_conditions::MotAvant;
constexpr auto& SansFils = notation_conditions::SansFilsHorsIgnores;
using outils_noeud::ATrait;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

// A negative adverb (21), or a past participle (205) right after one.
bool MotEstNegationOuParticipeApresNegation(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstAdverbeNegatif21(mot)) return true;
    return mot->EstCategorie(205, false) &&
           mot->ChercheMotPrecedent(&Rappel<&MotEstAdverbeNegatif21>, nullptr) != nullptr;
}

}  // namespace

// ---- Function 110. ----

bool Cond110ArticlePronomPossessif(SArbre* tete, SArbre* dependant)
{
    return SansFils(tete) && dependant->DonneGenre() == 1 && tete->DonneGenre() != 2;
}

bool Cond110DeterminantMasculinSingulier(SArbre* /*tete*/, SArbre* dependant)
{
    return EstDeterminantMasculinSingulierNonBit277(dependant);
}

bool Cond110DeterminantNoeud298(SArbre* tete, SArbre* dependant)
{
    if (!EstDeterminantMasculinSingulierNonBit277(dependant)) return false;
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 217, 50, 36, 106)) return false;
    return FilsDroit(tete, 217) != nullptr || FilsDroit(tete, 50) != nullptr || FilsDroit(tete, 36) != nullptr;
}

bool Cond110AdjectifIndefiniParticipe545(SArbre* tete, SArbre* dependant)
{
    if (!EstNomAvecParticipe545(tete)) return false;
    return RetireMarque0x2000000SiGenreAccorde(tete, dependant);
}

bool Cond110DeterminantCardinal255(SArbre* tete, SArbre* /*dependant*/)
{
    return !EstEnsemble583AvecMotSuivant195(tete) &&
           tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 14, 146, 145, 144) &&
           FilsGauche(tete, 232) == nullptr && FilsGauche(tete, 259) == nullptr;
}

bool Cond110DeterminantCoordination(SArbre* tete, SArbre* dependant)
{
    if (!tete->EstCoordination()) return false;
    const uint16_t c = tete->DonneCategorie();
    if (c == 410 || c == 411) return false;
    SArbre* premier = FilsGauche(tete, fonction::determinant);
    if (premier != nullptr && !DeterminantsCompatibles(dependant, premier)) return false;
    // The ordinal determiner is admitted as the head of its own fixed
    // phrase would be (the condition of rules 914 and 915).
    if (dependant->DonneCategorie() == 467) return Cond156Ordinal186(dependant, tete);
    return true;
}

// ---- Functions 111 to 120. ----

bool Cond111DeterminantTrait1072Ou1068(SArbre* tete, SArbre* /*dependant*/)
{
    return ATrait(tete, 1072) || ATrait(tete, 1068);
}

bool Cond112AdjectifLexie716ApresNegation(SArbre* tete, SArbre* dependant)
{
    return EstLexie(dependant, lexie::grand) && SansFils(dependant) && !dependant->EstCoordination() &&
           dependant->DonneGenre() == 1 && Noyau(tete) != nullptr && !ATrait(tete, 1167) && !tete->EstCoordination() &&
           MotAvant<&MotEstNegationOuParticipeApresNegation>(dependant);
}

bool Cond114DeterminantPronomIndefini(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr || !Contigus(dependant, tete) || !mot->ATrait(1066)) return false;
    return (dependant->DonneNombre() == 2 || mot->EstMarque277()) && !mot->EstMarque315();
}

bool Cond115DeterminantPartitif(SArbre* tete, SArbre* /*dependant*/)
{
    return NoyauATrait1066EtNombre(tete, 1);
}

bool Cond119DeterminantDegre(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr || !mot->ATrait(1066) || mot->EstMarque277()) return false;
    if (tete->DonneCategorie() != 326 && (!(NoyauEstLexie277Ou234(tete) || EstLexie(tete, 826)) || !SansFils(tete)))
        return false;
    // The new node does not keep the first-word mark 0x20000; written before
    // the refusal below, it goes with the refused candidate.
    AjouteMarquesARetirer(0x20000);
    const uint16_t genre = dependant->DonneGenre();
    const uint16_t nombre = dependant->DonneNombre();
    if (nombre == 1 && genre == 1) return true;
    if (EstLexie(tete, lexie::plus) || EstLexie(tete, lexie::moins)) {
        const Mot* suivant =
            tete->ChercheMotSuivant(&Rappel<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>, nullptr);
        if (suivant != nullptr && (suivant->DonneGenre() & genre) != 0 && (suivant->DonneNombre() & nombre) != 0)
            return false;
    }
    PondereCandidat(80, true);
    return true;
}

bool Cond120DeterminantNoeud257(SArbre* tete, SArbre* dependant)
{
    SArbre* complement = FilsDroit(dependant, fonction::partieDeLocution);
    if (complement == nullptr || !Contigus(complement, tete)) return false;
    return DeterminantsCompatibles(dependant, tete);
}
