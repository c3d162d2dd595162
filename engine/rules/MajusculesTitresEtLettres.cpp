/*
 * Checks capitals in titles of legal texts, in the particle of a proper noun, in letter addresses
 * and in «les trois Grâces». VerifieTitreDeTexteJuridique chooses one construction from the
 * title's right children and delegates to the complement or apposition function, or composes the
 * remark itself. Since the text alone cannot settle whether a legal title is official, the legal
 * remarks composed here ask for no case and have gravity 0: 474 for a word with a capital, 473 for
 * one without. The other rules propose a definite case where they can. Words that have been judged
 * are passed to MarqueCasseExaminee.
 */
#include "engine/rules/MajusculesTitresEtLettres.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// EstSansMarques18F00000 is SansMarques18F00000, SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, the node's state flag 0x20 the bit 0x20 of
// its node indicators.

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

namespace {

constexpr int32_t kJuridique = 192;

void Texte(typContexte& c, const char* t)
{
    c.AjouteTexte(t);
}

// The right child of the function with the mark bit of its entry.
SArbre* FilsDroitNonMarque(SArbre* n, uint16_t fonction)
{
    // A child whose entry is marked or that does not hang on the right counts as absent. The entry
    // is read only after AFilsDeFonction has succeeded and filled it.
    typFils entree{};
    if (!n->AFilsDeFonction(fonction, &entree) || entree.A(typFils::kMarque) || !entree.A(typFils::kDroite))
        return nullptr;
    return entree.monFils;
}

// The salutation of a letter: its rules come with those of letters, silent
// until then.
void VerifieAppelDeLettre(SArbre*, bool, bool) {}

// Step 2 of the legal title: `c` qualifies the title.
bool EstComplementQualifiant(SArbre* t, SArbre* c)
{
    // Decides whether c makes t look like a full legal title. The tests run from the category of c
    // to its determiner, its noun, its children and finally the contiguity of the whole chain;
    // failing any of them refuses the complement.
    if (!AvecNoyau(c) || SansMarques18F00000(c)) return false;
    const uint16_t k = c->DonneCategorie();
    // The flags a, b and d each describe a complement that is not of one expected shape, and c is
    // refused only when all three hold. With a title other than lexeme 392, category 407 makes a
    // false and c goes on; category 391 leaves all three true and c is refused. With title 392,
    // category 391 makes d false and c goes on.
    const bool a = EstLexie(t, 392) || (k != 407 && k != 405) ||
                   (k == 405 && c->AAutreLecture([](Mot* m, void*) { return m->DonneCategorie() == 68; }, nullptr) &&
                    AMajusculeQuiCompte(c));
    SArbre* i = FilsGauche(c, 223);
    const bool b = EstLexie(t, lexie::code) || k != 437 || i == nullptr || !EstLexie(i, lexie::surPreposition);
    const bool d = !EstLexie(t, 392) || k != 391;
    if (a && b && d) return false;
    // The complement needs a determiner of trait 1066, or, for category 405 or for category 407
    // with a head of category 68, left children accepted for function 227.
    const bool determine =
        DeterminantATrait1066HorsCategorieArbre255(c) || ((k == 405 || (k == 407 && CategorieDuNoyau(c) == 68)) &&
                                                          c->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227));
    if (!determine) return false;
    const uint16_t kc = CategorieDuNoyau(c);
    // The semantic trait asked of a category 45 head depends on the title: 10191 for lexeme 392,
    // 1511 for the others. A category 68 head needs 1677 whatever the title.
    const bool nom =
        (kc == 45 && ATraitSemantique(c, EstLexie(t, 392) ? 10191 : 1511)) || (kc == 68 && ATraitSemantique(c, 1677));
    if (!nom) return false;
    // A complement that fails the first list of functions gets a second chance if it has semantic
    // trait 1711; that list admits a quantifier and function 41 but no longer 223, 85 or 137.
    const bool enfants =
        c->FonctionsFilsParmi(nullptr, nullptr, false, 227, 223, fonction::determinant, 85, 137) ||
        (ATraitSemantique(c, 1711) &&
         c->FonctionsFilsParmi(nullptr, nullptr, false, 227, fonction::determinant, fonction::quantifieur, 41));
    return enfants && ChaineDeComplementsContigue(t, c);
}

}  // namespace

