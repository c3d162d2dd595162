/*
 * Tests parse nodes, alone or in pairs, by weighing the head word's traits against the node's
 * category, its children by function, its marks and the readings around it. Tests build on one
 * another: several go through EstMarque, and some call other tests defined here. Not all are pure
 * questions: a few weight the current candidate, add marks or set flags for the caller, sometimes
 * while answering false. Changing the order of conditions can therefore change the analysis as
 * well as the answer.
 */
#include "engine/rules/predicates/TraitsLexicaux.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations under their names here: a lexeme written with a blank is
// Mot::FormeLexieContientEspace, two words of the same lexeme
// Mot::MemeLexieHorsListeC, the value of a trait OctetTraitMot, the numeric
// value of a node SArbre::DonneValeurNombre (kSansValeur without an exact
// one); a node set apart or at the start is SArbre::EstDetacheOuEnDebut; the
// search of the reading after a node given a reference word is
// SArbre::ChercheMotSuivantRelatif; the marks the new node loses are its
// first removal mask (AjouteMarquesARetirer).

using outils_noeud::ATrait;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

namespace {

bool EstMarque(SArbre* noeud)
{
    // Callers make sure of the node before asking, usually by way of its head word or a trait
    // test; keep that order when adding a use.
    return !SansMarques18F00000(noeud);
}

}  // namespace

bool EstNoeud36Ou37SansTrait1047(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    return noeud->SansFilsDroit(false) && (c == 36 || c == 37) && !mot->ATrait(1047) &&
           !lectures_noeud::Avant<&MotEstPreposition6SansValeur529>(noeud);
}

bool EstNoeud36_37_287SansTrait1046(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    if (Noyau(noeud) == nullptr || motAutre == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (!(c == 36 || c == 37 || c == 287) || motAutre->ATrait(1046)) return false;
    // Lexeme davantage carries an extra demand on the other node; a different lexeme has already
    // passed at this point.
    return !EstLexie(noeud, lexie::davantage) || EstTrait1451OuTrait1037Sans1036(autre);
}

bool EstNoeud36Ou37SansTrait1040(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    return (c == 36 || c == 37) && !mot->ATrait(1040) && noeud->SansFilsDroit(false) && !EstMarque(autre);
}

bool EstTrait980OuSansComplement82(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (ATrait(noeud, 980)) return true;
    // A complement of function 82 or 84 closes this route but does not refuse the node, which can
    // still pass through the adjective test below.
    if (EstTrait990_981_982(noeud) && noeud->DonneFilsDroitDeFonction(82) == nullptr &&
        noeud->DonneFilsDroitDeFonction(84) == nullptr)
        return true;
    return NoyauEstAdjectif51ATrait981_983_984_985_986(noeud);
}

bool EstSansAdjectifQualifieAvecTraits2499a2513(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // This refusal comes before the trait list on purpose of order: a qualified adjective stays
    // refused even when it has trait 2509 or another of the list.
    if (noeud->DonneCategorie() == 51 && NoyauEstAdjectif51ATrait981_983_984_985_986(noeud)) return false;
    for (uint16_t trait : {2509, 2510, 2511, 2499, 2512, 2513})
        if (mot->ATrait(trait)) return true;
    return false;
}

bool AComplement45Adjectif51Trait(SArbre* noeud)
{
    SArbre* c = FilsDroit(noeud, fonction::attributDuSujet);
    return c != nullptr && c->DonneCategorie() == 51 && EstSansAdjectifQualifieAvecTraits2499a2513(c);
}

bool EstTrait1451OuTrait1037Sans1036(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // A lexeme written with a space misses this route but may still pass through trait 1037 below.
    if (mot->ATrait(1451) && !mot->FormeLexieContientEspace()) return true;
    // The second route depends on a setting: with habilete at 2 it is closed, so the same node can
    // get different answers under different settings.
    if (DonneReglagesPredicats().auteur.habilete != 2) return mot->ATrait(1037) && !mot->ATrait(1036);
    return false;
}

bool EstTrait1421AvecDeterminant1064Singulier(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->ATrait(1421) || mot->ATrait(1419) || mot->ATrait(1166) || mot->ATrait(1195))
        return false;
    SArbre* d = nullptr;
    // The pointer is tested apart from the call's answer, because a true answer does not by itself
    // show that a determiner was found.
    return noeud->FonctionsFilsGauchesParmi(&d, nullptr, false, fonction::determinant) && d != nullptr &&
           EstDeterminantATrait1064Singulier(d);
}

