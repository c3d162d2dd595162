// The analyser's side of the word combinations retained during the parse:
// the offered analyses filed per token, the retention of the best ones under
// a score threshold, the combination words made from the strong ones, the
// nodes and recorded analyses set aside or re-admitted when the retained set
// changes, and the relaxation of the threshold by the recovery schedule.
//
// Every token index read from a record is clamped to the chart's positions.

#include <algorithm>
#include <limits>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/lexicon/combi/MotCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

using combi2::CombiAnalyse;
using combi2::MotCombi;

namespace {

// Doubles as "no scored analysis retained" in monScoreRetenuMinimal and as "no cap" in
// RelacheCombinaisons. The loop there tests strictly below the cap, so a pass that retained
// nothing scored stops it even when the cap is this same value.
constexpr float kSansScore = std::numeric_limits<float>::max();

// Cells hold untyped pointers and the cast is unchecked, so the caller must know which kind of
// list the cell comes from.
CombiAnalyse* AnalyseDe(Cellule* c)
{
    return static_cast<CombiAnalyse*>(c->donnee);
}
MotCombi* MotDe(Cellule* c)
{
    return static_cast<MotCombi*>(c->donnee);
}
SArbre* NoeudDe(Cellule* c)
{
    return static_cast<SArbre*>(c->donnee);
}

// The result may equal kNbPositions, because it serves as an exclusive end as well as a start. It
// is a loop bound; ListeDe clamps one lower when the index is used directly.
int Borne(int jeton)
{
    return std::clamp(jeton, 0, Analyseur::kNbPositions);
}

// A list that was allocated and then emptied counts the same as a null one.
bool EstVide(const Liste* l)
{
    return l == nullptr || l->Debut == nullptr;
}

// Compares addresses, not contents: two equal records allocated apart are different values here.
bool Contient(const Liste* l, const void* v)
{
    if (l == nullptr) return false;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (c->donnee == v) return true;
    return false;
}

// Every value of `a` is in `b`.
bool Inclus(const Liste* a, const Liste* b)
{
    // A null `a` is included in anything, while a non-empty `a` is not included in a null `b`.
    if (a == nullptr) return true;
    for (Cellule* c = a->Debut; c != nullptr; c = c->suivant)
        if (!Contient(b, c->donnee)) return false;
    return true;
}

// The scores must match exactly, so the same lexical item over the same span gives two distinct
// words when it comes from analyses with different scores.
bool MotsCombinesEgaux(const MotCombi& a, const MotCombi& b)
{
    return a.identifiant == b.identifiant && a.drapeau == b.drapeau && a.debut == b.debut && a.fin == b.fin &&
           a.score == b.score && a.drapeauxAnalyse == b.drapeauxAnalyse;
}

MotCombi* ChercheMotEgal(const Liste* l, const MotCombi& m)
{
    if (l == nullptr) return nullptr;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (MotsCombinesEgaux(*MotDe(c), m)) return MotDe(c);
    return nullptr;
}

// Reduces the flag to 0 or 1 so that it can be compared with MotCombi::drapeau, which is 0 for a
// word made from the first side.
uint16_t SecondBit11(const CombiAnalyse& p)
{
    return (DrapeauxDe(p) & kCombiSecondTete) != 0 ? 1 : 0;
}

// The same raw score with the two identifiers exchanged. RetientCombinaisons lets such a pair
// stand although each analysis points back at the other.
bool EstJumelleCroisee(const CombiAnalyse& r, const CombiAnalyse& p)
{
    return r.scoreBrut == p.scoreBrut && r.identifiant1 == p.identifiant2 && r.identifiant2 == p.identifiant1;
}

}  // namespace

// Scores and flags take no part in this equality, so an analysis offered again with another score
// still finds the one already filed.
bool SontCombinaisonsEgales(const CombiAnalyse& a, const CombiAnalyse& b)
{
    if (a.identifiant1 != b.identifiant1 || a.identifiant2 != b.identifiant2 || a.debut1 != b.debut1 ||
        a.fin1 != b.fin1 || a.debut2 != b.debut2 || a.fin2 != b.fin2 || a.categorie1 != b.categorie1 ||
        a.categorie2 != b.categorie2 || a.lexie1 != b.lexie1 || a.lexie2 != b.lexie2 || a.valeur1 != b.valeur1 ||
        a.valeur2 != b.valeur2 || a.fonction != b.fonction)
        return false;
    // A missing preposition and an empty one are equal.
    const char* x = a.preposition != nullptr ? a.preposition : "";
    const char* y = b.preposition != nullptr ? b.preposition : "";
    // Stops at the first difference or at the common end. With "de" and "des" it stops on the
    // terminator against 's', and the final comparison says different.
    for (; *x != 0 && *x == *y; ++x, ++y) {
    }
    return *x == *y;
}

// ---------------------------------------------------------------------------
// State

