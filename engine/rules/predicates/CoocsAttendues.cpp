/*
 * Decides whether the relations a verb awaits are filled, can be waived or deserve a message, by
 * comparing the masks of its SCoocs with its category, moods and children. While the tree is
 * built, control runs from ComplementsSatisfaitsNoeud through the retained candidates and the
 * subject tests to VerifieCoocsAttendues without `appliquer`, then to ComplementManquantASignaler.
 * With `appliquer`, the same waivers are written into the node's set, so later reads of that set
 * depend on them. Besides the set, the code touches the weight of the current candidate and two
 * process-wide switches.
 */
#include "engine/rules/predicates/CoocsAttendues.h"

#include <cstring>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/rules/predicates/donnees/ExpressionsImpersonnelles.h"
#include "engine/rules/predicates/donnees/VerbesSujetOmis.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint16_t Bit(int r)
{
    // r must lie between 0 and 15: Bit(8) is 256, while Bit(16) would be cut to 0 by the cast and
    // match no relation.
    return static_cast<uint16_t>(1u << r);
}

bool EstAttendue(const SCoocs* q, int r)
{
    return (q->DonneAttendues() & Bit(r)) != 0;
}

bool EstVue(const SCoocs* q, int r)
{
    return (q->DonneRemplies() & Bit(r)) != 0;
}

bool Trait(const Mot* w, uint16_t t)
{
    // Tolerates a null word, which lets VerifieCoocsAttendues pass the node's head without
    // checking it.
    return w != nullptr && w->ATrait(t);
}

bool EstDeLexie(const SArbre* n, uint16_t l)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->EstLexie(l);
}

// A verb node of lexeme l in a finite mood (indicatif, subjonctif or
// conditionnel: mood bits 1, 2, 4).
bool EstVerbeFiniDeLexie(SArbre* n, uint16_t l)
{
    // One finite mood among several is enough: moods 17 (1 + 16) pass, since 17 & 7 is 1.
    return EstDeLexie(n, l) && n->EstVerbe() && (n->DonneModes() & 7) != 0;
}

// Some child of n (any function, either side) has a head word of lexeme l.
bool AFilsDeLexie(SArbre* n, uint16_t l)
{
    // The entries and their count must come from the same node, the one DonneNoeudDesFils returns,
    // which need not be n itself.
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (EstDeLexie(e[i].monFils, l)) return true;
    return false;
}

bool CategorieOuSecondaire(const SArbre* n, uint16_t c, uint16_t a, uint16_t b)
{
    // c comes from the caller and may differ from n's current category; only the secondary
    // category is read from n. With c = 326 and a secondary category of 283, the test for 283 or
    // 284 passes.
    const uint16_t s = n->DonneCategorieAnterieure();
    return c == a || c == b || s == a || s == b;
}

// One waiver of relation r: without `appliquer` the expectations are met
// (true: stop); with it r is seen without condition and the checks go on.
bool Dispense(SCoocs* q, int r, bool appliquer, bool* ok)
{
    // A true result tells the caller to return at once. In the other mode *ok is left as it was,
    // because the waiver is recorded in the set instead.
    if (!appliquer) {
        *ok = true;
        return true;
    }
    q->AjouteRelationSansNoeud(r, true);
    return false;
}

// The index of the row of a data table (rows with a `verbe` infinitive)
// that the word's infinitive is, or -1.
template <typename Ligne>
int IndiceInfinitif(Mot* w, const Ligne* lignes, int nombre)
{
    if (w == nullptr) return -1;
    // The text returned may lie in this local buffer, so it is compared here and only the row
    // index leaves the function.
    char infinitif[Mot::kTailleTamponTexte];
    infinitif[0] = 0;
    const char* lu = w->DonneInfinitif(infinitif);
    if (lu == nullptr || lu[0] == 0) return -1;
    // The first matching row wins: a verb entered on two rows would answer only with the values of
    // the first.
    for (int i = 0; i < nombre; ++i)
        if (std::strcmp(lignes[i].verbe, lu) == 0) return i;
    return -1;
}

