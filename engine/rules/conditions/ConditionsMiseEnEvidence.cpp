// The conditions of an element put in relief (function 129): a noun phrase,
// a clause or an infinitive detached at the edge of the sentence and taken
// up inside it, usually by a pronoun attached to the verb. Their common test
// AdmetMiseEnEvidence asks for that pronoun below the verb and lowers the
// weight of an element that does not end the sentence.
//
// The operations under their names here: SArbre::ADrapeauxCooccurrence is
// ADrapeauCoocs, ChaqueCoordonneSatisfait NoeudSatisfait,
// ChaqueCoordonneSatisfaitAvec NoeudSatisfaitAvec,
// EstPositionneSurPremierCoordonne EstPremierElement, BordDroitSatisfaitNoeud
// BordDroitSatisfait, BordDroitSatisfaitAvec (a node test with another node)
// BordDroitSatisfaitAvec, BordDroitSatisfaitAvecFonction
// BordDroitSatisfaitCode, UnFilsSatisfaitRecursif
// UnFilsSatisfaitAvecCodeDansSousArbre, UnFilsSatisfaitAvecFonction
// UnFilsSatisfaitAvecCode, UnDescendantSatisfait
// UnFilsSatisfaitDansSousArbre, ACooccurrence(node, relation, code, which)
// SArbre::ACooccurrence(code, relation, which, false, false); the node flag
// 0x400 is SArbre::ADeterminant; Mot::EtatEgal3 is Mot::ANiveau3,
// Mot::EstEnumere529 Mot::ANiveau1A4, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie; modeRattachement is ModeRattachement.

#include <atomic>
#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

// ---- Private tests ----

bool EstProposition11(SArbre* noeud, uint16_t fonction)
{
    return fonction == 11 && DeCategorie(noeud, {469, 464});
}

bool EstNomAccordeSansComplement248(SArbre* noeud, ValeurArbre valeur)
{
    auto* d = reinterpret_cast<SArbre*>(valeur);
    if (!EstCategorie(noeud, 45) || d == nullptr || !noeud->ADeterminant()) return false;
    const uint16_t genre = noeud->DonneGenre();
    const uint16_t nombre = noeud->DonneNombre();
    return genre == d->DonneGenre() && genre != 3 && nombre == d->DonneNombre() && nombre != 3 &&
           noeud->DonneFilsDroitDeFonction(248) == nullptr;
}

bool EstPrepositionOuNoeud404Lexie735(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (DeCategorie(noeud, {4, 5, 6}) && !NoyauATrait1223Ou1224Ou1227(noeud)) return true;
    return AutreLecture<&MotEstPrepositionSimple>(noeud) || (noeud->DonneCategorie() == 404 && EstLexie(noeud, 735));
}

bool NoyauEstLexie272EtatEgal3(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(lexie::peu) && mot->ANiveau3();
}

bool EstPronom146DeFonction78_55_163Ou93(SArbre* fils, ValeurArbre /*valeur*/, uint16_t fonction)
{
    return EstCategorie(fils, 146) && (fonction == 78 || fonction == 55 || fonction == 163 || fonction == 93);
}

bool EstPronom108AccordeAvecVerbe(SArbre* fils, ValeurArbre verbe)
{
    return EstCategorie(fils, 108) && AccordeAvecSujetOuImperatif(reinterpret_cast<SArbre*>(verbe), fils);
}

// A node below the verb that takes up the detached element (the element
// as the walk's value).
bool RepriseDe(SArbre* fils, ValeurArbre detache, uint16_t fonction)
{
    return EstPronomRepriseDe(fils, reinterpret_cast<SArbre*>(detache), fonction);
}

bool GroupeDeQuantiteEtendu(SArbre* noeud)
{
    return EstGroupeDeQuantite(noeud, true);
}

bool ApostropheSelonDeterminant(SArbre* noeud, ValeurArbre autre)
{
    return AdmetApostropheSelonDeterminant(noeud, reinterpret_cast<SArbre*>(autre));
}

ValeurArbre Valeur(SArbre* noeud)
{
    return reinterpret_cast<ValeurArbre>(noeud);
}

// The common test refuses at its step 8 when no node below the verb takes
// up the detached element (and every path of the conditions below ends on
// it, refused, but the clause 463 of the verbal one): the pair is refused at
// once when that walk finds none, without the steps before it. Those steps
// only read the nodes of the two subtrees, but for a coordination: a walk
// through one leaves it showing its last conjunct's head word and
// cooccurrences (the focus is released without putting them back), which
// later tests read, the walk of step 8 among them; two subtrees without a
// coordination are refused here, where the walk reads what it would read
// after those steps. Without a test of the taking-up pronoun the walk finds
// nothing and is not made. The weights and marks the steps would give the
// candidate go with the refused rule (the rule check drops them); the
// reading searches they would count are not made.
std::atomic<bool> gRepriseCherchee{true};
thread_local uint64_t tNbRefusSansRepriseTrouvee = 0;

