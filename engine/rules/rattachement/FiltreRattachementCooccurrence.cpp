#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

// ---- Callbacks. ----

bool NoeudEstVerbe(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstVerbe();
}

bool NoeudEstFormeVerbaleComposee(SArbre* noeud)
{
    return noeud != nullptr && noeud->AMarque(0x800);
}

bool MotEstCategorie108A150(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->DonneCategorie() >= 108 && mot->DonneCategorie() <= 150;
}

bool MotEstInfinitifHorsNiveau1a5(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstVerbe() && !mot->ANiveau1A5() && mot->DonneModes() == 16;
}

bool EstCategorieArbre420_424_436AFonctionDrapeau2(SArbre* fils, uint16_t fonction)
{
    // The flag table has 300 words: a code past it reads nothing.
    if (fils == nullptr || fonction >= 300) return false;
    return Parmi(fils->DonneCategorie(), {420, 424, 436}) && (DonneDrapeauxFonction(fonction) & 0x2) != 0;
}

bool NoyauEstLexie337MarqueB(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(lexie::te) && mot->AEtatBit2();
}

bool EstLexie826DeFonction52Avant(SArbre* fils, intptr_t noeud, uint16_t fonction)
{
    auto* n = reinterpret_cast<SArbre*>(noeud);
    return fonction == 52 && n != nullptr && EstLexie(fils, 826) && SArbre::Precede(fils, n);
}

bool NoeudPlusDe8Mots(SArbre* noeud)
{
    return noeud != nullptr && SansMarques18F00000(noeud) && noeud->NonAnalyseDansSousArbreBis() > 8;
}

namespace {

// ---- Adapters to the searches' callback forms. ----

bool EstFermeSansTrait1040(SArbre* noeud, ValeurArbre autre)
{
    return EstNoeud36Ou37SansTrait1040(noeud, reinterpret_cast<SArbre*>(autre));
}

bool EstFermeSansTrait1046(SArbre* noeud, ValeurArbre autre)
{
    return EstNoeud36_37_287SansTrait1046(noeud, reinterpret_cast<SArbre*>(autre));
}

bool EstFormeComposeeSelonFonction(SArbre* noeud, ValeurArbre /*valeur*/, uint16_t /*fonction*/)
{
    return NoeudEstFormeVerbaleComposee(noeud);
}

bool LectureLexie284(Mot* mot, void* /*argument*/)
{
    return MotEstLexie284(mot);
}

bool LectureLexie1159(Mot* mot, void* /*argument*/)
{
    return MotEstLexie1159(mot);
}

// ---- Tests the filter names whose further steps are not known here: each
// answers its stated part; a part only named as a fixed test fails. ----

// The node word is lexeme 110 with a leading child of word category 150
// and the node's mood exactly 16 (with another mood the subject must pass a
// fixed test: false).
bool VerbeLexie110AvecPronom150(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::avoir) || noeud->DonneModes() != 16) return false;
    return noeud->DonneFilsGaucheSatisfaisant([](SArbre* f) { return EstCategorie(f, 150); }) != nullptr;
}

// Person and number agreement of two nodes: their masks share a bit (an
// unknown mask meets any).
bool PersonnesEtNombresAccordes(SArbre* a, SArbre* b)
{
    const uint16_t pa = a->DonnePersonnes(), pb = b->DonnePersonnes();
    const uint16_t na = a->DonneNombre(), nb = b->DonneNombre();
    return (pa == 0 || pb == 0 || (pa & pb) != 0) && (na == 0 || nb == 0 || (na & nb) != 0);
}

// The node is an incise set off by punctuation.
bool EstIncisePonctuee(SArbre* noeud)
{
    if (noeud->DonneCategorie() == 184 || noeud->AMarque(0x4000000) || noeud->AMarque(0x400000) ||
        noeud->AMarque(0x800000))
        return false;
    if (noeud->AMarque(0x200000) && noeud->EstEnFinDePhrase()) return true;
    SArbre* dernier = noeud->DonneDernierNoeud();
    const bool virgule = dernier != nullptr && dernier != noeud && dernier->DonneCategorie() == 184;
    if (noeud->AMarque(0x100000) || virgule || noeud->DonneFilsDroitDeFonction(218) != nullptr)
        return noeud->AMarque(0x200000) || noeud->AMarque(0x2000000) || noeud->EstEnDebutDePhrase();
    return false;
}

