#include "engine/predicates/anaphore/PasseAnaphore.h"

#include <atomic>

#include "base/containers/Liste.h"
#include "base/containers/MarqueTas.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/AccordAnaphore.h"
#include "engine/predicates/anaphore/CheminDeCadre.h"
#include "engine/predicates/anaphore/ChoixAntecedent.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/DesignationAnaphore.h"
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"
#include "engine/predicates/anaphore/MotifsAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::SorteLectureEntre1Et5 is
// Mot::ANiveau1A5, Analyseur::DonneCandidats is
// Analyseur::AnalysePhrasesSuivantes, SArbre::ACooccurrence takes the code
// before the relation kind.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Description;
using outils_anaphore::Parent;

// The budget of the analysis, asked before each pronoun. Once it runs out
// during the pass, or once the analysis is stopped, the remaining pronouns
// keep what the parser gave them. A budget already spent when the pass
// starts (a partial analysis reported at the deadline) does not stop it, for
// each pronoun's work is bounded.
thread_local uint8_t tBudgetAuDebut = 0;

uint8_t EtatBudget()
{
    Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->VerifieTemps() : 0;
}

bool BudgetEpuise()
{
    const uint8_t etat = EtatBudget();
    if (etat == 0) return false;
    return etat == kAnalyseInterrompue || tBudgetAuDebut == 0;
}

// The clause taken as antecedent: a new candidate on the analyser's
// description "une proposition" (none without an analyser).
Anaphore* CandidatProposition()
{
    Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneAnaphoreProposition() : nullptr;
}

// The cells of the scored search's own lists (the candidates, the pairs,
// the scored ones): one arena a thread, given back at the end of each
// search, which spares an allocation and a release a cell. The searches nest
// last in, first out, and no cell of these lists outlives its search (the
// lists hold candidates that the analyser owns). Off (MetsCellulesEnTas),
// the lists take their cells from the heap.
std::atomic<bool> gCellulesEnTas{true};

Tas& TasDesCellules()
{
    thread_local Tas tas(16384, 16384);
    return tas;
}

class CellulesDeRecherche {
public:
    CellulesDeRecherche() : monTas(gCellulesEnTas.load(std::memory_order_relaxed) ? &TasDesCellules() : nullptr)
    {
        if (monTas != nullptr) maMarque.Pose(*monTas);
    }
    ~CellulesDeRecherche()
    {
        if (monTas != nullptr) monTas->RetourneAMarque(maMarque);
    }
    CellulesDeRecherche(const CellulesDeRecherche&) = delete;
    CellulesDeRecherche& operator=(const CellulesDeRecherche&) = delete;
    Tas* DonneTas() const { return monTas; }

private:
    Tas* monTas;
    MarqueTas maMarque;
};

// Step 2 of TraiteNoeudAnaphorique: the configurations left alone.
bool EstEcarte(SArbre* n, Mot* w, SArbre* p, uint16_t f)
{
    if (ExclutReprisePar285(p, n)) return true;
    if (ATrait(p, 2094) && f == 74 && (n->DonneGenre() & 2) != 0 &&
        p->DonneFilsGaucheSatisfaisant(NoyauEstPronomPersonnel108Seul) != nullptr)
        return true;
    if (EstLexie(p, lexie::avoir) && f == 74) {
        SArbre* r = p->DonneFilsDroitDeFonction(52);
        if (r != nullptr && EstLexie(r->DonneIntroducteur(), 145) &&
            ATrait(r->DonneFilsGaucheDeFonction(fonction::determinant), 1066))
            return true;
        SArbre* a = p->DonneFilsDeFonction(46);
        if (a != nullptr && EstCategorie(a, 51) &&
            ((ATrait(a, 2092) && (a->DonneGenre() & 2) != 0) || (ATrait(a, 2093) && (a->DonneGenre() & 1) != 0)))
            return true;
    }
    if (!EstCategorieDeClasse(w->DonneCategorie(), 613) && !w->EstCategorie(108, false)) return true;
    if (NoyauEstLexie252Ou212(n)) return true;
    if (f == 258) return true;
    if (w->DonneAnaphore() != nullptr) return true;
    if (f == 1) return true;
    if (EstLexie(p, 628) && EstLexie(n->DonneFilsDroitDeFonction(46), 463)) return true;
    return EstLexie(p, 631) || EstLexie(p, 1035);
}

