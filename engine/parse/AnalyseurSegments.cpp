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

// The leaf repeats the path element: the same word (same lexeme and the same
// current form, byte for byte) and, for two nominal-range categories, the
// same node gender and number.
bool MotsRepetes(SArbre* element, SArbre* feuille)
{
    Mot* a = element->DonneNoyau();
    Mot* b = feuille->DonneNoyau();
    if (a == nullptr || b == nullptr) return false;
    if (a->DonneCategorie() != b->DonneCategorie() || !a->EstMemeLexieQue(b, 0) || !MemesFormes(a, b)) return false;
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    if (ca >= 42 && ca <= 150 && cb >= 42 && cb <= 150)
        return element->DonneGenre() == feuille->DonneGenre() && element->DonneNombre() == feuille->DonneNombre();
    return true;
}

// Matches path[k..] from token `jeton` over the leaves, backtracking over
// alternative leaves; `trouves` receives the matching leaves.
bool Apparie(const std::vector<SArbre*>& feuilles, const std::vector<SArbre*>& chemin, std::size_t k, int jeton,
             std::vector<SArbre*>& trouves)
{
    if (k == chemin.size()) return true;
    for (SArbre* f : feuilles) {
        if (f->DonneDebut() != jeton || f->DonneFin() <= jeton) continue;
        if (!MotsRepetes(chemin[k], f)) continue;
        trouves.push_back(f);
        if (Apparie(feuilles, chemin, k + 1, f->DonneFin(), trouves)) return true;
        trouves.pop_back();
    }
    return false;
}

// The leaves that may follow `precedente` in a path: those starting exactly
// at its end, commas and broken punctuation pairs skipped.
std::vector<SArbre*> Suivantes(const std::vector<SArbre*>& feuilles, SArbre* precedente)
{
    std::vector<SArbre*> r;
    const int fin = precedente->DonneFin();
    for (SArbre* x : feuilles) {
        if (x->DonneDebut() < fin) continue;
        if (x->DonneDebut() > fin) break;
        if (x->DonneFin() <= x->DonneDebut()) continue;
        if (EstVirgule(x) || RompentSequence(precedente, x)) continue;
        r.push_back(x);
    }
    return r;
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
    // The leaves in chart order (by start token, arrival order kept).
    std::vector<SArbre*> feuilles;
    for (Cellule* c = mesFeuilles->Debut; c != nullptr; c = c->suivant)
        if (c->donnee != nullptr) feuilles.push_back(static_cast<SArbre*>(c->donnee));
    std::stable_sort(feuilles.begin(), feuilles.end(),
                     [](SArbre* a, SArbre* b) { return a->DonneDebut() < b->DonneDebut(); });

    uint8_t resultat = 0;
    int position = 0;
    for (SArbre* w : feuilles) {
        if (w->DonneDebut() < position || EstVirgule(w) || w->DonneFin() <= w->DonneDebut()) continue;
        // Paths of two and three leaves from w.
        std::vector<std::vector<SArbre*>> chemins;
        for (SArbre* x : Suivantes(feuilles, w)) {
            chemins.push_back({w, x});
            for (SArbre* y : Suivantes(feuilles, x)) chemins.push_back({w, x, y});
        }
        for (const std::vector<SArbre*>& chemin : chemins) {
            std::vector<SArbre*> repetes;
            if (!Apparie(feuilles, chemin, 0, chemin.back()->DonneFin(), repetes)) continue;
            resultat = 1;
            if (monEtape == 0) {
                const ServicesAnalyseur& s = DonneServicesAnalyseur();
                if (s.signaleRepetition != nullptr) s.signaleRepetition(repetes.back());
            } else {
                // The repeated leaves chained under function 131, hung on the
                // last leaf of the first occurrence.
                SArbre* chaine = repetes.front();
                for (std::size_t k = 1; k < repetes.size() && chaine != nullptr; ++k)
                    chaine = repetes[k]->AttacheAvecFonction(chaine, kFonctionRepetition, monTas.get());
                SArbre* n = chaine != nullptr
                                ? chemin.back()->AttacheAvecFonction(chaine, kFonctionRepetition, monTas.get())
                                : nullptr;
                if (n != nullptr) InsereNoeud(n, nullptr, false, 0, chaine, nullptr);
            }
            position = w->DonneFin();
            break;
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