bool RefuseSansReprise(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr || !SansCoordinationDansSousArbre(h) || !SansCoordinationDansSousArbre(d))
        return false;
    if (!EstPronomRepriseDeInstalle()) return true;
    if (!gRepriseCherchee.load(std::memory_order_relaxed) ||
        h->UnFilsSatisfaitAvecCodeDansSousArbre(&RepriseDe, Valeur(d)))
        return false;
    ++tNbRefusSansRepriseTrouvee;
    return true;
}

// ---- The common test of the element put in relief ----

bool AdmetMiseEnEvidence(SArbre* h, SArbre* d)
{
    const Mot* verbe = Noyau(h);
    if (verbe == nullptr || Noyau(d) == nullptr) return false;
    const uint16_t categorie = d->DonneCategorie();
    // 1-4.
    if (!VerifieVerbeFini(h, d) || h->AMarqueEtat(0x100) || categorie == 456) return false;
    if (categorie == 407 && ExclutComplement407(h, d, true)) return false;
    if ((categorie == 407 || EstNoeud511DeterminePluriel(d, true)) && SansMarques18F00000(d) &&
        h->BordDroitSatisfait(&EstClasse602))
        return false;
    if ((categorie == 469 || categorie == 464) && h->BordDroitSatisfaitCode(&EstProposition11)) return false;
    // 5-7.
    if (verbe->EstLexie(1104) && !h->ADrapeauCoocs(2)) return false;
    if (verbe->EstLexie(lexie::etre) && !h->ADrapeauCoocs(4)) {
        if (h->DonneFinNoyau() == d->DonneDebut()) return false;
        SArbre* f = h->DonneFilsDeFonction(258);
        if (f != nullptr && f->DonneFinNoyau() == d->DonneDebut()) return false;
    }
    if (verbe->EstLexie(lexie::etre) && h->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet, 24, 187))
        return false;
    // 8.
    if (!h->UnFilsSatisfaitAvecCodeDansSousArbre(&RepriseDe, Valeur(d))) return false;
    // 9-10.
    if (ModeRattachement() != 0) PondereCandidat(30, true);
    if (!d->EstEnFinDePhrase()) PondereCandidat(AMarque(d, 0x100000) ? 80 : 50, true);
    // 11.
    if (d->EstCoordination()) {
        if (SArbre* r = h->DonneDernierNoeud()) {
            const Mot* dep = Noyau(d);
            if ((EstCategorie(r, 51) || EstCategorie(r, 208)) &&
                (dep->ExisteAutreLectureDeCategorie(51) || dep->ExisteAutreLectureDeCategorie(208)) &&
                !d->ADeterminant())
                PondereCandidat(50, true);
            if (EstCategorie(r, 68) && dep->EstCategorie(68, false)) PondereCandidat(50, true);
            if (EstNomAvecAutreNonAmbigu(r, d)) PondereCandidat(70, true);
        }
    }
    // 12-14.
    if (categorie != 464) return true;
    if (verbe->EstLexie(lexie::etre)) {
        SArbre* s = h->DonneFilsDeFonction(fonction::sujet);
        if (s != nullptr && s->DonneCategorie() == 122 &&
            !DeClasse(h->DonneFilsDeFonction(fonction::attributDuSujet), 632))
            PondereCandidat(40, true);
    }
    if (!EstLexie(d->DonneFilsGaucheDeFonction(fonction::auxiliaire), lexie::avoir)) return true;
    // 15-16.
    if (d->DonneNombre() == 1 && d->DonneGenre() == 1) return true;
    if (d->ADrapeauCoocs(2)) return true;
    if (!d->ACooccurrence(2616, 1, 0, false, false)) return true;
    if (h->BordDroitSatisfaitAvec(&EstNomAccordeSansComplement248, Valeur(d))) PondereCandidat(35, true);
    return true;
}

}  // namespace

void MetsMiseEnEvidenceRefuseeSansRepriseTrouvee(bool actif)
{
    gRepriseCherchee.store(actif, std::memory_order_relaxed);
}

uint64_t DonneNbMisesEnEvidenceRefuseesSansRepriseTrouvee()
{
    return tNbRefusSansRepriseTrouvee;
}

// ---- The first tests, asked alone ----

bool Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(SArbre* h, SArbre* d)
{
    return RefuseSansReprise(h, d);
}

bool Cond129MiseEnEvidenceVerbaleRefuseDEmblee(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return true;
    const uint16_t c = d->DonneCategorie();
    // A clause that is no infinitive; steps 1 and 2 are for the clauses
    // 151 and 463 alone, the others go on to the common test.
    if (c == 151) return d->DonneModes() != 16;
    return c != 463 && RefuseSansReprise(h, d);
}

// ---- The conditions ----

bool Cond129MiseEnEvidenceProposition(SArbre* h, SArbre* d)
{
    if (Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(h, d)) return false;
    return AdmetMiseEnEvidence(h, d) && EstVerbeParticipeAdmis(d);
}

