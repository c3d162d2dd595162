/*
 * Holds the last checks made on a node and its frame, ending in one verdict where false refuses
 * the tree. The entry point weights an edge verb first, because that step runs even in the reduced
 * pass, then completes marks on the node, tests its link and compares its word with other
 * readings. The two word tests share one signature so that either can be handed to the search for
 * another reading.
 */
#include "engine/rules/VerificationVerbesFinale.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/MarquesPremierMot.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

bool PrecedentAdmis(Mot* mot, void*)
{
    return MotPrecedentAdmis(mot);
}

}  // namespace

bool MotEstPronomDemonstratif122SansMarqueB(Mot* mot, void*)
{
    return mot != nullptr && mot->EstCategorie(122) && !mot->AEtatBit2();
}

bool MotEstPronomDemonstratif122AvecMarqueB(Mot* mot, void*)
{
    return mot != nullptr && mot->EstCategorie(122) && mot->AEtatBit2();
}

void PondereVerbeEnTete(SArbre* n, const typCadreNoeud* f)
{
    Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
    if (w == nullptr || !MotEstMarqueC(w) || !n->EstVerbe() || !w->ANiveau1()) return;
    const uint8_t code = DonneCodeLecture(w);
    if (code != 8 && code != 9) return;
    if (!n->EstEnDebutDePhrase() && !n->EstEnFinDePhrase()) return;
    // The preceding word only has to exist and pass the test; the word found is not used further.
    if (w->ChercheMotPrecedent(PrecedentAdmis, nullptr) == nullptr) return;
    if (n->DonneModes() != 8) AbaisseRacine(f, 60);
}

bool VerifieVerbesFinal(SArbre* n, const typCadreNoeud* f, uint8_t octet)
{
    if (n == nullptr || f == nullptr) return true;
    PondereVerbeEnTete(n, f);
    if (octet == 0) return true;
    // A node already carrying either mark is left alone. Otherwise bit 0x4 is set when only the
    // mark-2 check passes and bit 0x8 when only the pronoun-subject test does; if both or neither
    // pass, no mark is added.
    if (n->EstVerbe() && (n->DonneMarques() & (0x4 | 0x8)) == 0) {
        if (VerifieMarque2(f)) {
            if (!VerifieSujetPronomPersonnel(f, false)) n->MetsMarques(n->DonneMarques() | 0x4);
        } else if (VerifieSujetPronomPersonnel(f, false)) {
            n->MetsMarques(n->DonneMarques() | 0x8);
        }
    }
    if (f->maFonction == 129 &&
        !LienFonction129Admis(f, n, f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr, true))
        return false;
    Mot* w = n->DonneNoyau();
    if (w == nullptr || !w->ANiveau1A5() || !w->EstLexie(lexie::se)) return true;
    // The test looks for the opposite state of bit 2: a word with the bit set is refused when
    // another reading of the same extent is of category 122 without it, and the reverse.
    const PredicatMot test =
        w->AEtatBit2() ? MotEstPronomDemonstratif122SansMarqueB : MotEstPronomDemonstratif122AvecMarqueB;
    return !test(w, nullptr) && !n->AAutreLectureMemeEtendue(test, nullptr);
}