void Analyseur::VideCombinaisons()
{
    // Clears only the slots below the recorded extent, so code that fills one of these tables must
    // first raise monEtendueCombinaisons far enough. The extent is reset after the loop because
    // the loop depends on it. The lists are dropped, not deleted: they were allocated in the heap.
    for (int i = 0; i < monEtendueCombinaisons; ++i) {
        mesCombinaisonsParJeton[i] = nullptr;
        mesCombinaisonsParMot[i] = nullptr;
        mesCombinaisonsSecondaires[i] = nullptr;
        mesMotsCombinesParJeton[i] = nullptr;
        mesRetenuesParJeton[i] = nullptr;
        mesGagnantesParJeton[i] = nullptr;
        mesNouveauxMotsCombines[i] = nullptr;
        mesNouvellesRetenues[i] = nullptr;
        mesNouvellesGagnantes[i] = nullptr;
    }
    monEtendueCombinaisons = 0;
    mesCombinaisonsCandidates = nullptr;
    mesDebutsMotsAlternatives = nullptr;
    estCombinaisonAjoutee = estRafraichissementDemande = estRetraitRequis = estReadmissionRequise = 0;
    // With the minimum at kSansScore, RelacheCombinaisons has nothing to relax until a retention
    // has run.
    monSeuilCombinaisons = 0.0f;
    monScoreRetenuMinimal = kSansScore;
}

Liste*& Analyseur::ListeDe(Liste** tableau, int jeton)
{
    // The reference returned is a real slot, hence the bound of kNbPositions - 1. Tokens outside
    // the chart share the first or last slot.
    return tableau[std::clamp(jeton, 0, kNbPositions - 1)];
}

// ---------------------------------------------------------------------------
// Filing

void Analyseur::AjouteCombinaison(CombiAnalyse* a, bool secondaire, bool* change)
{
    if (a == nullptr || !monTas) return;
    Tas* tas = secondaire ? monTasSecondaire.get() : monTas.get();
    Liste** tableau = secondaire ? mesCombinaisonsSecondaires : mesCombinaisonsParJeton;
    const int fin = Borne(a->fin1);
    // The extent takes in the second span although the analysis is filed under the first alone,
    // because retention also files combination words over the second span.
    monEtendueCombinaisons =
        static_cast<uint16_t>(std::max({static_cast<int>(monEtendueCombinaisons), fin, Borne(a->fin2)}));
    // The analysis is filed under every token of its first span: with debut1 3 and fin1 5, under 3
    // and 4. An empty span files it nowhere.
    for (int i = Borne(a->debut1); i < fin; ++i) {
        Liste*& l = tableau[i];
        if (l == nullptr) l = new (tas) Liste(tas);
        l->AjouteFin(a);
    }
    // Secondary analyses, and those offered after step 6, can be looked up but do not compete for
    // retention.
    if (secondaire || monEtape > 6) return;
    // A score equal to the threshold is not enough. RelacheCombinaisons relies on this strict
    // test, repeated in RetientCombinaisons, to drop the lowest retained candidate.
    if (!(a->score > monSeuilCombinaisons || EstBrute(*a))) return;
    if (mesCombinaisonsCandidates == nullptr) mesCombinaisonsCandidates = NouvelleListe();
    Cellule* prec = nullptr;
    Cellule* c = mesCombinaisonsCandidates->Debut;
    // Keeps the candidates in descending score, equal scores in order of arrival.
    // RetientCombinaisons walks this list greedily and takes the head of each token's list as its
    // best, so the order must hold.
    while (c != nullptr && AnalyseDe(c)->score >= a->score) {
        prec = c;
        c = c->suivant;
    }
    mesCombinaisonsCandidates->InsereCellule(prec, a, c);
    if (change != nullptr) *change = true;
    estCombinaisonAjoutee = 1;
    estRafraichissementDemande = 1;
}

void Analyseur::RetireCombinaison(CombiAnalyse* a, bool secondaire, bool* change)
{
    // Withdraws the analysis from the offered and candidate lists. Retained lists and words
    // already made from it stay until the next RetientCombinaisons rebuilds them.
    if (a == nullptr) return;
    Liste** tableau = secondaire ? mesCombinaisonsSecondaires : mesCombinaisonsParJeton;
    const int fin = Borne(a->fin1);
    for (int i = Borne(a->debut1); i < fin; ++i)
        if (tableau[i] != nullptr) tableau[i]->Enleve(a);
    if (secondaire || monEtape > 6 || mesCombinaisonsCandidates == nullptr) return;
    // An analysis that was filed but was not a candidate had no part in retention, so its removal
    // raises no flag.
    if (!Contient(mesCombinaisonsCandidates, a)) return;
    mesCombinaisonsCandidates->Enleve(a);
    if (change != nullptr) *change = true;
    // The same flag serves for a removal as for an addition: it says that the candidate set has
    // changed.
    estCombinaisonAjoutee = 1;
    estRafraichissementDemande = 1;
}