void VerifieTitreDeTexteJuridique(SArbre* t)
{
    // The whole rule depends on the setting for optional capitals. When the setting is 0 or the
    // determiner test fails, the title is not marked as examined either.
    if (!AvecNoyau(t) || DonneReglagesPredicats().majuscules.alerterMajusculesFacultatives == 0 ||
        !DeterminantDeNombreAvant(t, 1))
        return;
    // Candidates for the four constructions. The mark bit of the entry rules out c, e and h, but
    // is not consulted here for g.
    SArbre* c = FilsDroitNonMarque(t, 85);
    SArbre* e = FilsDroitNonMarque(t, 193);
    SArbre* g = FilsDroit(t, 41);
    SArbre* h = FilsDroitNonMarque(t, 137);
    // The order matters, as the first construction that matches wins: a title with both a
    // qualifying complement and an apposed number is treated by its complement alone.
    if (EstComplementQualifiant(t, c)) {
        VerifieTitreJuridiqueAvecComplement(t, c);
    } else if (AvecNoyau(e) && Contigus(t, e) && ATraitSemantique(e, 1645) &&
               e->FonctionsFilsParmi(nullptr, nullptr, false, 194)) {
        SignaleTitreJuridiqueAvecAppose(t, e, false);
    } else if (AvecNoyau(g) && g->DonneCategorie() == 71 && EstCardinalHorsNombre70(g) && Contigus(t, g)) {
        SignaleTitreJuridiqueAvecAppose(t, g, true);
    } else if (AvecNoyau(h) && h->DonneCategorie() == 51 && h->SansFilsSignificatif(false) && Contigus(t, h) &&
               (NoyauEstMotSimple(t) || AMajusculeQuiCompte(t))) {
        typContexte m;
        Texte(m, "Si ");
        AjouteNoeud(m, t, 4);
        Texte(m, " ");
        AjouteNoeud(m, h);
        Texte(m, " est le titre officiel d’un texte juridique, "_mr);
        // The value selects both the advice and the number: 473 suggests the capital, 474 accepts
        // it under a condition. The branch test guarantees that a title that is not a simple word
        // here has a capital that counts.
        const bool simple = NoyauEstMotSimple(t);
        if (!simple) {
            Texte(m, "la majuscule est correcte. Sinon, ");
            AjouteNoeud(m, t);
            Texte(m, " devrait s’écrire avec une minuscule."_mr);
        } else {
            AjouteNoeud(m, t);
            Texte(m, " devrait s’écrire avec une majuscule."_mr);
        }
        SignaleCasse(t, CasseDemandee::aucune, kTypeRemarque, 0, simple ? 473 : 474, kJuridique, m);
    }
    // Done even when no construction matched. VerifieTitreJuridiqueAvecComplement relies on it,
    // since two of its three branches do not mark the title themselves.
    MarqueCasseExaminee(t);
    SignaleMinusculeSurDeterminant(t, kJuridique);
}

void SignaleTitreJuridiqueAvecAppose(SArbre* t, SArbre* a, bool chiffre)
{
    // Only a capital gives rise to this remark; a title already in lower case before a number or
    // proper noun is left without one.
    if (!AvecNoyau(t) || !AvecNoyau(a) || !AMajusculeQuiCompte(t)) return;
    typContexte m;
    Texte(m, "Si ");
    AjouteNoeud(m, t, 4);
    Texte(m, " ");
    AjouteNoeud(m, a, 5);
    Texte(m, " est le titre officiel d’un texte juridique, "_mr);
    AjouteNoeud(m, t);
    Texte(m, " devrait s’écrire avec une minuscule (puisqu’il est suivi d’un "_mr);
    Texte(m, chiffre ? "chiffre" : "nom propre");
    Texte(m, " apposé)."_mr);
    SignaleCasse(t, CasseDemandee::aucune, kTypeRemarque, 0, 474, kJuridique, m);
}

