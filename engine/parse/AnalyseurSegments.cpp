// Repeated words and wrapped segments of the recovery schedule.

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

namespace {

constexpr uint16_t kVirgule = 184;
constexpr uint16_t kFonctionRepetition = 131;

uint16_t CategorieFeuille(SArbre* f)
{
    return f->DonneNoyau() != nullptr ? f->DonneNoyau()->DonneCategorie() : f->DonneCategorie();
}

bool EstVirgule(SArbre* f)
{
    return CategorieFeuille(f) == kVirgule;
}

bool EstPonctuationDeSequence(uint16_t c)
{
    return (c >= 176 && c <= 180) || c == 189 || c == 191 || c == 196 || c == 197;
}

// Two adjacent punctuation words break a repeated sequence (a second one of
// category 196 excepted).
bool RompentSequence(SArbre* precedente, SArbre* x)
{
    const uint16_t a = CategorieFeuille(precedente);
    const uint16_t b = CategorieFeuille(x);
    return EstPonctuationDeSequence(a) && EstPonctuationDeSequence(b) && b != 196;
}

bool MemesFormes(const Mot* a, const Mot* b)
{
    const char* fa = a->DonneFormeFigee();
    const char* fb = b->DonneFormeFigee();
    if (fa == nullptr || fb == nullptr) return fa == fb;
    return std::strcmp(fa, fb) == 0;
}

// A reading that the lexical stage set aside (elimination states 1 to 4)
// takes part in no repetition.
bool InterditRepetition(const Mot* m)
{
    const uint8_t etat = m->DonneEtatElimination();
    return etat >= 1 && etat <= 4;
}

// The leaf repeats the path element: the same word (same lexeme and the same
// current form, byte for byte) and, for two nominal-range categories, the
// same node gender and number.
bool MotsRepetes(SArbre* element, SArbre* feuille)
{
    Mot* a = element->DonneNoyau();
    Mot* b = feuille->DonneNoyau();
    if (a == nullptr || b == nullptr) return false;
    // The cheap tests first: the lexeme comparison reads the lexicon.
    if (a->DonneCategorie() != b->DonneCategorie() || !MemesFormes(a, b) || !a->EstMemeLexieQue(b, 0)) return false;
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    if (ca >= 42 && ca <= 150 && cb >= 42 && cb <= 150)
        return element->DonneGenre() == feuille->DonneGenre() && element->DonneNombre() == feuille->DonneNombre();
    return true;
}

// The work of the search: every comparison is a step of the analyser's
// work, its budget looked at every 64 steps; once it is spent the search
// ends with what it has found. Tokens with many readings make the pairing
// grow far faster than the sentence: without this bound the search alone
// could take seconds.
class BudgetRecherche {
public:
    explicit BudgetRecherche(Analyseur& analyseur) : monAnalyseur(analyseur) {}
    // Counts one step; true once the budget is spent.
    bool Epuise()
    {
        if (estEpuise) return true;
        monAnalyseur.CompteTravail();
        if (++monCompte % 64 == 0 && monAnalyseur.VerifieTemps() != 0) estEpuise = true;
        return estEpuise;
    }
    bool EstEpuise() const { return estEpuise; }

private:
    Analyseur& monAnalyseur;
    uint32_t monCompte = 0;
    bool estEpuise = false;
};

// The leaves of the sentence by start token, in chart order; leaves without
// width and readings set aside are left out (they neither start nor repeat a
// sequence).
using FeuillesParJeton = std::vector<std::vector<SArbre*>>;

// Matches path[k..] from token `jeton` over the leaves starting there,
// backtracking over alternative leaves; `trouves` receives the matching
// leaves.
bool Apparie(const FeuillesParJeton& feuilles, SArbre* const* chemin, std::size_t taille, std::size_t k, int jeton,
             std::vector<SArbre*>& trouves, BudgetRecherche& budget)
{
    if (k == taille) return true;
    if (jeton < 0 || static_cast<std::size_t>(jeton) >= feuilles.size()) return false;
    for (SArbre* f : feuilles[static_cast<std::size_t>(jeton)]) {
        if (budget.Epuise()) return false;
        if (!MotsRepetes(chemin[k], f)) continue;
        trouves.push_back(f);
        if (Apparie(feuilles, chemin, taille, k + 1, f->DonneFin(), trouves, budget)) return true;
        trouves.pop_back();
    }
    return false;
}

// Whether `x` may follow `precedente` in a path: it starts exactly at its
// end (the caller's bucket), is no comma and breaks no punctuation pair.
bool PeutSuivre(SArbre* precedente, SArbre* x)
{
    return !EstVirgule(x) && !RompentSequence(precedente, x);
}

// The word at the edge of a node: the leaf word that ends it on the right or
// starts it on the left.
Mot* MotDeBord(SArbre* n, bool droite)
{
    while (n != nullptr) {
        Mot* noyau = n->DonneNoyau();
        if (noyau != nullptr && (droite ? noyau->DonneFin() >= n->DonneFin() : noyau->DonneDebut() <= n->DonneDebut()))
            return noyau;
        SArbre* suivant = nullptr;
        for (int i = 0; i < n->DonneNbFils(); ++i) {
            SArbre* f = n->DonneEntrees()[i].monFils;
            if (f == nullptr) continue;
            if (droite ? f->DonneFin() == n->DonneFin() : f->DonneDebut() == n->DonneDebut()) suivant = f;
        }
        if (suivant == nullptr) return noyau;
        n = suivant;
    }
    return nullptr;
}

bool EstMotCategorie55(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 55;
}

}  // namespace