CombiAnalyse* Analyseur::ChercheCombinaison(const CombiAnalyse* a, bool secondaire) const
{
    if (a == nullptr || a->debut1 >= kNbPositions) return nullptr;
    // Looking under the first token is enough, since AjouteCombinaison files a non-empty span
    // under each of its tokens. The match is by value and the filed record is returned.
    const Liste* l = (secondaire ? mesCombinaisonsSecondaires : mesCombinaisonsParJeton)[a->debut1];
    if (l == nullptr) return nullptr;
    for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
        if (SontCombinaisonsEgales(*AnalyseDe(c), *a)) return AnalyseDe(c);
    return nullptr;
}

CombiAnalyse* Analyseur::CopieCombinaison(const CombiAnalyse* a, bool secondaire)
{
    if (a == nullptr || !monTas) return nullptr;
    Tas* tas = secondaire ? monTasSecondaire.get() : monTas.get();
    // The copy lives in the heap of the chosen store but is not filed; the caller still has to
    // pass it to AjouteCombinaison.
    return new (tas) CombiAnalyse(*a, tas);
}

void Analyseur::AjouteCombinaisonMot(CombiAnalyse* a, int jeton)
{
    if (a == nullptr || jeton < 0 || jeton >= kNbPositions || !monTas) return;
    // The extent is an exclusive end, hence the + 1: a record under token 7 needs an extent of at
    // least 8 for VideCombinaisons to reach it.
    monEtendueCombinaisons = static_cast<uint16_t>(std::max<int>(monEtendueCombinaisons, jeton + 1));
    Liste*& l = mesCombinaisonsParMot[jeton];
    if (l == nullptr) l = NouvelleListe();
    l->AjouteFin(a);
}

void Analyseur::RetireCombinaisonMot(CombiAnalyse* a, int jeton)
{
    if (jeton < 0 || jeton >= kNbPositions || mesCombinaisonsParMot[jeton] == nullptr) return;
    mesCombinaisonsParMot[jeton]->Enleve(a);
}

Liste* Analyseur::DonneCombinaisonsMot(const Mot* mot) const
{
    // Looks under the first token of the word alone, so records must be filed with
    // AjouteCombinaisonMot under that token to be found.
    return mot != nullptr ? ListeCombinaisons(mesCombinaisonsParMot, mot->DonneDebut()) : nullptr;
}

void Analyseur::NoteDebutMotAlternatives(int jeton)
{
    if (jeton < 0 || !monTas) return;
    if (mesDebutsMotsAlternatives == nullptr) mesDebutsMotsAlternatives = NouvelleListe();
    // The token number itself is stored as the cell's pointer. Token 0 is therefore a null value
    // in a valid cell, and these values must not be dereferenced.
    void* v = reinterpret_cast<void*>(static_cast<intptr_t>(jeton));
    if (!Contient(mesDebutsMotsAlternatives, v)) mesDebutsMotsAlternatives->AjouteFin(v);
}

// ---------------------------------------------------------------------------
// Retention

MotCombi* Analyseur::ChercheMotCombine(const MotCombi& m) const
{
    // Searches the words of the current set, not those being built. Finding the earlier word again
    // keeps its address, which Inclus needs to see that nothing changed.
    return m.debut < kNbPositions ? ChercheMotEgal(mesMotsCombinesParJeton[m.debut], m) : nullptr;
}

// Files into the lists under construction. An equal word already there wins, so a second
// allocation of the same word in one pass is simply not listed. Since candidates come in
// descending score, the head of each list has the highest score.
void Analyseur::FileMotCombine(MotCombi* m)
{
    const int fin = Borne(m->fin);
    for (int i = Borne(m->debut); i < fin; ++i) {
        Liste*& l = mesNouveauxMotsCombines[i];
        if (l == nullptr) l = NouvelleListe();
        if (ChercheMotEgal(l, *m) == nullptr) l->AjouteFin(m);
    }
}

