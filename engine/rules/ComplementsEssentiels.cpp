/*
 * Decides whether a finished verb tree holds the complements its cooccurrence set expects: true
 * keeps the tree, false refuses it. The set is the shared state. The first steps record in it what
 * the tree already satisfies, namely children attached outside the set, the subject and the direct
 * object; VerifieCoocsAttendues then judges the rest, so it must run after them. When no retained
 * candidate is left, SansRetenue chooses between accepting, lowering the weight through the frame,
 * explaining with a message and refusing.
 */
#include "engine/rules/ComplementsEssentiels.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// A null node or one without a head word answers false, here and in the two tests below, so
// callers can pass the result of a child lookup without checking it.
bool EstDeLexie(const SArbre* n, uint16_t l)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->EstLexie(l);
}

bool MotCategorie(const SArbre* n, uint16_t c)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->EstCategorie(c);
}

bool MotTrait(const SArbre* n, uint16_t t)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->ATrait(t);
}

// Handed as a callback to AAutreLectureMemeEtendue to test the other readings of a word; the
// second parameter is part of the expected signature and is not read.
bool RappelNom45Trait1279(Mot* mot, void* /*argument*/)
{
    return MotEstNom45Trait1279(mot);
}

bool RappelNomPlein(Mot* mot, void* /*argument*/)
{
    return MotEstNom45HorsTraits1223a1227EtLexie926(mot);
}

// The child entries the queries of n read.
const typFils* EntreesDe(SArbre* n, int* nombre)
{
    // The count and the array must come from the same node, the one that carries the children, or
    // the loops over the entries would run with a wrong bound.
    SArbre* porteur = n->DonneNoeudDesFils();
    *nombre = porteur->DonneNbFils();
    return porteur->DonneEntrees();
}

void Abaisse(const typCadreNoeud* f, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, f, pourcentage);
}

void Signale490(SArbre* n, typContexte& contexte, int32_t categorie)
{
    // The notes on missing complements share detection 490; the callers vary just the text and the
    // category, 324 for the two milder notes and 517 for the general one.
    n->SignaleDetection(12, 0, 490, &contexte, categorie, 1, 0);
}

// The relations the children of the finished tree fill though the rules
// that attached them did not go through the set (the rule tables attach a
// subject or an object under a fixed function): each is seen, without
// condition, so that a tree is never refused nor lowered for a complement
// it holds.
void RegleRelationsDesFils(SArbre* n, SCoocs* q)
{
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    for (int i = 0; i < nombre; ++i) {
        if (e[i].monFils == nullptr || e[i].A(typFils::kParCooccurrence)) continue;
        // The bound keeps the shift within relations 0 to 14. An index becomes a mask by that
        // shift: the direct object is relation 1, hence the mask 2 that ARelationCoocCandidate
        // receives elsewhere.
        const int r = DonneIndiceDeFonction(e[i].maFonction);
        if (r < 15 && (q->DonneAttendues() & (1u << r)) != 0) q->AjouteRelationSansNoeud(r, false);
    }
}

// Step 2: the subject, the impersonal expressions, an impératif at the root.
void RegleSujet(SArbre* n, SCoocs* q, const typCadreNoeud* f)
{
    // A verb whose subject may not be missing leaves at once, so the impersonal agreement and the
    // lowering of an impératif below are skipped for it too.
    if (!SujetPeutManquer(n)) return;
    const CheminParcours chemin(f);
    SArbre* s = DonneSujetEffectif(chemin.DonneMaillon());
    // The value stands for the kind of subject when relation 0 is matched. Without a subject it
    // stays 2627, except for category 297, which takes 2616; a subject that is itself a verb with
    // mode bit 8 is tested before the lexemes and also gives 2616.
    uint16_t v = 2627;
    if (s != nullptr) {
        if (s->EstVerbe() && (s->DonneModes() & 8) != 0)
            v = 2616;
        else if (NoyauEstLexie200Masculin(s))
            v = 2627;
        else if (NoyauEstLexie115Ou118Ou119(s))
            v = 2626;
        else
            v = 2616;
    } else if (n->DonneCategorie() == 297) {
        v = 2616;
    }
    SatisfaitRelationCooc(q, 0, v, s, n);
    if (EstExpressionImpersonnelle(n, true)) AccordeExpressionImpersonnelle(n);
    // Limited to the root, where an impératif competes with a noun reading. With a right child of
    // function 219 the weight is lowered once, at 85; without it, a second time at 65.
    if (f->maFonction == 0 && ACoocsRetenues(n) && ImperatifLisibleCommeNom(n)) {
        Abaisse(f, 85);
        if (n->DonneFilsDroitDeFonction(219) == nullptr) Abaisse(f, 65);
    }
}