bool AutreLectureInterjection(Mot* mot, void*)
{
    return MotEstInterjection1(mot);
}

// The veto checks of step 9 of the scored search; true: the choice fails.
bool VetoChoix(Anaphore* choisi, const MaillonParcours* lien, SArbre* n, SArbre* p, bool trouve, uint8_t valeur,
               bool conflitGenre, bool conflitNombre)
{
    const Antecedent* d = Description(choisi);
    if (d == nullptr) return true;
    if (choisi->apresDetections != 0) return true;
    if (ExclutParDeterminant(choisi, lien, trouve, valeur)) return true;
    if (ExclutParLien(choisi, lien)) return true;
    if (ExclutSiDiscordantMarque(choisi, lien)) return true;
    if (ExclutParIntroducteur(choisi, lien)) return true;
    if (EstCategorieDeClasse(d->DonneCategorieMot(), 613)) return true;
    if (EstCategorieDeClasse(d->DonneCategorieMot(), 617)) return true;
    if (ExclutParGenreDiscordant(choisi, lien)) return true;
    if (ContexteCiteOuEnumere(lien)) return true;
    if (d->ADrapeau(Bit(53)) || d->ADrapeau(Bit(59))) return true;
    if (conflitGenre && d->ADrapeau(Bit(63))) return true;
    if (GenreDiscordantSelon(choisi, conflitNombre, lien)) return true;
    if (conflitNombre && d->nombre == 1 && n->DonneNombre() == 2 && EstCategorie(n, 113) && p != nullptr &&
        p->EstVerbe() && p->UnFilsGaucheSatisfait(EstCategorieArbre108TroisiemePersonne))
        return ATrait(p, 2066) || ATrait(p, 1453);
    return false;
}

// The repetition flag of step 5 of the scored search.
bool EstRepetition(Anaphore* x)
{
    const Antecedent* d = Description(x);
    if (d == nullptr || x->score <= 1 || d->categorieNoeud != Antecedent::kSansCategorieNoeud) return false;
    Mot* m = Noyau(x->DonneArbre());
    if (m == nullptr) return false;
    if (m->ATraitSemantique(1711) || m->ATraitSemantique(1717) || m->ATraitSemantique(1703) || m->ATrait(1166))
        return false;
    const uint16_t c = d->DonneCategorieMot();
    if (c == 69 || c == 71) return false;
    return x->rejetee == 0 && x->exclue == 0 && !d->ADrapeau(Bit(36));
}

// Steps 1 and 2 of TraiteNoeudAnaphorique and the budget, which read the
// node, its parent (null at the root) and the function of its link alone;
// true: the node is left as it is. The root sets the budget as the pass
// finds it (the walk starts there).
bool NoeudLaisse(SArbre* noeud, SArbre* p, uint16_t f, bool racine)
{
    if (racine) {
        tBudgetAuDebut = EtatBudget();
        return true;
    }
    Mot* w = noeud->DonneNoyau();
    // 1.
    if (w == nullptr || w->ANiveau1A5() || p == nullptr || noeud->EstVerbe()) return true;
    // 2.
    if (EstEcarte(noeud, w, p, f)) return true;
    return BudgetEpuise();
}