// Rebuilds the retained set greedily from the best candidate down: a candidate is tested against
// what the better ones have already filed. The function raises the withdrawal and readmission
// flags but touches no node; VerifieNoeudsCombinaisons and VerifieAnalysesCombinaisons apply the
// change afterwards.
void Analyseur::RetientCombinaisons()
{
    if (!monTas) return;
    // Covers the sentence and any slot filled beyond it: with 10 tokens and an extent of 14, phase
    // 3 goes through 14 slots, otherwise old lists past the end would survive.
    const int n = std::max<int>(std::min<int>(monNbJetons + 1, kNbPositions), monEtendueCombinaisons);
    // 1.
    for (int i = 0; i < monEtendueCombinaisons; ++i) {
        mesNouveauxMotsCombines[i] = nullptr;
        mesNouvellesRetenues[i] = nullptr;
        mesNouvellesGagnantes[i] = nullptr;
    }
    monScoreRetenuMinimal = kSansScore;
    Liste survivantes(monTas.get());
    // 2.
    for (Cellule* cp = mesCombinaisonsCandidates != nullptr ? mesCombinaisonsCandidates->Debut : nullptr; cp != nullptr;
         cp = cp->suivant) {
        CombiAnalyse& p = *AnalyseDe(cp);
        const bool brute = EstBrute(p);
        // Candidates stay in the list when the threshold rises, so they must be filtered again
        // here.
        if (p.score <= monSeuilCombinaisons && !brute) continue;
        // A better rival displaces this candidate only beyond four times its score: against a
        // candidate at 100, a word at 401 can, one at 400 cannot.
        const float quadruple = 4.0f * p.score;
        bool survit = true;
        // 2.1 The tokens of the first span.
        for (int i = Borne(p.debut1); survit && i < Borne(p.fin1); ++i) {
            // The head alone is compared, being the strongest word on the token, but any word in
            // the list with the same identifier saves the candidate.
            if (Liste* mots = mesNouveauxMotsCombines[i]; !EstVide(mots)) {
                const MotCombi& w = *MotDe(mots->Debut);
                if (w.score > quadruple && !brute && EtenduesEnConflit(p.debut1, p.fin1, w.debut, w.fin)) {
                    bool sauve = false;
                    for (Cellule* c = mots->Debut; c != nullptr && !sauve; c = c->suivant)
                        sauve = static_cast<uint32_t>(MotDe(c)->identifiant) == p.identifiant1;
                    survit = sauve;
                }
            }
            if (!survit) break;
            // Here the rival's second span is set against this candidate's first: a much stronger
            // analysis already links this token to a conflicting place.
            if (Liste* r = mesNouvellesRetenues[i]; !EstVide(r)) {
                const CombiAnalyse& q = *AnalyseDe(r->Debut);
                if (q.score > quadruple && !brute && EtenduesEnConflit(p.debut1, p.fin1, q.debut2, q.fin2))
                    survit = false;
            }
        }
        // 2.2 The tokens of the second span.
        for (int j = Borne(p.debut2); survit && j < Borne(p.fin2); ++j) {
            if (Liste* mots = mesNouveauxMotsCombines[j]; !EstVide(mots)) {
                const MotCombi& w = *MotDe(mots->Debut);
                if (w.score > quadruple && !brute && EtenduesEnConflit(p.debut2, p.fin2, w.debut, w.fin)) {
                    bool sauve = false;
                    for (Cellule* c = mots->Debut; c != nullptr && !sauve; c = c->suivant)
                        sauve = static_cast<uint32_t>(MotDe(c)->identifiant) == p.identifiant2 &&
                                MotDe(c)->drapeau == SecondBit11(p);
                    if (!sauve) {
                        survit = false;
                        break;
                    }
                }
            }
            // Refuses circular links. If a retained analysis goes from 2-3 to 5-6, a candidate
            // from 5-6 to 2-3 fails, unless it is the crossed twin or another retained analysis on
            // the token has a second span clear of the candidate's first. Bare candidates are not
            // exempt.
            if (Liste* r = mesNouvellesRetenues[j]; !EstVide(r)) {
                bool sauve = false;
                for (Cellule* c = r->Debut; c != nullptr && !sauve; c = c->suivant) {
                    const CombiAnalyse& q = *AnalyseDe(c);
                    sauve = !EtenduesSeChevauchent(q.debut2, q.fin2, p.debut1, p.fin1) || EstJumelleCroisee(q, p);
                }
                if (!sauve) {
                    survit = false;
                    break;
                }
            }
            if (const CombiAnalyse* v = mesNouvellesGagnantes[j];
                v != nullptr && EtenduesEnConflit(p.debut2, p.fin2, v->debut2, v->fin2)) {
                if (p.score < 200.0f) {
                    survit = false;
                    break;
                }
                // From 200 up, the candidate is weighed against the offered analyses that link its
                // first word to the winner's second span. With p at 200 and v at 400, an f at 50
                // gives 50 * 400 / 200 = 100 and drops the candidate; an f at 49 gives 98 and does
                // not. The earlier test at 200 also keeps the divisor above zero.
                const Liste* offertes = p.debut1 < kNbPositions ? mesCombinaisonsParJeton[p.debut1] : nullptr;
                for (Cellule* c = offertes != nullptr ? offertes->Debut : nullptr; c != nullptr && survit;
                     c = c->suivant) {
                    const CombiAnalyse& f = *AnalyseDe(c);
                    if (&f == &p || f.score <= monSeuilCombinaisons) continue;
                    if (f.debut2 == v->debut2 && f.fin2 == v->fin2 && f.score * v->score / p.score >= 100.0f)
                        survit = false;
                }
                // The inner loop only lowers the flag; this leaves the loop over the tokens.
                if (!survit) break;
            }
            if ((DrapeauxDe(p) & kCombiCompareSecond) != 0) {
                const Liste* offertes = p.debut2 < kNbPositions ? mesCombinaisonsParJeton[p.debut2] : nullptr;
                for (Cellule* c = offertes != nullptr ? offertes->Debut : nullptr; c != nullptr && survit;
                     c = c->suivant) {
                    const CombiAnalyse& f = *AnalyseDe(c);
                    if (f.debut2 == p.debut1 && f.fin2 == p.fin1 && f.score < p.score) survit = false;
                }
            }
        }
        // 2.3 One side of the first word per relation 74 or 270.
        if (survit && (p.fonction == 74 || p.fonction == 270)) {
            // For these relations, survivors sharing valeur1 must have valeur2 on the same side of
            // it. After a survivor with 5 and 3, a candidate with 5 and 8 is dropped and one with
            // 5 and 2 stays.
            for (Cellule* c = survivantes.Debut; c != nullptr && survit; c = c->suivant) {
                const CombiAnalyse& q = *AnalyseDe(c);
                if (q.valeur1 != p.valeur1 || q.fonction != p.fonction) continue;
                if ((q.valeur2 < q.valeur1 && p.valeur2 > p.valeur1) ||
                    (q.valeur2 > q.valeur1 && p.valeur2 < p.valeur1))
                    survit = false;
            }
        }
        if (!survit) continue;
        // 2.4 A survivor.
        if (!brute) monScoreRetenuMinimal = std::min(monScoreRetenuMinimal, p.score);
        survivantes.AjouteFin(&p);
        for (int i = Borne(p.debut1); i < Borne(p.fin1); ++i) {
            Liste*& l = mesNouvellesRetenues[i];
            if (l == nullptr) l = NouvelleListe();
            l->AjouteFin(&p);
            // The first strong survivor keeps the token, which by the order of the candidates is
            // the one with the best score.
            if ((DrapeauxDe(p) & kCombiForte) != 0 && mesNouvellesGagnantes[i] == nullptr)
                mesNouvellesGagnantes[i] = &p;
        }
        if (p.score >= 400.0f) {
            // These stack objects serve only as search keys. The lists outlive this call, so they
            // receive either the word found in the current set or a copy in the heap.
            MotCombi modeles[2];
            modeles[0].identifiant = static_cast<int32_t>(p.identifiant1);
            modeles[0].drapeau = 0;
            modeles[0].debut = p.debut1;
            modeles[0].fin = p.fin1;
            modeles[1].identifiant = static_cast<int32_t>(p.identifiant2);
            modeles[1].drapeau = SecondBit11(p);
            modeles[1].debut = p.debut2;
            modeles[1].fin = p.fin2;
            for (MotCombi& m : modeles) {
                m.score = p.score;
                m.drapeauxAnalyse = p.drapeaux;
                MotCombi* mot = ChercheMotCombine(m);
                if (mot == nullptr) {
                    mot = new (monTas.get()) MotCombi();
                    mot->identifiant = m.identifiant;
                    mot->drapeau = m.drapeau;
                    mot->debut = m.debut;
                    mot->fin = m.fin;
                    mot->score = m.score;
                    mot->drapeauxAnalyse = m.drapeauxAnalyse;
                }
                FileMotCombine(mot);
            }
        }
    }
    // 3. Bare candidates thinned by their anchors, then the new lists replace
    // the current ones.
    for (int t = 0; t < n; ++t) {
        if (Liste* l = mesNouvellesRetenues[t]; l != nullptr) {
            // The nearest second-span starts of the scored analyses on each side of the token; -1
            // means none on that side. A start on the token itself counts as right.
            int gauche = -1, droite = -1;
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                const CombiAnalyse& q = *AnalyseDe(c);
                if (EstBrute(q)) continue;
                const int s = q.debut2;
                if (s < t && s > gauche) gauche = s;
                if (s >= t && (droite < 0 || s < droite)) droite = s;
            }
            Cellule* prec = nullptr;
            for (Cellule* c = l->Debut; c != nullptr;) {
                const CombiAnalyse& q = *AnalyseDe(c);
                bool garde = !EstBrute(q);
                if (!garde) {
                    const int s = q.debut2;
                    // A bare analysis stays only if it is strictly nearer than the scored anchor
                    // on its side. At token 5 with anchors 2 and 9, starts 3 and 7 stay while 2
                    // and 9 go. Without an anchor on its side it goes too.
                    garde = s < t ? (gauche >= 0 && s > gauche) : (droite >= 0 && s < droite);
                }
                if (garde) {
                    prec = c;
                    c = c->suivant;
                } else {
                    c = l->EnleveCellule(prec, c);
                }
            }
            if (l->Debut == nullptr) mesNouvellesRetenues[t] = nullptr;
        }
        // Words and retained analyses.
        auto remplace = [this](Liste*& courante, Liste* nouvelle) {
            // An empty list constrains nothing, so filling one can invalidate nodes and emptying
            // one can free them.
            if (EstVide(courante) && EstVide(nouvelle)) {
                courante = nullptr;
                return;
            }
            if (EstVide(courante)) {
                estRetraitRequis = 1;
            } else if (EstVide(nouvelle)) {
                estReadmissionRequise = 1;
            } else {
                // Between two filled lists, a lost value may no longer excuse a node and a gained
                // one may now do so. Going from A, B to B, C raises both flags. The test is on
                // addresses, which is why unchanged words are reused.
                if (!Inclus(courante, nouvelle)) estRetraitRequis = 1;
                if (!Inclus(nouvelle, courante)) estReadmissionRequise = 1;
            }
            courante = EstVide(nouvelle) ? nullptr : nouvelle;
        };
        remplace(mesMotsCombinesParJeton[t], mesNouveauxMotsCombines[t]);
        remplace(mesRetenuesParJeton[t], mesNouvellesRetenues[t]);
        CombiAnalyse*& g = mesGagnantesParJeton[t];
        CombiAnalyse* v = mesNouvellesGagnantes[t];
        // A winner that appears adds a constraint, one that disappears lifts it, and a replacement
        // does both.
        if (g == nullptr && v != nullptr) {
            estRetraitRequis = 1;
        } else if (g != nullptr && v == nullptr) {
            estReadmissionRequise = 1;
        } else if (g != v) {
            estRetraitRequis = 1;
            estReadmissionRequise = 1;
        }
        g = v;
    }
}