// The rightmost right child of the node that is verbal.
SArbre* FilsFinalVerbal(SArbre* noeud)
{
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = porteur->DonneNbFils() - 1; i >= 0 && f[i].A(typFils::kDroite); --i)
        if (NoeudEstVerbe(f[i].monFils)) return f[i].monFils;
    return nullptr;
}

// Mood exactly 16, or a word of level 1 with another infinitive reading.
bool EstInfinitif(SArbre* noeud)
{
    if (noeud->DonneModes() == 16) return true;
    Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && mot->ANiveau1() && mot->ChercheAutreLecture(&MotEstInfinitifHorsNiveau1a5, nullptr);
}

bool EtapePreliminaire(uint16_t r, SArbre* h)
{
    if (r == 0 && h->DonneModes() == 8) return false;
    if (r == 9 && h->DonneFilsDeFonction(272) != nullptr) return false;
    if (r == 3 && (h->DonneFilsDeFonction(165) != nullptr || h->DonneFilsDeFonction(162) != nullptr)) return false;
    return true;
}

bool EtapeMarquesDependant(uint16_t r, SArbre* d, Mot* hm)
{
    constexpr uint64_t kInapte = 0x100000000000ull, kDouteux = 0x200000000000ull;
    if (!d->AMarque(kInapte | kDouteux)) return true;
    bool exempt = false;
    if (hm->ATrait(2165) && (r == 1 || r == 8)) {
        if (d->AMarque(kInapte)) return true;
        exempt = true;
    } else if (d->AMarque(kInapte)) {
        return false;
    }
    if ((r == 2 && hm->ATrait(2658)) || (hm->EstLexie(lexie::avoir) && (r == 1 || r == 8))) exempt = true;
    PondereCandidat(85, (hm->ATrait(2165) || hm->ATrait(2658)) && !exempt);
    return true;
}

// Step 7 of the placement: a trailing verbal child of the head.
void PondereSelonVerbeFinal(uint16_t r, SArbre* h, SArbre* d, Mot* hm)
{
    SArbre* v = FilsFinalVerbal(h);
    if (v == nullptr || !SansMarques18F00000(v)) return;
    if (EstPropositionComplete(nullptr, v) && h->DonneFilsDroitDeFonction(fonction::elementIncident) == v) return;
    if (v->DonneModes() == 16) {
        const uint16_t cv = v->DonneCategorie();
        if (cv == 436 && hm->EstLexie(lexie::aller) && d->DonneCategorie() == 469 && r == 8 &&
            EstLexie(v, lexie::dire) && v->IntroducteurEstLexie(lexie::sans))
            return;
        if (cv == 151 && hm->ATrait(2672) && (r == 0 || r == 1)) return;
        if (cv == 151 && r == 0 && (NoyauEstLexie154Ou285Ou1056(h) || hm->EstLexie(lexie::aller))) return;
    }
    PondereCandidat(90, true);
    PondereCandidat(90, r != 6);
    PondereCandidat(90, NoeudPlusDe8Mots(v));
    PondereCandidat(85, (r == 3 && !v->ADrapeauCoocs(0x8)) || (r == 4 && !v->ADrapeauCoocs(0x10)) ||
                            ((r == 1 || r == 2 || r == 8) && !v->ADrapeauCoocs(0x504)));
}

