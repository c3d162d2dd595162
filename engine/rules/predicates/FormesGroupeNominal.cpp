/*
 * Decides whether a noun-like node of the parse tree may stand in a given construction, from the
 * traits and category of its head word, the functions of its children and the words next to it.
 * Each public test starts by fetching the head word and refuses a node without one.
 * EstNomPropreOuNomSansDeterminant is the shared base: the two tests on a pair of nodes call it on
 * the first node, then check the second. Nothing is stored here, but several tests also call
 * PondereCandidat, so calling them is not a pure query.
 */
#include "engine/rules/predicates/FormesGroupeNominal.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: a sense of a semantic trait is
// Mot::ATraitSemantiqueQualifie with no qualifier, a capital first letter
// Mot::FormeCommenceParMajuscule, the secondary category of a node
// SArbre::DonneCategorieAnterieure, its determined flag SArbre::ADeterminant,
// SArbre::SansFils SArbre::SansFilsSignificatif, SArbre::EstEntreVirgules
// SArbre::EstDetache, SArbre::AIndicateurs155 SArbre::EstHorsAnalyse,
// NoyauPasseTest364 SArbre::AMajusculeSignificative, the word's associated
// word test Mot::MotAssocieATrait105A112Ou58.

namespace {

using lectures_noeud::Avant;

// Accepts a null node, so the result of a child lookup can be passed straight in: an absent child
// simply gives a null word, which the callers test once.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool UnSens(const Mot* mot, uint16_t trait)
{
    return mot->ATraitSemantiqueQualifie(trait, 0);
}

// The proper noun's own steps: whether the noun's test (capital, traits)
// must still be passed.
bool NomPropreDemandeTestDuNom(SArbre* noeud, const Mot* mot, bool pondere)
{
    if (!mot->EstCategorie(68)) return true;
    if (noeud->DonneFilsGaucheDeFonction(293) != nullptr) return false;
    if (!mot->ATraitSemantique(1524)) return true;
    if (!UnSens(mot, 1645) || mot->ATraitSemantique(1532)) return false;
    if (!pondere) return true;
    PondereCandidat(90, true);
    return false;
}

}  // namespace

bool EstNomPropreOuNomSansDeterminant(SArbre* noeud, bool pondere)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->ATrait(1183) || mot->ATrait(1184) || mot->EstMarque315()) return false;
    if (NomPropreDemandeTestDuNom(noeud, mot, pondere)) {
        // A proper noun sent here is held to the same conditions as a common noun, category 45
        // included, so being of category 68 does not suffice by itself.
        if (!mot->EstCategorie(45) || !mot->FormeCommenceParMajuscule() || mot->ATraitSemantique(1664) ||
            mot->ATraitSemantique(1711) || mot->ATrait(996))
            return false;
        PondereCandidat(75, pondere);
    }
    if (!noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 193, 194, fonction::arrondissement)) return false;
    if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 227, 224, fonction::quartier, 293)) return false;
    // The introducer is optional, but when there is one the word of lexeme 1158 must stand before
    // the introducer, not before the head of the node.
    SArbre* introducteur = noeud->DonneFilsGaucheDeFonction(227);
    if (introducteur != nullptr && !Avant<&MotEstLexie1158>(introducteur)) return false;
    return noeud->DonneFilsDroitDeFonction(fonction::incise) == nullptr;
}

bool EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* mot = Noyau(b);
    // Both head words are checked before the base test runs, because that test may lower the
    // weight and should not do so for a pair that has no word to examine.
    if (mot == nullptr || Noyau(a) == nullptr) return false;
    if (!EstNomPropreOuNomSansDeterminant(a, pondere)) return false;
    if (!mot->ATrait(1415) && !(mot->EstLexie(1011) && (!pondere || mot->MotAssocieATrait105A112Ou58()))) return false;
    if (!b->FonctionsFilsParmi(nullptr, nullptr, false, 295, 296, 294, 203, 202)) return false;
    return b->DonneFilsDroitDeFonction(fonction::incise) == nullptr;
}