// ---------------------------------------------------------------------------
// Applying a changed set

void Analyseur::VerifieNoeudsCombinaisons(bool* change)
{
    // Withdraws from the chart the nodes that no longer agree with the retained set, then brings
    // back refused ones that now do. Run it after RetientCombinaisons, which raises the flags read
    // here.
    if (!estRetraitRequis && !estReadmissionRequise) return;
    if (estRetraitRequis && mesNoeudsRefuses != nullptr) {
        bool retire = false;
        for (int t = 0; t < monNbJetons && t < kNbPositions; ++t) {
            Liste* l = mesDebuts[t];
            if (l == nullptr) continue;
            Cellule* prec = nullptr;
            int rang = 0;
            for (Cellule* c = l->Debut; c != nullptr; ++rang) {
                SArbre* noeud = NoeudDe(c);
                if (ValideCombinaisonsArbre(noeud, 0)) {
                    prec = c;
                    c = c->suivant;
                    continue;
                }
                // mesNbTraites counts the treated nodes at the head of the list, so removing one
                // must lower it or an untreated node would pass for treated. With 3 treated and
                // rank 1 removed, the count becomes 2 and the next cell is again rank 1.
                if (rang < mesNbTraites[t]) {
                    --mesNbTraites[t];
                    --rang;
                }
                // The cell may be given again to another node.
                if (!mesCellulesRerangees.empty()) mesCellulesRerangees.erase(c);
                c = l->EnleveCellule(prec, c);
                // The node is also listed under its end token and must leave both lists.
                if (noeud->DonneFin() < kNbPositions && mesFins[noeud->DonneFin()] != nullptr)
                    mesFins[noeud->DonneFin()]->Enleve(noeud);
                // The node is kept, marked and filed among the refused, so that a later change can
                // readmit it.
                noeud->MetsMarques(noeud->DonneMarques() | SArbre::kMarqueRefuse);
                AjouteIndexe(mesNoeudsRefuses, monIndexRefuses, noeud);
                retire = true;
            }
        }
        if (retire) ReindexeListes();
    }
    if (estReadmissionRequise && mesNoeudsRefuses != nullptr) {
        Cellule* prec = nullptr;
        for (Cellule* c = mesNoeudsRefuses->Debut; c != nullptr;) {
            SArbre* noeud = NoeudDe(c);
            if (!ValideCombinaisonsArbre(noeud, 0)) {
                prec = c;
                c = c->suivant;
                continue;
            }
            c = mesNoeudsRefuses->EnleveCellule(prec, c);
            // The index still describes the list with the removed cell, so it is declared stale.
            monIndexRefuses.aJour = false;
            noeud->MetsMarques(noeud->DonneMarques() & ~SArbre::kMarqueRefuse);
            // A node covering the whole sentence goes through the treatment of complete analyses;
            // a partial one returns to the start lists.
            if (noeud->DonneDebut() == 0 && noeud->DonneFin() >= monNbJetons)
                TraiteAnalyseComplete(noeud);
            else if (noeud->DonneDebut() < kNbPositions)
                InsereDansDebuts(noeud);
            // Reports readmissions only. RelacheCombinaisons depends on this: a withdrawal alone
            // does not end its loop.
            if (change != nullptr) *change = true;
        }
    }
}

