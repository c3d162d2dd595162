/*
 * Looks for trees that read «à» where the verb «a» fits, and lowers their weight or raises
 * detection 120 on the preposition. A frame with a predecessor goes to the participle check; a
 * root of function 0 goes through six steps, and the first that settles the case returns. Steps 4
 * to 6 work on the introducer p and the complement c that DonneComplementPrepositionnel finds.
 * False, which refuses the tree, can come only from VerifieVerbeA.
 */
#include "engine/rules/ConfusionAPreposition.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::FilsEstMarque is
// SArbre::EstFilsMarque; Mot::AAutreLectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; Mot::EstNiveau1a4 is Mot::ANiveau1A4;
// Mot::ASensDeTraitSemantique is Mot::ATraitSemantiqueQualifie(code, 0).

namespace {

constexpr uint16_t kTypeConfusion = 12;
constexpr uint16_t kNumeroConfusion = 120;
constexpr int32_t kCategorieConfusion = 227;

bool EstVerbeIndicatifOuSubjonctif(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(151) && (mot->DonneModes() & 3) != 0;
}

// The right child of the function that is not marked, null otherwise.
SArbre* FilsDroitNonMarque(SArbre* x, uint16_t fonction)
{
    bool marque = false, sansEtendue = false, cooc = false, parCooccurrence = false;
    SArbre* r = x->DonneFilsDroitDeFonctionEtMarques(fonction, &marque, &sansEtendue, &cooc, &parCooccurrence);
    return r != nullptr && !marque ? r : nullptr;
}

// n's right child of function 87 found from the right end, with its entry
// flags.
SArbre* DernierFils87(SArbre* n, uint16_t* drapeaux)
{
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    // Going from the last entry down makes the rightmost match win when several children carry
    // function 87. The flags are written only on a match, so the caller sets them beforehand.
    for (int i = porteur->DonneNbFils() - 1; i >= 0; --i) {
        if (e[i].maFonction == 87 && e[i].A(typFils::kDroite) && e[i].monFils != nullptr) {
            *drapeaux = e[i].mesDrapeaux;
            return e[i].monFils;
        }
    }
    return nullptr;
}

void SignaleSurPreposition(SArbre* p, typContexte& contexte)
{
    p->SignaleDetection(kTypeConfusion, 0, kNumeroConfusion, &contexte, kCategorieConfusion, 1, 0);
}

void Abaisse(const typCadreNoeud* f, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, f, pourcentage);
}

// Below the root: a past participle under 137 that might be a finite verb.
bool VerifieSousLaRacine(const typCadreNoeud* f)
{
    SArbre* n = f->monNoeud;
    SArbre* k = f->monPrecedent->monNoeud;
    const Mot* w = n->DonneNoyau();
    if (f->maFonction != 137 || f->monPrecedent->maFonction != 0 || !w->EstCategorie(208) ||
        (n->DonneMarques() & (uint64_t{1} << 21)) != 0 ||
        !n->AAutreLectureMemeEtendue(&EstVerbeIndicatifOuSubjonctif, nullptr))
        return true;
    // The weight lowered is the root's, not that of f. The first reduction adds to the next one,
    // while 60 and 75 exclude each other: a child 219 and a determiner on n give 90 and then 75.
    const typCadreNoeud* racine = f->monPrecedent;
    if (k->DonneFilsDroitDeFonction(219) != nullptr) Abaisse(racine, 90);
    if (k->DonneNoyau() != nullptr && k->DonneNoyau()->EstCategorie(68))
        Abaisse(racine, 60);
    else if (n->ADeterminant())
        Abaisse(racine, 75);
    return true;
}