// Steps 3 to 5 of TraiteNoeudAnaphorique, on a node that NoeudLaisse kept.
void ResoutNoeudAnaphorique(SArbre* noeud, const MaillonParcours* lien, bool confiance,
                            EnregistrementAntecedents* contexte)
{
    Mot* w = noeud->DonneNoyau();
    const uint16_t f = lien->fonction;
    CellulePhrase* cellule = contexte != nullptr ? contexte->cellule : nullptr;
    // 3.
    const uint16_t genre = noeud->DonneGenre();
    const uint16_t nombre = noeud->DonneNombre();
    // 4.
    if (w->EstCategorie(108, false) && noeud->DonnePersonnes() == 2) {
        ResoutPronomDeuxiemePersonne(lien, cellule);
    } else if (w->EstCategorie(148, false)) {
        if (f == 74) {
            ResoutPronomObjet(lien, false, cellule, confiance);
        } else if (f == 45) {
            Anaphore* proposition = CandidatProposition();
            if (proposition != nullptr) w->AttacheAnaphore(proposition);
        }
    } else if (w->EstCategorie(113, false) && noeud->DonnePersonnes() == 4 && noeud->DonneGenre() != 3) {
        ResoutPronomSujet(lien, cellule, confiance);
    }
    // 5.
    if (contexte != nullptr && (noeud->DonneGenre() != genre || noeud->DonneNombre() != nombre))
        contexte->change = true;
}

}  // namespace

void TraiteNoeudAnaphorique(SArbre* noeud, const MaillonParcours* lien, bool confiance,
                            EnregistrementAntecedents* contexte)
{
    if (noeud == nullptr || lien == nullptr) return;
    if (NoeudLaisse(noeud, Parent(lien), lien->fonction, lien->parent == nullptr)) return;
    ResoutNoeudAnaphorique(noeud, lien, confiance, contexte);
}

bool ResoutPronomDeuxiemePersonne(const MaillonParcours* lien, CellulePhrase* cellule)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    SArbre* p = Parent(lien);
    if (n == nullptr || p == nullptr) return false;
    // 1. The vocative of the nearest enclosing clause that gives a candidate.
    Anaphore* c = nullptr;
    SArbre* v = nullptr;
    SArbre* a = nullptr;
    for (const MaillonParcours* m = lien->parent; m != nullptr && c == nullptr; m = m->parent) {
        a = m->noeud;
        v = a != nullptr ? a->DonneFilsDeFonction(35) : nullptr;
        if (v == nullptr) continue;
        if (ATrait(v, 1370) && n->DonneNombre() == 1) return false;
        if (v->AAutreLectureMemeEtendue(AutreLectureInterjection, nullptr)) return false;
        if (v->DonneNombre() == 1 && n->DonneNombre() == 2 &&
            (p->DonneFilsDeFonction(284) != nullptr || p->DonneFilsDeFonction(72) != nullptr))
            return false;
        CheminParcours chemin;
        if (!ChercheChemin(v, lien, &chemin)) continue;
        CreeAntecedent(chemin.DonneMaillon(), cellule, false, false, &c);
    }
    if (c == nullptr) return false;
    // 2.
    DetermineSorte(c, n);
    VerifieCandidat(c, lien);
    // 3.
    if (CooccurrenceDefavorable(v, a, lien) || AntecedentPostposeDetermine(v, lien)) return false;
    if (NoyauPeutAvoirSemantique11031HorsExclusions(c->DonneArbre(), false)) return false;
    if (c->EstIncompatible() || PersonneDiscordante(c, lien) || EstCandidatDuLien(c, lien, cellule) ||
        ExclutParGenreDiscordant(c, lien) || ExclutParObjet(lien, n, c))
        return false;
    // 4.
    bool veto = false;
    VerifieResultatFinal(lien, c, nullptr, &veto, nullptr);
    return !veto && AppliqueAccordsAntecedent(n, c, cellule);
}

bool ResoutPronomSujet(const MaillonParcours* lien, CellulePhrase* cellule, bool confiance)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    if (n == nullptr) return false;
    SArbre* p = Parent(lien);
    // 1.
    if (p != nullptr && EstCategorie(n, 113) && n->DonnePersonnes() == 4 && n->DonneGenre() == 1 &&
        (EstAttributTrait2663AvecSujet(p) || NoyauEstLexie252Ou212(n)))
        return true;
    // 2.
    if (MotifQuantA(lien, cellule) || MotifCoordVerbale(lien, cellule) || MotifCoordETSujetSeul(lien, cellule) ||
        MotifDansCoord(lien, cellule) || MotifCircVerbal(lien, cellule) || MotifCCircPartPresent(lien, cellule) ||
        MotifDisloquee(confiance, lien, false, cellule) || MotifAttribut(lien, cellule) ||
        MotifConjRelatif(lien, cellule) || MotifRelatifCoord(lien, cellule) ||
        MotifCCircCataphore(lien, false, cellule) || MotifSurtout(lien, cellule))
        return true;
    // 3.
    return ChercheAntecedent(lien, false, cellule, confiance, true);
}

