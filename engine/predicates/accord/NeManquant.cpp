/*
 * Reports a negation that lacks its «ne», once a series of tests has found no reason to accept the
 * omission. The reporting function goes from the node's marks to its verb, its subject and its
 * auxiliary, and the first test that accepts the omission ends the search. One of these tests,
 * also callable from elsewhere, decides from the verb's lexeme, cooccurrence state, subject
 * position and commas; called from here it changes nothing on the candidate. Only a node that
 * passes them all has a word chosen to carry the detection.
 */
#include "engine/predicates/accord/NeManquant.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The node queries under their names here: SArbre::UnFilsSatisfaitSelonFonction
// is SArbre::UnFilsSatisfaitCode, SArbre::DonneFilsGaucheSatisfaisantSelonFonction
// SArbre::DonneFilsGaucheSatisfaisantCode, SArbre::CompteMots
// SArbre::NonAnalyseDansSousArbreBis, a cooccurrence state bit
// SArbre::ADrapeauCoocs; Mot::MetsDrapeau is Mot::MetsIndicateurs.

namespace {

using lectures_noeud::AutreEtendue;
using outils_noeud::ATrait;
using outils_noeud::DeCategorie;
using outils_noeud::EstLexie;

constexpr uint16_t kFonctionAdverbe = 24;

// The node's first child of function 24, when its head word is known
// lexeme 752.
SArbre* Adverbe752(SArbre* n)
{
    SArbre* k = n->DonneFilsDeFonction(kFonctionAdverbe);
    return EstLexie(k, 752) ? k : nullptr;
}

// False when either node is null, so callers pass the result of a child search unchecked: a
// missing child never displaces a choice or satisfies an order test.
bool Precede(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && SArbre::Precede(a, b);
}

// The word a reader would put the «ne» before: the auxiliary (or the node),
// then an indefinite pronoun, the adverb of an infinitive and a personal
// pronoun among the children left of the head, each when it comes first.
SArbre* NoeudDuNe(SArbre* n)
{
    SArbre* a = n->DonneAuxiliaire();
    // Each later candidate is compared with the choice so far, so the leftmost accepted one wins.
    // With the auxiliary at word 4, an indefinite pronoun at 3 and a personal pronoun at 2, the
    // choice moves from 4 to 3 to 2.
    SArbre* choix = a != nullptr ? a : n;
    SArbre* p = n->DonneFilsGaucheSatisfaisantCode(&NoyauEstPronomIndefini131Ou132EnFonction74_45_271);
    if (Precede(p, choix)) choix = p;
    SArbre* k = n->DonneFilsGaucheDeFonction(kFonctionAdverbe);
    // The mode value must be exactly 16; a node that carries another mode bit as well keeps the
    // previous choice.
    if (Precede(k, choix) && n->DonneModes() == 16) choix = k;
    SArbre* pp = n->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnelBis);
    if (Precede(pp, choix)) choix = pp;
    return choix;
}

}  // namespace

// `selonReglage` lets the tolerance setting choose the type and gravity: 12 and 0 when tolerated,
// 26 and 2 otherwise; without it they stay 34 and 2. `sansExcuse` skips only the first group of
// exits, and the later ones still apply. `lien` serves only to find the node that a
// participle-like form is tied to, and may be null.
void SignaleNeManquant(const MaillonParcours* lien, SArbre* n, bool selonReglage, bool sansExcuse)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return;
    const bool tolere = DonneReglagesPredicats().tolerances.tolereNeManquant != 0;
    uint16_t type = 34;
    uint8_t gravite = 2;
    if (selonReglage) {
        type = tolere ? 12 : 26;
        gravite = tolere ? 0 : 2;
    }
    const uint64_t marques = n->DonneMarques();
    // Bit 0x80 counts only while 0x100 is clear: marks 0x80 pass, 0x180 do not.
    const bool marque80 = (marques & 0x80) != 0 && (marques & 0x100) == 0;
    if (!sansExcuse && marque80) {
        SArbre* sujet = n->DonneFilsGaucheDeFonction(fonction::sujet);
        if (sujet != nullptr && sujet->DonneNoyau() != nullptr && AutreEtendue<&MotEstDeterminant>(sujet) &&
            AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(n))
            return;
        if (!n->UnFilsSatisfaitCode(&NoyauOuDeterminantATrait1418)) return;
    }
    if ((marques & 0x200) != 0) return;
    // Asked with `marque` false, so that the question leaves no mark or candidate flag behind; the
    // null subject makes the callee look it up.
    if (marque80 && VerbeAdmisSelonLexieEtCooc(n, false, nullptr, true)) return;
    SArbre* s = n->DonneFilsDeFonction(fonction::sujet);
    // Starts as the node itself, so the position tests below have a node even when there is no
    // separate verbal node.
    SArbre* v = n;
    if (n->EstVerbe())
        if (SArbre* verbal = n->DonneNoeudVerbal()) v = verbal;
    if ((v->EstEnDebutDePhrase() || lectures_noeud::Avant<&MotEstFrontiereStricte>(v)) && NoyauEstLexie252Ou212(s)) {
        SArbre* k = Adverbe752(n);
        SArbre* a = n->DonneAuxiliaire();
        // With an auxiliary, lexeme 752 must stand before the node; without one, it must follow
        // the verb. If it is missing, both tests fail and the search goes on.
        if (a != nullptr ? Precede(k, n) : Precede(v, k)) return;
    }
    if (VerbeLexie191SansSujetNiLexie200Avant(n)) return;
    if (s != nullptr) {
        if (s->DonneNoyau() != nullptr && AutreEtendue<&MotEstPronomPersonnel150>(s)) {
            typContexte contexte;
            contexte.AjouteTexte(
                "L’absence de \vGne\vg est cohérente avec l’emploi du sujet familier \vGy\vg; mais, si vous changez "
                "\vGy\vg pour \vGil(s)\vg, prenez soin d’ajouter également le \vGne\vg manquant."_mr);
            // The familiar subject gets its own detection, placed on the subject, and the return
            // keeps the general one from being added to it.
            s->SignaleDetection(12, 0, 165, &contexte, 532, 1, 0);
            return;
        }
    } else if (EstLexie110SingulierAvecFils262(n)) {
        return;
    }
    if (EstCategorieDeClasse(n->DonneCategorie(), 622)) {
        SArbre* a = n->DonneAuxiliaire();
        SArbre* k = Adverbe752(n);
        // The order must be auxiliary, 752, node, as at words 2, 3 and 4.
        if (a != nullptr && k != nullptr && Precede(a, k) && Precede(k, n) &&
            !DeCategorie(n, {494, 395, 410, 438, 456})) {
            SArbre* d = DonneNoeudDesigne(lien);
            if (d != nullptr && EstQuantifieOuDetermine(n, d)) return;
        }
    }
    SArbre* choix = NoeudDuNe(n);
    // The choice may be a child rather than the node checked on entry, so its head word is tested
    // again before it is used.
    if (choix->DonneNoyau() == nullptr) return;
    typContexte contexte;
    if (tolere) {
        contexte.AjouteTexte(
            "Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir d’un oubli dû à la "
            "liaison en «n» à l’oral. Vérifiez que l’omission du «ne» est bien voulue."_mr);
    } else {
        contexte.AjouteTexte("Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr);
        // Only the indicator depends on this test; the detection below is reported either way.
        if (!EstImperatifAvecPronomEtFils24Ou245(n)) choix->DonneNoyau()->MetsIndicateurs(0x80, true);
    }
    choix->SignaleDetection(type, gravite, 87, &contexte, 532, 1, 0);
}

