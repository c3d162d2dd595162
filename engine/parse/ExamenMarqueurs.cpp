// The node taggers of the review spans other than the semantic and pragmatic
// ones: verb absent and dull verbs (with the word indicators), clause kinds,
// connectors and incises, speakers and abbreviations and rare words, word
// and group categories, tenses, genders.

#include <initializer_list>

#include "base/containers/Liste.h"
#include "engine/parse/ExamenOutils.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TestsExamen.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace examen;

namespace {

// The parent of a sentence without a main verb.
bool SansVerbePrincipal(SArbre* p)
{
    // Each test below can only rule the sentence out; true is what remains when none of them does.
    // The head word's own category and lexeme come first, then markers found deeper in the tree,
    // then the direct children. The head word is read without a null check, so p must have one.
    Mot* w = p->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    if (c == 1 || c == 44 || w->EstLexie(818)) return false;
    if (p->ChercheDescendantDeFonction(fonction::marqueDeListe) != nullptr ||
        p->ChercheDescendantDeFonction(166) != nullptr)
        return false;
    // The child entries are read from the node that DonneNoeudDesFils returns, while the lookups
    // by function are asked of p itself.
    SArbre* porteur = p->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    const int nb = porteur->DonneNbFils();
    // Starts false when there is no child, so a childless sentence headed by category 70 or 71 is
    // not ruled out by the "all children are 219" test and goes on to the later ones.
    bool tous219 = nb > 0;
    for (int i = 0; i < nb; ++i) {
        if (TesteExamen(TestExamen::SousArbreVerbal, f[i].monFils)) return false;
        if (f[i].maFonction != 219) tous219 = false;
    }
    // One child with another function is enough to keep such a sentence a candidate: children 219,
    // 219 rule it out, children 219, 5 do not at this point.
    if ((c == 70 || c == 71) && tous219) return false;
    if (p->DonneFilsDeFonction(189) != nullptr) return false;
    for (uint16_t g : {5, 199, 75, 210, 292})
        if (p->DonneFilsDroitDeFonction(g) != nullptr) return false;
    if (p->DonneFilsGaucheDeFonction(fonction::quartier) != nullptr) return false;
    // Without a left child 138 the answer is true. With one, the test on that child alone decides,
    // since everything else has already been passed.
    SArbre* g138 = p->DonneFilsGaucheDeFonction(138);
    return !(g138 != nullptr && TesteExamen(TestExamen::FilsGauche138Verbal, g138));
}

// The indicators of the head word that the later stages read (the
// repetition statistics: whether and how far the word is searched again).
//
// A word joined to a child by a recognised lexical combination, a record of
// a cooccurrence dictionary (SArbre::AttacheParCooccurrence, entry flag
// typFils::kParCooccurrenceDuDico), gets none: the combination is one
// expression, and its head met again is not the word repeated. A child that
// fills a relation kind of the head's own set is the head's ordinary
// construction (a verb's subject and objects come through its set, entry
// flag typFils::kParCooccurrence alone) and does not keep it out: «porte» in
// «Il porte une valise» is searched like «porteur».
void MetsIndicateursMot(SArbre* n, const typCadreNoeud* cadre)
{
    // Works by elimination, then by accumulation. Any return in steps 1 and 2 leaves the word with
    // no indicator from this call; from step 3 on bits are added one group at a time, and a later
    // return withholds just the last one, 2048.
    Mot* w = n->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    // 1.
    if (!TesteExamen(TestExamen::CategorieIndicateurs, n, cadre, nullptr, c)) return;
    if (n->AIndicateurs(512) || n->AFilsParCooccurrenceDuDico()) return;
    // The exception for category 35 with trait 1022 must stay in step with step 4, which gives
    // that same combination its own indicators; without it, such a word carrying trait 1366 would
    // never get there.
    if (w->ATrait(1366) && !(c == 35 && w->ATrait(1022))) return;
    if (w->ATrait(346) || w->ATraitSemantique(1641) || w->ATrait337A339Ou345()) return;
    if (n->DonneCategorie() == 223 || n->DonneFilsDeFonction(fonction::doublon) != nullptr) return;
    // 2.
    switch (c) {
        case 36:
            if (w->EstLexie(lexie::plus) || w->EstLexie(lexie::moins)) return;
            break;
        case 37:
            if (w->EstLexie(lexie::tant) || w->EstLexie(lexie::siAdverbe)) return;
            break;
        case 45: {
            if (w->ATraitSemantique(1674) || w->ATraitSemantique(1717) || w->ATraitSemantique(1641) ||
                w->ATraitSemantique(1703))
                return;
            if (w->ATrait(1336) || w->EstLexie(974) || w->EstLexie(975) || w->EstLexie(lexie::an)) return;
            if (w->EstLexie(410) && n->DonneFilsDroitDeFonction(41) != nullptr) return;
            if (n->DonneFilsGaucheDeFonction(fonction::montant) != nullptr) return;
            // The state bit is read on the child end of relation 36 in both tests: on this word
            // when it is that child, on its right child when this word is the governor.
            if (f == 36 && w->AEtatBit4Octet()) return;
            SArbre* d36 = n->DonneFilsDroitDeFonction(36);
            if (d36 != nullptr && d36->DonneNoyau()->AEtatBit4Octet()) return;
            break;
        }
        case 51:
            if (w->ATrait(1417) || w->ATrait(2151) || w->ATraitSemantique(1641)) return;
            // The test needs a parent to look at, so an adjective at the top of the tree skips it
            // and keeps its indicators.
            if (p != nullptr && TesteExamen(TestExamen::AdjectifSousParent, n, cadre, p)) return;
            break;
        case 68:
            if (w->ATrait(1212) || TesteExamen(TestExamen::NomPropreSansIndicateurs, n, cadre)) return;
            break;
        case 151:
        case 205:
        case 208:
            if (w->EstLexie(lexie::devoir) || w->EstLexie(lexie::pouvoir)) return;
            break;
        default: break;
    }
    // 3.
    w->MetsIndicateurs(1024, true);
    SArbre* j = n->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* g138 = n->DonneFilsGaucheDeFonction(138);
    SArbre* intro = n->DonneIntroducteur();
    // Three separate ways lead to 0x8000: a left child 113, a determiner with trait 1067, or a
    // determiner together with a left child 138 of lexeme 1112. The third also wants a singular
    // determiner with trait 1064, or category 6 on the determiner or the introducer. A child 138
    // of lexeme 1112 without a determiner is therefore not enough.
    if (n->DonneFilsGaucheDeFonction(113) != nullptr || (j != nullptr && j->DonneNoyau()->ATrait(1067)) ||
        (j != nullptr && g138 != nullptr && g138->DonneNoyau()->EstLexie(1112) &&
         ((j->DonneNoyau()->ATrait(1064) && j->DonneNombre() == 1) || j->DonneNoyau()->DonneCategorie() == 6 ||
          (intro != nullptr && intro->DonneNoyau()->DonneCategorie() == 6))))
        w->MetsIndicateurs(0x8000, true);
    // 4.
    if (Parmi(c, {4, 7, 8, 10, 12, 13, 14, 15, 16, 17, 43, 152, 153, 174, 175})) w->MetsIndicateurs(8192, true);
    if (c == 35 && w->ATrait(1022)) w->MetsIndicateurs(4096 | 0x40000000ULL, true);
    // 5.
    bool personne = false;
    bool drapeau = false;
    // The tests run from the word's own properties to the wider context and stop at the first
    // success. The two flags are passed because the call takes them; their values are not read
    // afterwards, just the returned answer counts.
    bool nomme = c == 68 || (c == 45 && w->ATrait(1318) && w->ATrait(1127) && w->FormeCommenceParMajuscule()) ||
                 EstPersonnePragmatique(cadre, w, &personne, &drapeau, true) ||
                 TesteExamen(TestExamen::NoeudPersonne, n, cadre);
    // A second chance through the parent, tried when the word did not qualify by itself and the
    // parent's head has trait 1208. The function f has one value, so at most one of the three
    // branches applies.
    if (!nomme && p != nullptr && p->DonneNoyau()->ATrait(1208)) {
        const bool t1 = TesteExamen(TestExamen::ParentNomme1, n, cadre, p);
        if ((f == 193 || f == 194) && t1 && TesteExamen(TestExamen::ParentNomme2, n, cadre, p)) nomme = true;
        if (f == 137 && t1 && n->SansFilsSignificatif(0)) nomme = true;
        if (f == 85 && t1 && TesteExamen(TestExamen::ParentNomme3, n, cadre, p)) nomme = true;
    }
    // 8192 may already be set by category in step 4; 0x4000 is what sets this case apart, since no
    // other step here sets it.
    if (nomme) w->MetsIndicateurs(8192 | 0x4000, true);
    // 6.
    if (c == 45 && w->ATraitSemantique(1711)) w->MetsIndicateurs(4096, true);
    // 7.
    if (c == 45) {
        // These returns hold back 2048 alone. A noun of function 39 without a determiner, for
        // instance, leaves with 1024 and whatever steps 3 to 6 added.
        if (g138 != nullptr && g138->DonneNoyau()->EstLexie(226)) return;
        if (f == 39 && !n->ADeterminant()) return;
        if ((f == 85 || f == 91) && p != nullptr && TesteExamen(TestExamen::NomSousParent, n, cadre, p)) return;
    }
    w->MetsIndicateurs(2048, true);
}

// The category-table code of a category when it is a word or group code
// (218-279); the table's pragmatic values are the pragmatic tagger's.
uint16_t CodeGroupe(uint16_t categorie)
{
    // Zero means "nothing to mark", which MarqueGroupes relies on. Both bounds are included: 218
    // and 279 are kept, 217 and 280 become 0.
    const uint16_t code = DonneCodeCategorieExamen(categorie);
    return code >= 218 && code <= 279 ? code : 0;
}

// Codes of the simple tenses and periphrastic forms; 0 when none.
uint16_t CodeTempsSimple(SArbre* n, int t, int m, SArbre** periphrase)
{
    // The tense t is compared as a single value, while the mood m may hold several bits, so the
    // order of the mood tests matters. The out parameter is cleared first, so a caller can tell a
    // periphrase from a plain form by testing it for null.
    Mot* w = n->DonneNoyau();
    *periphrase = nullptr;
    // The codes written here are those of tense 2, and tense 1 takes the one just below: «aller»
    // gives 321 or 320, «venir» 323 or 322. In another tense the periphrase is dropped and the
    // verb gets its ordinary code, for example 299 for tense 4.
    if (m & 1) {
        SArbre* f93 = n->DonneFilsDeFonction(93);
        uint16_t code = 0;
        if (w->EstLexie(lexie::aller) && f93 != nullptr) code = 321;
        if (w->EstLexie(lexie::venir) && f93 != nullptr && f93->DonneCategorie() == 424) code = 323;
        if (code != 0 && (t == 1 || t == 2)) {
            *periphrase = f93;
            return t == 1 ? static_cast<uint16_t>(code - 1) : code;
        }
    }
    if (t == 1) {
        // Exact comparisons come before the bit tests. With m = 4 the result is 300, but with m =
        // 5 (bits 4 and 1) that comparison fails and bit 1 gives 297.
        if (m == 16) return 294;
        if (m == 32) return 317;
        if (m == 4) return 300;
        if (m & 1) return 297;
        if (m & 2) return 308;
        if (m & 8) return 313;
        return 0;
    }
    // Both moods are compared exactly here, so a mixed value such as 3 gives 0 and the form is
    // left unmarked.
    if (t == 2) return m == 1 ? 298 : (m == 2 ? 309 : 0);
    if (t == 4) return 299;
    if (t == 8) return 301;
    if (t == 16) {
        if (m & 1) return 302;
        if (m & 2) return 310;
        if (m & 8) return 314;
        if (m == 4) return 305;
        if (m == 16) return 295;
        if (m == 32) return 318;
    }
    return 0;
}

// The result 0 is more than a failure: MarqueTempsComposes takes it as the cue to try the passive
// reading. Tenses 64 and 128 ignore the mood, and tense 32 gives 311 for any mood other than
// exactly 1. For tense 16 the codes match CodeTempsSimple but the tests differ: m = 10 gives 314
// here, through bit 8, and 310 there, through bit 2.
uint16_t CodeTempsCompose(int t, int m)
{
    switch (t) {
        case 64: return 304;
        case 128: return 306;
        case 32: return m == 1 ? 303 : 311;
        case 16:
            if (m == 1) return 302;
            if (m == 2) return 310;
            if (m == 4) return 305;
            if (m == 16) return 295;
            if (m == 32) return 318;
            if (m & 8) return 314;
            return 0;
        default: return 0;
    }
}

}  // namespace