template <typename Ligne>
bool EstInfinitifParmi(Mot* w, const Ligne* lignes, int nombre)
{
    return IndiceInfinitif(w, lignes, nombre) >= 0;
}

}  // namespace

bool ARelationCoocCandidate(const SArbre* noeud, uint16_t masque)
{
    // One awaited relation of the mask is enough; the others need not be awaited.
    return noeud != nullptr && noeud->DonneCoocs() != nullptr && (noeud->DonneCoocs()->DonneAttendues() & masque) != 0;
}

bool ACoocsRetenues(const SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCoocs() != nullptr && noeud->DonneCoocs()->DonneSatisfaits() != 0;
}

void SatisfaitRelationCooc(SCoocs* coocs, int r, uint16_t code, SArbre* sujet, SArbre* noeud)
{
    if (coocs == nullptr) return;
    coocs->AjouteRelation(r, code, true, sujet != nullptr ? sujet : noeud, nullptr);
}

void FiltreRetenuesSelonCadre(SCoocs* coocs, const typCadreNoeud* cadre)
{
    if (coocs == nullptr || coocs->DonneDico() == nullptr) return;
    // Only the retained entries with a condition are tested.
    bool avecCondition = false;
    // The retained candidates are the bits of a 64-bit mask, hence the limit: an entry of index 64
    // or more has no bit, and the shift would be undefined.
    for (int i = 0; i < coocs->DonneDico()->DonneNbEntrees() && i < 64 && !avecCondition; ++i)
        avecCondition =
            (coocs->DonneSatisfaits() & (uint64_t{1} << i)) != 0 && coocs->DonneDico()->DonneTraitEntree(i) != 0;
    // Without a conditional entry among the retained ones there is nothing to filter, and the link
    // chain is not built.
    if (!avecCondition) return;
    // The frames as the links the condition codes read, node first.
    std::vector<const typCadreNoeud*> cadres;
    for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) cadres.push_back(c);
    // Sized once and never grown, because the links point at one another inside the vector and a
    // reallocation would leave those pointers dangling.
    std::vector<typLien> liens(cadres.size());
    // cadres[0] is the node's own frame and the last one is the outermost. With two frames,
    // liens[1] gets a null parent and liens[0] points to liens[1].
    for (std::size_t i = cadres.size(); i-- > 0;) {
        liens[i].monLienParent = i + 1 < cadres.size() ? &liens[i + 1] : nullptr;
        liens[i].monNoeud = cadres[i]->monNoeud;
        liens[i].maFonction = cadres[i]->maFonction;
        liens[i].mesDrapeaux = cadres[i]->mesDrapeaux;
    }
    coocs->FiltreSatisfaitsParTrait(liens.empty() ? nullptr : &liens[0]);
}

std::atomic<uint8_t>& ReglageObjetDirectCategorie424()
{
    // Created at the first call and returned by reference, so a value stored by one thread is seen
    // by the whole process.
    static std::atomic<uint8_t> valeur{0};
    return valeur;
}

std::atomic<uint8_t>& ReglageObjetDirectLexie266()
{
    static std::atomic<uint8_t> valeur{0};
    return valeur;
}

bool LienVersLexie285Ou767(const typCadreNoeud* f)
{
    if (f == nullptr || (f->maFonction != fonction::objetDirect && f->maFonction != 76) || f->monPrecedent == nullptr)
        return false;
    SArbre* p = f->monPrecedent->monNoeud;
    if (p == nullptr || !(EstDeLexie(p, lexie::pouvoir) || EstDeLexie(p, lexie::laisser))) return false;
    return CategorieOuSecondaire(p, p->DonneCategorie(), 283, 284);
}