uint8_t Analyseur::ChercheRepetitions()
{
    if (mesFeuilles == nullptr) return 0;
    // The leaves by start token (arrival order kept): every step of the
    // search reads only the leaves of one token.
    FeuillesParJeton feuilles(static_cast<std::size_t>(monNbJetons) + 1);
    for (Cellule* c = mesFeuilles->Debut; c != nullptr; c = c->suivant) {
        auto* f = static_cast<SArbre*>(c->donnee);
        if (f == nullptr) continue;
        const int debut = f->DonneDebut();
        if (f->DonneFin() <= debut || debut < 0 || debut > monNbJetons) continue;
        // A reading set aside can neither be repeated nor repeat: left out
        // here, it is tested once instead of at every comparison.
        if (f->DonneNoyau() == nullptr || InterditRepetition(f->DonneNoyau())) continue;
        feuilles[static_cast<std::size_t>(debut)].push_back(f);
    }
    auto suivantes = [&feuilles](SArbre* f) -> const std::vector<SArbre*>& {
        static const std::vector<SArbre*> aucune;
        const auto fin = static_cast<std::size_t>(f->DonneFin());
        return fin < feuilles.size() ? feuilles[fin] : aucune;
    };

    uint8_t resultat = 0;
    int position = 0;
    std::vector<SArbre*> repetes;
    BudgetRecherche budget(*this);
    for (std::size_t jeton = static_cast<std::size_t>(position); jeton < feuilles.size() && !budget.EstEpuise();
         ++jeton) {
        for (SArbre* w : feuilles[jeton]) {
            if (w->DonneDebut() < position || EstVirgule(w)) continue;
            // Paths of two and three leaves from w, each tried where it ends.
            SArbre* chemin[3] = {w, nullptr, nullptr};
            auto essaie = [&](std::size_t taille) {
                repetes.clear();
                return Apparie(feuilles, chemin, taille, 0, chemin[taille - 1]->DonneFin(), repetes, budget);
            };
            bool trouve = false;
            for (SArbre* x : suivantes(w)) {
                if (budget.EstEpuise()) break;
                if (!PeutSuivre(w, x)) continue;
                chemin[1] = x;
                if ((trouve = essaie(2))) break;
                for (SArbre* y : suivantes(x)) {
                    if (budget.EstEpuise()) break;
                    if (!PeutSuivre(x, y)) continue;
                    chemin[2] = y;
                    if ((trouve = essaie(3))) break;
                }
                if (trouve) break;
            }
            if (!trouve) continue;
            resultat = 1;
            SArbre* fin = repetes.size() == 2 ? chemin[1] : chemin[2];
            if (monEtape == 0) {
                const ServicesAnalyseur& s = DonneServicesAnalyseur();
                if (s.signaleRepetition != nullptr) {
                    SArbre* dernier = repetes.back();
                    s.signaleRepetition(dernier);
                    // The repeated word's other readings that repeat a
                    // reading of the same word in the first occurrence: the
                    // analysis may keep one of them («que tu que tu as»: the
                    // pronoun, not the participle the search met first).
                    SArbre* modele = chemin[repetes.size() - 1];
                    std::vector<const Mot*> signales{dernier->DonneNoyau()};
                    for (SArbre* f : feuilles[static_cast<std::size_t>(dernier->DonneDebut())]) {
                        if (f->DonneFin() != dernier->DonneFin()) continue;
                        const Mot* m = f->DonneNoyau();
                        if (std::find(signales.begin(), signales.end(), m) != signales.end()) continue;
                        for (SArbre* e : feuilles[static_cast<std::size_t>(modele->DonneDebut())]) {
                            if (e->DonneFin() != modele->DonneFin() || !MotsRepetes(e, f)) continue;
                            signales.push_back(m);
                            s.signaleRepetition(f);
                            break;
                        }
                    }
                }
            } else {
                // The repeated leaves chained under function 131, hung on the
                // last leaf of the first occurrence.
                SArbre* chaine = repetes.front();
                for (std::size_t k = 1; k < repetes.size() && chaine != nullptr; ++k)
                    chaine = repetes[k]->AttacheAvecFonction(chaine, kFonctionRepetition, monTas.get());
                SArbre* n =
                    chaine != nullptr ? fin->AttacheAvecFonction(chaine, kFonctionRepetition, monTas.get()) : nullptr;
                if (n != nullptr) InsereNoeud(n, nullptr, false, 0, chaine, nullptr);
            }
            position = w->DonneFin();
        }
    }
    return resultat;
}

