/*
 * Compares two parse nodes by intersecting their gender and number masks, or by matching the
 * lexeme or category of their head words. Most tests first fetch the head words through Noyau,
 * give up when one is missing, and only then read the nodes' own masks and categories. Several
 * tests are not symmetric, so swapping the two arguments can change the answer. The last function
 * works differently: its caller supplies the masks, and it goes through a short ordered list of
 * cases. Nothing here keeps state between calls.
 */
#include "engine/rules/predicates/PredicatsPaires.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::EstMemeLexie is
// Mot::MemeLexieHorsListeC, UnSensATraitSemantique
// ATraitSemantiqueQualifie(code, 0), EstEnumere1 ANiveau1;
// SArbre::SansFils is SansFilsSignificatif, DernierFilsDeFonction
// DonneDernierFilsDroitSiFonction, DonneNombreForme DonneNombreOctet, the
// secondary category DonneCategorieAnterieure, UnFilsSatisfaitAvecFonction
// UnFilsSatisfaitCode (the determiner test reads no mask).

namespace {

// Passes a null node on as a null word, so one check on the word also covers the node. Callers
// rely on this when they read the node itself after testing only the word.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// The same lexeme; a word without a lexeme record (number 0) is of none.
bool MemeLexieMots(const Mot* a, const Mot* b)
{
    return a != nullptr && b != nullptr && a->DonneNoLexie() != 0 && a->MemeLexieHorsListeC(b);
}

bool EstNom(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(45, false);
}

// A symbol of node category 197 written "-".
bool EstSymbole197DeForme(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && noeud->DonneCategorie() == 197 && MotEstSymboleTiret(mot);
}

}  // namespace

// Gender 1 against 2 gives 0, hence true; 3 against 2 gives 2, hence false. An empty mask meets
// nothing and counts as incompatible. A null node also gives false, so false alone does not prove
// agreement.
bool GenresIncompatibles(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && (noeud->DonneGenre() & autre->DonneGenre()) == 0;
}

bool DeuxNoeudsSansFils(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->SansFilsSignificatif(false) &&
           autre->SansFilsSignificatif(false);
}

bool MemeLexie(SArbre* noeud, SArbre* autre)
{
    return MemeLexieMots(Noyau(noeud), Noyau(autre));
}

// The function 39 child is looked for under the second node only. When there is none, Noyau yields
// null and the answer is false.
bool MemeLexieQueApposition39(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    const Mot* apposition = Noyau(autre->DonneDernierFilsDroitSiFonction(39));
    return apposition != nullptr && apposition->DonneCategorie() == mot->DonneCategorie() &&
           MemeLexieMots(apposition, mot);
}

bool MemeAdverbeQueAutre(SArbre* noeud, SArbre* autre, bool secondaire)
{
    if (noeud == nullptr || autre == nullptr) return false;
    const uint16_t c = autre->DonneCategorie();
    // The flag changes only the first node's side. With the other node at 35 and this one at 21
    // but 35 as its secondary category, the test fails without the flag and goes on to the lexemes
    // with it.
    const uint16_t propre = secondaire ? noeud->DonneCategorieAnterieure() : noeud->DonneCategorie();
    return (c == 35 || c == 21) && c == propre && MemeLexieMots(Noyau(noeud), Noyau(autre));
}

bool DeuxNoyauxSemantique1674(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    // Both heads need the trait, but the mark is asked of the second one only, so the argument
    // order matters.
    return motAutre != nullptr && NoyauPeutAvoirSemantique1674(noeud) && NoyauPeutAvoirSemantique1674(autre) &&
           MotEstMarque315(motAutre);
}

bool EstNomAccordeAvecAutre(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    if (!mot->EstCategorie(45, false) && !(mot->EstCategorie(68, false) && mot->ATraitSemantiqueQualifie(1645, 0)))
        return false;
    // Both masks must meet: genders 3 and 1 share bit 1, yet numbers 1 and 2 share nothing and the
    // pair is refused.
    return (noeud->DonneGenre() & autre->DonneGenre()) != 0 && (noeud->DonneNombre() & autre->DonneNombre()) != 0;
}