bool EstExpressionImpersonnelle(SArbre* n, bool strict)
{
    // 0x38 is 8 + 16 + 32. One such bit is enough to refuse: a form read as both indicative and
    // imperative has 1 + 8 = 9 and is not taken as impersonal.
    if (n == nullptr || !n->EstVerbe() || (n->DonneModes() & 0x38) != 0) return false;
    Mot* w = n->DonneNoyau();
    if (w == nullptr) return false;
    // The subject first: it is the cheaper test and refuses most verbs.
    SArbre* sujet = n->DonneFilsDeFonction(fonction::sujet);
    // A subject that is present must be «il» whatever the flag; `strict` matters only when there
    // is none.
    if (sujet != nullptr ? !NoyauEstLexie200MasculinSingulier(sujet) : strict) return false;
    const int i = IndiceInfinitif(w, ExpressionsImpersonnelles, kNbLignesExpressionsImpersonnelles);
    if (i < 0) return false;
    const int clitique = ExpressionsImpersonnelles[i].clitique;
    // The pronoun is sought among the children on both sides and under any function.
    return clitique == 0 || AFilsDeLexie(n, static_cast<uint16_t>(clitique));
}
bool SujetOmisSelonReglages(SArbre* n, bool /*strict*/)
{
    // The mood must be the indicative alone, so a form that is also subjunctive (1 + 2 = 3) fails,
    // whereas the tense needs only its bit 1 and may have others.
    if (n == nullptr || !n->EstVerbe() || n->DonneModes() != 1 || (n->DonneTemps() & 1) == 0) return false;
    if (n->DonnePersonnes() != 4 || n->DonneFilsDeFonction(fonction::sujet) != nullptr) return false;
    // At the head of its clause: nothing left of the verb but «ne».
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    // Right children do not count here; a single left child other than function 187 is enough to
    // refuse.
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (e[i].A(typFils::kGauche) && e[i].maFonction != 187) return false;
    return EstInfinitifParmi(n->DonneNoyau(), VerbesSujetOmis, kNbLignesVerbesSujetOmis);
}
bool NoyauEstLexie191Verbal(SArbre* n)
{
    return EstVerbeFiniDeLexie(n, lexie::falloir);
}
bool NoyauEstLexie350Fils52Lexie826(SArbre* n)
{
    return EstVerbeFiniDeLexie(n, lexie::valoir) && EstDeLexie(n->DonneFilsDeFonction(52), 826);
}
bool NoyauEstLexie741Fils52(SArbre* n, int /*a*/, int /*b*/)
{
    return EstVerbeFiniDeLexie(n, 741) && n->DonneFilsGaucheDeFonction(52) != nullptr;
}
bool EstInfinitifDeCadreAdmis(const typCadreNoeud* f)
{
    SArbre* n = f != nullptr ? f->monNoeud : nullptr;
    // The parent is the node of the preceding frame; an infinitive at the top of the chain has
    // none and is refused.
    SArbre* p = f != nullptr && f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr;
    if (n == nullptr || p == nullptr || p->DonneNoyau() == nullptr) return false;
    // Only an infinitive introduced by «à» (a left child of function 224).
    bool introduit = false;
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils() && !introduit; ++i)
        introduit = e[i].A(typFils::kGauche) && e[i].maFonction == 224 && EstDeLexie(e[i].monFils, lexie::aPreposition);
    if (!introduit) return false;
    const Mot* tete = p->DonneNoyau();
    // A noun or adjective parent settles the question without looking at its children; the tests
    // below concern a verb parent.
    if (tete->EstCategorie(45, false) || tete->EstCategorie(51, false)) return true;
    if (!p->EstVerbe()) return false;
    // The attribute may be a child on either side but must come before the infinitive. If it
    // fails, the object is still tried, and that one is sought only among the right children.
    SArbre* attribut = p->DonneFilsDeFonction(fonction::attributDuSujet);
    if (attribut != nullptr && attribut->DonneNoyau() != nullptr && attribut->DonneNoyau()->EstCategorie(51, false) &&
        SArbre::Precede(attribut, n))
        return true;
    SArbre* objet = p->DonneFilsDroitDeFonction(fonction::objetDirect);
    return objet != nullptr && objet->DonneNoyau() != nullptr && objet->DonneNoyau()->EstCategorie(45, false) &&
           SArbre::Precede(objet, n);
}
bool AnalyseurModeComplet()
{
    return false;
}
bool NoyauEstLexie189Fils78Determine(SArbre* n)
{
    if (!EstDeLexie(n, lexie::faire)) return false;
    SArbre* indirect = n->DonneFilsDeFonction(78);
    return indirect != nullptr &&
           (indirect->ADeterminant() || indirect->DonneFilsGaucheDeFonction(fonction::determinant) != nullptr);
}