bool EstLexie1158SansFilsApresNomSansDeterminant(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* mot = Noyau(b);
    if (mot == nullptr || Noyau(a) == nullptr) return false;
    if (!mot->EstLexie(1158) || b->DonneNbFils() != 0 || !mot->FormeCommenceParMajuscule()) return false;
    // The weights of the two steps add up: a capitalised common noun takes 75 % here, and if it is
    // also of category 407 with a determiner before `b`, the second 75 % leaves about 56 %.
    if (!EstNomPropreOuNomSansDeterminant(a, true)) return false;
    if (a->DonneCategorie() == 407 && Avant<&MotEstDeterminant>(b)) {
        if (!pondere) return false;
        PondereCandidat(75, true);
    }
    return true;
}

bool EstPronom129OuNomSansDeterminant(SArbre* noeud, SArbre* /*autre*/)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(129)) {
        // Lexeme 122 is settled on this line; it does not fall back to the childless test that the
        // other indefinite pronouns take.
        if (mot->EstLexie(122)) return noeud->EstDetache() && noeud->FonctionsFilsParmi(nullptr, nullptr, true, 108);
        if (!mot->EstLexie(765) && !EstPronomIndefini134AvecFilsGauche114(noeud)) return false;
        return noeud->SansFilsSignificatif(true);
    }
    if (mot->EstCategorie(110) || noeud->EstVerbe()) {
        // This test has no weighting flag, so the reduction applies on each call that gets here.
        PondereCandidat(50, true);
        return true;
    }
    // Category 303 is decided entirely by its left child 138; without that child the head word is
    // null and the answer is false.
    if (noeud->DonneCategorie() == 303) {
        const Mot* epithete = Noyau(noeud->DonneFilsGaucheDeFonction(138));
        return epithete != nullptr && epithete->ATrait(2023);
    }
    const uint16_t secondaire = noeud->DonneCategorieAnterieure();
    if (secondaire == 68) return false;
    if (mot->EstCategorie(45) && noeud->DonneCategorie() == 68) return false;
    // For secondary categories 69 and 71 a determiner is necessary but not sufficient: a
    // determined node still fails on the next line if mark 0x800 is set.
    if ((secondaire == 69 || secondaire == 71) && !noeud->ADeterminant()) return false;
    return (noeud->DonneMarques() & 0x800) == 0;
}

bool EstIntroduitParCategorie301OuSans1218(SArbre* noeud, bool introduit)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    SArbre* premier = nullptr;
    // The first child is checked for null as well as the result, so a positive answer that
    // supplies no child does not count. A first child of another category is not refused here but
    // goes on to the tests below.
    if (noeud->FonctionsFilsDroitsParmi(&premier, nullptr, false, 193) && premier != nullptr &&
        premier->DonneCategorie() == 301)
        return true;
    if (!noeud->SansFilsDroit(false) || EstNomPropre68Trait1218(noeud)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* d = Noyau(determinant);
    // Once all these conditions hold, this branch gives the final answer: neither the
    // out-of-analysis test nor `introduit` is consulted afterwards.
    if (d != nullptr && d->ATrait(1066) && determinant->DonneNombre() == 1 && mot->FormeCommenceParMajuscule() &&
        noeud->AMajusculeSignificative(false) && determinant->EstImmediatementAvant(noeud))
        return !mot->ATrait(996) && !NoyauATrait306Ou303Ou304(noeud);
    if (!noeud->EstHorsAnalyse() && !mot->ATraitSemantique(1726)) return false;
    if (!introduit) return true;
    SArbre* introducteur = noeud->DonneFilsGaucheDeFonction(227);
    return introducteur != nullptr && introducteur->EstImmediatementAvant(noeud);
}

