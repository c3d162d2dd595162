/*
 * Supplies small yes-or-no tests in the exact signatures that the word, node and child searches
 * call back. Word tests take an extra pointer that they do not use, and are built on one another
 * where one narrows another. Node tests separate the node's own category, read with
 * DonneCategorie, from that of its head word, read with the EstCategorie helper. The child tests
 * mostly share one list of functions and differ in the categories they exempt. One node test also
 * changes the candidate's weight, so how often and in what order it is called affects the result.
 */
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

// Gives MotEstVirgule the two-parameter form that ChercheMotPrecedent expects.
bool EstVirgule(Mot* mot, void* /*argument*/)
{
    return MotEstVirgule(mot);
}

// Five child tests below depend on this list, so a code added here changes them all.
// FilsGaucheAvantVerbeHorsListe has its own list.
bool FonctionListee(uint16_t fonction)
{
    return Parmi(fonction, {59, 134, 159, 160, 268});
}

// An exempt category makes the answer false whatever the function. With {146}, a child of category
// 146 under function 85 gives false, one of category 51 under 85 gives true, and one of category
// 51 under 59 gives false.
bool FonctionHorsListeSaufCategories(SArbre* fils, uint16_t fonction, std::initializer_list<uint16_t> exemptes)
{
    return fils != nullptr && !Parmi(fils->DonneCategorie(), exemptes) && !FonctionListee(fonction);
}

}  // namespace

// ---- Word tests. ----

bool MotEstLexie1133(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(1133);
}

bool MotNomATrait1181(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(45) && mot->ATrait(1181);
}

bool MotEstLexie303Ou312(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstLexie(lexie::quel) || mot->EstLexie(312));
}

bool MotTrait1189Singulier(Mot* mot, void* /*argument*/)
{
    // Bit 1 only has to be present, so an ambiguous number mask of 3 passes, whereas
    // MotEstLexie1128Singulier refuses it.
    return mot != nullptr && !mot->ANiveau1A4() && mot->ATrait(1189) && (mot->DonneNombre() & 1) != 0;
}

bool MotEstNomNomPropreOuAdjectif(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstCategorie(45) || mot->EstCategorie(68) || mot->EstCategorie(51));
}

bool MotRelatif126SansVirgule(Mot* mot, void* /*argument*/)
{
    // The category is tested first, so the backward search runs only for words of category 126.
    return mot != nullptr && mot->EstCategorie(126) && mot->ChercheMotPrecedent(&EstVirgule, nullptr) == nullptr;
}

bool MotEstLexie1128Singulier(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(1128) && mot->DonneNombre() == 1;
}

bool MotEstParticipeSansAutreLecture(Mot* mot, void* /*argument*/)
{
    // No other reading passes the compatibility test, which is not known.
    return MotEstParticipePasse205OuAuxiliaire207(mot);
}

bool MotEstNomOuAdjectifNominal(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr) return false;
    if (MotEstNom45HorsTraits1223a1227EtLexie926(mot)) return true;
    if (MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(mot)) return true;
    // Category 208 is not enough by itself: the backward search must also find a plain noun. The
    // lambda only adapts the one-argument noun test to the callback form.
    return mot->EstCategorie(208) &&
           mot->ChercheMotPrecedent([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); },
                                    nullptr) != nullptr;
}

bool MotParticipeSansNiveau(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstCategorie(205) || mot->EstCategorie(207)) &&
           !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot) && !mot->ANiveau1A4();
}

bool MotAdmisSansTrait2665(Mot* mot, void* argument)
{
    // The first test must stay first: it rejects a null word before ATrait is called on it.
    return MotParticipeSansNiveau(mot, argument) && !mot->ATrait(2665);
}

bool NomTrait372MemeGenre(Mot* mot, Mot* reference, void* /*argument*/)
{
    // Gender 3 against a reference of 2 shares bit 2 and passes; 1 against 2 shares nothing and
    // fails.
    return mot != nullptr && reference != nullptr && mot->EstCategorie(45) && mot->ATrait(372) &&
           (mot->DonneGenre() & reference->DonneGenre()) != 0;
}

// ---- Node tests. ----

bool NoeudSansFilsVerbeConjugue(SArbre* noeud)
{
    // A childless node passes, since the search finds nothing. A null node gives false, so false
    // does not prove that a finite verb is there.
    return noeud != nullptr &&
           noeud->DonneFilsSatisfaisant([](SArbre* f) { return MotEstVerbeConjugue(Noyau(f)); }) == nullptr;
}

bool NoeudNomPropreOuTest364(SArbre* noeud)
{
    // Testing the head word also rules out a null node, which the capital letter test below would
    // otherwise dereference.
    if (Noyau(noeud) == nullptr) return false;
    return EstCategorie(noeud, 68) || noeud->AMajusculeSignificative(false);
}

bool AFilsDroit248Categorie489(SArbre* noeud)
{
    SArbre* f = noeud != nullptr ? noeud->DonneFilsDroitDeFonction(248) : nullptr;
    return f != nullptr && f->DonneCategorie() == 489;
}

bool Noeud391(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 391;
}

bool Noeud424(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 424;
}