// Called for the child n, though the verbless-sentence mark covers its parent. The order matters:
// a dull verb returns as soon as it is marked, so it never receives the repetition indicators.
// cadre is read without a null check; the parent taken from it may be null and is tested.
bool MarqueVerbeEtPhrase(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Mot* w = n->DonneNoyau();
    if (w->ANiveau1A4()) return true;
    Sortie s{tas, liste};
    const uint16_t f = cadre->maFonction;
    SArbre* p = Parent(cadre);
    // 2 and 3: a sentence without a main verb.
    if ((f == 219 || f == 125) && p != nullptr && p->DonneCategorie() == 322 && cadre->monPrecedent != nullptr &&
        EstRacine(cadre->monPrecedent) && TesteExamen(TestExamen::NoeudSansVerbe, n, cadre, p) &&
        !TesteExamen(TestExamen::ContexteVerbal, n, cadre, p) && SansVerbePrincipal(p)) {
        // The span starts with the parent. It stops at the content of n when n has function 125 or
        // the parent has a right child 212; otherwise it runs to the parent's end.
        const int32_t fin = (f == 125 || p->DonneFilsDroitDeFonction(212) != nullptr) ? FinContenu(n) : p->DonneFin();
        s.Ajoute(p->DonneDebut(), fin, TesteExamen(TestExamen::SansVerbeFort, n, cadre, p) ? 3 : 2);
    }
    // 187: a dull verb.
    if (n->EstVerbe() && (w->EstLexie(lexie::avoir) || w->EstLexie(lexie::etre) || w->EstLexie(lexie::faire)) &&
        n->DonneCategorie() != 283 && !EstPropositionImpersonnelle(cadre) &&
        !TesteExamen(TestExamen::ExceptionVerbeTerne, n, cadre)) {
        s.Mot(w, 187);
        return true;
    }
    // This step writes on the word itself instead of adding a span, so it depends on the output's
    // Enregistre answer and leaves the returned result unchanged.
    if (s.Enregistre()) MetsIndicateursMot(n, cadre);
    return s.fait;
}

