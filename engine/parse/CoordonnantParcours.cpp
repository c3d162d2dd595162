// Walks and searches of a coordination: the plain walk runs on the
// coordination while each conjunct has the focus in turn, the other children
// get the walk themselves; searches put back the focus they found.

#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/CoordonnantMarches.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Mot.h"

namespace {

// Extends the walks, searches and combination checks of SArbre to a coordination. For a conjunct,
// the base method usually runs on this node while the conjunct has the focus; another child gets
// the call itself, with a new frame linked to the caller's. The walks built directly on
// MarcheMixte or MarcheARebours leave the node without focus. Most searches save the focus first
// and restore it on the way out, writing each conjunct back before that.
constexpr uint16_t kConjoint = Coordonnant::kFonctionConjoint;

// The frame holds the address of its parent and lives on the caller's stack, so it is valid only
// during the call it is passed to.
typCadreNoeud CadreDe(const typCadreNoeud* cadre, const typFils& e)
{
    return typCadreNoeud{cadre, e.monFils, e.maFonction, e.mesDrapeaux};
}

// A conjunct entry never counts as marked here, so walks that use this test as their filter still
// visit all conjuncts that have a slot.
bool EstMarquee(const typFils& e)
{
    return e.maFonction != kConjoint && e.A(typFils::kMarque);
}

// Both comparisons are strict, so touching spans do not overlap: a node from 2 to 5 misses the
// range 5 to 7 but meets 4 to 7.
bool Chevauche(const SArbre* n, int32_t a, int32_t b)
{
    return n->DonneDebut() < b && a < n->DonneFin();
}

}  // namespace

// ---------------------------------------------------------------------------
// Saved focus

Coordonnant::FocusSauve::FocusSauve(Coordonnant* c)
    : monNoeud(c),
      monCourant(c->monCoordonneCourant),
      monNoyau(c->monNoyau),
      mesCoocs(c->mesCoocs),
      mesMarques(c->mesMarques),
      mesMarquesEtat(c->mesMarquesEtat),
      mesBits(c->monPaquet & (kDeterminant | kComposee)),
      monIndice(c->monIndiceCoordonne)
{}

// Restores the focus fields by plain assignment on every way out, exceptions included. Nothing is
// written to the conjunct slots, so changes made under focus must have gone through Reecrit before
// this runs.
Coordonnant::FocusSauve::~FocusSauve()
{
    Coordonnant* c = monNoeud;
    c->monIndiceCoordonne = monIndice;
    c->monCoordonneCourant = monCourant;
    c->monNoyau = monNoyau;
    c->mesCoocs = mesCoocs;
    c->mesMarques = mesMarques;
    c->mesMarquesEtat = mesMarquesEtat;
    // Only the two focus bits come from the saved copy; other bits of the packet changed in the
    // meantime are kept.
    c->monPaquet = (c->monPaquet & ~(kDeterminant | kComposee)) | mesBits;
}

// ---------------------------------------------------------------------------
// Walks with write-back

void Coordonnant::ParcourtDependantsDeFonction(const typCadreNoeud* cadre, uint16_t f, RappelDependant rappel,
                                               uint8_t octet)
{
    if (SArbre::EstHorsAnalyse()) return;
    // Read before the walk, because mesMarques is part of the focus state and can change once a
    // conjunct is focused. The base method still receives the octet unchanged; only the other
    // children get 0 when the mark is set.
    const uint8_t sous = (mesMarques & kMarqueSansOctet) ? 0 : octet;
    MarcheMixte([](const typFils&) { return false; },
                [&] {
                    SArbre::ParcourtDependantsDeFonction(cadre, f, rappel, octet);
                    return true;
                },
                [&](const typFils& e) {
                    const typCadreNoeud c = CadreDe(cadre, e);
                    // A child is reported before its own subtree is walked. A marked child with
                    // the right function is still reported, but never entered.
                    if (e.maFonction == f) AppelleRappelPartage(&c, e.monFils, f, rappel, sous);
                    if (!e.A(typFils::kMarque)) e.monFils->ParcourtDependantsDeFonction(&c, f, rappel, sous);
                    return true;
                },
                false);
}