bool EstTrait1185OuLexie1086_1087AvecComplementAdmis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const bool lexies = mot->EstLexie(1087) || mot->EstLexie(1086);
    const bool categorie193 = mot->EstCategorie(193);
    if (!mot->ATrait(1185) && !categorie193 && !lexies) return false;
    if (noeud->SansFilsSignificatif(false)) return false;
    SArbre* premier = nullptr;
    // Complements 85 are a shortcut to true only; when they do not qualify, the word still goes
    // through the rules of its own kind. Category 193 skips the shortcut.
    if (!categorie193 && noeud->FonctionsFilsParmi(&premier, nullptr, true, 85) && premier != nullptr &&
        EstCategorieDeClasse(premier->DonneCategorie(), 636)) {
        const Mot* determinant = Noyau(premier->DonneFilsGaucheDeFonction(fonction::determinant));
        if (determinant != nullptr && determinant->ATrait(1066)) return true;
    }
    bool finale = false;  // the last test, on complements 193
    // The order of the branches matters: a word of lexeme 1086 or 1087 that also has trait 1125 or
    // 1186 follows the lexeme rule and can still be accepted on complements 193.
    if (lexies) {
        const Mot* p = noeud->FonctionsFilsParmi(&premier, nullptr, true, 36) ? Noyau(premier) : nullptr;
        if (p != nullptr && (UnSens(p, 1674) || p->FormeCommenceParMajuscule())) return true;
        finale = true;
    } else if (mot->ATrait(1125) || categorie193) {
        // A mixture of 41 and 36 is allowed, and one child 41 is enough. With only 36, the
        // right-hand one must have sense 1674.
        if (!noeud->FonctionsFilsParmi(nullptr, nullptr, true, 41, 36)) return false;
        if (noeud->DonneFilsDeFonction(41) != nullptr) return true;
        const Mot* droit = Noyau(noeud->DonneFilsDroitDeFonction(36));
        return droit != nullptr && UnSens(droit, 1674);
    } else if (mot->ATrait(1186)) {
        if (noeud->FonctionsFilsParmi(&premier, nullptr, true, 41) && premier != nullptr) return true;
        return noeud->FonctionsFilsParmi(&premier, nullptr, true, 138) && premier != nullptr &&
               EstCategorieDeClasse(premier->DonneCategorie(), 638);
    } else {
        // A word that gets this far was let in by trait 1185 alone, so unless it is lexeme 1127,
        // having children is enough, whatever their functions.
        if (!mot->EstLexie(1127)) return true;
        const Mot* p = noeud->FonctionsFilsParmi(&premier, nullptr, true, 137) ? Noyau(premier) : nullptr;
        if (p != nullptr && p->ATrait(996)) return true;
        finale = true;
    }
    // Reached only by lexemes 1086, 1087 and 1127, when their own complements did not qualify.
    return finale && noeud->FonctionsFilsParmi(&premier, nullptr, true, 193) && premier != nullptr;
}

bool EstTrait1204Ou1367AvecComplements138_137_110(SArbre* noeud, bool virgules)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || (!mot->ATrait(1204) && !mot->ATrait(1367))) return false;
    const bool admis = virgules
                           ? noeud->FonctionsFilsParmi(nullptr, nullptr, false, 138, 137, fonction::determinant, 294)
                           : noeud->FonctionsFilsParmi(nullptr, nullptr, false, 138, 137, fonction::determinant);
    if (!admis) return false;
    if (SArbre* epithete = noeud->DonneFilsDeFonction(138)) {
        const Mot* e = epithete->DonneNoyau();
        if (e == nullptr) return false;
        const bool l946 = e->EstLexie(946);
        if (!l946 && !e->EstLexie(1143) && !e->EstLexie(1064) && !e->EstLexie(lexie::autreAdjectif)) return false;
        // For example, lexeme 946 with a single child of function 30 passes, while lexeme 1143
        // with the same child is refused.
        if (!epithete->SansFilsSignificatif(false) &&
            !(l946 && epithete->FonctionsFilsParmi(nullptr, nullptr, false, 30)))
            return false;
    }
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (determinant != nullptr && !EstDeterminant1066Ou1064Singulier(determinant)) return false;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(137);
    if (complement == nullptr) return true;
    const Mot* c = complement->DonneNoyau();
    return c != nullptr && c->EstLexie(740) && complement->SansFilsSignificatif(false);
}