bool EstNoeud424OuVerbeSansTrait2525(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || autre == nullptr) return false;
    if (autre->DonneCategorie() == 424 && !NoyauATrait2532Ou2467(noeud)) return true;
    return autre->DonneCategorie() == 151 && !ATrait(noeud, 2525);
}

bool EstNoeud368OuComplement84(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneCategorie() == 368) return true;
    SArbre* c = noeud->DonneFilsDroitDeFonction(84);
    if (c == nullptr) return false;
    switch (c->DonneCategorie()) {
        // The validity check feeds the weighting and not the answer: category 469 gives true
        // either way. A node of category 368 has returned earlier and gets no weighting here.
        case 469: PondereCandidat(75, EstCategorie367AvecComplement84Valide(noeud)); return true;
        case 492:
        case 553: return ATrait(c, 1290);
        default: return false;
    }
}

bool EstTrait374SansLexie1112(SArbre* noeud, SArbre* autre)
{
    return Noyau(noeud) != nullptr && ATrait(autre, 374) && noeud->SansFilsDroit(false) && !EstLexie(noeud, 1112) &&
           !EstMarque(autre) && !NoyauEstLexie532Ou639Ou1115(noeud);
}

bool EstMarqueOuCompletOuSansTrait1026Ni1027(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (EstMarque(noeud) || !noeud->SansFilsSignificatif(false) || mot->EstLexie(lexie::non)) return true;
    const bool categorie43 = noeud->DonneCategorie() == 43;
    // Trait 1256 refuses category 43 in both cases; traits 1026 and 1027 matter for other
    // categories. Category 35 with trait 1026 is false and without it true, while category 43
    // without trait 1256 is true with or without them.
    if (mot->ATrait(1026) || mot->ATrait(1027)) return categorie43 && !mot->ATrait(1256);
    return !categorie43 || !mot->ATrait(1256);
}

bool EstNonPronomSansComplementVirgule(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c == 113 || c == 122 || c == 176 || mot->EstCategorie108Ou146A150()) return false;
    if (c != 35) return true;
    // The refusal needs the three conditions together: trait 1036, a position directly before the
    // other node's left child of function 23, and no children. Missing one of them sends the node
    // on to the next test.
    if (mot->ATrait(1036) && noeud->EstImmediatementAvant(autre->DonneFilsGaucheDeFonction(23)) &&
        noeud->SansFilsSignificatif(false))
        return false;
    // The children test decides when both functions are present. With just one of them, the node
    // is accepted.
    if (noeud->DonneFilsDroitDeFonction(294) != nullptr && noeud->DonneFilsGaucheDeFonction(295) != nullptr)
        return !noeud->SansFilsSignificatif(true);
    return true;
}

bool EstTraitsDeterminant1066Admis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (!(mot->ATrait(194) || mot->ATrait(170) || mot->ATrait(173) || mot->ATrait(195))) return false;
    // The restrictions below concern lexemes 673 and 803 under a determiner of trait 1066. A node
    // outside that case is accepted on the four traits alone.
    if (!(NoyauEstLexie673Ou803(noeud) && ATrait(noeud->DonneFilsGaucheDeFonction(fonction::determinant), 1066)))
        return true;
    const SArbre* relative = noeud->DonneFilsDroitDeFonction(248);
    // The two children are judged in opposite ways: a child of function 248 is refused for being
    // of category 489, a child of function 87 for not being of category 469. An absent child
    // refuses nothing.
    if (relative != nullptr && relative->DonneCategorie() == 489) return false;
    const SArbre* complement = noeud->DonneFilsDroitDeFonction(87);
    if (complement != nullptr && complement->DonneCategorie() != 469) return false;
    return !noeud->FonctionsFilsParmi(nullptr, nullptr, true, 227, fonction::determinant);
}

bool EstTrait1343Semantique1703OuAdverbe(SArbre* noeud, SArbre* autre)
{
    const Mot* motAutre = Noyau(autre);
    if (Noyau(noeud) == nullptr || motAutre == nullptr) return false;
    // Both routes below are closed to a marked or coordinated partner, so this has to come first.
    if (EstMarque(autre) || autre->EstCoordination()) return false;
    if (motAutre->ATrait(1343) && noeud->DonneNoyau()->ATraitSemantique(1703)) return true;
    return AdverbeTrait1342Ou1057ApresNom(noeud, autre);
}