// Step 3's last branch: «ce que ... il faut».
bool Objet613SousLexie104(SArbre* n, SArbre* k, uint16_t t)
{
    // Matches «il va sans dire que …»: n is the infinitive «dire» introduced by «sans», and k is
    // the «aller» above it.
    if (!EstDeLexie(n, lexie::dire) || n->DonneModes() != 16 || n->DonneCategorie() != 436 ||
        !n->IntroducteurEstLexie(lexie::sans) || t != 52 || !EstDeLexie(k, lexie::aller) ||
        (k->DonneMarques() & 4) == 0)
        return false;
    // The clause hangs from «aller», not from «dire», so it is looked for under k. The order must
    // be «va», «dire», then the clause.
    SArbre* d = k->DonneFilsDroitDeFonction(271);
    return d != nullptr && d->DonneCategorie() == 469 && SArbre::Precede(k, n) && SArbre::Precede(n, d);
}

bool AFilsLexie266(SArbre* n)
{
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    for (int i = 0; i < nombre; ++i)
        if (!e[i].A(typFils::kParCooccurrence) && NoyauEstLexie266(e[i].monFils)) return true;
    return false;
}

// Step 3: the direct object the finished tree settles. False: go on to
// step 4 at once.
void RegleObjetDirect(SArbre* n, SCoocs* q, const typCadreNoeud* f, SArbre* k)
{
    // Once the direct object is no longer a candidate there is nothing to settle. Below, the first
    // branch that applies ends the rule, so their order matters.
    if (!ARelationCoocCandidate(n, 2)) return;
    const uint16_t c = n->DonneCategorie();
    const uint16_t t = f->maFonction;
    const Mot* w = n->DonneNoyau();
    if (c == 68 || (c == 322 && n->DonneCategorieAnterieure() == 420)) {
        SatisfaitRelationCooc(q, 1, 2616, nullptr, n);
        return;
    }
    if (t == 134 && (NoyauEstLexie613Ou820Accorde(n) || EstPropositionComplete(nullptr, n))) {
        q->AjouteRelationSansNoeud(1, true);
        return;
    }
    // The two preposition tests are those that select «à» alone in VerifiePrepositionInfinitif. A
    // verb that enters this block does not leave it for the later branches: under a function not
    // listed here the relation simply stays open.
    if ((c == 420 || (c == 424 && ReglageObjetDirectCategorie424().load() != 0 && k != nullptr)) &&
        !NoyauATrait2532Ou2467(n) && NoyauATrait2529Ou2474(n)) {
        if (NoyauEstLexie189Fils78Determine(n)) return;
        if (t == 0 || t == 84 || t == 87 || t == 91) {
            SatisfaitRelationCooc(q, 1, 2616, nullptr, n);
            return;
        }
        if (t == 93 && k != nullptr &&
            (EstDeLexie(k, lexie::etre) || EstDeLexie(k, lexie::demeurer) || EstDeLexie(k, 1042) ||
             (MotTrait(k, 2165) && k->DonneFilsGaucheDeFonction(fonction::objetDirect) != nullptr))) {
            SatisfaitRelationCooc(q, 1, 2616, nullptr, n);
            return;
        }
        return;
    }
    SArbre* c238 = n->DonneFilsDroitDeFonction(fonction::pointDeComparaison);
    // Active for the setting 2 alone. The lexeme may sit directly under the verb or one level
    // down, under its point of comparison.
    if (ReglageObjetDirectLexie266().load() == 2 && (AFilsLexie266(n) || (c238 != nullptr && AFilsLexie266(c238)))) {
        SatisfaitRelationCooc(q, 1, 2616, nullptr, n);
        return;
    }
    SArbre* racine = f->DonneRacine()->monNoeud;
    SArbre* c211 = n->DonneFilsDroitDeFonction(211);
    const bool ouvert = racine->DernierMotEstCategorie(185) ||
                        (c211 != nullptr && NoyauATraitParmi1272_1277_1278_1279_2057(n) &&
                         SujetCompatibleAvecAttribut(n->DonneFilsDeFonction(fonction::sujet), n, true, false) &&
                         n->DonneFilsDroitDeFonction(46) == nullptr);
    // A word that can also be read as a noun with trait 1279, by itself or through another reading
    // of the same extent, keeps its object expected, and so does «faire».
    if (ouvert && !MotEstNom45Trait1279(w) && !n->AAutreLectureMemeEtendue(&RappelNom45Trait1279, nullptr) &&
        !w->EstLexie(lexie::faire)) {
        SatisfaitRelationCooc(q, 1, 2616, nullptr, n);
        return;
    }
    // The clause belongs to k, so the relation is marked as filled without giving the set a node.
    if (Objet613SousLexie104(n, k, t)) q->AjouteRelationSansNoeud(1, true);
}

