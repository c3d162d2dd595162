// The conditions of the epithets (an adjective, participle or ordinal after
// its noun or pronoun, function 137, or before it, function 138), of the day
// of the month before its month (116) and of the determiner 57 of the
// pronoun of lexeme 502 (118). The central test is AccordEpitheteAnteposee:
// whether an adjective may stand before the noun. A gender conflict that
// another reading of the noun could solve is not refused there: the new node
// gets the second-word mark 0x2000000 and the agreement rules decide.
//
// The operations under their names here: Mot::AAutreLectureLexie is
// Mot::ExisteLectureDeLexie, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::LexieContientEspace
// Mot::FormeLexieContientEspace, Mot::LexieFinitParMent Mot::FinitParMent,
// Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule,
// Mot::EstEnumere530 Mot::ANiveau1A5, Mot::EstNombreNonUnitaire
// Mot::EstNombreEcrit; SArbre::SansFilsHorsIgnores is SansFilsSignificatif,
// SArbre::EstEntreVirgules EstDetache, SArbre::FilsEstMarque EstFilsMarque,
// NoyauPasseTest364 SArbre::AMajusculeSignificative. "Another reading of a
// node" is another reading over the same tokens; "the node ends with its
// head" compares SArbre::DonneFin with SArbre::DonneFinNoyau.

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

// ---- Word tests of the epithet conditions ----

using notation_conditions::SansFilsHorsIgnores;

namespace {

// Gender is tested as a bit, so a word whose gender value is 3 (both bits) passes as well: 3 & 1
// is 1. A word with trait 1068 counts only in the singular and without mark 277; trait 1066 needs
// neither test.
bool MotEstDeterminantDefiniMasculin(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(53, false)) return false;
    if (!mot->ATrait(1066) && !(mot->ATrait(1068) && mot->DonneNombre() == 1 && !mot->EstMarque277())) return false;
    return (mot->DonneGenre() & 1) != 0;
}

// A written number counts only when the backward search finds a definite determiner before it.
// Otherwise the word itself must have trait 1072, or trait 1068 with number 2, the value that
// MotEstDeterminantDefiniMasculin turns away.
bool MotEstQuantiteOuDeterminantPluriel(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstNombreEcrit() && mot->ChercheMotPrecedent(&Rappel<MotEstDeterminantDefini>, nullptr) != nullptr)
        return true;
    return mot->ATrait(1072) || (mot->ATrait(1068) && mot->DonneNombre() == 2);
}

bool MotATrait1035(const Mot* mot)
{
    return mot != nullptr && mot->ATrait(1035);
}

// The feminine bit is enough, so gender 3 passes here, whereas MotEstDeterminantGenre2 wants
// exactly 2.
bool MotEstDeterminantFeminin(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(53, false) && !MotATrait1223Ou1224Ou1227OuValeur219Basse(mot) &&
           !mot->ANiveau1A5() && (mot->DonneGenre() & 2) != 0;
}

bool MotAAutreLectureDeterminant(const Mot* mot)
{
    return mot != nullptr && mot->ExisteAutreLectureDeCategorie(53);
}

// A null word answers false, so a missing word is not taken for a non-noun.
bool MotEstNonNom45(const Mot* mot)
{
    return mot != nullptr && !mot->EstCategorie(45, false);
}

// The equality leaves out determiners of both genders: a value of 3 fails here and in
// MotEstDeterminantGenre2. PondereSelonLexieAdjectif relies on this to tell a determiner that
// settles the gender from one that does not.
bool MotEstDeterminantGenre1(const Mot* mot)
{
    return MotEstDeterminant(mot) && mot->DonneGenre() == 1;
}

bool MotEstDeterminantGenre2(const Mot* mot)
{
    return MotEstDeterminant(mot) && mot->DonneGenre() == 2;
}

bool MotEstNomTrait1110(const Mot* mot)
{
    return MotEstNom45HorsTraits1223a1227EtLexie926(mot) && mot->ATrait(1110);
}

bool MotATrait1064SingulierOuPreposition6(const Mot* mot)
{
    return MotATrait1064Singulier(mot) || MotEstPreposition6SansValeur529(mot);
}

bool MotEstDeterminantPrepositionOuNombre(const Mot* mot)
{
    return MotEstDeterminant(mot) || MotEstPreposition6SansValeur529(mot) || MotEstNumeralCardinalOuNombre71(mot);
}

bool MotEstVerbeTrait2153(const Mot* mot)
{
    return mot != nullptr && mot->EstVerbe() && mot->ATrait(2153);
}

bool MotEstDeterminantOuVirgule(const Mot* mot)
{
    return MotEstDeterminant(mot) || MotEstVirgule(mot);
}