bool NoyauEstLexie613Ou820Accorde(SArbre* n)
{
    if (n == nullptr || !(EstDeLexie(n, lexie::dire) || EstDeLexie(n, lexie::mettre))) return false;
    // Bit tests, not equalities: a form with several readings passes as long as each of the three
    // masks contains the bit asked for.
    if ((n->DonnePersonnes() & 1) == 0 || (n->DonneNombre() & 2) == 0 || (n->DonneModes() & 8) == 0) return false;
    return n->FonctionsFilsParmi(nullptr, nullptr, false, 239);
}

bool SujetCompatibleAvecAttribut(SArbre* sujet, SArbre* verbe, bool strict, bool appliquer)
{
    if (sujet == nullptr || verbe == nullptr) return false;
    // The mark settles the answer alone: a subject that fails here is refused outright, without
    // the weighted acceptances below.
    if ((verbe->DonneMarques() & 0x2) != 0) {
        SArbre* v = sujet->DonneNoeudVerbal();
        return NoyauEstLexie200MasculinSingulier(sujet) && v != nullptr && v->DonneNombre() == 1;
    }
    const Mot* w = sujet->DonneNoyau();
    // Tested before `strict`, so a subject with this sense or trait is accepted in both modes.
    if (w != nullptr && (w->ATraitSemantiqueQualifie(1466, 0) || w->ATrait(1201))) {
        PondereCandidat(75, appliquer);
        return true;
    }
    if (strict) return false;
    PondereCandidat(60, appliquer);
    return true;
}

void SignaleFalloirSansLeNiNe(SArbre* n)
{
    const bool compose = n->EstFormeComposee();
    // A compound form of «falloir» starts with a form of «avoir», hence a vowel: pronoun and
    // adverb are elided and no space follows. A simple form gives «le», a space, then the verb.
    // The unsuffixed literals are plain ASCII, whose bytes are the same in MacRoman.
    const char* p = compose ? "l’"_mr : "le";
    const char* ne = compose ? "n’"_mr : "ne";
    const char* s = compose ? "" : " ";
    typContexte contexte;
    contexte.AjouteTexte(
        "Dans cette construction, le verbe \vGfalloir\vg devrait être accompagné du pronom \vGle \vg(…qu’il \vG"_mr);
    // Closes the \vG left open at the end of the preceding literal; the two must stay paired
    // around the inserted word.
    contexte.AjouteTexte(p).AjouteTexte("\vg").AjouteTexte(s);
    contexte.AjouteMot(n, 6);
    contexte.AjouteTexte(") ou de l’adverbe négatif \vGne \vg(…qu’il \vG"_mr);
    contexte.AjouteTexte(ne).AjouteTexte("\vg").AjouteTexte(s);
    contexte.AjouteMot(n, 6);
    contexte.AjouteTexte(").");
    n->SignaleDetection(12, 2, 164, &contexte, 518, 1, 0);
}