// Follows the same path as ParcourtDependantsDeFonction, but the callback also receives this node
// as the parent end of the link.
void Coordonnant::ParcourtLiensDeFonction(const typCadreNoeud* cadre, uint16_t f, RappelDependant rappel, uint8_t octet)
{
    if (SArbre::EstHorsAnalyse()) return;
    const uint8_t sous = (mesMarques & kMarqueSansOctet) ? 0 : octet;
    MarcheMixte([](const typFils&) { return false; },
                [&] {
                    SArbre::ParcourtLiensDeFonction(cadre, f, rappel, octet);
                    return true;
                },
                [&](const typFils& e) {
                    const typCadreNoeud c = CadreDe(cadre, e);
                    if (e.maFonction == f) rappel(&c, this, e.monFils, sous);
                    if (!e.A(typFils::kMarque)) e.monFils->ParcourtLiensDeFonction(&c, f, rappel, sous);
                    return true;
                },
                false);
}

// Visits entries from last to first, so the words come out from right to left. MarcheARebours
// already leaves out marked children that are not conjuncts.
void Coordonnant::ParcourtMotsDeDroiteAGauche(const typCadreNoeud* cadre, ValeurArbre donnee)
{
    MarcheARebours([&] { SArbre::ParcourtMotsDeDroiteAGauche(cadre, donnee); },
                   [&](const typFils& e) {
                       const typCadreNoeud c = CadreDe(cadre, e);
                       e.monFils->ParcourtMotsDeDroiteAGauche(&c, donnee);
                   });
}

void Coordonnant::AppliqueAuxMotsGauches(const typCadreNoeud* cadre, FonctionMot fonction, ValeurArbre valeur,
                                         ValeurArbre donnee)
{
    MarcheMixte(
        EstMarquee,
        [&] {
            SArbre::AppliqueAuxMotsGauches(cadre, fonction, valeur, donnee);
            // The walk stops on false, so a constant true makes it visit every entry the filter
            // lets through.
            return true;
        },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            e.monFils->AppliqueAuxMotsGauches(&c, fonction, valeur, donnee);
            return true;
        },
        false);
}

// An "all" test: the first part that answers false ends the walk and gives the result, and marked
// children have no say. The two variants below differ only in the extra argument they carry.
bool Coordonnant::TousNoeudsSatisfontMethode(const typCadreNoeud* cadre, MethodeCadre methode)
{
    return MarcheMixte(
        EstMarquee, [&] { return SArbre::TousNoeudsSatisfontMethode(cadre, methode); },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            return e.monFils->TousNoeudsSatisfontMethode(&c, methode);
        },
        false);
}

bool Coordonnant::TousNoeudsSatisfontMethodeOctet(const typCadreNoeud* cadre, uint8_t octet, MethodeCadreOctet methode)
{
    // The octet for the other children is settled before the first focus, as mesMarques may later
    // hold a conjunct's marks.
    const uint8_t sous = (mesMarques & kMarqueSansOctet) ? 0 : octet;
    return MarcheMixte(
        EstMarquee, [&] { return SArbre::TousNoeudsSatisfontMethodeOctet(cadre, octet, methode); },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            return e.monFils->TousNoeudsSatisfontMethodeOctet(&c, sous, methode);
        },
        false);
}

bool Coordonnant::TousNoeudsSatisfontMethodeValeur(const typCadreNoeud* cadre, uint64_t valeur,
                                                   MethodeCadreValeur methode)
{
    return MarcheMixte(
        EstMarquee, [&] { return SArbre::TousNoeudsSatisfontMethodeValeur(cadre, valeur, methode); },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            return e.monFils->TousNoeudsSatisfontMethodeValeur(&c, valeur, methode);
        },
        false);
}

// The method's result plays no part in the walk, so every conjunct with a slot and every unmarked
// child is reached.
void Coordonnant::AppliqueMethodeATousNoeuds(const typCadreNoeud* cadre, uint8_t octet, OperationCadre methode)
{
    const uint8_t sous = (mesMarques & kMarqueSansOctet) ? 0 : octet;
    MarcheMixte(
        EstMarquee,
        [&] {
            SArbre::AppliqueMethodeATousNoeuds(cadre, octet, methode);
            return true;
        },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            e.monFils->AppliqueMethodeATousNoeuds(&c, sous, methode);
            return true;
        },
        false);
}