bool EtapePlacement(uint16_t r, SArbre* h, SArbre* d, Mot* hm, SArbre* s, bool apres)
{
    PondereCandidat(75, h->DonneCategorie() == 551 || h->DonneCategorie() == 325);
    if (!apres) {
        if (h->DonneFilsGaucheDeFonction(69) != nullptr || h->DonneFilsGaucheDeFonction(97) != nullptr) return false;
    } else {
        if (h->DonneFilsDroitDeFonction(252) != nullptr || h->DonneFilsDroitDeFonction(11) != nullptr) return false;
        const uint16_t cd = d->DonneCategorie();
        const auto valeur = reinterpret_cast<ValeurArbre>(d);
        if ((EstCategorieDeClasse(cd, 612) || Parmi(cd, {404, 420, 424, 436, 376, 406})) &&
            h->BordDroitSatisfaitAvec(&EstFermeSansTrait1040, valeur))
            return false;
        if (cd == 35 && h->BordDroitSatisfaitAvec(&EstFermeSansTrait1046, valeur)) return false;
        // The weight steps of the noun complement on the right of a head of
        // lexeme 185 rest on two tests not known here: none is applied.
        PondereCandidat(45, hm->EstLexie(lexie::etre) && h->DonneModes() == 2 && h->DonneTemps() == 1 &&
                                h->DonnePersonnes() == 4 && h->DonneNombre() == 1 &&
                                d->UnFilsDroitSatisfaitAvecCodeDansSousArbre(&EstFonction19Conjonction173, 0));
        SArbre* f165 = h->DonneFilsDeFonction(165);
        PondereCandidat(75, h->AMarque(0x20000000) && f165 != nullptr && f165->DonneCategorie() == 108);
        PondereSelonVerbeFinal(r, h, d, hm);
    }
    if (r != 6 && apres) {
        SArbre* c = h->DonneFilsDroitDeFonction(139);
        if (c != nullptr && SansMarques18F00000(c) && !ATrait2013OuNoeud521OuParticipe270(c, s)) return false;
    }
    return true;
}

bool EtapeTete(uint16_t r, SArbre* h, SArbre* d, Mot* hm, SArbre* s, SArbre* f165, bool apres)
{
    if ((r == 0 || r == 1 || r == 8 || r == 10) && (hm->EstCategorie(208) || hm->EstCategorie(243))) return false;
    if (r == 9 && hm->EstCategorie(243)) return false;
    if (VerbeLexie110AvecPronom150(h) && !h->ADrapeauCoocs(0x100) && r != 6 && r != 7 && r != 8) return false;
    SArbre* c137 = d->DonneFilsDroitDeFonction(137);
    if (c137 != nullptr && c137->AAutreLectureMemeEtendue(&LectureLexie284, nullptr)) {
        if (d->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr) return false;
        if (r == 0 && EstInfinitif(h) && c137->EstImmediatementAvant(h)) return false;
    }
    if (EstComplementLexie374Introduit227(h, d)) return false;
    if (NoyauEstLexie189Ou1027(h)) {
        SArbre* objet = h->DonneFilsDroitDeFonction(fonction::objetDirect);
        if (r != 0 && objet != nullptr && EstCategorie(objet, 123)) return false;
        Mot* dm = d->DonneNoyau();
        SArbre* sujet = h->DonneFilsDeFonction(fonction::sujet);
        if (r == 2 && !dm->EstCategorie(45) &&
            (sujet == nullptr ||
             (!NoyauEstLexie119OuPronomDemonstratif119(sujet) && !sujet->AMarque(0x10) && !dm->ATrait(2136)))) {
            // An adjective whose only children are its modifiers (23).
            return dm->EstCategorie(51) && !dm->EstLexie(lexie::pareil) &&
                   !d->AAutreLectureMemeEtendue(&LectureLexie1159, nullptr) &&
                   d->FonctionsFilsParmi(nullptr, nullptr, false, 23);
        }
    }
    if (Lexie189Temps8AvecPronom108(h) && apres && d->PremierMotEstCategorie(5)) return false;
    if (r != 0 && f165 != nullptr && d->EstVerbe() &&
        !Parmi(d->DonneCategorie(), {456, 494, 396, 395, 411, 410, 439, 438})) {
        if (!EstLexie(f165, lexie::lui)) return false;
        PondereCandidat(45, true);
    }
    if (h->DonneFilsDroitDeFonction(90) != nullptr) {
        if (r == 9 || r == 10) return false;
        if ((r == 1 || r == 2 || r == 8) && apres) return false;
    }
    if (r != 6 && hm->EstLexie(646) && hm->ExisteAutreLectureDeCategorie(4) && s != nullptr &&
        Lexie646AvecDependant2553(h, s))
        return false;
    SArbre* c66 = h->DonneFilsDroitDeFonction(66);
    if (c66 != nullptr && (r == 2 || r == 9 || EstCategorieDeClasse(d->DonneCategorie(), 633)) &&
        !EstLexie(c66, lexie::ouRelatif) && !EstLexie(c66, lexie::quand))
        return false;
    return true;
}