bool MotEstAdverbe375HorsTraits1223a1227(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(35, false) && mot->ATrait(375) &&
           !MotATrait1223Ou1224Ou1227OuValeur219Basse(mot);
}

bool MotEstNomTrait1122_1123Ou2128(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false) &&
           (mot->ATrait(1122) || mot->ATrait(1123) || mot->ATrait(2128));
}

bool MotEstNomTrait1168Ou1169(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false) && (mot->ATrait(1168) || mot->ATrait(1169));
}

// ---- Node queries ----

bool FinitParSonNoyau(SArbre* n)
{
    // Equal ends mean that no dependent follows the head word inside the node. For a node placed
    // before another, this also means that nothing of its own separates its head from its
    // neighbour.
    return n->DonneFin() == n->DonneFinNoyau();
}

bool CommenceParSonNoyau(SArbre* n)
{
    return n->DonneDebut() == n->DonneDebutNoyau();
}

bool EstCoordinationOrdinale(SArbre* n)
{
    return n->EstCoordination() && n->EstOrdinal();
}

// An ordinal with a quantity or a plural determiner before it, or with a
// left child 30, unless its category is 75.
bool EstOrdinalDetermine(SArbre* n)
{
    // Category 75 answers false even after a plural determiner. In Cond138OrdinalAvantNom such an
    // ordinal is therefore refused before a head of sense 1711 when it has trait 1082, while
    // Cond116JourDuMois lets it go on.
    if (n == nullptr || n->DonneCategorie() == 75) return false;
    return MotAvant<&MotEstQuantiteOuDeterminantPluriel>(n) || n->DonneFilsGaucheDeFonction(30) != nullptr;
}

// The lexeme string of the node's head word contains a space.
bool LexieAvecEspace(SArbre* n)
{
    const Mot* mot = Noyau(n);
    return mot != nullptr && mot->FormeLexieContientEspace();
}

// The word of the left modifier 23 of an epithet has trait 1023, or is an
// adverb in -ment outside the degree adverbs of trait 1022.
bool ModifieurEnMentExclu(SArbre* a)
{
    const Mot* m = Noyau(a);
    if (m == nullptr) return false;
    // Trait 1023 excludes whatever the ending. After that only words in -ment are at risk: one
    // with trait 1022 alone is kept, one with 1022 and 1015 is excluded, and one without 1022 is
    // excluded.
    if (m->ATrait(1023)) return true;
    if (!m->FinitParMent()) return false;
    return !m->ATrait(1022) || m->ATrait(1015) || m->ATrait(1017) || m->ATraitSemantique(1677) || m->ATrait(1037) ||
           m->ATraitSemantique(1862) || m->ATrait(1036);
}

}  // namespace

// ---- The agreement and placement of an adjective before its noun ----