// The marks are independent of one another: a single node can receive 176, 175, 177 and 178 in the
// same call.
bool MarquePropositions(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Mot* w = n->DonneNoyau();
    if (w->ANiveau1A4()) return true;
    Sortie s{tas, liste};
    const bool verbal = n->EstVerbe();
    // The negation is read from a different bit by kind of node: bit 8 on a verb, bit 7 on a
    // non-verbal node, and then just at the root. For a verb, a child 245 that passes its test
    // cancels the mark.
    if (verbal && AMarqueBit(n, 8)) {
        SArbre* f245 = n->DonneFilsDeFonction(245);
        if (!(f245 != nullptr && TesteExamen(TestExamen::NegationParFils245, n, cadre, f245))) s.Noeud(n, 176);
    } else if (!verbal && EstRacine(cadre) && AMarqueBit(n, 7)) {
        s.Noeud(n, 176);
    }
    if (TesteExamen(TestExamen::Passif, n, cadre)) {
        // Most heads are accepted once the passive test succeeds. Those with trait 2665, or with
        // 2666 and 2669 together, need further evidence: a child 81, or a child 57 that passes its
        // own test.
        bool admis = true;
        if (w->ATrait(2665) || (w->ATrait(2666) && w->ATrait(2669))) {
            SArbre* f57 = n->DonneFilsDeFonction(57);
            admis = n->DonneFilsDeFonction(81) != nullptr ||
                    (f57 != nullptr && TesteExamen(TestExamen::Passif57, f57, nullptr, n));
        }
        if (admis) s.Noeud(n, 175);
    }
    if (EstPropositionImpersonnelle(cadre)) s.Noeud(n, 177);
    if (cadre->maFonction == 206) s.Noeud(n, 178);
    return s.fait;
}