namespace {
// Adapts the tree test to the callback signature of the controller; the data argument is unused.
bool RacineValide(SArbre* racine, void* /*donnee*/)
{
    return ValideCombinaisonsArbre(racine, 0);
}
}  // namespace

void Analyseur::VerifieAnalysesCombinaisons(bool* change)
{
    if (!estRetraitRequis && !estReadmissionRequise) return;
    if (monCtrlCorr != nullptr) {
        // Invalid analyses are set aside before valid ones are readmitted, and as with the nodes
        // only a readmission is reported.
        if (estRetraitRequis) monCtrlCorr->MetsDeCoteAnalysesInvalides(maCellule, RacineValide, nullptr);
        if (estReadmissionRequise && monCtrlCorr->ReadmetAnalysesValides(maCellule, RacineValide, nullptr) &&
            change != nullptr)
            *change = true;
    }
    // Either operation can change which analysis is the best one.
    MetsAJourMeilleure();
}

uint8_t Analyseur::RelacheCombinaisons()
{
    // Steps 2, 4 and 6 of the schedule (the step counter is already past it).
    const int etape = monEtape > 0 ? monEtape - 1 : 0;
    // The cap grows with the schedule: a counter of 3 gives step 2 and a cap of 200, 5 gives step
    // 4 and 1200, 7 gives step 6 and no cap.
    const float limite = etape <= 2 ? 200.0f : etape <= 4 ? 1200.0f : kSansScore;
    bool change = false;
    // Each turn raises the threshold to the lowest retained score, which
    // leaves at least that candidate out of the next retention: the loop
    // ends within the number of candidates.
    int tours = (mesCombinaisonsCandidates != nullptr ? mesCombinaisonsCandidates->Grandeur : 0) + 1;
    while (monScoreRetenuMinimal < limite && tours-- > 0) {
        // With 120, 180 and 450 retained and a cap of 200, the threshold goes to 120, then to 180;
        // the minimum is then 450 and the loop ends, provided no displaced candidate comes back
        // with a lower score.
        monSeuilCombinaisons = monScoreRetenuMinimal;
        estCombinaisonAjoutee = estRafraichissementDemande = 0;
        RetientCombinaisons();
        VerifieNoeudsCombinaisons(&change);
        VerifieAnalysesCombinaisons(&change);
        // Stops at the first threshold that readmits something, so that no more combinations are
        // given up than needed.
        if (change) break;
    }
    MetsAJourMeilleure();
    return change ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Tests of the node model

bool Analyseur::MotCompatibleCombinaisons(Mot* w) const
{
    if (w == nullptr) return true;
    const int a = w->DonneDebut(), b = w->DonneFin();
    const uint32_t x = static_cast<uint32_t>(w->DonneNoLexie());
    // Each token is judged on its own: one token with a conflict and no word of the same lexical
    // item is enough to refuse.
    for (int t = Borne(a); t < Borne(b); ++t) {
        const Liste* l = mesMotsCombinesParJeton[t];
        if (EstVide(l)) continue;
        bool memeLexie = false, conflit = false;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const MotCombi& m = *MotDe(c);
            if (static_cast<uint32_t>(m.identifiant) == x) {
                memeLexie = true;
                break;
            }
            if (!EtenduesEnConflit(a, b, m.debut, m.fin)) continue;
            const uint16_t d = static_cast<uint16_t>(m.drapeauxAnalyse);
            // A conflicting word is excused only if its analysis carries one of these flags and
            // the record also suits the word.
            const bool excuse = (d & (kCombiMotExcuse | kCombiPredicatMot)) != 0 && RecordCombinaisonConvient(d, w);
            if (!excuse) conflit = true;
        }
        // Decided after the whole list, since a word with the same lexical item may follow the
        // conflicting ones and overrides them.
        if (!memeLexie && conflit) return false;
    }
    return true;
}