void VerifieTitreJuridiqueAvecComplement(SArbre* t, SArbre* c)
{
    if (!AvecNoyau(t) || !AvecNoyau(c)) return;
    const bool capitale = AMajusculeQuiCompte(t);
    // Three cases for the title: «code», a complement with a quantifier and semantic trait 1711,
    // and the rest. The first two go on to examine the complement; the last returns before that.
    if (EstLexie(t, lexie::code)) {
        // A word that has no capital that counts and is not a simple word either gets no remark,
        // as neither wording would fit it.
        if (capitale || NoyauEstMotSimple(t)) {
            typContexte m;
            Texte(m, "Si le nom \vGcode\vg réfère ici au titre d’un texte juridique, "_mr);
            Texte(m, capitale
                         ? "la majuscule est correcte s’il désigne (avec son complément) un ensemble de lois très "
                           "précis. Sinon, \vGcode\vg devrait s’écrire avec une minuscule."_mr
                         : " il devrait s’écrire avec une majuscule s’il désigne (avec son complément) un ensemble "
                           "de lois très précis. Sinon, la minuscule est correcte."_mr);
            SignaleCasse(t, CasseDemandee::aucune, kTypeRemarque, 0, capitale ? 474 : 473, kJuridique, m);
        }
    } else if (c->DonneCategorie() == 407 && ATraitSemantique(c, 1711) &&
               c->FonctionsFilsParmi(nullptr, nullptr, false, 41, fonction::quantifieur, fonction::determinant, 227) &&
               FilsGauche(c, fonction::quantifieur) != nullptr) {
        // Only the capital is remarked on here, with 474; unlike the other two branches, a
        // lower-case title produces nothing.
        if (capitale) {
            typContexte m;
            Texte(m, "Si ");
            AjouteNoeud(m, t, 4);
            Texte(m, " ");
            AjouteNoeud(m, c, 5);
            Texte(m, " est le titre d’un texte juridique, "_mr);
            AjouteNoeud(m, t);
            Texte(m, " doit s’écrire avec une minuscule."_mr);
            SignaleCasse(t, CasseDemandee::aucune, kTypeRemarque, 0, 474, kJuridique, m);
        }
    } else {
        if (capitale || NoyauEstMotSimple(t)) {
            typContexte m;
            Texte(m, "Si ");
            AjouteNoeud(m, t);
            Texte(m, " et son complément forment ici le titre exact et complet d’un texte juridique, "_mr);
            if (capitale) {
                Texte(m, "la majuscule est correcte. Sinon, ");
                AjouteNoeud(m, t);
                Texte(m, " devrait s’écrire avec une minuscule."_mr);
            } else {
                Texte(m, "alors ");
                AjouteNoeud(m, t);
                Texte(m, " devrait prendre la majuscule.");
            }
            SignaleCasse(t, CasseDemandee::aucune, kTypeRemarque, 0, capitale ? 474 : 473, kJuridique, m);
        }
        // The early return keeps the complement's own capital out of the examination below, and
        // the complement is not marked.
        MarqueCasseExaminee(t);
        return;
    }
    // The complement of «code» or of a dated title, examined apart.
    if (CategorieDuNoyau(c) == 45) {
        // The remark spares a capital on a noun with trait 1318 or 306 or with a determiner
        // accepted by DeterminantSelonSensConcorde. The complement is marked as examined all the
        // same.
        if (AMajusculeQuiCompte(c) && !ATrait(c, 1318) && !ATrait(c, 306) && !DeterminantSelonSensConcorde(c)) {
            typContexte m;
            Texte(m, "Si ");
            AjouteNoeud(m, c);
            Texte(m, " fait partie (avec le nom ");
            AjouteNoeud(m, t);
            Texte(m,
                  ") du titre officiel d’un texte juridique, il devrait s’écrire (ainsi que tous les mots qui s’y "
                  "rapportent) avec une minuscule."_mr);
            SignaleCasse(c, CasseDemandee::aucune, kTypeRemarque, 0, 474, kJuridique, m);
        }
        MarqueCasseExaminee(c);
    }
}