bool MarqueCharnieres(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Mot* w = n->DonneNoyau();
    if (w->ANiveau1A4()) return true;
    Sortie s{tas, liste};
    // A word with this trait is marked alone, and the next word of category 29 gets a second mark
    // of its own, so what stands between the two stays outside. If there is no such word, the
    // first mark stands by itself.
    if (w->ATrait(1365)) {
        s.Mot(w, 203);
        Mot* suivant = n->ChercheMotSuivant([](Mot* m, void*) { return m->DonneCategorie() == 29; }, nullptr);
        if (suivant != nullptr) s.Mot(suivant, 203);
    } else {
        bool drapeau = false;
        bool choisi = false;
        // A recognised connector ends the chain here even when its flag is unset. The flag chooses
        // the extent: set, the span runs from the start of the node through the head word; unset,
        // the extent is worked out below.
        if (EstConnecteurLogique(cadre, w->DonneCategorie(), &drapeau)) {
            if (drapeau)
                s.Ajoute(n->DonneDebut(), w->DonneFin(), 203);
            else
                choisi = true;
        } else if (n->DonneCategorie() == 407 && (TesteExamen(TestExamen::Charniere407A, n, cadre) ||
                                                  TesteExamen(TestExamen::Charniere407B, n, cadre))) {
            s.Noeud(n, 203);
        } else if (w->ATrait(1362) || cadre->maFonction == 17) {
            choisi = true;
        }
        if (choisi) {
            // The span is widened on one side at most. A locution part on the right wins over a
            // child 23 on the left, and the word alone is the fallback.
            if (SArbre* d156 = n->DonneFilsDroitDeFonction(fonction::partieDeLocution))
                s.Ajoute(w->DonneDebut(), d156->DonneFin(), 203);
            else if (SArbre* g23 = n->DonneFilsGaucheDeFonction(23))
                s.Ajoute(g23->DonneDebut(), w->DonneFin(), 203);
            else
                s.Mot(w, 203);
        }
    }
    // Tested apart from the connectors, so one node can carry both 203 and 205. A node whose
    // earlier category was 283 still counts. When reported speech stands on the left, the span
    // begins where that speech ends, which keeps it out of the incise.
    if (n->DonneCategorie() == 283 || n->DonneCategorieAnterieure() == 283) {
        SArbre* g130 = n->DonneFilsGaucheDeFonction(fonction::discoursRapporte);
        s.Ajoute(g130 != nullptr ? g130->DonneFin() : n->DonneDebut(), FinContenu(n), 205);
    }
    return s.fait;
}