void Coordonnant::AppliqueMethodeATousNoeudsAvec(const typCadreNoeud* cadre, uint8_t octet, OperationCadreAvec methode,
                                                 ValeurArbre donnee)
{
    const uint8_t sous = (mesMarques & kMarqueSansOctet) ? 0 : octet;
    MarcheMixte(
        EstMarquee,
        [&] {
            SArbre::AppliqueMethodeATousNoeudsAvec(cadre, octet, methode, donnee);
            return true;
        },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            e.monFils->AppliqueMethodeATousNoeudsAvec(&c, sous, methode, donnee);
            return true;
        },
        false);
}

void Coordonnant::RecenseAnaphores(const typCadreNoeud* cadre, Liste* liste, void* enregistrement)
{
    // The node's own step runs once for the group, before any conjunct is focused. The conjuncts
    // and the unmarked children follow in entry order.
    RecenseAnaphoresNoeud(cadre, liste, enregistrement);
    MarcheMixte(
        EstMarquee,
        [&] {
            SArbre::RecenseAnaphores(cadre, liste, enregistrement);
            return true;
        },
        [&](const typFils& e) {
            const typCadreNoeud c = CadreDe(cadre, e);
            e.monFils->RecenseAnaphores(&c, liste, enregistrement);
            return true;
        },
        false);
}

// ---------------------------------------------------------------------------
// Searches with a saved focus

bool Coordonnant::SatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    return ChercheParCoordonne([&] { return SArbre::SatisfaitAvecTerDansSousArbre(p, v); }, true);
}

bool Coordonnant::UnFilsSatisfaitAvecTerDansSousArbre(PredicatAvec p, ValeurArbre v)
{
    // MarcheMixte ends without focus, so the saved copy is what gives the caller its focus back.
    FocusSauve sauve(this);
    return MarcheMixte(
        [](const typFils& e) { return e.A(typFils::kParCooccurrence); },
        [&] { return p(this, v) || SArbre::UnFilsSatisfaitAvecTerDansSousArbre(p, v); },
        [&](const typFils& e) { return p(e.monFils, v) || e.monFils->SatisfaitAvecTerDansSousArbre(p, v); }, true);
}

// Here every conjunct must satisfy the predicate: the first failure ends the search with false,
// and a group without conjuncts gives true.
bool Coordonnant::NoeudSatisfait(PredicatNoeud p)
{
    return ChercheParCoordonne([&] { return SArbre::NoeudSatisfait(p); }, false);
}

bool Coordonnant::NoeudSatisfaitAvec(PredicatAvec p, ValeurArbre v)
{
    return ChercheParCoordonne([&] { return SArbre::NoeudSatisfaitAvec(p, v); }, false);
}

uint8_t Coordonnant::NoeudApplique(FonctionNoeudApplique f, uint8_t octet, ValeurArbre a, ValeurArbre b, ValeurArbre c)
{
    // Any non-zero result of the base method counts as success, and the answer is reduced to 0 or
    // 1. The first conjunct that returns 0 stops the calls, so later ones are not applied.
    return ChercheParCoordonne([&] { return SArbre::NoeudApplique(f, octet, a, b, c) != 0; }, false) ? 1 : 0;
}

// One matching conjunct is enough here, whereas the next two checks require all of them to pass.
bool Coordonnant::CorrespondACombinaison(const void* enregistrement)
{
    return ChercheParCoordonne([&] { return SArbre::CorrespondACombinaison(enregistrement); }, true);
}

bool Coordonnant::NoyauAdmisParCombinaisons()
{
    return ChercheParCoordonne([&] { return SArbre::NoyauAdmisParCombinaisons(); }, false);
}

bool Coordonnant::VerifieCombinaisonAnalysee(const void* enregistrement)
{
    return ChercheParCoordonne([&] { return SArbre::VerifieCombinaisonAnalysee(enregistrement); }, false);
}