bool Analyseur::SpanCompatibleCombinaisons(int a, int b, const CombiAnalyse* p, SArbre* n, uint8_t drapeaux) const
{
    if ((drapeaux & 2) != 0) return true;
    for (int t = Borne(a); t < Borne(b); ++t) {
        const Liste* l = mesRetenuesParJeton[t];
        // When `p` is itself retained on the token, the other analyses there are not held against
        // it.
        if (EstVide(l) || (p != nullptr && Contient(l, p))) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const CombiAnalyse& r = *AnalyseDe(c);
            // Bare analyses are not an obstacle, whatever their spans.
            if (!EtenduesEnConflit(a, b, r.debut2, r.fin2) || EstBrute(r)) continue;
            const uint16_t d = DrapeauxDe(r);
            if ((d & kCombiCompareSecond) != 0 && n != nullptr && n->DonneFilsDroitDeFonction(206) != nullptr) continue;
            if ((d & kCombiActive13) != 0 && n != nullptr && n->DonneFilsGaucheDeFonction(fonction::agent) != nullptr)
                continue;
            // A scored `p` that reaches the same second span as the retained analysis agrees with
            // it on the attachment.
            if ((d & kCombiPredicatMot) != 0 && p != nullptr && p->score > 0 && p->debut2 == r.debut2 &&
                p->fin2 == r.fin2)
                continue;
            return false;
        }
    }
    return true;
}

bool Analyseur::RelationCompatibleCombinaisons(uint16_t f, SArbre* n, SArbre* m) const
{
    if (m == nullptr) return true;
    const int a = m->DonneDebutNoyau(), b = m->DonneFinNoyau();
    for (int t = Borne(a); t < Borne(b); ++t) {
        // Only the winner of each token counts here, unlike SpanCompatibleCombinaisons, which goes
        // through all the retained analyses.
        const CombiAnalyse* w = mesGagnantesParJeton[t];
        if (w == nullptr || !EtenduesEnConflit(a, b, w->debut2, w->fin2)) continue;
        if (!EstRecordCombinaisonActif(*w, n, m, f)) return false;
    }
    return true;
}