// Step 3 at the root, for a node that is no nominal: the word «a» read as
// the verb where the lexical stage also offered the preposition.
bool VerifieVerbeA(SArbre* n, bool a)
{
    Mot* w = n->DonneNoyau();
    if (!w->EstLexie(lexie::avoir) || !w->ANiveau1A4() || !w->ExisteAutreLectureDeCategorie(5)) return true;
    SArbre* r = n->DonneFilsDroitDeFonction(fonction::objetDirect);
    if (r != nullptr && !PermetReglesNiveau1Strict() && r->DonneNoyau() != nullptr &&
        r->DonneNoyau()->ATraitSemantiqueQualifie(1511, 0)) {
        SArbre* d = r->DonneFilsGaucheDeFonction(fonction::determinant);
        if (d != nullptr && DeterminantAccepte(d) && d->DonneDebut() == n->DonneFinMotNoyau()) return true;
    }
    if (!a) return true;
    SArbre* s = n->DonneFilsGaucheDeFonction(fonction::sujet);
    if (s == nullptr || !ANomPropreOuNominal511A(s) || r == nullptr) return true;
    // A refusal needs everything at once: a true, a nominal subject and a direct object whose
    // category is in class 633. A missing subject or object accepts the tree.
    return !EstCategorieDeClasse(r->DonneCategorie(), 633);
}

}  // namespace

bool VerifieConfusionAPreposition(const typCadreNoeud* f)
{
    if (f == nullptr || f->monNoeud == nullptr || f->monNoeud->DonneNoyau() == nullptr) return true;
    if (f->monPrecedent != nullptr) return VerifieSousLaRacine(f);
    if (f->maFonction != 0) return true;
    SArbre* n = f->monNoeud;
    Mot* w = n->DonneNoyau();
    // 1.
    SArbre* e = n->DonneFilsDroitDeFonction(219);
    // A child of function 219 decides alone when there is one, and without a head word it gives
    // false; the analyser's mode counts only when that child is absent.
    const bool a =
        e != nullptr ? (e->DonneNoyau() != nullptr && e->DonneNoyau()->ATrait(1232)) : AnalyseurModeComplet();
    // 2.
    if (EstPropositionRelative(n)) {
        // A relative clause ends the check here with no message. Categories 490 to 493 take the
        // harsher 30, the others 85, and nothing is lowered when a is true.
        if (!a) Abaisse(f, n->DonneCategorie() >= 490 && n->DonneCategorie() <= 493 ? 30 : 85);
        return true;
    }
    // 3.
    bool v = false;
    if (!EstNomPropreOuNominal511(n, &v)) return VerifieVerbeA(n, a);
    // 4.
    SArbre* p = nullptr;
    SArbre* c = nullptr;
    DonneComplementPrepositionnel(n, &p, &c);
    if (c == nullptr || n->EstFilsMarque(c) || w->ATrait(2539)) return true;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // The singular verb «a» does not agree with a plural nominal, so a plural determiner, or
    // without one a plural n, ends the check.
    if (p == nullptr || p->DonneNoyau() == nullptr || p->DonneNoyau()->EstMarqueK() ||
        n->AAutreLecture(&MotEstInterjectionTrait2539, nullptr) || !NEstPasPluriel(d, n))
        return true;
    Mot* mc = c->DonneNoyau();
    // 5.
    if (p->DonneNoyau()->ANiveau1A4() || (c->DonneCategorie() == 420 && mc != nullptr && mc->ANiveau1A4())) {
        Abaisse(f, 60);
        typContexte contexte;
        contexte.AjouteTexte(
            "Vérifiez s’il est requis ici d’utiliser la préposition «à» ou d’utiliser «a» (verbe «avoir», sans "
            "accent grave)."_mr);
        SignaleSurPreposition(p, contexte);
        return true;
    }
    // 6.
    if (c->DonneCategorie() != 420 || mc == nullptr) return true;
    uint16_t drapeaux = 0;
    SArbre* g = DernierFils87(n, &drapeaux);
    if (w->ATrait(2529) || (c == g && (drapeaux & 0x21) != 0)) return true;
    if (!(mc->ExisteAutreLectureDeCategorie(205) && NEstPasPluriel(d, n))) return true;
    // A verb of trait 2681 without the three others is let through, whether it is c's own word or
    // another reading of the same extent, unless a right child of c is a nominal.
    if (!c->UnFilsDroitSatisfait(&ANomPropreOuNominal511A) &&
        (MotEstVerbeATrait2681Seul(mc, nullptr) || c->AAutreLectureMemeEtendue(&MotEstVerbeATrait2681Seul, nullptr)))
        return true;
    // The message goes out even when a and v are both true; only the lowering is skipped then.
    if (!(a && v)) Abaisse(f, 30);
    typContexte contexte;
    contexte.AjouteTexte(
        "Assurez-vous que la préposition \vGà\vg n’est pas ici une erreur pour l’auxiliaire \vGa\vg (du verbe "
        "«avoir»). Si c’est le cas, l’infinitif qui suit ("_mr);
    contexte.AjouteMot(c, 1);
    contexte.AjouteTexte(") devrait de plus s’écrire au participe passé («-é»)."_mr);
    SignaleSurPreposition(p, contexte);
    return true;
}