// Tries a combination on the conjuncts one at a time. Under focus, or without a request or
// conjuncts, the base method answers alone.
bool Coordonnant::ValideCombinaison(ValeurArbre valeur)
{
    if (EstFocalise()) return SArbre::ValideCombinaison(valeur);
    // The value is read as the address of a request, so callers must pass a pointer to
    // typDemandeCombinaison or 0.
    const auto* d = reinterpret_cast<const typDemandeCombinaison*>(valeur);
    const int n = monNbCoordonnes;
    if (d == nullptr || n == 0) return SArbre::ValideCombinaison(valeur);
    // The direction depends on where the dependent starts. If it starts at or before the node, or
    // either one is missing, conjuncts are tried from the first; otherwise from the last.
    const bool ordre =
        d->dependant == nullptr || d->noeud == nullptr || d->dependant->DonneDebut() <= d->noeud->DonneDebut();
    // During a verification the loop goes on after a success, so the base method runs for every
    // conjunct. Otherwise it stops at the first success that counts.
    const bool tous = d->resultat != nullptr && d->resultat->verification;
    bool compte = false;
    {
        // The inner block ends the saved focus before the final call, which must run on the node
        // without focus.
        FocusSauve sauve(this);
        for (int k = 0; k < n; ++k) {
            // With three conjuncts the slots go 0, 1, 2 in order and 2, 1, 0 against it.
            const int i = ordre ? k : n - 1 - k;
            SArbre* c = Coordonne(i);
            if (c == nullptr) break;
            Focalise(i, c);
            const bool r = SArbre::ValideCombinaison(valeur);
            Reecrit();
            // With several conjuncts the first one tried is only tested.
            if (k == 0 && n > 1) continue;
            if (r) {
                compte = true;
                if (!tous) break;
            }
        }
    }
    if (compte) return true;
    // Only the walk from the last conjunct gets a second chance on the whole group; from the
    // first, a failure is final.
    return ordre ? false : SArbre::ValideCombinaison(valeur);
}

bool Coordonnant::CorrespondAEntree(const void* enregistrement)
{
    const auto* d = static_cast<const typDemandeCombinaison*>(enregistrement);
    if (d == nullptr || d->analyse == nullptr) return false;
    const int debut = d->analyse->debut1;
    const int fin = d->analyse->fin1;
    FocusSauve sauve(this);
    return MarcheMixte(
        [&](const typFils& e) {
            // Only an entry that covers the whole searched span is entered. For a span from 4 to
            // 6, a child from 3 to 6 is tried, but one from 5 to 8 is not, since it starts too
            // late.
            return EstMarquee(e) || e.monFils->DonneDebut() > debut || e.monFils->DonneFin() < fin;
        },
        [&] { return SArbre::CorrespondAEntree(enregistrement); },
        [&](const typFils& e) { return e.monFils->CorrespondAEntree(enregistrement); }, true);
}

// Moves in from the left edge and sets position to the end of each child passed. It ends at the
// first child that TesteExplicationFils accepts, or at the first conjunct, where the base method
// takes over under focus. Later conjuncts are never reached.
void Coordonnant::AppliqueAuxFilsGauches(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                         ValeurArbre valeur)
{
    FocusSauve sauve(this);
    int i = -1;
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) {
            if (++i >= monNbCoordonnes) return;
            Focalise(i, x.monFils);
            SArbre::AppliqueAuxFilsGauches(position, code, drapeau, donnee, valeur);
            Reecrit();
            return;
        }
        // An entry without extent must not move the position, so it is skipped before the test.
        if (x.A(typFils::kSansEtendue)) continue;
        // The test may replace the code, and the new one goes down into the accepted child. It
        // starts again from the original for each child, so a refused child leaves no trace in it.
        uint16_t nouveau = code;
        if (TesteExplicationFils(this, x.monFils, x.maFonction, code, drapeau, x.A(typFils::kMarque), donnee, valeur,
                                 &nouveau)) {
            x.monFils->AppliqueAuxFilsGauches(position, nouveau, drapeau, donnee, valeur);
            return;
        }
        *position = x.monFils->DonneFin();
    }
}

void Coordonnant::AppliqueAuxFilsDroits(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                        ValeurArbre valeur)
{
    FocusSauve sauve(this);
    for (int e = monNbFils - 1; e >= 0; --e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) {
            // Coming from the right, the first conjunct entry met is the last conjunct, so its
            // slot is known without counting. A group without slots returns with the position
            // reached so far.
            const int i = monNbCoordonnes - 1;
            if (i < 0) return;
            Focalise(i, x.monFils);
            SArbre::AppliqueAuxFilsDroits(position, code, drapeau, donnee, valeur);
            Reecrit();
            return;
        }
        if (x.A(typFils::kSansEtendue)) continue;
        uint16_t nouveau = code;
        if (TesteExplicationFils(this, x.monFils, x.maFonction, code, drapeau, x.A(typFils::kMarque), donnee, valeur,
                                 &nouveau)) {
            x.monFils->AppliqueAuxFilsDroits(position, nouveau, drapeau, donnee, valeur);
            return;
        }
        *position = x.monFils->DonneDebut();
    }
}