void VerifieCoocsAttendues(SArbre* n, uint16_t c, bool appliquer, uint16_t t, bool* ok, bool* refus,
                           const typCadreNoeud* f)
{
    // A null node and a node without a set both count as having nothing to expect.
    SCoocs* q = n != nullptr ? n->DonneCoocs() : nullptr;
    if (q == nullptr) {
        *ok = true;
        return;
    }
    const Mot* w = n->DonneNoyau();
    // 2. The direct-object waivers.
    if (LienVersLexie285Ou767(f) || CategorieOuSecondaire(n, c, 283, 284)) {
        if (EstAttendue(q, 1) && (Trait(w, 1277) || Trait(w, 1279))) {
            // Relation 9 already seen excludes the construction instead of waiving relation 1. The
            // function returns with *ok untouched, so the caller must read *refus as well.
            if (EstVue(q, 9)) {
                *refus = true;
                return;
            }
            if (Dispense(q, 1, appliquer, ok)) return;
        } else if (EstAttendue(q, 3) && Trait(w, 1278)) {
            // At most one of relations 1, 3 and 4 is waived in this step, the first that is
            // awaited with its trait.
            if (Dispense(q, 3, appliquer, ok)) return;
        } else if (EstAttendue(q, 4) && Trait(w, 1272)) {
            if (Dispense(q, 4, appliquer, ok)) return;
        }
    }
    // 3. Category 342.
    if (c == 342) {
        // -1 means that neither lexeme applies. Otherwise r is the relation to waive and
        // `interdite` the one that must not have been seen: 8 against 2, or 1 against 9.
        int r = -1;
        int interdite = -1;
        if (EstDeLexie(n, 1056) && EstAttendue(q, 8)) {
            r = 8;
            interdite = 2;
        } else if (EstDeLexie(n, lexie::dire) && EstAttendue(q, 1)) {
            r = 1;
            interdite = 9;
        }
        if (r >= 0) {
            if (EstVue(q, interdite)) {
                *refus = true;
                return;
            }
            if (Dispense(q, r, appliquer, ok)) return;
        }
    }
    // 4. The falloir check.
    if (!EstDeLexie(n, lexie::falloir) || !EstAttendue(q, 8) || (c != 326 && c != 469) || (appliquer && t != 238))
        return;
    // A child of another function ends the check with *ok and *refus unchanged: the construction
    // is then neither accepted nor refused here.
    if (!n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet, 96, 187, fonction::correlative,
                               fonction::auxiliaire))
        return;
    SArbre* sujet = n->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr || !NoyauEstLexie200MasculinSingulier(sujet)) return;
    *ok = true;
    // The message does not withdraw the acceptance. With «il» and no child 187, *ok is true and
    // detection 164 is raised; with «ne» present, *ok is true and nothing is reported.
    if (appliquer && n->DonneFilsDeFonction(187) == nullptr) SignaleFalloirSansLeNiNe(n);
}

bool SujetPeutManquer(SArbre* n)
{
    // Relation 0 is the subject's. When it is not awaited the answer is false, even for an
    // infinitive.
    if (!ARelationCoocCandidate(n, Bit(0))) return false;
    // Here one of the bits 8, 16 or 32 is enough to accept, so moods 9 (1 + 8) may go without a
    // subject.
    if ((n->DonneModes() & 0x38) != 0) return true;
    if (NoyauEstLexie191Verbal(n) && n->DonneFilsDeFonction(258) == nullptr) return true;
    if (SujetOmisSelonReglages(n, false)) return true;
    if (NoyauEstLexie350Fils52Lexie826(n) || n->DonneCategorie() == 297) return true;
    if (EstExpressionImpersonnelle(n, true) || NoyauEstLexie741Fils52(n, 0, 0)) return true;
    if (!EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(n)) return false;
    const bool l1089 = EstDeLexie(n, 1089);
    // Lexeme 1089 passes with children of function 219 only, or with a child 271 of whatever
    // category; the other lexeme needs a child 271 of category 469, 343 or 420.
    if (l1089 && n->FonctionsFilsParmi(nullptr, nullptr, false, 219)) return true;
    SArbre* d = n->DonneFilsDeFonction(271);
    if (d == nullptr) return false;
    if (l1089) return true;
    const uint16_t cd = d->DonneCategorie();
    return cd == 469 || cd == 343 || cd == 420;
}