// Step 7.8: the constructions that only lower the weight.
bool AbaisseSans(SArbre* n, const Mot* w)
{
    // True means that the caller lowers the weight and says nothing. Here it covers clauses such
    // as «si tu veux» or «si tu préfères», where the object is commonly left unsaid.
    SArbre* i = n->DonneFilsGaucheDeFonction(95);
    if (EstDeLexie(i, 527) || ((EstDeLexie(i, lexie::siConjonction) || EstDeLexie(i, 293)) &&
                               (w->EstLexie(lexie::preferer) || w->EstLexie(lexie::vouloir))))
        return true;
    if (w->EstLexie(lexie::vouloir) && EstDeLexie(n->DonneFilsDroitDeFonction(59), lexie::bien)) return true;
    if (!w->EstLexie(lexie::faire) || !n->EstFormeComposee()) return false;
    SArbre* c = n->DonneFilsGaucheDeFonction(60);
    // «tant» and «davantage» are sought under function 60 first, and «beaucoup» under 59 only if
    // that fails, as in «il a tant fait». The adverb must precede the verb, and a child of
    // category 146 attached outside the set cancels the case.
    if (!(EstDeLexie(c, lexie::tant) || EstDeLexie(c, lexie::davantage))) {
        c = n->DonneFilsGaucheDeFonction(59);
        if (!EstDeLexie(c, lexie::beaucoup)) c = nullptr;
    }
    if (c == nullptr || !SArbre::Precede(c, n)) return false;
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    for (int j = 0; j < nombre; ++j)
        if (!e[j].A(typFils::kParCooccurrence) && MotCategorie(e[j].monFils, 146)) return false;
    return true;
}

// Step 7.9: the complements may follow the final «…».
bool RegleEllipse(SArbre* n, const typCadreNoeud* f)
{
    SArbre* e = nullptr;
    // Climbs from the verb's own link towards the root and keeps the nearest child 219 that
    // follows n and ends the sentence.
    for (const typCadreNoeud* c = f; c != nullptr && e == nullptr; c = c->monPrecedent) {
        SArbre* x = c->monNoeud != nullptr ? c->monNoeud->DonneFilsDroitDeFonction(219) : nullptr;
        if (x != nullptr && SArbre::Precede(n, x) && x->EstEnFinDePhrase()) e = x;
    }
    // The root's child is taken here without the position tests of the loop, which is why the end
    // of the sentence is checked again below.
    if (e == nullptr) e = f->DonneRacine()->monNoeud->DonneFilsDroitDeFonction(219);
    if (e == nullptr || !MotTrait(e, 1234) || !e->EstEnFinDePhrase() || !n->EstEnFinDePhrase() ||
        !n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 219, 24, 52, 60))
        return false;
    typContexte contexte;
    contexte.AjouteTexte("Assurez-vous que tous les compléments essentiels du verbe "_mr);
    contexte.AjouteMot(n, 2);
    contexte.AjouteTexte(" (ex.: complément d’objet direct) se trouvent au-delà des points de suspension."_mr);
    Signale490(n, contexte, 324);
    // The note is raised in both cases; a verb with one of these traits just keeps its weight.
    if (!NoyauATraitParmi1272_1277_1278_1279_2057(n)) Abaisse(f, 65);
    return true;
}