// Describes children in entry order, marked ones included, as no filter is applied. The conjuncts
// are described by the base method under focus, the others directly with their function and mark.
void Coordonnant::DecritFilsGauches(bdx::TamponMemoire* tampon, ValeurArbre valeurs, void* contexte)
{
    FocusSauve sauve(this);
    MarcheMixte([](const typFils&) { return false; },
                [&] {
                    SArbre::DecritFilsGauches(tampon, valeurs, contexte);
                    return true;
                },
                [&](const typFils& e) {
                    DecritFilsNoeud(tampon, e.monFils, e.maFonction, e.A(typFils::kMarque), valeurs, contexte);
                    return true;
                },
                false);
}

SArbre* Coordonnant::ChercheDescendantDeFonctionB(uint16_t f)
{
    FocusSauve sauve(this);
    // The release makes the search cover the whole group, and the saved copy restores the caller's
    // focus on return. The qualified call below stays in this class even for a derived object.
    if (EstFocalise()) Relache();
    // Unfocused, the search walks the shared children and every conjunct.
    return Coordonnant::ChercheDescendantDeFonction(f);
}

bool Coordonnant::ChercheSurEtendue(PredicatNoeud p, int32_t a, int32_t b)
{
    FocusSauve sauve(this);
    // Under focus the range is looked for in the shared children first and then only in the
    // current conjunct. The other conjuncts are left out, and the focus is never released in this
    // branch.
    if (EstFocalise()) {
        SArbre* courant = monCoordonneCourant;
        for (int e = 0; e < monNbFils; ++e) {
            const typFils& x = mesFils[e];
            if (x.maFonction == kConjoint || !Chevauche(x.monFils, a, b)) continue;
            if (x.monFils->ChercheSurEtendue(p, a, b)) return true;
        }
        return courant != nullptr && Chevauche(courant, a, b) && SArbre::ChercheSurEtendue(p, a, b);
    }
    // Entries outside the range are skipped, but a skipped conjunct is still counted, so the next
    // one gets its proper slot.
    return MarcheMixte([a, b](const typFils& e) { return !Chevauche(e.monFils, a, b); },
                       [&] { return SArbre::ChercheSurEtendue(p, a, b); },
                       [&](const typFils& e) { return e.monFils->ChercheSurEtendue(p, a, b); }, true);
}

// Looks for the frame of the target and calls the function on it. The frame must not be null, as
// it is read at once. A result of 0 means "go on", so a function that returns 0 does not end the
// search.
ValeurArbre Coordonnant::AppliqueAuCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                           ValeurArbre valeur)
{
    if (cadre->monNoeud == cible) return fonction(cadre, valeur);
    FocusSauve sauve(this);
    ValeurArbre r = 0;
    int i = -1;
    for (int e = 0; e < monNbFils && r == 0; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) {
            if (++i >= monNbCoordonnes) break;
            // The inner copy restores the state from before this conjunct ahead of the next entry,
            // so a following child is not called while the conjunct has the focus.
            FocusSauve parFils(this);
            Focalise(i, x.monFils);
            // The conjunct is searched with the frame of the group itself; only the other children
            // get a frame of their own.
            r = SArbre::AppliqueAuCadreDe(cible, cadre, fonction, valeur);
            Reecrit();
        } else {
            const typCadreNoeud c = CadreDe(cadre, x);
            r = x.monFils->AppliqueAuCadreDe(cible, &c, fonction, valeur);
        }
    }
    return r;
}

// Same search as AppliqueAuCadreDe, with a pointer as result: null plays the part of 0 and lets
// the search continue.
void* Coordonnant::ChercheCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction)
{
    if (cadre->monNoeud == cible) return fonction(cadre);
    FocusSauve sauve(this);
    void* r = nullptr;
    int i = -1;
    for (int e = 0; e < monNbFils && r == nullptr; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) {
            if (++i >= monNbCoordonnes) break;
            FocusSauve parFils(this);
            Focalise(i, x.monFils);
            r = SArbre::ChercheCadreDe(cible, cadre, fonction);
            Reecrit();
        } else {
            const typCadreNoeud c = CadreDe(cadre, x);
            r = x.monFils->ChercheCadreDe(cible, &c, fonction);
        }
    }
    return r;
}