// A stressed pronoun of the third person («lui», «elle», «eux», «elles»,
// category 109) set apart by its commas before the verb takes up the
// subject it follows: «Le directeur, lui, a signé», «Les données, elles,
// sont perdues». It names the same beings, so it shares the subject's
// number: «Les fichiers de configuration, eux, sont modifiés» makes no
// subject of the singular «de configuration» (a noun's complement), which
// would be agreed with the verb. The agreement test of the taken-up
// pronoun before this step weighs a gender that differs and lets the
// numbers pass (an «on» or a collective may be taken up by a plural in
// speech); a stressed pronoun set apart is written with its subject's
// number. A subject of no fixed number (a coordination, a noun that may be
// of either) passes, as does any other child 235 (an addressee, a
// pronoun of the first or second person) and a subject after its verb.
bool RepriseTonique235Accordee(SArbre* sujet, SArbre* reprise)
{
    const Mot* p = reprise != nullptr ? reprise->DonneNoyau() : nullptr;
    if (p == nullptr || !p->EstCategorie(109, false) || reprise->DonnePersonnes() != 4) return true;
    if (!SArbre::Precede(sujet, reprise) || sujet->EstCoordination()) return true;
    const uint16_t n = sujet->DonneNombre();
    const uint16_t r = reprise->DonneNombre();
    if (n == 3 || r == 3 || n == 0 || r == 0) return true;
    return (n & r) != 0;
}