void DonneComplementPrepositionnel(SArbre* n, SArbre** p, SArbre** c)
{
    *p = nullptr;
    *c = nullptr;
    // Each turn goes down to a right child: the walk ends with the tree.
    for (SArbre* x = n; x != nullptr; x = x->DonneFilsDroitDeFonction(85)) {
        *p = nullptr;
        *c = nullptr;
        if (SArbre* r = FilsDroitNonMarque(x, 85)) {
            *p = r->DonneFilsGaucheDeFonction(224);
            *c = r;
        }
        // The order is 85, then 87, then the participle's child 77; a later kind is tried only
        // while no introducer is known, and it replaces c.
        if (*p == nullptr) {
            if (SArbre* s = FilsDroitNonMarque(x, 87)) {
                *p = s->DonneFilsGaucheDeFonction(224);
                *c = s;
            }
        }
        if (*p == nullptr) {
            SArbre* y = x->DonneFilsDroitDeFonction(137);
            if (y != nullptr && y->DonneNoyau() != nullptr && y->DonneNoyau()->EstCategorie(208)) {
                SArbre* z = FilsDroitNonMarque(y, 77);
                if (z != nullptr && z->DonneCategorie() == 420) {
                    *p = z->DonneFilsGaucheDeFonction(224);
                    *c = z;
                    // This return does not wait for an introducer: a z without a left child of
                    // function 224 leaves c set and p null, so the caller has to test both.
                    return;
                }
            }
        }
        if (*p != nullptr) return;
    }
}

// v is written only in the last case and never cleared, so the caller sets it to false first. A
// head of category 68 or 129 returns earlier and leaves v as it was, even on a node 322 that was
// 511.
bool EstNomPropreOuNominal511(SArbre* n, bool* v)
{
    if (n == nullptr) return false;
    const Mot* w = n->DonneNoyau();
    if (w != nullptr && (w->EstCategorie(68) || w->EstCategorie(129))) return true;
    if (w != nullptr && w->EstCategorie(45) && n->DonneCategorie() == 511) return true;
    if (n->DonneCategorie() == 322 && n->DonneCategorieAnterieure() == 511) {
        if (v != nullptr) *v = true;
        return true;
    }
    return false;
}

bool ANomPropreOuNominal511A(SArbre* n)
{
    bool v = false;
    return EstNomPropreOuNominal511(n, &v);
}

bool NEstPasPluriel(SArbre* d, SArbre* n)
{
    // d replaces n completely: a singular determiner passes even over a plural n. A number of 3,
    // which admits both, has the bit set and counts as plural; two null nodes pass.
    SArbre* x = d != nullptr ? d : n;
    return x == nullptr || (x->DonneNombre() & 2) == 0;
}

bool MotEstVerbeATrait2681Seul(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstVerbe() && mot->ATrait(2681) && !mot->ATrait(2682) && !mot->ATrait(2683) &&
           !mot->ATrait(2684);
}

bool MotEstInterjectionTrait2539(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(1) && mot->ATrait(2539) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}

bool DeterminantAccepte(SArbre* d)
{
    const Mot* w = d != nullptr ? d->DonneNoyau() : nullptr;
    return w != nullptr && (w->EstForme("le") || w->EstForme("les"));
}