void VerifieParticuleNomPropre(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte m;
    // The introducer decides the case: without one a capital is reported, with one a simple word
    // is asked to take the capital. A particle that already agrees is only marked.
    if (noeud->DonneIntroducteur() == nullptr) {
        if (AMajusculeQuiCompte(noeud)) {
            Texte(m, "La particule du nom propre ");
            AjouteNoeud(m, noeud);
            Texte(m, " s’écrit avec une minuscule quand elle n’est pas précédée d’une préposition."_mr);
            SignaleCasse(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 348, 187, m);
        }
    } else if (NoyauEstMotSimple(noeud)) {
        Texte(m, "Quand elle est précédée d’une préposition, la particule du nom propre "_mr);
        AjouteNoeud(m, noeud);
        Texte(m, " s’écrit avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, 187, m);
    }
    MarqueCasseExaminee(noeud);
}

void VerifieMentionDuDestinataire(SArbre* noeud, uint16_t f, bool passe)
{
    if (!AvecNoyau(noeud)) return;
    const uint16_t k = noeud->DonneCategorie();
    // Function 0 together with a child under 176 or one of the three categories sends the node to
    // the salutation branch, where passe plays no part. All other nodes are tested as an
    // addressee.
    if (f == 0 && (Fils(noeud, 176) != nullptr || k == 293 || k == 307 || k == 512)) {
        // The salutation line: never the deference remark.
        if (NoyauEstMotSimple(noeud)) VerifieAppelDeLettre(noeud, true, true);
        SArbre* a = FilsGauche(noeud, 138);
        // The advice on «cher» is raised on the adjective, not on the noun, and asks for no case.
        // It is withheld when the noun has a right child under function 193 and its head also
        // passes the trait test.
        if (EstLexie(a, lexie::cher) && !(FilsDroit(noeud, 193) != nullptr && NoyauATrait1177Et1127Ou1247(noeud))) {
            typContexte m;
            Texte(m, "L’emploi de l’adjectif "_mr);
            AjouteNoeud(m, a);
            Texte(m,
                  " est correct si la lettre s’adresse à une personne que vous connaissez bien ou avec qui vous "
                  "entretenez une relation amicale. Dans le cas contraire, il serait préférable de le supprimer."_mr);
            SignaleCasse(a, CasseDemandee::aucune, kTypeConseil, 1, 370, 684, m);
        }
    } else {
        SArbre* introducteur = noeud->DonneIntroducteur();
        SArbre* g = FilsGauche(noeud, 231);
        const uint16_t kg = CategorieDuNoyau(g);
        // Any one of three signs is enough: an introducer of trait 1204 at the start of the
        // sentence, a child under 231 with a head of category 4, 5 or 6, or such a child that
        // opens a locution with its second part on the right.
        const bool destinataire =
            (AvecNoyau(introducteur) && ATrait(introducteur, 1204) && introducteur->EstEnDebutDePhrase()) || kg == 4 ||
            kg == 5 || kg == 6 ||
            (AvecNoyau(g) && NoyauEstDebutDeLocution(g) && FilsDroit(g, fonction::partieDeLocution) != nullptr);
        if (destinataire) {
            if (NoyauEstMotSimple(noeud)) {
                typContexte m;
                Texte(m, "Dans la mention du destinataire, ");
                AjouteNoeud(m, noeud);
                Texte(m, " doit s’écrire avec une majuscule."_mr);
                SignaleCasse(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, 170, m);
            }
        } else if (AMajusculeQuiCompte(noeud) &&
                   (passe || ((noeud->DonneIndicateursNoeud() & 0x20) == 0 && !EstPrecedeDeVirgule(noeud)))) {
            typContexte m;
            ComposeMajusculeDeference(noeud, &m);
            SignaleCasse(noeud, CasseDemandee::aucune, kTypeConseil, 0, 347, 170, m);
        }
    }
    MarqueCasseExaminee(noeud);
}

void VerifieTroisGraces(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    SArbre* q = FilsGauche(noeud, fonction::quantifieur);
    const char* debut = "Dans l’expression \vGles trois Grâces\vg, "_mr;
    if (NoyauEstMotSimple(noeud)) {
        typContexte m;
        Texte(m, debut);
        AjouteNoeud(m, noeud);
        Texte(m, " doit s’écrire avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, 178, m);
    }
    // The determiner and the quantifier share one message. The quantifier must also have a head of
    // category 69 to be reported, a condition that does not touch the determiner.
    for (SArbre* x : {d, q}) {
        if (x == q && CategorieDuNoyau(q) != 69) continue;
        if (!AMajusculeQuiCompte(x)) continue;
        typContexte m;
        Texte(m, debut);
        AjouteNoeud(m, x);
        Texte(m, " doit s’écrire avec une minuscule."_mr);
        SignaleCasse(x, CasseDemandee::minuscule, kTypeCasse, 2, 347, 178, m);
    }
    // All three words are closed together, including a quantifier that the loop skipped because of
    // its category.
    MarqueCasseExaminee(d);
    MarqueCasseExaminee(q);
    MarqueCasseExaminee(noeud);
}