// Stage 5, relation 0: the dependant as the head's subject.
bool SujetAdmis(SArbre* h, SArbre* d, Mot* hm, Mot* dm, bool apres)
{
    const uint16_t cd = d->DonneCategorie();
    if (h->AMarqueEtat(0x4000) && d->DonneDebut() < h->DonneDebut()) {
        if (h->EstCoordination()) return false;
        if (!EstCategorieArbre128_130_142_360_457_458_461(d)) return false;
    }
    if (dm->EstCategorie108Ou146A150() || dm->EstCategorie(66)) return false;
    const uint16_t primaire = dm->DonneCategorie();
    if ((primaire < 42 || primaire > 150) && !d->EstVerbe() && !dm->EstCategorie(208)) return false;
    if (dm->EstCategorie(208) && !d->ADeterminant() && cd != 276) return false;
    if (h->AMarqueEtat(0x2000)) {
        if (d->DonneFin() == h->DonneDebut()) return false;
        if (!EstCategorieArbreDeClasse633(d)) return false;
    }
    if (cd != 128) {
        SArbre* p = h->DonneFilsSatisfaisant(&NoyauEstPronomPersonnel108);
        if (h->AMarque(0x4)) {
            if (p == nullptr ? !h->EstParticipePasseSeul() : !PersonnesEtNombresAccordes(d, p)) return false;
        } else if (h->AMarque(0x8) && p != nullptr && !PersonnesEtNombresAccordes(d, p)) {
            return false;
        }
    }
    if (!apres) {
        if (h->DonneFilsGaucheDeFonction(129) != nullptr) return false;
        if (h->AMarque(0x800) && h->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(&EstFormeComposeeSelonFonction, 0))
            return false;
        SArbre* a45 = h->DonneFilsGaucheDeFonction(fonction::attributDuSujet);
        if (a45 != nullptr && !Noyau(a45)->EstCategorie108Ou146A150()) return false;
        SArbre* verbal = h->DonneNoeudVerbal();
        if (hm->EstLexie(lexie::valoir) && !h->EstParticipePasseSeul() && verbal != nullptr &&
            h->UnFilsGaucheSatisfaitAvecCode(&EstLexie826DeFonction52Avant, reinterpret_cast<ValeurArbre>(verbal)))
            return false;
        if (h->EstVerbe() && verbal != nullptr && EstInfinitif(verbal)) {
            SArbre* l = d->DonneDernierNoeud();
            if (l != nullptr && l->EstVerbe() && (Noyau(l)->ATrait(2672) || Noyau(l)->ATrait(2042))) {
                SArbre* o = l->DonneFilsGaucheDeFonction(fonction::objetDirect);
                PondereCandidat(50, o == nullptr || !Noyau(o)->EstCategorie108Ou146A150());
            }
        }
    } else {
        SArbre* g74 = h->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (hm->EstLexie(741) && g74 != nullptr && EstCategorie(g74, 125) && (h->DonnePersonnes() & 4) != 0 &&
            EstCategorieDeClasse(cd, 633) && (d->DonnePersonnes() & 4) != 0)
            return false;
        if (h->UnFilsGaucheSatisfait(&NoyauEstLexie337MarqueB) && (h->DonneNombre() & 1) != 0 &&
            !dm->EstCategorie(113)) {
            if (h->EstEnDebutDePhrase() && CategoriesFilsGauchesTousParmi(h, 108)) return false;
            PondereCandidat((h->DonnePersonnes() & 4) != 0 ? 80 : 50, true);
        }
        SArbre* g268 = h->DonneFilsGaucheDeFonction(fonction::complementDeTemps);
        if (hm->EstLexie(lexie::etre) && g268 != nullptr && !EstIncisePonctuee(g268) && !dm->EstCategorie(122) &&
            !dm->EstCategorie(113))
            return false;
        if (h->DonneFilsDeFonction(285) != nullptr) return false;
        if (h->DonneFilsDeFonction(35) != nullptr && !h->AMarque(0x800) && cd != 113 && cd != 122) return false;
        SArbre* a = h->DonneFilsDroitDeFonction(fonction::attributDuSujet);
        if (a != nullptr && a->SansFilsSignificatif(false) && a->DonneFin() == d->DonneDebut() &&
            Noyau(a)->ExisteAutreLectureDeCategorie(4))
            return false;
        if (a != nullptr && EstCategorieDeClasse(a->DonneCategorie(), 633)) {
            if (!h->EstEnDebutDePhrase() || !h->SansFilsGauche(false) || cd == 286) return false;
            PondereCandidat(65, true);
        } else {
            PondereCandidat(50, h->DonneFilsDeFonction(284) != nullptr);
        }
        PondereCandidat(50, h->DonneFilsDroitDeFonction(239) != nullptr);
    }
    for (uint16_t fonction : {235, 34}) {
        SArbre* c = h->DonneFilsDeFonction(fonction);
        if (c != nullptr && !AccordPersonneNombreGenre(d, c, true, false)) return false;
    }
    if (!RepriseTonique235Accordee(d, h->DonneFilsDeFonction(235))) return false;
    if (h->DonneFilsDroitDeFonction(fonction::insistanceSurLeSujet) != nullptr) {
        if (!SArbre::Precede(d, h) || d->DonneNombre() == 1) return false;
    } else if (h->DonneFilsGaucheDeFonction(fonction::insistanceSurLeSujet) != nullptr) {
        if (!SArbre::Precede(h, d) ? !SujetCompatibleAvecApostrophe(d, h)
                                   : !(dm->EstCategorie(113) && NoyauEstLexie250Ou366OuPersonne4(d, h)))
            return false;
    }
    SArbre* c = h->DonneFilsDeFonction(139);
    if (c == nullptr) c = h->DonneFilsDeFonction(39);
    return c == nullptr || EstNonParticipeAvecComplement(d, c);
}