bool ComplementsSatisfaits(SArbre* n, uint16_t c)
{
    if (n == nullptr) return true;
    // These exits come before the awaited relations are examined, so a verb that may lack its
    // subject is accepted here even if an object is still awaited.
    if (ACoocsRetenues(n) || SujetPeutManquer(n) || EstExpressionImpersonnelle(n, false) || n->DonneCategorie() == 297)
        return true;
    bool ok = false;
    bool refus = false;
    // Link function 0 and a null frame: the object waivers then rest on the categories alone, and
    // the falloir check ignores the link function because `appliquer` is false.
    VerifieCoocsAttendues(n, c, false, 0, &ok, &refus, nullptr);
    if (ok) return true;
    // Read after *ok, so that a refusal ends the test before the more lenient exits below.
    if (refus) return false;
    if (ACoocsRetenues(n) || n->DonneCategorie() == 551 || n->DonneCategorie() == 325) return true;
    if (!ComplementManquantASignaler(n, nullptr)) return false;
    SArbre* d = n->DonneFilsDroitDeFonction(64);
    return d == nullptr || d->DonneCategorie() != 407;
}

bool ComplementsSatisfaitsNoeud(SArbre* n)
{
    return n == nullptr || ComplementsSatisfaits(n, n->DonneCategorie());
}

bool ComplementManquantASignaler(SArbre* n, const typCadreNoeud* f)
{
    if (n == nullptr || n->DonneNoyau() == nullptr || n->DonneCoocs() == nullptr) return false;
    if (EstDeLexie(n->DonneFilsGaucheDeFonction(95), lexie::quoique)) return false;
    // The bound is exclusive: a node of weight 86 is not reported, one of 87 goes on.
    if (n->DonnePoids() <= 86) return false;
    const Mot* w = n->DonneNoyau();
    if (w->EstLexie(lexie::avoir) || w->EstLexie(lexie::etre) || (w->EstLexie(1104) && w->EstCategorie(205)))
        return false;
    // 512 is Bit(9), looked up in the relations already seen, whereas relation 0 is looked up in
    // those awaited.
    if (ARelationCoocCandidate(n, Bit(0)) || n->ADrapeauCoocs(512)) return false;
    if (n->DonneFilsDeFonction(10) != nullptr || n->DonneFilsDeFonction(165) != nullptr ||
        n->DonneFilsDeFonction(163) != nullptr)
        return false;
    if (n->DonneModes() == 32 && w->ExisteAutreLectureDeCategorie(35)) return false;
    if (f != nullptr) {
        if (f->maFonction == fonction::sujet && n->DonneModes() == 16) return false;
        SArbre* p = f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr;
        const typCadreNoeud* gp = f->monPrecedent != nullptr ? f->monPrecedent->monPrecedent : nullptr;
        SArbre* e = n->DonneFilsDroitDeFonction(129);
        // The child 129 is sought on the node, then its parent, then its grandparent, and only the
        // first found is tested: one on the node outside class 633 hides the parent's.
        if (e == nullptr && p != nullptr) e = p->DonneFilsDroitDeFonction(129);
        if (e == nullptr && gp != nullptr && gp->monNoeud != nullptr) e = gp->monNoeud->DonneFilsDroitDeFonction(129);
        if (e != nullptr && EstCategorieDeClasse(e->DonneCategorie(), 633)) return false;
    }
    SArbre* s = n->DonneFilsGaucheDeFonction(fonction::sujet);
    if (s != nullptr && EstVerbalInfinitif(s)) return false;
    SArbre* o = n->DonneFilsDeFonction(77);
    if (o != nullptr && o->DonneNoyau() != nullptr && o->DonneNoyau()->EstCategorie(108)) return false;
    // An awaited relation 1 is reported for any verb that got this far; relation 8 only for
    // «falloir», and it is reached only when relation 1 is not awaited.
    if (ARelationCoocCandidate(n, Bit(1))) return true;
    if (ARelationCoocCandidate(n, Bit(8))) return w->EstLexie(lexie::falloir);
    return false;
}