namespace {

// True when the adjective D may stand before the noun H (the steps refuse
// in order); a gender conflict only marks the new node.
bool AccordEpitheteAnteposee(SArbre* h, SArbre* d)
{
    // Both head words are checked once here; the later steps, and the callers that go on after a
    // true answer, use them without another test. Weights and marks are set along the way, so a
    // false answer does not mean that the candidate is untouched.
    const Mot* nom = Noyau(h);
    const Mot* adj = Noyau(d);
    if (nom == nullptr || adj == nullptr) return false;
    // 1-6.
    if (EstTrait990_981_982(d) || NoyauEstAdjectif51ATrait981_983_984_985_986(d)) return false;
    if (LexieAvecEspace(d->DonneFilsGaucheDeFonction(23))) return false;
    if (AutreLecture<&MotEstLexie973>(h) && NoyauEstLexie822Ou950OuAvecDegre(d)) return false;
    if (adj->ATraitSemantique(1547) && (nom->ATraitSemantique(1547) || nom->EstLexie(926))) return false;
    // For a head node of category 276 the category of the word is tested too: it must be 44.
    if (h->DonneCategorie() == 276 && !nom->EstCategorie(44, false)) return false;
    // A noun with trait 2141 needs an adjective with the feminine bit: gender 1 gives 1 & 2 = 0
    // and is refused, genders 2 and 3 pass.
    if (nom->EstCategorie(45, false) && nom->ATrait(2141) && (d->DonneGenre() & 2) == 0) return false;
    // 7-8.
    if (GenreIncompatibleSansExceptions(h, d)) AjouteMarquesSecondaires(0x2000000, h);
    // Unlike the gender conflict just above, a number conflict ends the test at once.
    if (NombresIncompatiblesSansExceptions(h, d)) return false;
    // 9-10.
    if (h->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr && !AdjectifLexie150_996Ou984PourNom1862(h, d) &&
        !NoyauATrait1336OuLexie974Ou975(h) && !nom->ATraitSemantique(1703) && !adj->EstLexie(226))
        return false;
    if (nom->EstLexie(658) || h->DonneFilsGaucheDeFonction(290) != nullptr ||
        d->DonneFilsDroitDeFonction(fonction::rencherissement) != nullptr)
        return false;
    // 11.
    if (SArbre* e = h->DonneFilsGaucheDeFonction(138)) {
        // The noun already has an epithet before it, so the new adjective would stand outside that
        // one. An inner epithet of category 73, 74 or 75 is accepted only if it is a marked child
        // of the head.
        if (DeCategorie(e, {73, 75, 74}) && !h->EstFilsMarque(e)) return false;
        SArbre* e23 = e->DonneFilsGaucheDeFonction(23);
        SArbre* e18 = e->DonneFilsGaucheDeFonction(18);
        // An inner epithet with neither modifier skips this block. With one, the modifier itself
        // must be admitted (trait 1022 for function 23; plus, moins or aussi for function 18), and
        // then the outer adjective must also be one of the lexemes listed below.
        if (e23 != nullptr || e18 != nullptr) {
            if (e23 != nullptr && !ATrait(e23, 1022)) return false;
            if (e18 != nullptr && !EstLexie(e18, lexie::plus) && !EstLexie(e18, lexie::moins) &&
                !EstLexie(e18, lexie::aussi))
                return false;
            bool admis = false;
            for (uint16_t lexie : {446, 226, 996, 150, 452, 1064, 1143}) admis = admis || adj->EstLexie(lexie);
            if (!admis) return false;
        }
    }
    // 12.
    if (EstLexie469Singulier(h) && d->EstImmediatementAvant(h) &&
        AutreLecture<&MotEstAdverbe375HorsTraits1223a1227>(d) && d->DonneGenre() == 1 && d->DonneNombre() == 1 &&
        d->SansFilsSignificatif(true))
        return false;
    // The modifier in function 23 was already tested above for a lexeme with a space; this second
    // test concerns its traits and its ending.
    if (ModifieurEnMentExclu(d->DonneFilsGaucheDeFonction(23))) return false;
    // All four conditions must hold to refuse: a capital on the noun, or a determiner or comma
    // before the adjective, is enough to keep «cher» although a verb reading with trait 2153
    // starts at the same place.
    if (adj->EstLexie(lexie::cher) && !nom->FormeCommenceParMajuscule() && !MotAvant<&MotEstDeterminantOuVirgule>(d) &&
        d->ChercheLectureAuDebut(&Rappel<MotEstVerbeTrait2153>, nullptr) != nullptr)
        return false;
    // 13.
    if (!FinitParSonNoyau(h) || !(FinitParSonNoyau(d) || EstCoordinationOrdinale(d))) return false;
    // 14.
    if (h->EstCoordination() && !adj->ATrait(1005) &&
        (!adj->EstLexie(lexie::cher) || !d->EstEnDebutDePhrase() ||
         (!nom->ATraitSemantique(1783) && !nom->ATrait(1202)) ||
         (!h->EstEnFinDePhrase() && !EstSuiviDeVirguleFinale(h))))
        PondereCandidat(85, true);
    // 15.
    if (h->DonneCategorie() == 68) {
        if (AutreLecture<&MotEstNomTrait1168Ou1169>(h) && adj->EstLexie(lexie::joyeux)) return false;
        if (AutreLecture<&MotEstNomTrait1122_1123Ou2128>(h) && adj->EstLexie(475)) return false;
        if (nom->ATrait(1218)) return false;
    }
    // 16.
    if (AutreLecture<&MotEstLexie690>(d) && FinitParSonNoyau(d) && nom->ATraitSemantique(1711))
        return !CommenceParSonNoyau(h);
    return true;
}

// The weighting of the adjective by its own lexeme (false: refused).
bool PondereSelonLexieAdjectif(SArbre* h, SArbre* d, const Mot* nom, const Mot* adj)
{
    // The branches form one chain, so only the first that matches is applied. An adjective that is
    // lexeme 1112 and also has a reading as lexeme 690 gets the treatment of 1112 alone. An
    // adjective that matches no branch is accepted without a weight.
    if (adj->EstLexie(1112)) {
        if (EstEnDebutOuPrecedeDeVirgule(d)) return false;
        if (!MotAvant<&MotATrait1064SingulierOuPreposition6>(d)) PondereCandidat(25, true);
    } else if (adj->EstLexie(lexie::cher)) {
        if (h->DonneCategorie() == 45 && !NoyauATrait1177Et1127Ou1247(h) && nom->FormeCommenceParMajuscule() &&
            AutreLecture<&MotEstNomPropreSens1645>(h) && d->EstImmediatementAvant(h))
            return false;
    } else if (AutreLecture<&MotEstLexie690>(d)) {
        if (AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(h)) {
            // A determiner of gender 2 before the adjective refuses, and one of gender 1 accepts
            // without a weight. With neither, the head's gender decides: 2 gives 70, 3 gives 85,
            // and 1 gives no weight unless another reading is a feminine noun or region, which
            // gives 70.
            if (MotAvant<&MotEstDeterminantGenre2>(d)) return false;
            if (!MotAvant<&MotEstDeterminantGenre1>(d)) {
                if (h->DonneGenre() == 2 || AutreLecture<&MotEstNomOuRegionFeminin>(h))
                    PondereCandidat(70, true);
                else if ((h->DonneGenre() & 2) != 0)
                    PondereCandidat(85, true);
            }
        }
    } else if (adj->EstLexie(815)) {
        if (d->DonneGenre() == 1 && MotAvant<&MotEstDeterminantGenreBit1>(d) && h->AMajusculeSignificative(false) &&
            d->EstImmediatementAvant(h))
            PondereCandidat(75, true);
    } else if (AutreLecture<&MotEstNomSemantique1717Simple>(d)) {
        if (nom->ATraitSemantique(1641) && d->EstImmediatementAvant(h) && SansFilsHorsIgnores(h)) return false;
    } else if (adj->EstLexie(475) || adj->EstLexie(lexie::joyeux)) {
        // Nothing in this branch refuses; the two tests only decide whether the weight of 50 is
        // applied.
        if (EpitheteLexie475Ou755Admise(h, d, false) && !(adj->EstLexie(475) && MotAvant<&MotEstLexie189Ou1027>(d)))
            PondereCandidat(50, true);
    } else if (adj->EstLexie(lexie::certainAdjectif)) {
        SArbre* a = d->DonneFilsGaucheDeFonction(23);
        if (!d->FonctionsFilsParmi(nullptr, nullptr, false, 23) && a != nullptr && !EstLexie(a, lexie::tres))
            PondereCandidat(85, true);
        // The mark is set whatever the modifiers of the adjective, even when the weight above was
        // not applied.
        AjouteMarquesSecondaires(0x10000, h);
    } else if (AutreLecture<&MotEstNomTrait1110>(d)) {
        if (AutreLecture<&MotEstAdjectifSemantique1641>(h))
            PondereCandidat(nom->FormeCommenceParMajuscule() ? 75 : 50, true);
    } else if (EstLexie863ModifieSansComplement(d, false)) {
        // Reached only when no earlier branch matched: this kind of adjective needs a determiner
        // directly before it.
        if (!MotAvant<&MotEstDeterminant>(d)) return false;
    }
    return true;
}

// The old invariable «grand» of the set phrases before a feminine noun
// («avoir grand faim», «grand soif», «à grand peine», «pas grand chose»):
// no epithet to agree, the phrase keeps its masculine form.
bool EstGrandDeLocution(const Mot* nom, const Mot* adj)
{
    // The form is compared as well as the lexeme, so «grande peine» goes on to the ordinary rule
    // while «grand peine» is caught. The noun's gender must be exactly 2; a noun of both genders
    // is not caught.
    if (!adj->EstLexie(lexie::grand) || !adj->EstForme("grand") || nom->DonneGenre() != 2) return false;
    // The accented forms have the suffix _mr to be compared in Mac Roman; the others need none,
    // since Mac Roman and ASCII share those codes.
    for (const char* f : {"faim", "soif", "peur", "peine", "chose", "honte", "pitié"_mr, "hâte"_mr, "messe", "rue"})
        if (nom->EstForme(f)) return true;
    return false;
}

}  // namespace