bool ResoutPronomObjet(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule, bool confiance)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    if (n == nullptr) return false;
    SArbre* p = Parent(lien);
    // 1.
    if (p != nullptr && n->DonneNombre() == 1 && n->DonneGenre() != 2) {
        SArbre* w = p->DonneFilsDroitDeFonction(76);
        if ((w == nullptr && NoyauEstLexie189Ou1027(p)) || p->ACooccurrence(2481, 1, 2, false, false) ||
            EstLexie(p, lexie::dire) || EstLexie(p, lexie::esperer) ||
            (w != nullptr && NoyauEstLexie189Ou1027(p) && !ATrait(w, 2684) &&
             w->ACooccurrence(2481, 1, 0, false, false)))
            proposition = true;
    }
    // 2.
    if (MotifQuantA(lien, cellule) || MotifDisloquee(confiance, lien, true, cellule) || MotifRelatif(lien, cellule) ||
        MotifCoordEtAverbal(lien, cellule) || MotifAttribut(lien, cellule) || MotifCoordVerbale(lien, cellule) ||
        MotifCircVerbal(lien, cellule) || MotifCoordETSujetSeul(lien, cellule) || MotifDansCoord(lien, cellule) ||
        MotifPronomProposition(lien, proposition, cellule) || MotifCCircCataphore(lien, proposition, cellule))
        return true;
    // 3.
    return ChercheAntecedent(lien, true, cellule, confiance, true);
}

bool ChercheAntecedent(const MaillonParcours* lien, bool objet, CellulePhrase* cellule, bool confiance, bool applique)
{
    SArbre* n = lien != nullptr ? lien->noeud : nullptr;
    Analyseur* analyseur = DonneAnalyseurCourant();
    if (n == nullptr || analyseur == nullptr) return false;
    SArbre* p = Parent(lien);
    // 1. The candidates of this sentence and the previous one.
    CellulesDeRecherche cellules;
    Liste candidats(cellules.DonneTas());
    analyseur->AnalysePhrasesSuivantes(1, &candidats);
    // 2. The coordinated pairs, at most kMaxCandidatsCoordonnes of them. The
    // pronoun's number is read once: neither the test nor the pairs made
    // change it. A singular pronoun stands for no pair (the test refuses
    // every one before it reads the candidates): the pairs are not walked.
    Liste coordonnes(cellules.DonneTas());
    int nbCoordonnes = 0;
    const uint16_t nombrePronom = n->DonneNombre();
    if (nombrePronom != 1) {
        PairesCoordonnables paires(candidats, n, nombrePronom);
        std::size_t ri = 0;
        for (Cellule* i = candidats.Debut; i != nullptr && nbCoordonnes < kMaxCandidatsCoordonnes;
             i = i->suivant, ++ri) {
            std::size_t rj = ri + 1;
            for (Cellule* j = i->suivant; j != nullptr && nbCoordonnes < kMaxCandidatsCoordonnes;
                 j = j->suivant, ++rj) {
                if (!paires.Teste(ri, rj)) continue;
                auto* a = static_cast<Anaphore*>(i->donnee);
                auto* b = static_cast<Anaphore*>(j->donnee);
                Anaphore* c = CreeAnaphoreCoordonnee(a, b, cellule);
                if (c == nullptr) continue;
                coordonnes.AjouteFin(c);
                ++nbCoordonnes;
            }
        }
    }
    for (Cellule* c = coordonnes.Debut; c != nullptr; c = c->suivant) candidats.AjouteFin(c->donnee);
    // 3.
    PrepareCandidats(lien, &candidats);
    // 4.
    uint8_t valeur = 0;
    bool trouve = false;
    for (Cellule* c = candidats.Debut; c != nullptr && !trouve; c = c->suivant) {
        uint8_t v = 0;
        if (ValeurDeterminant(static_cast<Anaphore*>(c->donnee), &v)) {
            trouve = true;
            valeur = v;
        }
    }
    // 5. The competitors of a candidate are read among those of its word
    // (nothing here changes a word number or the list).
    const ConcurrentsParMot parMot = RangeParMot(&candidats);
    Liste notes(cellules.DonneTas());
    for (Cellule* c = candidats.Debut; c != nullptr; c = c->suivant) {
        auto* x = static_cast<Anaphore*>(c->donnee);
        const Antecedent* d = Description(x);
        if (x == nullptr || d == nullptr) continue;
        if (x->EstIncompatible() || (d->DonneCategorieMot() == 146 && x->distance != 0)) x->Rejette();
        if (PersonneDiscordante(x, lien) || EstCandidatDuLien(x, lien, cellule) || ExclutCoArgument(x, lien)) {
            x->Exclut();
        } else if (d->fonction == 129 && x->distance == 0 && d->debut < n->DonneDebut()) {
            x->Rejette();
        }
        EvalueCandidat(lien, x, objet, cellule);
        AjusteConcurrents(parMot, x, EstRepetition(x));
        if (x->score <= 3 && !d->ADrapeau(Bit(53))) x->Rejette();
        notes.AjouteFin(x);
    }
    // 6.
    Anaphore* choisi = ChoisitAntecedent(&notes, n->DonneDebut(), lien, objet, cellule, confiance, false);
    // 7.
    if (objet && BloqueParCoordination(lien, p, choisi != nullptr ? choisi->DonneArbre() : nullptr, nullptr))
        return applique && AccordeAvecProposition(n);
    // 8.
    if (choisi == nullptr) return false;
    // 9.
    bool conflitGenre = false;
    bool conflitNombre = false;
    bool forme = false;
    const bool conflit = AccordDiscordant(n, lien, p, choisi, &conflitGenre, &conflitNombre, &forme);
    if (((conflit && !forme) || (!conflit && objet && conflitGenre)) &&
        VetoChoix(choisi, lien, n, p, trouve, valeur, conflitGenre, conflitNombre))
        return false;
    // 10.
    return applique && AppliqueAccordsAntecedent(n, choisi, cellule);
}