// Stage 5, relation 1: the dependant as the head's direct object.
bool ObjetAdmis(SArbre* h, SArbre* d, Mot* hm, Mot* dm)
{
    if (h->DonneFilsSatisfaisantCode(&EstCategorieArbre420_424_436AFonctionDrapeau2) != nullptr &&
        h->DonneDebut() <= d->DonneDebut())
        return false;
    if (h->AMarque(0x2)) return false;
    SArbre* g47 = h->DonneFilsGaucheDeFonction(fonction::auxiliaire);
    if (!dm->EstCategorie108Ou146A150() && !h->AMarque(0x4) && g47 != nullptr && EstLexie(g47, lexie::etre)) {
        if (!PermetReglesNiveau1Strict()) {
            if (hm->ATrait(2665) || hm->ATrait(2666)) return false;
        } else {
            // The analysis' five out flags are this call's own.
            bool sorties[5] = {false, false, false, false, false};
            if (AnalyseGroupeDeQuantite(d, EstParticipeSeulOuPrecede(h, d), false, sorties)) return false;
            PondereCandidat(85, true);
        }
    }
    SArbre* b = h->DonneFilsGaucheDeFonction(46);
    PondereCandidat(20, b != nullptr && b->SansFilsSignificatif(false) && b->DonneFin() == d->DonneDebut() &&
                            Noyau(b)->ExisteAutreLectureDeCategorie(4));
    const uint16_t cd = d->DonneCategorie();
    if (cd == 511) {
        SArbre* c = d->DonneFilsDroitDeFonction(137);
        Mot* cm = Noyau(c);
        if (cm != nullptr && cm->ANiveau1A5() && cm->EstCategorie(208) && cm->EstVerbeLexieA() &&
            h->ACooccurrence(2525, 10, 1, false, false))
            PondereCandidat(c->ACooccurrence(2616, 1, 0, false, false) ? 85 : 50, true);
        return true;
    }
    if (cd == 45) {
        if (dm->ChercheAutreLecture(&MotEstCategorie108A150, nullptr) != nullptr) return true;
        return !dm->AEtatBit4();
    }
    return true;
}

// Stage 5, relation 2: the dependant as the head's attribute.
bool AttributAdmis(SArbre* h, Mot* hm, bool apres)
{
    if (hm->EstCategorie(243)) return false;
    if (!apres) return true;
    SArbre* t = h->DonneFilsDroitDeFonction(fonction::sujet);
    if (t == nullptr || EstCategorie(t, 113)) return true;
    return EstCategorie(t, 122);
}

}  // namespace

bool FiltreRattachementCooccurrence(uint16_t r, SArbre* h, SArbre* d)
{
    if (r > 15 || h == nullptr || d == nullptr) return false;
    Mot* hm = h->DonneNoyau();
    Mot* dm = d->DonneNoyau();
    if (hm == nullptr || dm == nullptr) return false;
    if (!EtapePreliminaire(r, h) || !EtapeMarquesDependant(r, d, hm)) return false;
    SArbre* s = h->DonneFilsGaucheDeFonction(fonction::sujet);
    SArbre* f165 = h->DonneFilsDeFonction(165);
    // Whether the dependant's head word follows the head's, read once for
    // the steps below: it compares the two head words' spans (under a
    // coordination's focus, the focused conjunct's), and the steps write
    // only the candidate's weight factor (PondereCandidat) and leave every
    // word's span and every coordination's focus as they found them, so
    // each step would read the same answer again.
    const bool apres = SArbre::Precede(h, d);
    if (!EtapePlacement(r, h, d, hm, s, apres) || !EtapeTete(r, h, d, hm, s, f165, apres)) return false;
    switch (r) {
        case 0: return SujetAdmis(h, d, hm, dm, apres);
        case 1: return ObjetAdmis(h, d, hm, dm);
        case 8:
            if (!VerbeAUnSujetAdmissible(h, d) || h->DonneFilsDeFonction(272) != nullptr) return false;
            return d->DonneCategorie() != 369;
        case 2: return AttributAdmis(h, hm, apres);
        default: return true;
    }
}

void InstalleFiltreRattachementCooccurrence()
{
    InstalleFiltreRattachement(&FiltreRattachementCooccurrence);
}