// The refusals on agreement and lexeme come first, then the weights tied to the context, and last
// the placement traits of the adjective, which settle the answer. In step 5 the order of the tests
// is part of the rule: each acceptance shields the adjective from the refusals below it.
bool Cond138EpitheteAvantNom(SArbre* h, SArbre* d)
{
    // 1.
    if (!AccordEpitheteAnteposee(h, d)) return false;
    const Mot* nom = Noyau(h);
    const Mot* adj = Noyau(d);
    // This must come before the weighting, since «grand» in such a phrase is to form no epithet at
    // all, not merely a weaker one.
    if (EstGrandDeLocution(nom, adj)) return false;
    // 2.
    if (!PondereSelonLexieAdjectif(h, d, nom, adj)) return false;
    // 3.
    if (h->DonneCategorie() == 68 && !nom->ATrait(450) && (!adj->EstLexie(1046) || !d->EstImmediatementAvant(h)) &&
        (!adj->EstLexie(lexie::certainAdjectif) || !MotAvant<&MotATrait1064Singulier>(d))) {
        // The weight applies to a head of category 68 without trait 450. Two pairs escape it:
        // lexeme 1046 directly before the head, and the adjective «certain» after a singular word
        // with trait 1064. The mark for lexeme 226 belongs to this block, so it depends on the
        // same conditions.
        PondereCandidat(90, true);
        if (adj->EstLexie(226)) AjouteMarquesSecondaires(0x10000, h);
    }
    // 4.
    if (SArbre* a = d->DonneFilsGaucheDeFonction(30)) {
        // The first test looks at the left edge of the whole epithet, the next two at the word
        // before its child in function 30. A conjunction there refuses, while a word that is no
        // determiner, preposition or number only costs 85.
        if (EstEnDebutOuPrecedeDeVirgule(d)) return false;
        if (MotAvant<&MotEstConjonction157_164_168>(a)) return false;
        if (!MotAvant<&MotEstDeterminantPrepositionOuNombre>(a)) PondereCandidat(85, true);
    }
    // 5.
    if (adj->ATrait(997)) {
        // A «noun» that is also a determiner («un», «des») is the
        // determiner: «de nouveau un objet» is the adverb «de nouveau».
        if (nom->ExisteAutreLectureDeCategorie(53)) return false;
        // A second reading of the noun outside category 45 lowers the confidence but does not
        // refuse. The return that follows makes trait 997 sufficient, whatever the other traits
        // say.
        if (AutreLecture<&MotEstNonNom45>(h)) PondereCandidat(75, true);
        return true;
    }
    // Trait 1003 is enough alone. Together with trait 991 it needs an adjective that touches the
    // noun and has nothing before its own head word; otherwise the tests below still have their
    // say.
    if (adj->ATrait(1003) && (!adj->ATrait(991) || (d->EstImmediatementAvant(h) && CommenceParSonNoyau(d))))
        return true;
    // These traits, a coordination of ordinals, or a noun whose trait 256 contains the adjective's
    // lexeme accept without any further weight.
    if (adj->ATrait(1000) || adj->ATrait(1005) || adj->ATrait(2080) || EstCoordinationOrdinale(d) ||
        nom->TraitContientLexieDe(adj, 256))
        return true;
    // From here on the adjective has no placement trait in its favour. A lexeme with a space or a
    // gender that does not vary is refused even with «très» or «plus».
    if (adj->FormeLexieContientEspace() || NoyauEstAdjectifSemantique1547(d) || !d->EstGenreVariable() ||
        adj->ExisteLectureDeLexie(890))
        return false;
    // The degree word is tested before the ambiguity refusals below: with «très», an adjective
    // that also reads as a noun is accepted at 85; without it, the same adjective is refused.
    if (EstLexie(d->DonneFilsGaucheDeFonction(23), lexie::tres) ||
        EstLexie(d->DonneFilsGaucheDeFonction(18), lexie::plus)) {
        PondereCandidat(85, true);
        return true;
    }
    // Without a placement trait, an adjective that also reads as an adverb,
    // a noun or a preposition («Tous sauf Paul») is not taken before a noun.
    if (AutreLecture<&MotEstAdverbeHorsTraits1223a1227>(d) ||
        AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(d) ||
        AutreLecture<&MotEstPreposition4HorsTraits1223a1227>(d) || adj->ExisteAutreLectureDeCategorie(69) ||
        adj->ATrait(1002) || adj->ATrait(1004) ||
        (adj->ExisteAutreLectureDeCategorie(68) && d->AMajusculeSignificative(false) && nom->EstCategorie(68, false) &&
         d->EstImmediatementAvant(h)) ||
        (EstLexie1097OuLexie336(d) && d->DonneGenre() == 1 && d->DonneNombre() == 1) || adj->ANiveau1A5())
        return false;
    // What remains is an unambiguous adjective without a placement trait: it is kept as a
    // candidate at 70 instead of being refused.
    PondereCandidat(70, true);
    return true;
}