bool EstTrait372Admis(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->ATrait(372)) return false;
    if (NoyauATrait1177Et1127Ou1247(noeud) || NoyauATrait1128Ou2016OuFilsGauche197(noeud)) return false;
    if (noeud->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    const SArbre* f87 = noeud->DonneFilsDroitDeFonction(87);
    if (f87 != nullptr && f87->DonneCategorie() == 406) return false;
    if (!mot->EstLexie(lexie::partie)) return true;
    // The other node matters only when it comes first; if it is null or follows, lexeme `partie`
    // is accepted like the rest.
    if (autre != nullptr && SArbre::Precede(autre, noeud)) return !Avant<&MotEstLexie189>(autre);
    return true;
}

bool EstNomDeterminePourApposition(SArbre* n, bool b)
{
    using outils_noeud::ATrait;
    using outils_noeud::EstCategorie;
    using outils_noeud::Noyau;
    // The using declarations above hide this file's own Noyau, so the helper called here is the
    // one from outils_noeud.
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    // 1, 2.
    if (n->DonneCategorieAnterieure() == 384 || n->DonneFilsDroitDeFonction(92) != nullptr ||
        NoyauASens1677HorsNomDeLieu(n))
        return true;
    if (mot->EstCategorie(129, false)) {
        SArbre* r = n->DonneFilsDroitDeFonction(108);
        if (r != nullptr && r->DonneNoyau() != nullptr && r->DonneNoyau()->ATraitSemantiqueQualifie(1677, 0) &&
            !EstCategorie(r, 68))
            return true;
    }
    // 3, 4.
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // Three groups of nouns are each paired with one kind of determiner: `a` with trait 1066,
    // `b243` with 1068, `c` with 1072. A noun of trait 234 thus passes with a 1072 determiner, but
    // with one of 1066 it has to qualify through another case.
    const bool a =
        (mot->ATrait(192) && !mot->ATraitSemantique(1641) && !EstNoeud391Lexie803AvecComplement481Ou424(n)) ||
        mot->ATrait(168) || mot->ATrait(171) || mot->ATrait(196) || mot->EstCategorie(87, false) || mot->ATrait(996);
    const bool b243 = mot->ATrait(243);
    const bool c = mot->ATrait(242) || mot->ATrait(234);
    if (d != nullptr && ((a && ATrait(d, 1066)) || (b243 && ATrait(d, 1068)) || (c && ATrait(d, 1072)) ||
                         (mot->EstLexie(lexie::heure) && EstCardinalNonChiffreSans1137(d)) ||
                         (n->AMarque(0x800) && d->DonneCategorie() == 62)))
        return true;
    // 5, 6.
    if (EstSemantique1641AvecDeterminant1066Feminin(n)) return true;
    SArbre* premier = nullptr;
    if (NoyauEstNom45ATrait1336(n) && n->FonctionsFilsParmi(&premier, nullptr, true, fonction::determinant, 224) &&
        premier != nullptr && premier->DonneCategorie() == 71)
        return true;
    // 7.
    if (d == nullptr || !NoyauATrait1066EtNombre(d, 1) || d->DonneGenre() != 1) return false;
    if (!mot->EstCategorie(71, false) && !mot->EstCategorie(69, false)) return false;
    if (MotApresSatisfait<&MotEstNom1183Ou1184OuNomPropreOuVirgules>(n)) return false;
    PondereCandidat(90, b);
    return true;
}

namespace {

bool MotEstDeterminantArticle(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(53, false) &&
           (mot->ATrait(1064) || mot->ATrait(1066) || mot->ATrait(1068) || mot->ATrait(1072));
}

// Callback for AAutreLectureMemeEtendue, which is handed a null argument below; the parameter is
// there for the signature only.
bool EstNom45(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(45, false);
}

}  // namespace

// The node itself must be read as 208, while the noun reading is looked for among the other
// readings covering the same span, so both must exist for the same stretch of text.
bool EstParticipeNomApresDeterminant(SArbre* noeud)
{
    return Noyau(noeud) != nullptr && outils_noeud::EstCategorie(noeud, 208) && noeud->SansFilsGauche(false) &&
           MotAvantSatisfait<&MotEstDeterminantArticle>(noeud) && noeud->AAutreLectureMemeEtendue(&EstNom45, nullptr);
}
