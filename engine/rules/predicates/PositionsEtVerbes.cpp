/*
 * These tests combine three kinds of evidence: the position of a node in the sentence, the
 * readings that touch its edges, and its children by function. Most are plain conjunctions in
 * which the null test comes first because the later terms use the node. The verbal tests go
 * further, since they may scale the candidate's weight or ask for mark 64 while deciding. Their
 * order of steps therefore matters beyond the answer they return.
 */
#include "engine/rules/predicates/PositionsEtVerbes.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: the word before or after the node
// is SArbre::ChercheMotPrecedent or ChercheMotSuivant (lectures_noeud::Avant,
// Apres), the right subject SArbre::DonneFilsDroitDepuisNoeudVerbal is
// SArbre::DonneFilsApresVerbe, SansFils SansFilsSignificatif, SansFilsDroits
// and SansFilsGauches SansFilsDroit and SansFilsGauche, the compound-form
// flag 0x800 SArbre::EstFormeComposee; Mot::LexieContientEspace is
// Mot::FormeLexieContientEspace.

namespace {

using lectures_noeud::Apres;
using lectures_noeud::Avant;

bool NoyauEstCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && mot->EstCategorie(categorie, false);
}

bool NoyauEstLexie(SArbre* noeud, uint16_t lexie)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && mot->EstLexie(lexie);
}

}  // namespace

bool EstPrecedeDAuxiliaire206(SArbre* noeud)
{
    return Avant<&MotEstAuxiliaire206>(noeud);
}

bool EstSuiviDeConjonctionSubordination(SArbre* /*autre*/, SArbre* noeud)
{
    return Apres<&MotEstConjonctionDeSubordination170>(noeud);
}

bool EstEnFinApresVirguleSansFils28(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->EstEnFinDePhrase() && autre->SansFilsSignificatif(false) &&
           noeud->DonneFilsGaucheDeFonction(fonction::complementAdverbial) == nullptr && Avant<&MotEstVirgule>(autre);
}

bool EstEnFinNonSuiviDePonctuation180(SArbre* noeud)
{
    // The neighbour test is negated, so one following reading of category 180 is enough to refuse,
    // even if the same word has other readings.
    return noeud != nullptr && noeud->EstEnFinDePhrase() && !Apres<&MotEstPonctuation180>(noeud);
}

bool EstNomDeTitreSansNombrePrecedent(SArbre* noeud)
{
    // Avant is negated and would not exclude a null node by itself; the first test has to reject
    // it.
    return EstNomDeTitreAdmis(noeud, false) && !Avant<&MotEstNombreOuVirguleApresNombre>(noeud);
}

bool EstNomTrait1336SansQuantifiant(SArbre* noeud)
{
    return NoyauEstNom45ATrait1336(noeud) && noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr &&
           !Avant<&MotEstNombreOuDeterminant1066>(noeud) && !noeud->EstEnDebutDePhrase();
}

bool EstEnsemble583AvecMotSuivant195(SArbre* noeud)
{
    return noeud != nullptr && EstCategorieDeClasse(noeud->DonneCategorie(), 583) && noeud->SansFilsDroit(false) &&
           Apres<&MotEstNomTrait1336OuSemantique1717Ou1703Simple>(noeud);
}

bool EstEnDebutAvecAutreLectureDeterminant(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    // The head word's own form must be free of spaces, so a compound is refused before its other
    // readings are searched.
    return mot != nullptr && noeud->EstEnDebutDePhrase() && !mot->FormeLexieContientEspace() &&
           noeud->AAutreLecture(&lectures_noeud::SurMot<&MotEstDeterminantAvantPreposition>, nullptr);
}

bool VerifieSujetOuAjouteMarque64(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    SArbre* droit = noeud->DonneFilsApresVerbe(fonction::sujet);
    // The left side is searched when there is no subject after the verb, so at most one of the two
    // pointers is set.
    SArbre* gauche = droit == nullptr ? noeud->DonneFilsGaucheDeFonction(fonction::sujet) : nullptr;
    // Tested before the subjects are judged: a child of function 258 passes at 80 % with or
    // without a subject, and mark 64 is not asked for.
    if (noeud->DonneFilsDeFonction(258) != nullptr) {
        PondereCandidat(80, true);
        return true;
    }
    if (droit != nullptr) return true;
    if (gauche != nullptr)
        return noeud->SansFilsDroit(false) && !noeud->EstFormeComposee() && Apres<&MotEstLexie200>(noeud);
    // Reached without any subject. The mood mask is tested first, so a node with none of the bits
    // 1, 2 and 4 is refused before the mark is tried.
    return (noeud->DonneModes() & 7) != 0 && AjouteMarqueSiCompatible(64, noeud);
}

bool EstVerbeFiniAvecSujetOuPremierPronom(SArbre* noeud)
{
    // The comparison is with exactly 16: a mask of 17 goes on to the next test. That test can
    // change the weight, so it runs after the cheap refusals, and its effect remains if the line
    // below refuses.
    if (noeud == nullptr || noeud->DonneModes() == 16 || !PondereSujet469EtMarque64(noeud)) return false;
    return noeud->SansFilsGauche(false) || noeud->PremierNoeudSatisfait(&NoyauEstPronomPersonnelNegationOuAuxiliaire);
}

bool EstNombreIntroduitApresLexie277(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    if (!NoyauEstLexie277Ou234(autre) && !NoyauEstLexie(autre, lexie::plusNegation)) return false;
    const uint16_t c = noeud->DonneCategorie();
    SArbre* introducteur = noeud->DonneIntroducteur();
    // The introducer, not the number, must directly follow the other node; the number comes after
    // it.
    if ((c != 407 && c != 405) || introducteur == nullptr || !autre->EstImmediatementAvant(introducteur)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // First way to pass: a cardinal determiner that starts where the introducer's head ends. It
    // returns at once, without the tests on left children and on the following noun made at the
    // end.
    if (determinant != nullptr && determinant->EstCardinal() && EstSansLexie369AvecComplementRestreint(determinant) &&
        introducteur->DonneFinNoyau() == determinant->DonneDebut())
        return true;
    // Second way: the number node itself must be restricted, and that is asked only of a cardinal,
    // a head of category 69, or one of category 76 with a left child 186.
    bool restreint = false;
    if (noeud->EstCardinal() || NoyauEstCategorie(noeud, 69) ||
        (NoyauEstCategorie(noeud, 76) && noeud->DonneFilsGaucheDeFonction(186) != nullptr))
        restreint = EstSansLexie369AvecComplementRestreint(noeud);
    // Category 405 has a way round the restriction through two lexemes: an unrestricted 405 with
    // lexeme 828 goes on, an unrestricted 407 with the same lexeme is refused.
    if (!restreint && (c != 405 || (!NoyauEstLexie(noeud, 828) && !NoyauEstLexie(noeud, 505)))) return false;
    return noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 186, 227) &&
           Apres<&MotEstNom45HorsTraits1223a1227EtLexie926>(noeud);
}