// Step 7.10: «le» left out before the verb.
bool RegleLeOmis(SArbre* n, const typCadreNoeud* f, const Mot* w)
{
    SArbre* c77 = n->DonneFilsDeFonction(77);
    if (c77 == nullptr || c77->DonneCategorie() != 149) return false;
    // The weight drops before the next test, so the case that returns without a note is still
    // lowered: 50 with a time complement, 65 without.
    Abaisse(f, n->DonneFilsDroitDeFonction(fonction::complementDeTemps) != nullptr ? 50 : 65);
    if (w->EstCategorie(205) && EstDeLexie(n->DonneAuxiliaire(), lexie::avoir) && w->ATrait(2665)) return true;
    typContexte contexte;
    contexte.AjouteTexte("À l’oral, il est fréquent d’omettre le pronom complément \vGle\vg devant "_mr);
    contexte.AjouteMot(c77, 1);
    contexte.AjouteTexte(". Assurez-vous que l’absence du pronom \vGle\vg est correcte ici."_mr);
    Signale490(n, contexte, 324);
    return true;
}

bool AFilsGaucheCategorie143Ou136Niveau1a4(SArbre* n)
{
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    for (int i = 0; i < nombre; ++i) {
        SArbre* x = e[i].monFils;
        // Unlike the other loops over the entries, this one also counts children that came through
        // the cooccurrence set.
        if (!e[i].A(typFils::kGauche) || x == nullptr) continue;
        if ((x->DonneCategorie() == 143 || x->DonneCategorie() == 136) && x->DonneNoyau() != nullptr &&
            x->DonneNoyau()->ANiveau1A4())
            return true;
    }
    return false;
}

// Step 7: no retained candidate left.
bool SansRetenue(SArbre* n, const typCadreNoeud* f, SArbre* k)
{
    const uint16_t t = f->maFonction;
    const uint16_t c = n->DonneCategorie();
    const Mot* w = n->DonneNoyau();
    // The exits are ordered from mildest to strictest: first those that accept the tree untouched,
    // then those that lower it silently, then the refusal, and last the lowering with an
    // explanation.
    if (t == 0 && n->FonctionsFilsParmi(nullptr, nullptr, false, 262, 263) && !ImperatifLisibleCommeNom(n)) return true;
    if (n->DonneModes() == 16 && EstInfinitifDeCadreAdmis(f)) return true;
    if (c == 265 || c == 267 || c == 268) {
        Abaisse(f, n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 202) ? 80 : 60);
        return true;
    }
    // The link's own function is tested apart because the climb starts one link higher.
    if (t == 51 || (t != 0 && SousLienDeFonction51(f->monPrecedent))) return true;
    if (c == 551 || c == 325) {
        Abaisse(f, 60);
        return true;
    }
    SArbre* c64 = n->DonneFilsDroitDeFonction(64);
    // The one refusal of this step. Everything below returns true, so a verb that gets past it is
    // kept, at worst with a lower weight and a message.
    if (!ComplementManquantASignaler(n, f) || (c64 != nullptr && c64->DonneCategorie() == 407) ||
        EstDeLexie(n->DonneFilsGaucheDeFonction(95), lexie::quoique))
        return false;
    if (w->EstLexie(lexie::vouloir) && (c == 454 || (n->DonneMarques() & 8) != 0)) return true;
    if (AbaisseSans(n, w)) {
        Abaisse(f, 80);
        return true;
    }
    if (RegleEllipse(n, f) || RegleLeOmis(n, f, w)) return true;
    const bool falloir491 = EstFalloirCategorie491(n, k);
    // A root infinitive can escape the lowering: with t at 0, modes at 16, no level 1 to 4, a
    // category other than 276 and the parser in complete mode, it still gets the message below but
    // keeps its weight. The «falloir» case escapes both.
    const bool signale =
        (t != 0 || !n->EstVerbe() || n->DonneModes() != 16 || w->ANiveau1A4() || c == 276 || !AnalyseurModeComplet()) &&
        !falloir491;
    // The conditional applies to the whole conjunction: 0 when the class and the left child both
    // match, 45 otherwise.
    if (signale) Abaisse(f, EstCategorieDeClasse(c, 622) && AFilsGaucheCategorie143Ou136Niveau1a4(n) ? 0 : 45);
    if (!falloir491) {
        typContexte contexte;
        contexte.AjouteTexte("Il semble manquer ici certains compléments essentiels au verbe "_mr);
        contexte.AjouteMot(n, 2);
        if (w->EstLexie(lexie::falloir))
            contexte.AjouteTexte(" (ex.: «il le faut»)."_mr);
        else if (ARelationCoocCandidate(n, 2))
            contexte.AjouteTexte(" (ex.: complément direct)."_mr);
        else
            contexte.AjouteTexte(".");
        Signale490(n, contexte, 517);
    }
    // f's predecessor is the link of k, so gp is the link above k, and null when k is at the root.
    const typCadreNoeud* gp = f->monPrecedent != nullptr ? f->monPrecedent->monPrecedent : nullptr;
    SArbre* s = k != nullptr ? k->DonneFilsGaucheDeFonction(fonction::sujet) : nullptr;
    if (k != nullptr && t == 93 && MotTrait(k, 2663) && MotCategorie(s, 128) && gp != nullptr &&
        MotCategorie(gp->monNoeud, 121))
        Abaisse(f, 50);
    return true;
}

}  // namespace