// One word can collect several marks here. The rare-word part is last because it leaves by early
// returns, and each of them hands back s.fait, so the marks made before it are kept.
bool MarqueLocuteursEtMots(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Mot* w = n->DonneNoyau();
    if (w->ANiveau1A4()) return true;
    Sortie s{tas, liste};
    const uint16_t cn = n->DonneCategorie();
    const uint16_t c = w->DonneCategorie();
    if (cn == 223 || (cadre->maFonction == 35 && (cn == 307 || cn == 512 || cn == 514)) ||
        (cn == 293 && EstRacine(cadre)) || TesteExamen(TestExamen::Locuteur, n, cadre))
        s.Mot(w, 170);
    // Abbreviations and identifiers.
    if (EstAbreviation(n)) {
        s.Mot(w, 62);
    } else if (w->ATrait337A339Ou345() && c != 4 && c != 163) {
        // These exclusions apply to words found by their traits; one already recognised by
        // EstAbreviation is marked 62 without passing through them.
        const bool exclu = (c == 51 && w->ATrait(1417)) ||
                           (c == 45 && (TesteExamen(TestExamen::NomAbrege1, n, cadre) ||
                                        TesteExamen(TestExamen::NomAbrege2, n, cadre))) ||
                           (c == 35 && (w->ATrait(1327) || w->ATrait(1132)));
        if (!exclu) s.Mot(w, w->ATraitSemantique(1703) ? 63 : 62);
    }
    if (w->ADrapeauMorpho0() || (c == 84 && !TesteExamen(TestExamen::IdentifiantExclu, n, cadre))) s.Mot(w, 64);
    // Rare words. The lexicon category and the rarity class decide first
    // (they are the cheap tests and leave most words out); the usage and text
    // exclusions follow.
    const uint16_t cl = w->DonneCategorieLexie();
    if (!Parmi(cl, {4, 7, 12, 14, 15, 17, 21, 35, 45, 51, 53, 151, 205, 208})) return s.fait;
    const int32_t r = w->DonneClasseLexie(true);
    if (r <= 1) return s.fait;
    // The class r must lie between 2 and seuilF, and the two lower limits cut that range in three.
    // For a noun (45): 2 to 19 gives 66, 20 to 26 gives 67, 27 to 30 gives 68, and 31 or more
    // gives no mark. Any new row must keep seuilA < seuilB < seuilF, or a band disappears.
    int seuilF = 19, seuilA = 10, seuilB = 15;
    switch (cl) {
        case 7: seuilF = 23, seuilA = 10, seuilB = 20; break;
        case 17: seuilF = 16, seuilA = 10, seuilB = 13; break;
        case 21: seuilF = 42, seuilA = 22, seuilB = 34; break;
        case 35:
            if (w->FormeLexieContientEspace() || (w->ATrait(1362) && w->ATrait(374))) return s.fait;
            seuilF = 22, seuilA = 13, seuilB = 17;
            break;
        case 45: seuilF = 30, seuilA = 19, seuilB = 26; break;
        case 51: seuilF = 33, seuilA = 19, seuilB = 25; break;
        case 53: seuilF = 43, seuilA = 10, seuilB = 29; break;
        case 151: seuilF = 31, seuilA = 19, seuilB = 25; break;
        default: break;
    }
    if (r > seuilF) return s.fait;
    if (w->MotAssocieATrait105A112Ou58() || TesteExamen(TestExamen::MotRareExclu, n, cadre) || w->ATrait(111) ||
        w->ATrait(112) || EstUsageSansTexte(n) || w->ADrapeauMorpho0())
        return s.fait;
    char tampon[256];
    // The first trait present in the range settles the matter: an empty text ends the search for a
    // rare word, a non-empty one lets it go on, and the traits after it are not consulted.
    for (uint16_t t = 113; t <= 149; ++t) {
        if (!w->ATrait(t)) continue;
        const char* texte = w->DonneTexteValeurTrait(t, tampon);
        if (texte == nullptr || texte[0] == 0) return s.fait;
        break;
    }
    if (w->ATrait(2679)) {
        // 164 has priority over 166. If the word has neither, 164 is asked for all the same, and a
        // null or empty text then leaves the word unmarked.
        const uint16_t t = w->ATrait(164) ? 164 : (w->ATrait(166) ? 166 : 164);
        const char* texte = w->DonneTexteValeurTrait(t, tampon);
        if (texte == nullptr || texte[0] == 0) return s.fait;
    }
    if (w->ATrait337A339Ou345() || w->ATrait(346) || w->ATrait(1417) || w->ATrait(2151) || w->ATrait(1180) ||
        w->ATraitSemantique(1717) || w->DonneEcart() > 1)
        return s.fait;
    // Both conditions are needed: a lower-case form is left out if it also has a reading of
    // category 68, while a capitalised one is not stopped here.
    if (w->FormeCommenceParMinuscule() && w->ExisteAutreLectureDeCategorie(68)) return s.fait;
    if (w->EstForme("Age") || w->ATrait(1328) || TesteExamen(TestExamen::NoeudRareExclu, n, cadre)) return s.fait;
    s.Mot(w, r <= seuilA ? 66 : (r <= seuilB ? 67 : 68));
    return s.fait;
}