bool EstSemantique1641AvecDeterminant1066Feminin(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const bool s1641 = mot->ATraitSemantique(1641);
    if (!(s1641 || mot->ATraitSemantique(1726) || mot->ATraitSemantique(1783) || mot->ATrait(1213))) return false;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The number is asked for as 1, but the gender is a bit test: a determiner of gender 3 passes
    // and one of gender 1 does not.
    if (d == nullptr || !NoyauATrait1066EtNombre(d, 1) || (d->DonneGenre() & 2) == 0) return false;
    // Semantic trait 1641 brings a further condition on the children, which holds even when the
    // word also has one of the other traits that admit it.
    return !s1641 || noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 224);
}

bool EstSansTrait2126AvecLectureInfinitive(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || mot->ATrait(2126)) return false;
    SArbre* lu = noeud;
    // A coordination is read through its first conjunct for the infinitive search, yet the trait
    // and the children are those of the whole node.
    if (const Coordonnant* c = outils_noeud::CommeCoordination(noeud)) lu = c->DonnePremierCoordonne();
    if (Noyau(lu) == nullptr || !lectures_noeud::AutreEtendue<&MotEstInfinitifAvecDrapeauLexieVerbe>(lu)) return false;
    if (noeud->SansFilsSignificatif(false)) return true;
    // The candidate is weighted on the way to a false answer, so asking this test has an effect
    // even when the rule does not apply.
    PondereCandidat(75, true);
    return false;
}

bool EstSansTrait2126EtBordDroitNominal(SArbre* noeud, SArbre* autre)
{
    // The null check stands first because the next test may weight the candidate; without a
    // partner that must not happen.
    return autre != nullptr && EstSansTrait2126AvecLectureInfinitive(noeud) &&
           autre->BordDroitSatisfait(&EstNomTrait2529NonPondere);
}

bool EstTrait374Valeur128AvecTrait2658(SArbre* noeud, SArbre* autre, uint8_t* adjectif, uint8_t* participe)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->ATrait(374) || !noeud->SansFilsSignificatif(false) || !ATrait(autre, 2658) ||
        OctetTraitMot(mot, 374) != 128)
        return false;
    // The adjective is tried before the participle, so one flag at most is set. Flags are set to 1
    // and not cleared, which leaves it to the caller to start them at 0; either pointer may be
    // null.
    if (noeud->ChercheMotSuivantRelatif(nullptr, &MotEstAdjectifSansTrait1004NiValeur59) != nullptr) {
        if (adjectif != nullptr) *adjectif = 1;
        return true;
    }
    if (lectures_noeud::Apres<&MotEstParticipe208SansEtat>(noeud)) {
        if (participe != nullptr) *participe = 1;
        return true;
    }
    return false;
}

bool EstTrait1368OuLexie874Ou326(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || Noyau(autre) == nullptr) return false;
    const bool lexie326 = mot->EstLexie(lexie::siAdverbe);
    if (!(mot->ATrait(1368) || mot->EstLexie(lexie::non) || lexie326)) return false;
    // Position decides what is needed. Before the other node, the word is accepted and marked
    // unless it opens the sentence or follows a boundary. Otherwise it must be set apart, at the
    // start, or carry mark 0x1000000.
    if (SArbre::Precede(noeud, autre)) {
        // Mark 512 has no bit of the subject veto: it is always given.
        if (!EstEnDebutOuPrecedeDeFrontiere(noeud, true)) AjouteMarquesSecondaires(512, noeud);
    } else if (!noeud->EstDetacheOuEnDebut() && (noeud->DonneMarques() & 0x1000000) == 0) {
        return false;
    }
    const uint16_t c = noeud->DonneCategorie();
    if (lexie326) {
        if (c != 555) return false;
        AjouteMarquesARetirer(0x40000);
    }
    // The two removal masks do not meet in one call: lexeme 326 gets this far with category 555,
    // which is neither 21 nor 30.
    if (c == 21 || c == 30) AjouteMarquesARetirer(0x80);
    return true;
}