void ResoutAntecedentsCadre(SArbre* noeud, const typCadreNoeud* cadre, bool confiance,
                            EnregistrementAntecedents* contexte)
{
    if (noeud == nullptr || cadre == nullptr) return;
    // The path is copied only for a node that steps 1 and 2 keep: they read
    // the frame's node, its parent's and its function alone.
    const typCadreNoeud* parent = cadre->monPrecedent;
    if (NoeudLaisse(noeud, parent != nullptr ? parent->monNoeud : nullptr, cadre->maFonction, parent == nullptr))
        return;
    const CheminDeCadre chemin(cadre);
    ResoutNoeudAnaphorique(noeud, chemin.DonneMaillon(), confiance, contexte);
}

void RecenseAntecedentCadre(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule)
{
    if (cadre == nullptr || liste == nullptr) return;
    // A plain node's first tests read the frame's node, its parent's and its
    // function alone: the path is copied only for a node that they keep.
    SArbre* x = cadre->monNoeud;
    if (x == nullptr || x->DonneNoyau() == nullptr) return;
    if (!x->EstCoordination()) {
        const typCadreNoeud* parent = cadre->monPrecedent;
        if (!PremiersTestsAntecedent(x, cadre->maFonction, parent != nullptr ? parent->monNoeud : nullptr)) return;
        const CheminDeCadre chemin(cadre);
        CollecteAntecedentApresPremiersTests(chemin.DonneMaillon(), liste, cellule);
        return;
    }
    const CheminDeCadre chemin(cadre);
    CollecteAntecedent(chemin.DonneMaillon(), liste, cellule);
}

void MetsCellulesEnTas(bool enTas)
{
    gCellulesEnTas.store(enTas, std::memory_order_relaxed);
}

uint64_t DonneOccupationCellulesEnTas()
{
    const Tas& tas = TasDesCellules();
    return tas.DonneTailleTotale() - tas.DonneLibre();
}