// Two codes are worked out separately, b for the head word and g for the group, with 0 for none;
// both can be marked for one node. A verb gets a group code at most. Its tests are ordered, so
// function 206 or a parent of category 513 gives 277 even when the modes equal 16.
bool MarqueGroupes(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Sortie s{tas, liste};
    Mot* w = n->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    const uint16_t cn = n->DonneCategorie();
    const uint16_t f = cadre->maFonction;
    SArbre* p = Parent(cadre);
    uint16_t b = 0;
    uint16_t g = 0;
    if (n->EstVerbe()) {
        if (f == 206 || (p != nullptr && p->DonneCategorie() == 513))
            g = 277;
        else if (n->DonneModes() == 16)
            g = 276;
        else if (cn != 151)
            g = CodeGroupe(cn);
    } else {
        // A word heading a determiner node is read as a determiner.
        switch (cn == 53 ? 53 : c) {
            case 45: b = w->ATrait(346) ? 269 : (EstAbreviationNomPropre(n) ? 218 : 219); break;
            case 51: b = (w->ATraitSemantique(1641) && !w->ATraitSemantique(1547)) ? 225 : 221; break;
            // A determiner may have several of these traits and the first one tested wins: with
            // both 1072 and 1064 it is 255, not 252.
            case 53:
                if (w->ATrait(1072))
                    b = 255;
                else if (w->ATrait(1068))
                    b = 250;
                else if (w->ATrait(1066))
                    b = 249;
                else if (w->ATrait(1080) || w->ATrait(1064))
                    b = 252;
                else
                    b = 247;
                break;
            case 35:
                if (TesteExamen(TestExamen::AdverbeLogique, n, cadre) || w->ATrait(1026) || w->ATrait(1015))
                    b = 235;
                else if (w->ATrait(1022) && !w->ATrait(1037))
                    b = 233;
                else
                    b = 231;
                break;
            case 36:
                b = 232;
                // A missing parent counts as one without bit 17, so «aussi» at the top of the tree
                // becomes 235 unless its function is 18.
                if (w->EstLexie(lexie::aussi) && f != 18 && !(p != nullptr && AMarqueBit(p, 17))) b = 235;
                break;
            case 5:
            case 6: b = 261; break;
            case 170: b = 264; break;
            case 143: b = 245; break;
            case 70:
                if (!TesteExamen(TestExamen::RomainExclu, n, cadre)) b = 260;
                break;
            default: b = CodeGroupe(c); break;
        }
        // A contraction ("au", "du", "aux", "des"): the preposition reading
        // that carries the written form, and its article, are contracted
        // determiners.
        if (w->AEtatBit0() && (c == 5 || c == 6 || c == 53 || cn == 53)) b = 248;
        // These lines correct the code chosen above, and the last one to apply wins. A contracted
        // determiner under a parent of category 255 ends as 254 rather than 248, and function 156
        // then removes the word mark whatever it was, leaving the group code possible.
        if (c == 53 && p != nullptr && p->DonneCategorie() == 255) b = 254;
        if (f == 156) b = 0;
        // A node with the same category as its head word gets no group code, which avoids marking
        // the same thing twice.
        if (cn != c) g = CodeGroupe(cn);
    }
    if (b != 0) {
        // Determiners of a quantity group (category 405 or class 636) are
        // read from the group's child of function 227.
        SArbre* f227 = p != nullptr ? p->DonneFilsDeFonction(227) : nullptr;
        const bool groupe =
            p != nullptr && (p->DonneCategorie() == 405 || EstCategorieDeClasse(p->DonneCategorie(), 636));
        if ((c == 55 || c == 57 || c == 58 || c == 59) && groupe && f227 != nullptr)
            s.Ajoute(f227->DonneDebut(), w->DonneFin(), b);
        else
            s.Mot(w, b);
    }
    if (g != 0) {
        // These two codes take the node's plain bounds, where the others leave the extent to
        // s.Noeud.
        if (g == 275 || g == 279)
            s.Ajoute(n->DonneDebut(), n->DonneFin(), g);
        else
            s.Noeud(n, g);
    }
    return s.fait;
}