// A lexeme, trait or cooccurrence state must first admit the verb, then the subject's position
// and, if `virgules` is set, the commas must agree. `s` may be null: the subject is then searched
// for, and may still be absent. `marque` allows changes to the node's marks and the current
// candidate.
bool VerbeAdmisSelonLexieEtCooc(SArbre* n, bool marque, SArbre* s, bool virgules)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    if (s == nullptr) s = n->DonneFilsDeFonction(fonction::sujet);
    bool ok = false;
    if (ATrait(n, 1288)) {
        ok = true;
    } else if (NoyauATraitParmi1272_1277_1278_1279_2057(n)) {
        ok = n->DonneFilsDeFonction(fonction::objetDirect) != nullptr || n->DonneFilsDeFonction(77) != nullptr ||
             !AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(n);
    }
    if (EstLexie(n, 741)) {
        SArbre* f52 = n->DonneFilsGaucheDeFonction(52);
        if (EstLexie(f52, lexie::peu) || EstLexie(f52, 301)) ok = true;
    }
    if (EstLexie(n, lexie::etre) && (n->ADrapeauCoocs(4) || Lexie185ConditionnelAvecSujetDemonstratif122Inverse(n)))
        ok = true;
    // Counts the words of the subtree: 6 are still admitted, 7 are not.
    if (EstLexie(n, lexie::voir) && !n->ADrapeauCoocs(512) && n->NonAnalyseDansSousArbreBis() <= 6) ok = true;
    if (EstLexie(n, lexie::prier) && n->ADrapeauCoocs(2)) ok = true;
    if (((EstLexie(n, 1056) || EstLexie(n, 922)) && EstLexie(s, lexie::il)) ||
        (EstLexie(n, lexie::falloir) && n->ADrapeauCoocs(256))) {
        // A refused mark ends the whole test, even if an earlier condition had already admitted
        // the verb.
        if (marque && !AjouteMarqueSiCompatible(16, n)) return false;
        ok = true;
    }
    if ((EstLexie(n, lexie::voiler) || EstLexie(n, 358)) &&
        (EstLexie358EnFinAvecFils74Indefini133(n) || Complement59NomOuTrait1036Avant(n)))
        ok = true;
    if (!EstLexie613Ou820ImperatifPremierPluriel(n) && !ok) return false;
    // A subject that is absent or follows the verb needs one of the constructions below, unless
    // its category is 113 or 122.
    if (s == nullptr || (SArbre::Precede(n, s) && !DeCategorie(s, {113, 122}))) {
        if (!VerbeLexie191SansPronomNon150(n) && !EstLexie358EnFinAvecFils74Indefini133(n) &&
            !Lexie350AvecFils52Lexie826Conditionnel(n) && !VerbeLexie741AvecFils52Lexie272Ou301(n, false, false)) {
            const uint16_t modes = n->DonneModes();
            // The imperative is tested as a bit, so modes 10 (8 + 2) qualify, while the infinitive
            // needs 16 alone and a left child of function 66 in category 41.
            const bool imperatif = (modes & 8) != 0;
            const bool infinitif = modes == 16 && DeCategorie(n->DonneFilsGaucheDeFonction(66), {41});
            if (!imperatif && !infinitif) return false;
        }
    }
    if (virgules && !EntreVirgules(n, s, nullptr)) return false;
    if (marque)
        if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= 0x1800;
    return true;
}