bool EstNomNombreCompatible(SArbre* noeud, SArbre* autre)
{
    // EstNom must stay ahead of the mask test, because it is what rejects a null first node before
    // its number is read.
    return autre != nullptr && EstNom(noeud) && (noeud->DonneNombre() & autre->DonneNombre()) != 0;
}

bool EstNomGenreCompatible(SArbre* noeud, SArbre* autre)
{
    return autre != nullptr && EstNom(noeud) && (noeud->DonneGenre() & autre->DonneGenre()) != 0;
}

bool DelimiteursAssortis(SArbre* noeud, SArbre* autre)
{
    const Mot* a = Noyau(noeud);
    const Mot* b = Noyau(autre);
    if (a == nullptr || b == nullptr) return false;
    // Outside 68 (the proper noun) the category in context is the bare one.
    const uint16_t c = a->DonneCategorie();
    // This compares head word categories, while the fallback below reads the node's own category.
    // Two heads of 178 match here; 178 against 177 does not and falls through to the dash test.
    if ((c == 179 || c == 178 || c == 177 || c == 188 || c == 189) && b->DonneCategorie() == c) return true;
    return EstSymbole197DeForme(noeud) && EstSymbole197DeForme(autre);
}

bool EstLexie202AvecPersonneCommune(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    const Mot* motAutre = Noyau(autre);
    return mot != nullptr && motAutre != nullptr && mot->EstLexie(lexie::je) &&
           motAutre->ATraitSemantiqueQualifie(1645, 0) &&
           (noeud->DonneNombreOctet() & autre->DonneNombreOctet()) != 0 &&
           !autre->UnFilsSatisfaitCode(&EstDeterminant110Trait1072Pluriel);
}

bool EstLexie1137AccordeEnNombre(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    // This is equality, not a shared bit: an ambiguous number mask of 3 fails whichever lexeme the
    // first node has.
    return autre->DonneNombre() == (mot->EstLexie(lexie::unNombre) ? 2 : 1);
}

bool EstTroisiemePersonneNominale(SArbre* noeud)
{
    // Bit 4 may be one of several, so a person mask of 6 passes as well as 4.
    if (Noyau(noeud) == nullptr || (noeud->DonnePersonnes() & 4) == 0) return false;
    if (NoyauEstLexie252Ou212(noeud) || NoyauEstCardinalHorsLexie1137NonUn(noeud) ||
        EstVerbalInfinitifOuCategorieArbre456_464_469_494(noeud))
        return false;
    switch (noeud->DonneCategorie()) {
        case 68:
        case 131:
        case 132:
        case 122:
        case 133: return false;
        default: return true;
    }
}

// The first case that applies decides, so the order of the tests matters. Mode and tense must each
// be exactly 1 for the check to run; a mask with a further bit, such as 3, is accepted without
// looking at the subject.
bool VerifiePersonneAuPresent(SArbre* verbe, SArbre* sujet, uint16_t modes, uint16_t temps, uint16_t nombre,
                              uint16_t personnes, uint16_t nombreSujet, uint16_t personnesSujet)
{
    const Mot* mot = Noyau(verbe);
    if (mot == nullptr) return false;
    if (modes != 1 || temps != 1) return true;
    // Takes every singular verb mask except a pure 1. With persons 3, a subject of person 2 must
    // have number 1, a subject of person 4 passes whatever its number, and a subject of person 1
    // is refused.
    if (nombre == 1 && personnes != 1) return personnesSujet == 2 ? nombreSujet == 1 : personnesSujet == 4;
    // Here the subject's masks are not read; only its head lexeme can refuse the pair.
    if (personnes == 4 && nombre == 2) return !NoyauEstLexie252Ou212(sujet);
    if (mot->ANiveau1() && nombre == 2 && personnes == 2) return personnesSujet == 2 && nombreSujet == 2;
    // Reached for instance by number 1 with person 1, or by an ambiguous number 3: no case above
    // applies, so the pair is accepted.
    return true;
}