bool Cond138EpitheteLexie515(SArbre* h, SArbre* d)
{
    const Mot* adj = Noyau(d);
    if (adj == nullptr || adj->EstLexie(lexie::certainAdjectif)) return false;
    // The head needs trait 1202 or one of the two trait groups tested here; without either, the
    // general rule is not even tried.
    const bool groupe = NoyauATrait1177Et1127Ou1247(h) || NoyauATrait1206Ou1207(h);
    if (!NoyauATrait1202(h) && !groupe) return false;
    // A head of category 511 is admitted only as a coordination without a determiner, and only for
    // «cher».
    if (h->DonneCategorie() == 511 && !(h->EstCoordination() && adj->EstLexie(lexie::cher) && !h->ADeterminant()))
        return false;
    // This weight is applied before the general rule, which can add its own or refuse.
    if (groupe && !adj->EstLexie(lexie::cher) && !adj->EstLexie(946)) PondereCandidat(50, true);
    return Cond138EpitheteAvantNom(h, d);
}

bool Cond138ParticipeAvantNom(SArbre* h, SArbre* d)
{
    const Mot* part = Noyau(d);
    if (part == nullptr || Noyau(h) == nullptr) return false;
    // 1.
    if (part->ATrait(2080)) return Cond138EpitheteAvantNom(h, d);
    // 2.
    if (!d->EstImmediatementAvant(h) || (d->EstCoordination() && d->EstCoordinationDeSorte1()) ||
        AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(d))
        return false;
    // 3.
    if (!d->FonctionsFilsParmi(nullptr, nullptr, false, 23)) return false;
    // With an adverb, the determiner is sought before the adverb, not before the participle.
    // Lexeme 813 gives 75, another adverb with trait 1022 gives no weight, and the rest refuse.
    if (SArbre* a = d->DonneFilsDeFonction(23)) {
        if (!MotAvant<&MotEstDeterminant>(a)) return false;
        if (EstLexie(a, 813))
            PondereCandidat(75, true);
        else if (!ATrait(a, 1022))
            return false;
    } else {
        // Without an adverb the determiner must directly precede the participle, and the reading
        // is still weighted at 50.
        if (part->ANiveau1A5() || !MotAvant<&MotEstDeterminant>(d)) return false;
        // «Dire» has already passed the determiner test; this narrows it to determiners outside
        // these two kinds.
        if (part->EstLexie(lexie::dire) && (MotAvant<&MotEstDeterminant1066>(d) || MotAvant<&MotEstDeterminant1068>(d)))
            return false;
        PondereCandidat(50, true);
    }
    // 4.
    return AccordEpitheteAnteposee(h, d);
}