void AccordeExpressionImpersonnelle(SArbre* n)
{
    SArbre* vn = n != nullptr ? n->DonneNoeudVerbal() : nullptr;
    if (vn == nullptr) return;
    // A form readable as both numbers gives 3 and is not reported; only a settled plural is
    // corrected.
    if (vn->DonneNombre() == 2) {
        AccordeEnNombre(vn, 1, false);
        typContexte contexte;
        contexte.AjouteTexte("Le verbe reste au singulier dans cette expression.");
        vn->SignaleDetection(55, 2, 27, &contexte, 422, 1, 0);
    }
    // Persons are a mask in which 4 is the third. Anything else is replaced, so a 5, which holds
    // another person besides the third, is corrected and reported too.
    if (vn->DonnePersonnes() != 4) {
        vn->ImposePersonne(4);
        typContexte contexte;
        contexte.AjouteTexte("Le verbe doit être à la troisième personne dans cette expression."_mr);
        vn->SignaleDetection(62, 2, 43, &contexte, 422, 1, 0);
    }
}

bool VerifieComplementsEssentiels(SArbre* n, const typCadreNoeud* f, bool actif)
{
    // Without a set, a frame or a head word there is nothing to judge, and the tree is accepted as
    // it stands.
    SCoocs* q = n != nullptr ? n->DonneCoocs() : nullptr;
    if (q == nullptr || !actif || f == nullptr || n->DonneNoyau() == nullptr) return true;
    const uint16_t t = f->maFonction;
    const uint16_t c = n->DonneCategorie();
    SArbre* k = f->monPrecedent != nullptr ? f->monPrecedent->monNoeud : nullptr;
    const Mot* w = n->DonneNoyau();
    // 1.
    if (t == 131 || t == 222 || (c == 536 && n->DonneCategorieAnterieure() == 205 && t == 12) ||
        (c == 208 && t == 137 && w->ATrait(2080)))
        return true;
    // A verb none of whose children came through its set was built by rules
    // that never consulted it (the rule tables attach under fixed
    // functions): what the set still expects says nothing of this tree,
    // which is neither refused, lowered nor explained on its account.
    if (!n->AFilsParCooccurrence()) return true;
    // 2 to 4.
    RegleRelationsDesFils(n, q);
    RegleSujet(n, q, f);
    RegleObjetDirect(n, q, f, k);
    // Relation 5 is counted as filled for category 276 when the children of functions 159 and 160
    // frame the verb; it has to be recorded before the expected relations are judged.
    if (ARelationCoocCandidate(n, 1u << 5) && c == 276 && n->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 159) &&
        n->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160))
        SatisfaitRelationCooc(q, 5, 2792, nullptr, n);
    // 5.
    bool ok = false;
    bool refus = false;
    VerifieCoocsAttendues(n, c, true, t, &ok, &refus, f);
    // Acceptance is read before refusal, so it wins if both flags are set. With neither set, the
    // retained candidates are filtered and decide the outcome.
    if (ok) return true;
    if (refus) return false;
    // 6.
    FiltreRetenuesSelonCadre(q, f);
    // 7.
    if (!ACoocsRetenues(n)) return SansRetenue(n, f, k);
    // 8.
    SArbre* c165 = n->DonneFilsDeFonction(165);
    // Retained candidates are normally enough to accept the tree. Only a child 165 whose head is
    // of category 108 raises a doubt: «aller» is then refused, and other verbs are lowered, twice
    // when they have no right child of function 52, 59 or 57.
    if (c165 == nullptr || !MotCategorie(c165, 108) || n->ADrapeauCoocs(2)) return true;
    if (w->EstLexie(lexie::aller)) return false;
    Abaisse(f, 50);
    if (n->DonneFilsDroitDeFonction(52) == nullptr && n->DonneFilsDroitDeFonction(59) == nullptr &&
        n->DonneFilsDroitDeFonction(57) == nullptr)
        Abaisse(f, 0);
    return true;
}

