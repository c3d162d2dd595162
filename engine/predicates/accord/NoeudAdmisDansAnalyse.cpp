/*
 * Decides whether one node may stay in a candidate tree by running an ordered cascade of tests
 * over the node, its head word and its walk link. Refusals on the node's own state come first. A
 * head word of reading kind 1 to 5 then leaves the cascade and is judged by a short list of
 * accepted patterns alone, while other words go on through tests where the first match decides.
 * The small functions that take a word and an unused pointer are callbacks for the searches over
 * neighbouring words and other readings. Nothing is kept between calls.
 */
#include "engine/predicates/accord/NoeudAdmisDansAnalyse.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/RattachementSelonLien.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::SorteLectureEntre1Et5 is
// Mot::ANiveau1A5, Mot::EstEnDebutDePhrase is Mot::SuitDebutOuMarque,
// Mot::EstFormeConjuguee is Mot::EstVerbeFini, Mot::MotAssocieATrait58Ou105a112
// is Mot::MotAssocieATrait105A112Ou58, Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie, Mot::AMarque2 is Mot::AEtatBit2, node
// flag bit 10 is SArbre::ADeterminant and bit 11 SArbre::EstFormeComposee,
// the list field is SArbre::DonnePartenairesPermis, the reading kind
// Mot::DonneNiveau.

using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::Noyau;

namespace {

bool Lexie202EtMarque2(Mot* mot, void*)
{
    return mot->EstLexie(lexie::je) && mot->AEtatBit2();
}
bool Lexie202Ou79Ou200(Mot* mot, void*)
{
    return mot->EstLexie(lexie::je) || mot->EstLexie(lexie::tu) || mot->EstLexie(lexie::il);
}
bool Lexie950SansSorte1a4NiCapitale(Mot* mot, void*)
{
    return MotEstLexie950SansSorte1a4NiCapitale(mot);
}
bool Poids128(Mot* mot, void*)
{
    return mot->DonnePoids() == 128;
}
// Another reading of kind outside 1-5 that is not associated with traits
// 58 and 105-112.
bool HorsSorte1a5NonAssociee(Mot* mot, void*)
{
    return !mot->ANiveau1A5() && !mot->MotAssocieATrait105A112Ou58();
}

// 3. A head word of reading kind 1 to 5: the patterns that pass.
bool LectureSecondaireAdmise(SArbre* n, Mot* mot)
{
    if (n->EstFormeComposee() || mot->EstLexie(139)) return true;
    if (mot->EstCategorie(5, false) && mot->SuitDebutOuMarque()) return true;
    // Once the mode bit, the tense bit and the number match, the return inside ends the function,
    // so such a form never reaches the patterns below. Mode and tense are tested as bit masks, so
    // a form that carries other bits too still enters.
    if (mot->EstLexie(lexie::avoir) && (n->DonneModes() & 1) != 0 && (n->DonneTemps() & 1) != 0 &&
        n->DonneNombre() == 1) {
        const uint16_t p = n->DonnePersonnes();
        // The person is compared whole, not by bit: a value of 5 matches neither 4 nor 1 and the
        // form is refused.
        return (p == 4 && MotSansMarque0SuiviOuPrecede(mot)) ||
               (p == 1 && mot->ChercheMotPrecedent(&Lexie202EtMarque2, nullptr) != nullptr);
    }
    if (mot->EstLexie(264) || mot->EstLexie(lexie::queConjonction) || mot->EstLexie(113)) return true;
    if (mot->EstCategorie(151, false) && mot->ATrait(1427) &&
        mot->ChercheMotPrecedent(&Lexie202Ou79Ou200, nullptr) != nullptr)
        return true;
    if (NoyauEstPronomDemonstratif119DeSorte2Ou3(n) && mot->DonneNiveau() == 2) return true;
    return mot->EstLexie(358);
}

}  // namespace