bool Cond138OrdinalAvantNom(SArbre* h, SArbre* d)
{
    const Mot* nom = Noyau(h);
    if (nom == nullptr || Noyau(d) == nullptr) return false;
    // 1.
    if (!FinitParSonNoyau(h) || d->DonneFilsDroitDeFonction(106) != nullptr) return false;
    // 2.
    if (h->DonneCategorie() == 45) {
        if (nom->EstLexie(658) || h->DonneFilsGaucheDeFonction(290) != nullptr) return false;
        // Before a head of sense 1711, an ordinal with trait 1082 needs a quantity, a plural
        // determiner or a left child in function 30. Without one it is refused here;
        // Cond116JourDuMois takes the opposite case, where EstOrdinalDetermine is false.
        if (NoyauASemantique1711(h) && NoyauATrait1082(d) && !EstOrdinalDetermine(d)) return false;
    } else if (h->DonneCategorie() == 68) {
        // The constant is 1 shifted left by 34, beyond 32 bits, so the test needs a 64-bit value.
        if (nom->AIndicateurs(0x400000000ULL)) return false;
    }
    // 3.
    if (DeCategorie(h->DonneFilsGaucheDeFonction(138), {73, 74, 75})) return false;
    // 4.
    if (h->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr) return true;
    // Once a quantifier is attached, only a head of category 45 can still take the ordinal outside
    // it, and only for the pairs accepted by the helper.
    return h->DonneCategorie() == 45 && AdjectifLexie150_996Ou984PourNom1862(h, d);
}

// ---- Function 138: the small conditions ----

bool Cond138AdjectifPronomPersonnel(SArbre* h, SArbre* d)
{
    if (!EstLexie(d, lexie::cher) || !d->FonctionsFilsParmi(nullptr, nullptr, false, 23)) return false;
    // «Cher» may be modified only by «très» or «bien»; a bare «cher» passes too.
    if (SArbre* a = d->DonneFilsDeFonction(23))
        if (!EstLexie(a, lexie::tres) && !EstLexie(a, lexie::bien)) return false;
    if (!SansFilsHorsIgnores(h)) return false;
    // The weight is spared only when both edges are bounded: the adjective by the start or a
    // comma, the pronoun by the end or a comma.
    if (!(EstEnDebutOuPrecedeDeVirgule(d) && EstEnFinOuSuiviDeVirgule(h))) PondereCandidat(75, true);
    return true;
}

bool Cond138EpitheteNomTrait1185(SArbre* h, SArbre* d)
{
    // The head must have both traits, 1185 and 1186; the adjective is tested only for its lack of
    // dependents and incises.
    return DeuxNoeudsSansFils(h, d) && h->DonneFilsDroitDeFonction(fonction::incise) == nullptr &&
           d->DonneFilsDroitDeFonction(fonction::incise) == nullptr && ATrait(h, 1185) && ATrait(h, 1186);
}