// Does not save the focus: on return the node has none, whatever it had before, so a caller that
// still needs its focus must save it.
bool Coordonnant::UnFilsSatisfaitSousFocus(PredicatNoeud p)
{
    if (EstFocalise()) Relache();
    return MarcheMixte([](const typFils& e) { return e.A(typFils::kParCooccurrence); }, [&] { return p(this); },
                       [&](const typFils& e) { return p(e.monFils); }, true);
}

// Takes every conjunct into account, and a 1 stops the search. Otherwise one 2 is enough for 2, so
// 2 and 3 give 2 here, where DonneGenreOctet would give 3. The value 3 is left for a group with
// neither.
uint16_t Coordonnant::DonneGenreDesCoordonnes()
{
    bool feminin = false;
    const bool masculin = ChercheParCoordonne(
        [&] {
            const uint16_t g = SArbre::DonneGenre();
            feminin = feminin || g == 2;
            return g == 1;
        },
        true);
    return masculin ? 1 : feminin ? 2 : 3;
}

// ---------------------------------------------------------------------------
// Walks that reach the conjuncts without focus

bool Coordonnant::FilsCorrespondentACombinaison(const void* enregistrement)
{
    // The base method has the first word. The loop then adds the unmarked children that are not
    // conjuncts, and one match is enough.
    if (SArbre::FilsCorrespondentACombinaison(enregistrement)) return true;
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint || x.A(typFils::kMarque)) continue;
        if (x.monFils->CorrespondACombinaison(enregistrement)) return true;
    }
    return false;
}

bool Coordonnant::AppliqueAuPremierFilsSatisfaisant(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                                    FonctionCadreFils fonction, ValeurArbre valeur)
{
    // Only a focused conjunct is searched, and it comes before the shared children. Without focus
    // the conjuncts are not entered at all.
    if (EstFocalise() && SArbre::AppliqueAuPremierFilsSatisfaisant(cadre, predicat, fonction, valeur)) return true;
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint || !predicat(x.monFils, x.maFonction)) continue;
        const typCadreNoeud c = CadreDe(cadre, x);
        // A marked child can be chosen too; its mark is passed on so that the function can tell
        // the difference.
        fonction(&c, valeur, 0, x.A(typFils::kMarque));
        return true;
    }
    return false;
}

bool Coordonnant::AppliqueAuxFilsSatisfaisants(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                               FonctionCadreFils fonction, ValeurArbre valeur)
{
    // Under focus the base method handles the current conjunct. Without focus each conjunct gets
    // the call itself, with a frame of its own. Either way, the first success ends everything and
    // the shared children are not visited.
    if (EstFocalise()) {
        if (SArbre::AppliqueAuxFilsSatisfaisants(cadre, predicat, fonction, valeur)) return true;
    } else {
        for (int e = 0; e < monNbFils; ++e) {
            const typFils& x = mesFils[e];
            if (x.maFonction != kConjoint) continue;
            const typCadreNoeud c = CadreDe(cadre, x);
            if (x.monFils->AppliqueAuxFilsSatisfaisants(&c, predicat, fonction, valeur)) return true;
        }
    }
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) continue;
        const typCadreNoeud c = CadreDe(cadre, x);
        // A marked child is tested itself and never entered; an unmarked one is entered without
        // being tested here.
        if (x.A(typFils::kMarque)) {
            if (predicat(x.monFils, x.maFonction)) {
                fonction(&c, valeur, 0, true);
                return true;
            }
            continue;
        }
        if (x.monFils->AppliqueAuxFilsSatisfaisants(&c, predicat, fonction, valeur)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Conjunct access without focus

SArbre* Coordonnant::DonneNiemeCoordonne(int n) const
{
    // Ranks start at 1 and slots at 0, so rank 1 reads slot 0. Rank 0, or one beyond the last
    // conjunct, gives null.
    return n >= 1 && n <= monNbCoordonnes ? Coordonne(n - 1) : nullptr;
}

SArbre* Coordonnant::DonneCoordonneSuivant() const
{
    // Without focus the next conjunct is the first one. With three conjuncts, an index of 1 leads
    // to slot 2, and an index of 2 gives null.
    const int suivant = EstFocalise() ? monIndiceCoordonne + 1 : 0;
    return suivant < monNbCoordonnes ? Coordonne(suivant) : nullptr;
}