bool NoeudAdmisDansAnalyse(SArbre* n, const MaillonParcours* maillon)
{
    Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    // 1.
    const uint16_t categorie = n->DonneCategorie();
    // Both ends of the category range are included. This stands before the reading kind test, so
    // none of the accepted patterns of step 3 can let such a node through.
    if (n->DonnePartenairesPermis() != nullptr || (categorie >= 529 && categorie <= 572) || n->AMarqueEtat(0x2000000))
        return false;
    // 2.
    if (mot->EstCategorie(45, false) && mot->ATrait(1128) && !n->ADeterminant() &&
        !MaillonAccepteFils202_203_110_138(maillon))
        return false;
    // 3.
    if (mot->ANiveau1A5()) return LectureSecondaireAdmise(n, mot);
    // 4.
    if (!n->EstCoordination() && EstParticipeFemininOuPluriel(n) && n->AAutreLectureMemeEtendue(&Poids128, nullptr))
        return false;
    if (mot->MotAssocieATrait105A112Ou58() && n->AAutreLectureMemeEtendue(&HorsSorte1a5NonAssociee, nullptr))
        return false;
    if (SArbre* f137 = FilsDroit(n, 137)) {
        const Mot* m137 = Noyau(f137);
        // Gender and number are compared as bit masks: 1 and 2 share no bit and refuse the node,
        // while 3 meets either of them. Both must overlap, so a common gender does not make up for
        // a number that differs.
        if (m137 != nullptr && m137->EstCategorie(112, false) &&
            ((f137->DonneGenre() & n->DonneGenre()) == 0 || (f137->DonneNombre() & n->DonneNombre()) == 0))
            return false;
    }
    // An acceptance in the middle of the refusals: it returns before the link tests and the final
    // mark test.
    if (mot->EstLexie(lexie::voire) && n->ChercheMotSuivant(&Lexie950SansSorte1a4NiCapitale, nullptr) != nullptr)
        return true;
    if (mot->EstCategorie(371, false)) return false;
    if (mot->ATrait(1128) && !n->ADeterminant() && mot->ExisteAutreLectureDeCategorie(59)) return false;
    if (mot->EstCategorie(68, false) && (mot->ATrait(2138) || mot->ATrait(2141) || mot->ATrait(2139)) &&
        Fils(n, 121) == nullptr)
        return false;
    if (EstLexie1093AvecComplementDirect170(n, true, nullptr)) return false;
    bool vu = false;
    // The call must run before vu is read, which the order of the operands ensures. The node is
    // refused when the call succeeds and also when it fails but has set the flag.
    if (EstLexie926AvecDeterminantOu138(n, &vu, nullptr) || vu) return false;
    // 5. By the walk link.
    if (maillon != nullptr) {
        const MaillonParcours* parent = maillon->parent;
        // The parent is checked before its node is read. The last argument is false, so the
        // attachment is only tested and no weighing is asked for.
        if (maillon->fonction == 129 && parent != nullptr && !n->EstEnDebutDePhrase() &&
            !AccepteRattachementSelonLien(maillon, n, parent->noeud, false))
            return false;
        // Category 309 is refused only under a link that has no parent; with a null link this
        // whole step is skipped.
        if (parent == nullptr && categorie == 309) return false;
        if (maillon->fonction == 46 && (parent == nullptr || Fils(parent->noeud, fonction::objetDirect) == nullptr))
            return false;
    }
    // 6. A conjugated verb without subject.
    if (mot->EstVerbeFini() && Fils(n, fonction::sujet) == nullptr && n->DonneModes() != 8) {
        const Mot* pronom = Noyau(n->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnel108Seul));
        if (pronom != nullptr && pronom->ExisteAutreLectureDeCategorie(113)) return false;
    }
    // 7.
    if (mot->EstLexie(lexie::voiler) && EstPasseSimpleAccordable(n) &&
        (Fils(n, fonction::sujet) == nullptr || Fils(n, fonction::objetDirect) == nullptr))
        return false;
    // 8.
    if (Fils(n, fonction::objetDirect) == nullptr && EstLexie189AvecFils78DeterminantMarque0(n)) return false;
    // 9.
    return !n->AMarque(0x100000000000);
}