bool VerifieComplementsEssentielsNoeud(SArbre* n, const typCadreNoeud* f, uint8_t octet)
{
    return VerifieComplementsEssentiels(n, f, octet != 0);
}

bool ImperatifLisibleCommeNom(SArbre* n)
{
    if (n == nullptr || n->DonneNoyau() == nullptr || !n->EstVerbe() || (n->DonneModes() & 8) == 0) return false;
    Mot* w = n->DonneNoyau();
    if (!w->AEtatBit2()) return false;
    // The noun reading may come from the word itself or from another reading that covers the same
    // extent.
    if (!MotEstNom45HorsTraits1223a1227EtLexie926(w) && !n->AAutreLectureMemeEtendue(&RappelNomPlein, nullptr))
        return false;
    // A child 219 settles the question by itself, before the position and the following pronoun
    // are looked at.
    if (n->FonctionsFilsParmi(nullptr, nullptr, false, 219)) return true;
    if (!n->EstEnDebutDePhrase()) return false;
    int nombre = 0;
    const typFils* e = EntreesDe(n, &nombre);
    // A personal pronoun right after the verb, as in «dis-moi», shows a true impératif and rules
    // the noun out.
    for (int i = 0; i < nombre; ++i)
        if (e[i].A(typFils::kDroite) && EstPronomPersonnel146Ou150ImmediatementApres(e[i].monFils, n, e[i].maFonction))
            return false;
    SArbre* c74 = n->DonneFilsDroitDeFonction(fonction::objetDirect);
    // An object of category 469 also points to a verb; any other object, or none, leaves the noun
    // reading possible.
    return c74 == nullptr || c74->DonneCategorie() != 469;
}

bool EstPronomPersonnel146Ou150ImmediatementApres(SArbre* fils, SArbre* n, uint16_t /*fonction*/)
{
    if (fils == nullptr || n == nullptr || !(MotCategorie(fils, 146) || MotCategorie(fils, 150))) return false;
    // The pronoun must start exactly where the verb's head word ends: if the verb ends at 3, a
    // pronoun starting at 4 does not count.
    return fils->DonneDebut() == n->DonneFinNoyau();
}

bool EstFalloirCategorie491(SArbre* n, SArbre* k)
{
    // The lexeme 338 is «temps», so this recognises «le temps qu’il faut», where nothing is
    // missing after «falloir».
    return EstDeLexie(n, lexie::falloir) && n->DonneCategorie() == 491 && k != nullptr &&
           NoyauEstLexie338DeterminantSimple(k);
}

bool NoyauEstLexie266(SArbre* noeud)
{
    return EstDeLexie(noeud, 266);
}

bool MotEstNom45Trait1279(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45) && mot->ATrait(1279);
}

bool SousLienDeFonction51(const typCadreNoeud* f)
{
    // The link given is examined too; the climb stops at function 0, which marks the root.
    for (const typCadreNoeud* c = f; c != nullptr && c->maFonction != 0; c = c->monPrecedent)
        if (c->maFonction == fonction::incise) return true;
    return false;
}