bool EstPrecedeComplement23Adverbial(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || !lectures_noeud::AutreEtendue<&MotEstLexie920ParticipePresent>(noeud)) return false;
    SArbre* c = nullptr;
    // The child must have a head word and stand before the node; the head word check comes before
    // its position and traits are used.
    return noeud->FonctionsFilsParmi(&c, nullptr, true, 23) && Noyau(c) != nullptr && SArbre::Precede(c, noeud) &&
           EstVideAvecTrait1037Ou1017(c);
}

bool EstIntroduitMemeDebutDetermine1066(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* introducteur = noeud->DonneFilsGaucheDeFonction(227);
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The introducer must open the node and the determiner follow it directly, leaving no room
    // between them. The trait test on the determiner precedes the direct call on it further down.
    if (introducteur == nullptr || introducteur->DonneDebut() != noeud->DonneDebut() || !ATrait(d, 1066) ||
        !introducteur->EstImmediatementAvant(d))
        return false;
    // A determiner whose number holds bit 2 suffices without a quantifier. With a quantifier the
    // node is not refused yet: the trait 1069 tests still decide.
    if ((d->DonneNombre() & 2) != 0 && noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr) return true;
    if (NoyauATrait1069HorsSemantique1641Et1668(noeud)) return NoyauATrait1069DeValeur128(noeud);
    return false;
}

bool EstLexie673Ou803AvecComplementOuTrait193(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (NoyauEstLexie673Ou803(noeud) &&
        (noeud->DonneFilsDroitDeFonction(137) != nullptr || noeud->DonneFilsDroitDeFonction(248) != nullptr))
        return true;
    if ((mot->ATrait(193) || mot->ATrait(169)) && noeud->SansFilsDroit(false)) return true;
    SArbre* c = noeud->DonneFilsDroitDeFonction(85);
    const Mot* motC = Noyau(c);
    // The last route accepts a lexeme repeated on both sides of enPreposition: the child of
    // function 85 must be introduced by it and have the same lexeme as the node.
    if (motC == nullptr || !EstLexie(c->DonneFilsGaucheDeFonction(223), lexie::enPreposition)) return false;
    return mot->MemeLexieHorsListeC(motC);
}

bool EstNomTrait2514Determine(SArbre* noeud, bool estNombre, bool tolerant)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (estNombre && mot->DonneCategorie() == 71) {
        // A number without an exact value is not compared.
        const int64_t v = noeud->DonneValeurNombre();
        // Both bounds are included: 100 is accepted here, 101 goes on to the noun tests.
        if (v != SArbre::kSansValeur && v >= -50 && v <= 100) return true;
    }
    if (!mot->EstCategorie(45, false) || !mot->ATrait(2514)) return false;
    if (tolerant && noeud->DonneCategorie() == 45) return true;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // Trait 2032 settles the matter by itself: the determiner tests below are not tried for such a
    // noun.
    if (mot->ATrait(2032)) return d != nullptr && NoyauEstLexie307Ou961OuCategorieDeClasse583(d);
    const Mot* determinant = Noyau(d);
    if (determinant == nullptr) return false;
    // From here the accepted determiners widen step by step. With estNombre the list ends after
    // trait 1064 and category 255, with tolerant it ends after trait 1066, and categories 61 and
    // 62 count when both are false.
    if (determinant->ATrait(1064) || d->DonneCategorie() == 255) return true;
    if (estNombre) return false;
    if (determinant->ATrait(1066)) return true;
    if (tolerant) return false;
    return d->DonneCategorie() == 61 || d->DonneCategorie() == 62;
}

bool EstSemantique1664AvecComplement137Lexie996(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || noeud->DonneFilsGaucheDeFonction(290) != nullptr || !NoyauASemantique1664(noeud))
        return false;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // A missing determiner is allowed, but one that is present must have trait 1066 or 1068 and a
    // number of exactly 1.
    if (d != nullptr && (!(ATrait(d, 1066) || ATrait(d, 1068)) || d->DonneNombre() != 1)) return false;
    SArbre* c = nullptr;
    if (!noeud->FonctionsFilsDroitsParmi(&c, nullptr, false, 137, 43)) return false;
    // The call can succeed without finding a child, and that is enough. A child that is found must
    // be lexeme prochain, and then a determiner is no longer allowed.
    if (c == nullptr) return true;
    return d == nullptr && EstLexie(c, lexie::prochain);
}