bool Cond129MiseEnEvidenceNom(SArbre* h, SArbre* d)
{
    if (Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(h, d)) return false;
    if (h == nullptr || d == nullptr || !PondereNomQuantifiable129(d)) return false;
    if (!AMarque(d, 0x200000)) PondereCandidat(50, true);
    return AdmetMiseEnEvidence(h, d);
}

bool Cond129MiseEnEvidence514(SArbre* h, SArbre* d)
{
    if (Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(h, d)) return false;
    if (h == nullptr || d == nullptr) return false;
    if (d->EstPremierElement() &&
        (d->NoeudSatisfait(&GroupeDeQuantiteEtendu) || d->NoeudSatisfaitAvec(&ApostropheSelonDeterminant, Valeur(h))))
        return false;
    if (!EstPronom129OuNomSansDeterminant(d, h) || !PondereApposition129(d, h, false)) return false;
    return AdmetMiseEnEvidence(h, d);
}

bool Cond129MiseEnEvidenceGroupe(SArbre* h, SArbre* d)
{
    if (Cond129MiseEnEvidenceSansRepriseRefuseDEmblee(h, d)) return false;
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    // 1-3.
    if (EstLexie(d, 960) || AutreLecture<&MotEstLexie826Ou234Ou950>(d)) return false;
    if (!EstPronom129OuNomSansDeterminant(d, h) || !PondereApposition129(d, h, false)) return false;
    if (d->EstPremierElement() &&
        (d->NoeudSatisfait(&GroupeDeQuantiteEtendu) || d->NoeudSatisfait(&EstNomPropre68Trait1218)))
        return false;
    // 4-6.
    if (EstPrepositionOuNoeud404Lexie735(h->DonneDernierNoeud())) PondereCandidat(50, true);
    if ((!h->ADrapeauCoocs(262) && !h->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnel148)) || PermetReglesNiveau1())
        PondereCandidat(85, true);
    if (EstVerbeTrait2681AvecCooccurrence2616(h) || h->BordDroitSatisfait(&EstVerbeTrait2681AvecCooccurrence2616))
        PondereCandidat(50, true);
    // 7.
    return AdmetMiseEnEvidence(h, d);
}

bool Cond129MiseEnEvidenceVerbale(SArbre* h, SArbre* d)
{
    const Mot* verbe = Noyau(h);
    const Mot* dep = Noyau(d);
    if (verbe == nullptr || dep == nullptr) return false;
    SArbre* o = h->DonneFilsDeFonction(fonction::objetDirect);
    SArbre* s = h->DonneFilsDeFonction(fonction::sujet);
    // 1. A clause that is no infinitive first (the children above only
    // read, for a head that is no coordination).
    if (Cond129MiseEnEvidenceVerbaleRefuseDEmblee(h, d)) return false;
    if (d->DonneCategorie() == 151) {
        if (d->DonneModes() != 16 || dep->ANiveau1A4() || NoyauEstLexie272EtatEgal3(h->DonneDernierNoeud()))
            return false;
        PondereCandidat(EstCategorie(o, 119) ? 80 : 50, true);
    }
    // 2. The clause 463 is decided here alone.
    if (d->DonneCategorie() == 463) {
        if (!verbe->EstLexie(lexie::etre)) return false;
        if (s != nullptr && !EstCategorie(s, 122)) return false;
        return !h->AMarqueEtat(0x100) && VerifieVerbeFini(h, d);
    }
    // The weighting of step 1 stands; the others end on the common test.
    if (RefuseSansReprise(h, d)) return false;
    // 3-4.
    if (ModeRattachement() != 0 || AMarque(d, 0x800000)) return false;
    if (!AdmetMiseEnEvidence(h, d) || EstLexie185SubjonctifSujetLexie118(d, true) || !EstVerbeParticipeAdmis(d))
        return false;
    // 5.
    if (s != nullptr && EstSujetPronomDemonstratif(s) &&
        (EstVerbeAvecInfinitifLexie185(h) || h->UnFilsSatisfaitDansSousArbre(&EstVerbeAvecInfinitifLexie185)))
        return true;
    // 6.
    if (h->UnFilsSatisfaitAvecCode(&EstPronom146DeFonction78_55_163Ou93, 0)) {
        if (AMarque(h, 0x4)) return true;
        if (h->UnFilsSatisfaitAvec(&EstPronom108AccordeAvecVerbe, Valeur(h))) return true;
    }
    // 7.
    if (o != nullptr && !o->EstCoordination()) {
        if (EstCategorie(o, 148) && o->DonneNombre() == 1 && o->DonneGenre() != 2 &&
            (verbe->ATrait(1279) || verbe->ATrait(1277) || verbe->EstLexie(lexie::savoir)))
            return true;
        if (EstSujetPronomDemonstratif(o)) return true;
    }
    // 8.
    SArbre* c = h->DonneFilsDeFonction(77);
    if (c != nullptr && EstCategorie(c, 150)) return verbe->ATrait(1278);
    return false;
}