namespace {

bool FilsPorteMotA(SArbre* fils, ValeurArbre valeur)
{
    // The tree value carries the address of an analysis, passed by PaireCompatibleCombinaisons.
    // The child matches if its core is the first word, with the same lexical item and exactly the
    // same span.
    const CombiAnalyse* r = reinterpret_cast<const CombiAnalyse*>(valeur);
    Mot* m = fils != nullptr ? fils->DonneNoyau() : nullptr;
    return m != nullptr && static_cast<uint32_t>(m->DonneNoLexie()) == r->identifiant1 &&
           m->DonneDebut() == r->debut1 && m->DonneFin() == r->fin1;
}

bool EstActif(const CombiAnalyse& r, SArbre* m, SArbre* n, uint16_t f)
{
    // Without one of these flags the analysis is inactive and the costlier test is not made.
    return (DrapeauxDe(r) & (0x40 | kCombiActive9 | kCombiActive13)) != 0 && EstRecordCombinaisonActif(r, m, n, f);
}

}  // namespace

bool Analyseur::PaireCompatibleCombinaisons(SArbre* n, SArbre* m, uint16_t f) const
{
    if (n == nullptr || m == nullptr) return true;
    const int ha = n->DonneDebutNoyau(), hb = n->DonneFinNoyau();
    // 1.
    for (int t = Borne(ha); t < Borne(hb); ++t) {
        // When a winner already contests the core of `n`, this test gives no opinion and accepts
        // the pair.
        const CombiAnalyse* w = mesGagnantesParJeton[t];
        if (w != nullptr && EtenduesEnConflit(ha, hb, w->debut2, w->fin2)) return true;
    }
    const bool copie = (m->DonneMarques() & SArbre::kMarqueSansRappelSansEtendue) != 0;
    const int n0 = std::min<int>(monNbJetons, kNbPositions);
    for (int t = 0; t < n0; ++t) {
        const Liste* l = mesRetenuesParJeton[t];
        // A token where no node starts makes no demand on the pair.
        if (EstVide(l) || EstVide(mesDebuts[t])) continue;
        // 2.
        const CombiAnalyse& r = *AnalyseDe(l->Debut);
        if (!EtenduesSeChevauchent(r.debut2, r.fin2, ha, hb) || r.score < 400.0f ||
            !EtenduesEnConflit(ha, hb, r.debut1, r.fin1))
            continue;
        if (copie) {
            // For a node with this mark, the token is passed over when the core of `m` lies
            // between the core of `n` and the first word. With `n` at 2-3, `m` at 4-5 and the
            // first word at 6-7, 4 >= 3 and 6 >= 5, so the token is skipped.
            const int md = m->DonneDebutNoyau(), mf = m->DonneFinNoyau();
            if (md >= hb && r.debut1 >= mf) continue;
            if (md >= r.fin1 && ha >= mf) continue;
        }
        // 3.
        bool k = (DrapeauxDe(r) & (kCombiMotExcuse | kCombiCompareSecond)) != 0;
        bool actif = EstActif(r, m, n, f);
        bool accepte = false;
        for (Cellule* c = l->Debut->suivant; c != nullptr; c = c->suivant) {
            const CombiAnalyse& s = *AnalyseDe(c);
            // One retained analysis that links the token elsewhere than to this core is an
            // alternative, and releases the token.
            if (s.debut2 != ha || s.fin2 != hb || !EtenduesEnConflit(ha, hb, s.debut1, s.fin1)) {
                accepte = true;
                break;
            }
            if (k && (DrapeauxDe(s) & (kCombiMotExcuse | kCombiCompareSecond)) == 0)
                k = false;
            else if (actif)
                actif = EstActif(s, m, n, f);
        }
        if (accepte || k || actif) continue;
        // 4.
        bool porte = false;
        // The token is now tied to this core, so `n` must already carry, as a child, the first
        // word of at least one of the listed analyses; otherwise the pair is refused.
        for (Cellule* c = l->Debut; c != nullptr && !porte; c = c->suivant)
            porte = n->UnFilsSatisfaitAvecBis(FilsPorteMotA, reinterpret_cast<ValeurArbre>(AnalyseDe(c)));
        if (!porte) return false;
    }
    return true;
}

uint8_t Analyseur::VerifieNouveauNoeud(SArbre* noeud, uint8_t validation, SArbre* dependant)
{
    if (!ValideCombinaisonsFils(noeud, dependant, validation)) return 0;
    // Recorded analyses are checked again only after the node is accepted and if the candidates
    // have changed. The call still does nothing unless a retention raised one of its two flags,
    // and its readmissions are not reported to the caller.
    if (estCombinaisonAjoutee) VerifieAnalysesCombinaisons(nullptr);
    return 1;
}