bool Cond138AdjectifSansDeterminant(SArbre* h, SArbre* d)
{
    // The word before the adjective is looked at in its other readings: one that could be a
    // determiner refuses the pair.
    return (ATrait(d, 993) || ATrait(d, 2059)) && h->SansFilsSignificatif(true) && d->SansFilsSignificatif(true) &&
           !MotAvant<&MotAAutreLectureDeterminant>(d);
}

bool Cond138AdjectifLexie686(SArbre* h, SArbre* d)
{
    if (!EstLexie(d, 686) || !SansFilsHorsIgnores(d)) return false;
    SArbre* q = h->DonneFilsGaucheDeFonction(fonction::determinant);
    // The head must already have a determiner with trait 1072 or 1066; without it the senses
    // tested below do not matter.
    if (!ATrait(q, 1072) && !ATrait(q, 1066)) return false;
    if (AUnSens(h, 1645)) return true;
    // Sense 1645 was accepted above without a weight; sense 1509 is the weaker case and is
    // accepted at 75.
    if (!ATraitSemantique(h, 1509)) return false;
    PondereCandidat(75, true);
    return true;
}

bool Cond138EpithetePronomPossessif(SArbre* h, SArbre* d)
{
    const Mot* adj = Noyau(d);
    // One of the three placement traits is required; unlike the rule before a noun, there is no
    // weighted fallback for an adjective without them.
    return adj != nullptr && Noyau(h) != nullptr && FinitParSonNoyau(h) && !adj->EstLexie(1112) &&
           (adj->ATrait(1003) || adj->ATrait(1005) || adj->ATrait(1000)) && FinitParSonNoyau(d);
}

bool Cond138OrdinalAdjectif(SArbre* h, SArbre* d)
{
    const Mot* adj = Noyau(d);
    if (adj == nullptr || !EstLexie(h, lexie::premier)) return false;
    // Here the ordinal is the head. «Grand» needs a head of gender exactly 2, as in «grande
    // première», while «autre» passes with either gender; neither is weighted.
    if (adj->EstLexie(lexie::autreAdjectif) || (adj->EstLexie(lexie::grand) && h->DonneGenre() == 2)) return true;
    if (!adj->EstLexie(873) && !adj->ATrait(1005) && !adj->ATrait(1000)) return false;
    PondereCandidat(70, true);
    return true;
}

// ---- Function 137: after the head ----

bool Cond137EpitheteNom521(SArbre* h, SArbre* d)
{
    SArbre* c = h->DonneFilsDroitDeFonction(87);
    // A complement 87 of category 406 stands after the head, so a further epithet is accepted only
    // if it is detached by punctuation.
    if (c != nullptr && c->DonneCategorie() == 406 && !d->EstDetache()) return false;
    PondereSiSemantiquesDifferentes(h, d);
    return true;
}

bool Cond137ParticipeLexie1082(SArbre* h, SArbre* d)
{
    if (!EstLexie(d, 1082)) return false;
    // Dependents of the participle only weigh on it; those of the head refuse, as does a child of
    // the participle in the incident function.
    if (!d->SansFilsSignificatif(true)) PondereCandidat(60, true);
    return SansFilsHorsIgnores(h) && h->DonnePersonnes() == 1 &&
           d->DonneFilsDroitDeFonction(fonction::elementIncident) == nullptr;
}

bool Cond137EpithetePronomPossessif(SArbre* h, SArbre* d)
{
    // The cheapest route comes first: a bare, unmarked lexeme 1002 directly after the pronoun
    // needs no weight.
    if (EstLexie(d, 1002) && SansFilsHorsIgnores(d) && SansMarques18F00000(d) && h->EstImmediatementAvant(d))
        return true;
    // Both marks are needed to accept without detachment; with only one of them the node falls
    // through to the detached case at 75.
    if (AMarque(d, 0x200000) && AMarque(d, 0x100000)) return true;
    if (!d->EstDetache()) return false;
    PondereCandidat(75, true);
    return true;
}

bool Cond137EpitheteNomTrait1127(SArbre* h, SArbre* d)
{
    // All conditions are joint: a single dependent or incise on either side, or a head that is not
    // of gender exactly 2, refuses the pair.
    return DeuxNoeudsSansFils(h, d) && h->DonneFilsDroitDeFonction(fonction::incise) == nullptr &&
           d->DonneFilsDroitDeFonction(fonction::incise) == nullptr && EstLexie(h, 1127) && !h->EstCoordination() &&
           h->DonneGenre() == 2 && ATrait(d, 996);
}