// The result depends first on whether there is an auxiliary. With one, the compound code covers
// auxiliary through verb; failing that, a passive is marked on the auxiliary alone. Without one,
// the simple tense goes on the verb, or on the verb and its periphrase.
bool MarqueTempsComposes(SArbre* n, const typCadreNoeud* /*cadre*/, Tas* tas, Liste* liste)
{
    Sortie s{tas, liste};
    if (n->EstCoordination()) return false;
    Mot* w = n->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    // This mark comes before the verb checks, so it survives the early return below and can be
    // joined by a tense mark.
    if (c == 205 || c == 208) s.Mot(w, 316);
    if (!n->EstVerbe() || w->ATrait(1280) || w->ADrapeauMorpho0()) return s.fait;
    const int t = n->DonneTemps();
    SArbre* aux = n->DonneFilsGaucheDeFonction(fonction::auxiliaire);
    // The left side is searched first, then any position, so a form whose auxiliary is not on the
    // left is still read as compound.
    if (aux == nullptr) aux = n->DonneFilsDeFonction(fonction::auxiliaire);
    // A compound form reads its mood on the auxiliary (the participle has
    // none of the finite moods).
    const int m = aux != nullptr ? aux->DonneModes() : n->DonneModes();
    if (aux != nullptr) {
        // With t = 32 and m = 1 this gives 303 over the whole compound. With t = 1 it gives 0, and
        // a passive then takes 297 from CodeTempsSimple when m = 1.
        const uint16_t code = CodeTempsCompose(t, m);
        if (code != 0) {
            s.Ajoute(aux->DonneDebut(), w->DonneFin(), code);
        } else if (n->DonneFilsDeFonction(fonction::auxiliaireDuParticipe) == nullptr && AMarqueBit(n, 1)) {
            // A passive form ("est mangé") has the simple tense of its
            // auxiliary, on the auxiliary.
            SArbre* periphrase = nullptr;
            const uint16_t simple = CodeTempsSimple(n, t, m, &periphrase);
            if (simple != 0) s.Ajoute(aux->DonneDebut(), aux->DonneFinNoyau(), simple);
        }
        // Leaving here even when nothing was marked keeps a participle from being given a simple
        // tense of its own.
        return s.fait;
    }
    SArbre* periphrase = nullptr;
    const uint16_t code = CodeTempsSimple(n, t, m, &periphrase);
    if (code == 0) return s.fait;
    // For «aller» with a child 93, t = 1 and m = 1, the code 320 covers the verb through the head
    // of that child, not its complements.
    if (periphrase != nullptr)
        s.Ajoute(w->DonneDebut(), periphrase->DonneFinNoyau(), code);
    else
        s.Mot(w, code);
    return s.fait;
}

