/*
 * Answers yes/no questions about a node by combining its own category, number and gender with the
 * category and traits of its head word, its children and the other readings at the same place. The
 * tests fetch a head word through Noyau and answer false when it is null, which covers a null node
 * too. They share no state and can be called in any order. EstNumeroAvecComplementsAdmis builds on
 * EstNumeroOuIdentifiant; the others stand alone within these definitions.
 */
#include "engine/rules/predicates/NoeudsTetesCategories.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: a reading of a known
// lexeme over the word's tokens is Mot::ExisteLectureDeLexie, a number of n
// digits Mot::EstNombreDeLongueur(n) (five: EstNombreDeLongueur5), the
// lexeme form's hyphen Mot::FormeLexieContientTrait; the numeral value of a
// node is SArbre::DonneValeurNombre, its determined flag SArbre::ADeterminant.

namespace {

Mot* Noyau(SArbre* noeud)
{
    // A null node becomes a null word, so callers can test the word once and then use the node: a
    // non-null word proves that the node exists.
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

}  // namespace

bool NoyauPasPronomPersonnel(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && !mot->EstCategorie108Ou146A150();
}

bool EstNomFinissantAuNoyau(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(45, false) && noeud->SansFilsDroit(false);
}

bool EstAdjectifSingulierMasculinParticipePresent(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    // Number and gender are compared with ==, not with a mask, so an ambiguous gender such as 3 (1
    // and 2 together) fails here although it contains 1.
    return mot != nullptr && mot->EstCategorie(51, false) && noeud->DonneNombre() == 1 && noeud->DonneGenre() == 1 &&
           noeud->SansFilsDroit(false) && lectures_noeud::AutreEtendue<&MotEstParticipePresent>(noeud);
}

bool EstAdjectifSingulierAutreLectureLexie763(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(51, false) && noeud->DonneNombre() == 1 &&
           mot->ExisteLectureDeLexie(763);
}

bool EstNombreA4Ou5ChiffresSansFils(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && (mot->EstNombreDeLongueur5() || mot->EstNombreDeLongueur(4)) &&
           noeud->SansFilsSignificatif(false);
}

bool EstNomAvecAutreNonAmbigu(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !(mot->EstCategorie(45, false) || mot->EstCategorie(68, false))) return false;
    const Mot* motAutre = Noyau(autre);
    // The word test must come first: it also proves that `autre` is not null before ADeterminant
    // is called on it.
    if (motAutre == nullptr || autre->ADeterminant()) return false;
    if (motAutre->EstCategorie(45, false) || motAutre->EstCategorie(51, false) || motAutre->EstCategorie(208, false) ||
        motAutre->ExisteAutreLectureDeCategorie(51))
        return true;
    return motAutre->ExisteAutreLectureDeCategorie(208);
}

bool EstNomAdjectivableFinal(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    // `noeud` needs its own null test because its head word is not fetched here; the word that is
    // read belongs to `autre`.
    return noeud != nullptr && motAutre != nullptr && motAutre->EstCategorie(45, false) && !autre->ADeterminant() &&
           lectures_noeud::AutreEtendue<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(autre) &&
           noeud->DernierNoeudSatisfait(&EstCategorie51);
}

bool EstAdjectifFinalAutreLectureAdverbe1058AvantPreposition(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(51, false) && noeud->SansFilsDroit(false) &&
           lectures_noeud::AutreEtendue<&MotEstAdverbeATrait1058>(noeud) &&
           lectures_noeud::Apres<&MotEstPrepositionComposee>(noeud);
}

bool EstNoeudNominalAdmis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // Two categories are in play: `c` belongs to the node and drives the first switch, the class
    // test and the ranges, while the second switch reads the head word's category. Either one can
    // refuse.
    const uint16_t c = noeud->DonneCategorie();
    switch (c) {
        case 53:
        case 49:
        case 48:
        case 313:
        case 278:
        case 279: return false;
        default: break;
    }
    switch (mot->DonneCategorie()) {
        case 151:
        case 205:
        case 206:
        case 207:
        case 20:
        case 32:
        case 517:
        case 18:
        case 29:
        case 188: return false;
        default: break;
    }
    // The class test has to stay above the range tests, since `c <= 175` accepts at once and would
    // let through a low category of class 643.
    if (EstCategorieDeClasse(c, 643)) return false;
    if (c <= 175) return true;
    // Node category 180 stops here with false; 190 passes on and is refused by the switch; 194 is
    // not in the list and is accepted.
    if (c <= 187) return false;
    switch (c) {
        case 190:
        case 191:
        case 192:
        case 193:
        case 195:
        case 197:
        case 204: return false;
        default: return true;
    }
}

bool EstNumeroOuIdentifiant(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    switch (noeud->DonneCategorie()) {
        case 298: return true;
        case 71: return EstCardinalNonChiffreSans1137(noeud);
        case 89:
        case 84: return mot->FormeLexieContientTrait();
        default: return false;
    }
}

bool EstNumeroAvecComplementsAdmis(SArbre* noeud)
{
    if (!EstNumeroOuIdentifiant(noeud)) return false;
    SArbre* fils = nullptr;
    // `fils` is filled by this call, so it must run before the null test below. A number whose
    // children have just the other listed functions leaves it null and is accepted.
    if (!noeud->FonctionsFilsParmi(&fils, nullptr, false, 266, 217, 50, 36, 294)) return false;
    if (fils == nullptr) return true;
    const Mot* mot = fils->DonneNoyau();
    // The complement is checked directly, not by calling this function again, so its own children
    // can be of function 264 but cannot carry a further complement of function 266.
    return mot != nullptr && mot->EstCategorie(71, false) && fils->FonctionsFilsParmi(nullptr, nullptr, true, 264) &&
           EstCardinalNonChiffreSans1137(fils);
}

bool EstAdverbeOuNomDeQuantite(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(35, false) && mot->ATraitSemantique(1677)) return true;
    if (noeud->DonneCategorie() == 391 &&
        (mot->ATraitSemantiqueQualifie(1677, 0) ||
         (mot->ATraitSemantiqueQualifie(1511, 0) && !mot->ATraitSemantiqueQualifie(1862, 0))))
        return true;
    return EstGroupeQuantifiable(noeud, true) || IntroducteurAdmisParNom(noeud, true, false);
}

bool EstSansLexie369AvecComplementRestreint(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    // Lexeme and value are separate conditions: a word of another lexeme still fails when its
    // node's numeral value is 0.
    return mot != nullptr && !mot->EstLexie(lexie::zero) && noeud->DonneValeurNombre() != 0 &&
           !AComplementDroitParmi44_106_248_39(noeud, false);
}
