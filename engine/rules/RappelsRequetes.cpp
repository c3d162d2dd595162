/*
 * Answers yes-or-no questions about function codes, nodes and words, and carries out two small
 * actions on the tree. The functions keep no state and do not call one another, so a scan may use
 * them in any order. Only the merge marking and the imposed gender change anything; the rest just
 * read.
 */
#include "engine/rules/RappelsRequetes.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::DonneOctetMot is
// Mot::DonnePoids; Mot::DonneFrequence is Mot::DonneClasseLexie;
// Mot::EstNiveau1a5 is Mot::ANiveau1A5. The lexical stage keeps no mark of
// its own for MotHorsNiveauxEtSans316 to test, nor a deletion flag beside
// the two merge indicators: neither is read nor set.

namespace {

constexpr uint64_t kFusionAvecPrecedent = 0x10000;
constexpr uint64_t kFusionAvecSuivant = 0x20000;

}  // namespace

bool MemeNoeudEtValeur1(SArbre* noeud, SArbre* autre, int valeur)
{
    // Two null nodes also count as the same when the value is 1.
    return valeur == 1 && noeud == autre;
}

bool EstFonction52A55(uint16_t fonction)
{
    return fonction >= 52 && fonction <= 55;
}

bool EstFonctionCoordonnable268(uint16_t f)
{
    // Not a plain range: 54 passes EstFonction52A55 but fails here.
    return f == 52 || f == 53 || f == 55 || f == 57 || f == 58 || f == 59 || f == 64 || f == 268;
}

bool MarqueSuppressionSelonPosition(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud == autre || noeud->DonneNoyau() == nullptr) return false;
    noeud->DonneNoyau()->MetsIndicateurs(SArbre::Precede(noeud, autre) ? kFusionAvecSuivant : kFusionAvecPrecedent,
                                         true);
    return false;
}

bool MotOctetVaut128(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonnePoids() == 128;
}

bool MotHorsNiveauxEtSans316(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && !mot->ANiveau1A5();
}

bool MotFrequentProcheDe(Mot* mot, Mot* reference)
{
    if (mot == nullptr || mot->DonnePoids() != 128) return false;
    const uint16_t c = mot->DonneCategorie();
    if (c != 45 && c != 68 && c != 51 && c != 208 && c != 35) return false;
    const int32_t score = mot->DonneClasseLexie(true);
    if (score > 59) return true;
    // Below 60 the word is measured against the reference: with a reference of class 40, 30 passes
    // and 29 does not. Without a reference only the fixed threshold counts.
    return reference != nullptr && score >= reference->DonneClasseLexie(true) - 10;
}

bool MotEstPronomOuLexie233_340(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 113 || c == 122 || mot->AEtatBit4() || mot->EstLexie(lexie::moiClitique) || mot->EstLexie(lexie::toi);
}

uint16_t ImposeGenreNoeudOuVerbe(SArbre* noeud, uint16_t genre)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return 0;
    // The node itself takes the gender before its kind is looked at, so a node of category 206 is
    // changed too, although its answer is the constant 206.
    const uint16_t r = noeud->ImposeGenre(genre);
    if (noeud->EstVerbe()) return r;
    if (noeud->DonneCategorie() == 206) return 206;
    SArbre* verbe = noeud->DonneNoeudVerbal();
    return verbe != nullptr && verbe != noeud ? verbe->ImposeGenre(genre) : r;
}