bool Cond137ParticipeApresPronomDemonstratif(SArbre* h, SArbre* d)
{
    // With a child 234 the pair is accepted in every case; what follows only chooses the category:
    // 471 at the end of the sentence, 236 before a comma, and otherwise the category is left as it
    // stands.
    if (h->DonneFilsGaucheDeFonction(234) != nullptr) {
        if (d->EstEnFinDePhrase())
            MetsCategorieCandidat(471);
        else if (MotApres<&MotEstVirgule>(d))
            MetsCategorieCandidat(236);
        return true;
    }
    // Without that child, the word before the pronoun must have trait 1035.
    if (!MotAvant<&MotATrait1035>(h)) return false;
    MetsCategorieCandidat(332);
    return true;
}

bool Cond137OrdinalApresNom(SArbre* h, SArbre* d)
{
    const Mot* nom = Noyau(h);
    if (nom == nullptr || Noyau(d) == nullptr) return false;
    const bool jour = NoyauATrait1082(d);
    // 1.
    if (nom->EstCategorie(68, false) || d->EstDetache() || (!jour && !EstLexie(d, 1052))) {
        // Three cases arrive here: a head word of category 68, a detached ordinal, and an ordinal
        // with neither trait 1082 nor lexeme 1052. Only detachment saves them, at 70 and without
        // the adjacency test of step 3.
        if (!d->EstDetache()) return false;
        PondereCandidat(70, true);
        return true;
    }
    // 2.
    if (jour) {
        // Past step 1 the ordinal is not detached and has either trait 1082 or lexeme 1052, so the
        // else branch concerns 1052 alone.
        if (AutreLecture<&MotEstLexie716>(h)) return false;
        PondereCandidat(75, true);
    } else {
        PondereCandidat(65, true);
    }
    // 3.
    return h->EstImmediatementAvant(d) && SansFilsHorsIgnores(d);
}

bool Cond137EpitheteOrdinal(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    if (ExclutEpitheteOrdinal(h, d)) return false;
    if (!EstLexie(h, lexie::premier) || h->DonneGenre() != 2) return false;
    // The three weights are independent and each may apply. An ordinal of category 51 without
    // dependents or a noun reading, after a head inside the sentence with a feminine determiner
    // before it, gets none.
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(d)) PondereCandidat(75, true);
    if (h->EstEnDebutDePhrase() || !MotAvant<&MotEstDeterminantFeminin>(h)) PondereCandidat(75, true);
    if (d->DonneCategorie() != 51 || !SansFilsHorsIgnores(d)) PondereCandidat(75, true);
    return true;
}

bool Cond137EpitheteNomPropre367(SArbre* h, SArbre* d)
{
    if (d->DonneCategorie() == 367 && !EstCategorie367AvecComplement84Valide(d)) return false;
    const bool detache = d->EstDetache();
    // Trait 1218 on the head refuses in any case; marks on the epithet are tolerated only when it
    // is detached.
    if (ATrait(h, 1218) || (!detache && !SansMarques18F00000(d))) return false;
    // Both weights can meet: an epithet that is not detached and has the complement tested here
    // gets 70 and then 50.
    if (EstNoeud367AvecComplement84De492Trait1290(d)) PondereCandidat(70, true);
    if (!detache) PondereCandidat(50, true);
    return true;
}

// ---- Functions 116 and 118 ----

bool Cond116JourDuMois(SArbre* h, SArbre* d)
{
    // 1. The category is written before any refusal; a refused rule leaves
    // the candidate state to the next rule's reset.
    const uint16_t categorie = MotAvant<&MotEstDeterminantDefiniMasculin>(d) ? 45 : 511;
    // A masculine definite determiner before the day gives category 45; any other context gives
    // 511. Step 2 uses this same value, so it must be computed first.
    MetsCategorieCandidat(categorie);
    // 2.
    if (!NoyauATrait1082(d) || d->DonneGenre() != 1 || !NoyauASemantique1711(h) || EstOrdinalDetermine(d)) return false;
    // The month may extend to the right only for category 511, and only with children in function
    // 41. With the determiner, hence category 45, the month must end with its own word.
    if (!FinitParSonNoyau(h) && !(categorie == 511 && h->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 41)))
        return false;
    // 3.
    return h->DonneFilsGaucheDeFonction(290) == nullptr;
}

bool Cond118PronomLexie502Determinant57(SArbre* h, SArbre* d)
{
    // Number 2 or gender 2 is enough, so «celle», «ceux» and «celles» pass and only the masculine
    // singular «celui» is refused.
    if (!EstLexie(h, lexie::celui) || !(h->DonneNombre() == 2 || h->DonneGenre() == 2)) return false;
    return EstCategorie(d, 57) && !d->EstCoordination();
}