bool NomAvecComplementsDroits85_137(SArbre* noeud)
{
    if (!EstCategorie(noeud, 45) || !noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 85, 137)) return false;
    SArbre* f85 = noeud->DonneFilsDroitDeFonction(85);
    // A missing function 85 child is accepted, so right children of function 137 alone pass; an 85
    // child that is present but unmarked makes the test fail.
    return f85 == nullptr || noeud->EstFilsMarque(f85);
}

bool Pronom148JusteAvant(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->EstImmediatementAvant(autre) && EstCategorie(noeud, 148);
}

bool MotDuNoyauCategorie133_63_42(SArbre* noeud)
{
    return EstCategorie(noeud, 133) || EstCategorie(noeud, 63) || EstCategorie(noeud, 42);
}

bool Noeud391Categorie133Avec224(SArbre* noeud)
{
    // The two categories do not conflict: 391 is the node's own, 133 that of its head word.
    return Noeud391(noeud) && EstCategorie(noeud, 133) && noeud->FonctionsFilsParmi(nullptr, nullptr, false, 224);
}

bool NoyauEstLexie233_340_249_365(SArbre* noeud)
{
    return EstLexie(noeud, lexie::moiClitique) || EstLexie(noeud, lexie::toi) || EstLexie(noeud, lexie::nousClitique) ||
           EstLexie(noeud, 365);
}

bool MotDuNoeudHors148_149_176EtLexies(SArbre* noeud)
{
    return noeud != nullptr && !Parmi(noeud->DonneCategorie(), {148, 149, 176}) && !NoyauEstLexie233_340_249_365(noeud);
}

bool MotDuNoeudHors148_176EtLexies(SArbre* noeud)
{
    // Only node category 176 and the four lexemes are refused. A node of category 148 with another
    // head lexeme passes here, while the tests just above and below refuse it.
    return noeud != nullptr && !NoyauEstLexie233_340_249_365(noeud) && noeud->DonneCategorie() != 176;
}

bool MotDuNoeudHors148A150_176EtLexies(SArbre* noeud)
{
    return noeud != nullptr && !Parmi(noeud->DonneCategorie(), {148, 149, 150, 176}) &&
           !NoyauEstLexie233_340_249_365(noeud);
}

// The answer and the weighting are separate: the weight drops only on paths that return false, so
// a failed test can still leave its mark on the candidate. Two runs on the same word of category
// 148 without the flag apply the 50 % twice, leaving a quarter.
bool NoeudLexie206Niveau(SArbre* noeud)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstLexie(lexie::la)) {
        if (mot->ANiveau1A4()) return true;
        PondereCandidat(80, true);
        return false;
    }
    // The second argument is the condition, so for other words the call leaves the weight as it
    // was.
    PondereCandidat(50, mot->EstCategorie(148) && !mot->EstMarqueF());
    return false;
}

bool NoeudLexie337(SArbre* noeud)
{
    return EstLexie(noeud, lexie::te);
}

bool NoeudLexie225(SArbre* noeud)
{
    return EstLexie(noeud, lexie::me);
}

// ---- Child tests with the child's function. ----

bool FonctionHors59_134_159_160_268(SArbre* fils, uint16_t fonction)
{
    return fils != nullptr && !FonctionListee(fonction);
}

bool FonctionHorsListeSauf146(SArbre* fils, uint16_t fonction)
{
    return FonctionHorsListeSaufCategories(fils, fonction, {146});
}

bool FonctionHorsListeSauf146_148_150(SArbre* fils, uint16_t fonction)
{
    return FonctionHorsListeSaufCategories(fils, fonction, {146, 148, 150});
}

bool FonctionHorsListeSauf146Ou150(SArbre* fils, uint16_t fonction)
{
    return FonctionHorsListeSaufCategories(fils, fonction, {146, 150});
}

bool FonctionHorsListeSauf108_146_149_150(SArbre* fils, uint16_t fonction)
{
    return FonctionHorsListeSaufCategories(fils, fonction, {108, 146, 149, 150});
}

bool Pronom150EnFonction77Ou262(SArbre* fils, uint16_t fonction)
{
    return EstCategorie(fils, 150) && (fonction == 77 || fonction == 262);
}

bool FilsGaucheAvantVerbeHorsListe(SArbre* fils, ValeurArbre verbe, uint16_t fonction)
{
    // The value must have been made from an SArbre pointer, since it is cast straight back without
    // any check but the one for null.
    auto* v = reinterpret_cast<SArbre*>(verbe);
    Mot* mot = Noyau(fils);
    if (mot == nullptr || v == nullptr) return false;
    // Drops children that the verb precedes, then the pronoun categories, before the function is
    // considered.
    if (SArbre::Precede(v, fils) || mot->EstCategorie108Ou146A150()) return false;
    // Unlike FonctionListee, this refuses 3, 47 and 187 and lets 59, 134 and 268 through.
    return !Parmi(fonction, {3, 47, 159, 187, 160});
}

bool Fonction74Lexie256(SArbre* fils, uint16_t fonction)
{
    // The function is compared first, so the head word is read only for a child in that function.
    return fonction == fonction::objetDirect && EstLexie(fils, lexie::ouRelatif);
}