namespace {

// The category of a wrapped segment by the word category of its mark.
uint16_t CategorieEmballage(uint16_t marque, bool note)
{
    switch (marque) {
        case 176: return note ? 233 : 276;
        case 177: return 267;
        case 178: return 265;
        case 179: return 268;
        case 188: return 269;
        case 189: return 266;
        default: return 276;
    }
}

}  // namespace

uint8_t Analyseur::EmballeSegment(int a, int b, bool marqueADroite)
{
    if (a < 0 || b > monNbJetons || a >= b) return 0;
    // 1. The node over exactly [a, b), else the best cover of it.
    SArbre* exact = nullptr;
    if (mesDebuts[a] != nullptr) {
        for (Cellule* c = mesDebuts[a]->Debut; c != nullptr; c = c->suivant) {
            SArbre* n = static_cast<SArbre*>(c->donnee);
            if (n->DonneFin() != b) continue;
            if (EstCategorieEmballee(n->DonneCategorie())) return 0;
            if (exact == nullptr) exact = n;
        }
    }
    SArbre* utilise = exact != nullptr ? exact : ConstruisCouverture(a, b);
    if (utilise == nullptr) return 0;
    // 2. The mark word; a quotation mark after a word of category 55 is a
    // quotation introduced by that word.
    Mot* marque = MotDeBord(utilise, marqueADroite);
    if (marque == nullptr) return 0;
    bool note = false;
    if (marque->DonneCategorie() == 176 && monAnalex != nullptr &&
        monAnalex->ChercheMotAvant(marque->DonneDebut(), EstMotCategorie55, nullptr, false) != nullptr) {
        if (exact != nullptr) return 0;
        note = true;
    }
    // 3-4. A copy under the segment's category.
    SArbre* copie =
        utilise->DupliqueAvecCategorie(monTas.get(), CategorieEmballage(marque->DonneCategorie(), note), 115);
    if (copie == nullptr) return 0;
    copie->MetsMarques(copie->DonneMarques() | SArbre::kMarqueSansOctet | SArbre::kMarqueCategorie276);
    return InsereNoeud(copie, nullptr, false, 0, nullptr, nullptr) != 0 ? 1 : 0;
}

uint8_t Analyseur::EmballeSegments()
{
    // A cell without its tokens (not cut yet) has no pairing to read.
    if (maCellule == nullptr || maCellule->mesJetons == nullptr || monNbJetons == 0) return 0;
    const int n = monNbJetons;
    // A segment is wrapped only when it spans at most 80 % of the sentence.
    const auto assezCourt = [n](int longueur) { return longueur * 10 <= n * 8; };
    for (int i = 0; i < n; ++i) {
        int p = 0;
        if (!maCellule->DonnePartenaire(i, p)) continue;
        int debut = -1;
        if (p == -1) {
            // Partner before the sentence.
            if (i != n - 1) debut = 0;
        } else if (p < i) {
            // Partner inside, before this token; not the whole sentence.
            if (!(p == 0 && i == n - 1)) debut = p;
        }
        if (debut < 0 || !assezCourt(i + 1 - debut)) continue;
        if (EmballeSegment(debut, i + 1, true) != 0) return 1;
    }
    for (int j = n - 1; j >= 1; --j) {
        int p = 0;
        // Partner after the sentence: the count is given as the partner.
        if (!maCellule->DonnePartenaire(j, p) || p < n) continue;
        if (!assezCourt(n - j)) continue;
        if (EmballeSegment(j, n, false) != 0) return 1;
    }
    return 0;
}