// A series of exclusions by category, most of them needing a further condition, and then the
// gender decides. Since the word is marked only at the very end, every early exit can return false
// without losing a mark.
bool MarqueGenre(SArbre* n, const typCadreNoeud* cadre, Tas* tas, Liste* liste)
{
    Sortie s{tas, liste};
    Mot* w = n->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    if (c < 42 || c > 150) return false;
    if (w->ATrait337A339Ou345() || w->ATrait(346) || w->EstLexie(lexie::cePronom)) return false;
    if (cadre->maFonction == fonction::sujet && TesteExamen(TestExamen::SujetSansGenre, n, cadre)) return false;
    // Numeral groups (class 583: cardinal numbers and digits) and determiners.
    if (EstCategorieDeClasse(n->DonneCategorie(), 583) || n->DonneCategorie() == 53) return false;
    if (Parmi(c, {48, 49, 74, 75, 84, 85, 87, 89, 90, 91, 92, 100, 108, 110, 119, 122, 126, 128, 131, 145}))
        return false;
    if (c == 73 && !w->EstLexie(lexie::premier)) return false;
    if ((c == 109 || c == 112) && n->DonnePersonnes() != 4) return false;
    if ((c == 148 || c == 149) && n->DonneNombre() != 1) return false;
    // Category 68 must avoid both exclusions, trait 1212 and function 194, and also meet at least
    // one of the four conditions in the inner brackets.
    if (c == 68 && (w->ATrait(1212) || cadre->maFonction == 194 ||
                    !(w->ATrait(1783) || w->ATrait(1560) || TesteExamen(TestExamen::Nommage1, n, cadre) ||
                      TesteExamen(TestExamen::Nommage2, n, cadre))))
        return false;
    if (c == 120 && !TesteExamen(TestExamen::MotGenre120, n, cadre)) return false;
    // Only the exact values 1 and 2 are marked; any other value, such as both genders at once or
    // none, leaves the word without a mark.
    const uint16_t genre = w->DonneGenre();
    if (genre == 1)
        s.Mot(w, 325);
    else if (genre == 2)
        s.Mot(w, 326);
    return s.fait;
}
