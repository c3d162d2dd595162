/*
 * Judges a candidate that joins a head node to a dependant: each function scales the candidate's
 * weight, and those with a bool result can also refuse it. The weight and the pair's cooccurrence
 * words are not parameters; they are shared state reached through PondereCandidat and
 * CooccurrencesPaire. Weightings multiply, so two steps at 50 leave 25 %. A refusal may come after
 * a weighting, so a false result does not mean that the weight is untouched.
 * PondereComplementNom91 builds on PondereComplementNom437, and ChoisitCategorieSelonComplement206
 * runs PondereComplementAdjectif206 before it settles the category.
 */
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: the weight of a trait is
// OctetTraitMot, a sense of a semantic trait Mot::ATraitSemantiqueQualifie
// with no qualifier, SArbre::EstEntreVirgules SArbre::EstDetache,
// SArbre::EstEntreVirgulesOuApresFrontiere SArbre::EstDetacheOuEnDebut,
// SArbre::DonneDescendantDeFonction SArbre::ChercheDescendantDeFonctionB,
// SArbre::BordDroitSatisfaitNoeud SArbre::BordDroitSatisfait, the node's
// cooccurrence flags SArbre::ADrapeauCoocs and their second flags
// SArbre::ASorteCoocs, Mot::EstEnumere529 Mot::ANiveau1A4,
// Mot::AccepteGenreNombre Mot::DonneInfoMorpho2.

using notation_conditions::CooccurrencesPaire;

namespace {

using lectures_noeud::Avant;

// Masks over a word returned by CooccurrencesPaire. Bit 6 gathers kinds 6, 12 and 13, so a test of
// kBit6 cannot tell these three apart.
constexpr uint16_t kBit3 = 1u << 3;
constexpr uint16_t kBit4 = 1u << 4;
constexpr uint16_t kBit6 = 1u << 6;

// Accepts null so that a child lookup can be passed in directly: a missing child and a child
// without a head word both give null, and callers need one test for the two cases.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// Does not test for null: callers check the head word first.
bool UnSens(const Mot* mot, uint16_t trait)
{
    return mot->ATraitSemantiqueQualifie(trait, 0);
}

// True as soon as one bit of the mask is set. The mask is 64 bits wide because
// PondereApposition129 asks for 0x200000000, which does not fit in 32.
bool AMarque(SArbre* noeud, uint64_t marque)
{
    return (noeud->DonneMarques() & marque) != 0;
}

// Another reading of the head word (over its token) passes the word test.
template <bool (*Predicat)(const Mot*)>
bool AutreLecture(SArbre* noeud)
{
    return noeud->AAutreLecture(&lectures_noeud::SurMot<Predicat>, nullptr);
}

}  // namespace

void PondereComplementNom437(SArbre* a, SArbre* b)
{
    // The introducer's weighting comes before the category guard, so it reaches heads and
    // dependants of other categories too; everything after the guard needs a head of category 45
    // and a b of category 437.
    const Mot* tete = Noyau(a);
    if (tete == nullptr || Noyau(b) == nullptr) return;
    const Mot* introducteur = Noyau(b->DonneIntroducteur());
    if (introducteur != nullptr && introducteur->ATrait(1363)) PondereCandidat(90, true);
    if (!tete->EstCategorie(45) || b->DonneCategorie() != 437) return;
    // The two halvings multiply: a marked b keeps 25 %, and 22.5 % if its introducer has already
    // cost 10 %.
    if (tete->EstLexie(1128) && a->DonneNombre() == 1 && Avant<&MotDeterminant1066SingulierMasculinSans277>(a)) {
        PondereCandidat(50, true);
        if (AMarque(b, 0x200000)) PondereCandidat(50, true);
    }
    if (a->BordDroitSatisfait(&EstClasse602)) PondereCandidat(35, true);
    if (!SansMarques18F00000(b) || !tete->ATraitSemantique(1711)) return;
    PondereCandidat(85, true);
    // The number word must touch the head; with another word between them the weight stays at 85
    // %. When it does touch, 85 % and 70 % together leave 59.5 %.
    SArbre* nombre = a->DonneFilsGaucheDeFonction(fonction::quantifieur);
    if (nombre != nullptr && nombre->DonneCategorie() == 71 && nombre->EstImmediatementAvant(a))
        PondereCandidat(70, true);
}

bool AdmetCorrelative238(SArbre* a, SArbre* b)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    // These first tests look at b alone and admit it whatever the head is, without changing the
    // weight. The head's category matters once they have all failed.
    const uint16_t c = b->DonneCategorie();
    if (c == 558 || EstCategorieDeClasse(c, 632)) return true;
    if ((c == 561 || c == 151) && b->ADrapeauCoocs(516)) return true;
    if ((c == 560 || c == 511) && b->DonneFilsDroitDeFonction(137) != nullptr) return true;
    if (tete->EstCategorie(208)) {
        if (!tete->ATrait(1290)) PondereCandidat(75, true);
        return true;
    }
    if (!tete->EstCategorie(51) || (!tete->EstLexie(973) && !tete->EstLexie(lexie::necessaire))) return false;
    const Mot* modifieur = Noyau(b->DonneFilsGaucheDeFonction(18));
    // One of these four alternatives is enough. The test on modifieur guards against null because
    // b may have no left child 18.
    return a->FonctionsFilsParmi(nullptr, nullptr, true, 215) || !mot->EstCategorie(35) ||
           (modifieur != nullptr && modifieur->EstLexie(lexie::aussi)) || a->DonneCategorie() == 324;
}

void PondereComplementVerbal58Bis(SArbre* a, SArbre* b, bool complet)
{
    const Mot* mot = Noyau(b);
    if (Noyau(a) == nullptr || mot == nullptr) return;
    // Applied in both modes, before complet is looked at. With complet, this step, the
    // cooccurrence step and the right edge step can add up to 50 x 50 x 75, which is 18.75 %,
    // before the last call weighs again.
    if (!NoyauATrait191_167_172_197Sans1348(a)) PondereCandidat(50, true);
    const uint16_t paire = CooccurrencesPaire(0);
    if (!complet) {
        if ((paire & kBit6) != 0) PondereCandidat(50, true);
        return;
    }
    // Kind 3 counts here but not in the short mode above. Trait 2658 on b spares the candidate as
    // long as a carries one of the marks that SansMarques18F00000 tests.
    if ((paire & (kBit6 | kBit3)) != 0 && (!mot->ATrait(2658) || SansMarques18F00000(a))) PondereCandidat(50, true);
    if (EstSansTrait2126EtBordDroitNominal(a, b)) PondereCandidat(75, true);
    // The arguments are swapped on purpose of the callee's order: b comes first here, unlike in
    // the other calls of this function.
    PondereSelonComplementDroit206(b, a);
}

bool PondereApposition129(SArbre* a, SArbre* b, bool /*complet*/)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    if ((!AMarque(a, 0x100000) && b->EstCoordination()) || a->DonneFilsDroitDeFonction(39) != nullptr) return false;
    const uint16_t categorie = a->DonneCategorie();
    if (categorie == 228) return true;
    // Compares the two lookups with each other, not with null: when a has neither descendant both
    // are null, the comparison holds and the apposition goes on.
    if (a->ChercheDescendantDeFonctionB(160) != a->ChercheDescendantDeFonctionB(159) || AMarque(a, 0x200000000ULL))
        return false;
    if (mot->ANiveau1A4() && AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(b)) return false;
    // From here on a is of category 511 or 514, so the determiner tests and the final weighting
    // for a complement 206 do not concern other categories.
    if (categorie != 511 && categorie != 514) return true;
    SArbre* determinant = a->DonneFilsGaucheDeFonction(fonction::determinant);
    // A group without a determiner skips this whole block and goes straight to the test of
    // complement 206, where the null determiner selects 50 %.
    if (const Mot* d = Noyau(determinant)) {
        if (d->EstCategorie(61) || d->EstCategorie(62)) return false;
        // The cases exclude one another and the first match wins: a determiner node of category 63
        // gets its own weighting even if it would also pass the plural test below.
        if (determinant->DonneCategorie() == 63) {
            if (!AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(a))
                PondereCandidat(85, true);
            else
                PondereCandidat(a->DonneFilsDroitDeFonction(248) != nullptr ? 50 : 60, true);
        } else if (EstCategorie255OuDeterminantPluriel(determinant, true)) {
            // Starting positions decide the order: this applies when b stands before a. The 40 %
            // here and the 40 % for a quantifiable a multiply, so a group 511 that meets both
            // keeps 16 %.
            if (categorie == 511 && b->DonneDebut() < a->DonneDebut()) {
                if (mot->EstLexie(lexie::avoir) && AObjet74Lexie397DetermineSingulierContigu(b, a, true)) return false;
                PondereCandidat(40, true);
            }
            if (EstNomQuantifiable(a)) PondereCandidat(40, true);
        } else if (d->EstLexie(lexie::quelqueDeterminant)) {
            SArbre* relative = a->DonneFilsDroitDeFonction(248);
            if (relative != nullptr && EstCategorieArbre489a493(relative)) return false;
            PondereCandidat(85, true);
        }
        if (categorie == 514) {
            // The coordination is compared as a whole: a node on b's left edge must have
            // determiners equivalent to those of a.
            if ((a->EstCoordinationDeSorte4() || a->EstCoordinationDeSorte8()) &&
                b->BordGaucheSatisfaitAvecNoeud(&OntDeterminantsEquivalents, a, false))
                PondereCandidat(75, true);
        } else {
            // Refuses when the whole chain holds. The last comparison, complement start against
            // the end of a's head, requires that nothing stands between the head and its
            // complement.
            SArbre* complement = a->DonneFilsDroitDeFonction(85);
            if (mot->EstLexie(lexie::avoir) && b->ASorteCoocs(2) && tete->EstLexie(397) &&
                NoyauATrait1066EtNombre(determinant, 1) && determinant->EstImmediatementAvant(a) &&
                complement != nullptr && EstCategorieDeClasse(complement->DonneCategorie(), 636) &&
                complement->DonneDebut() == a->DonneFinNoyau())
                return false;
        }
    }
    // Multiplies with what the determiner has already cost: after a determiner node 63 at 85 %, a
    // determiner word of trait 1066 brings the weight to 72.25 %, another one to 42.5 %.
    if (a->DonneFilsDroitDeFonction(206) != nullptr) {
        const Mot* d = Noyau(determinant);
        PondereCandidat(d != nullptr && d->ATrait(1066) ? 85 : 50, true);
    }
    return true;
}

bool PondereComplementNomQuantifiable64(SArbre* a, SArbre* b)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    // Word 1, the lexicalised cooccurrences, refuses; the same kinds found in word 0 further down
    // merely lower the weight. The two words must not be exchanged.
    if ((CooccurrencesPaire(1) & (kBit4 | kBit6)) != 0) return false;
    if (EstLexie468FinalOuDetermine(b, a, false)) PondereCandidat(95, true);
    if (EstNoeud407CardinalIntroduitContigu(a, b)) PondereCandidat(70, true);
    const uint16_t paire = CooccurrencesPaire(0);
    if (EstNomQuantifiable(a)) {
        // With kind 6 present the determiner test of the other branch is not tried, even when this
        // inner condition spares the candidate.
        if ((paire & kBit6) != 0) {
            if (!mot->ATrait(2658) || b->DonneDebut() >= a->DonneDebut() || SansMarques18F00000(a))
                PondereCandidat(50, true);
        } else if (EstTraitsDeterminant1066Admis(a)) {
            PondereCandidat(85, true);
        }
    } else {
        // The steps of this branch accumulate: kind 4 or 6, then the shared start, then an
        // adjective head give 25 x 85 x 80, or 17 %; without cooccurrences the same case keeps 34
        // %.
        PondereCandidat((paire & (kBit4 | kBit6)) != 0 ? 25 : 50, true);
        if (EstIntroduitMemeDebutDetermine1066(a)) PondereCandidat(85, true);
        if (tete->EstCategorie(51) || tete->EstCategorie(208)) PondereCandidat(80, true);
    }
    return true;
}

bool AdmetComplementDeNomSansArticle(SArbre* a, SArbre* b, bool pondere)
{
    // The parameter pondere acts on the weight alone: with false the function gives the same
    // answer and can serve as a plain test.
    const Mot* tete = Noyau(a);
    if (tete == nullptr || Noyau(b) == nullptr) return false;
    for (uint16_t f : {248, 204, 206, 39, 139, 146, 145, 261, 19, 94, 80, 225, 125, 100, 101})
        if (a->DonneFilsDroitDeFonction(f) != nullptr) return false;
    // A right child 87 does not exclude the complement by itself, which is why it is absent from
    // the list above; two categories of it do.
    const SArbre* f87 = a->DonneFilsDroitDeFonction(87);
    if (f87 != nullptr && (f87->DonneCategorie() == 469 || f87->DonneCategorie() == 343)) return false;
    if (a->DonneCategorie() == 494) return false;
    SArbre* determinant = a->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* d = Noyau(determinant);
    if (d != nullptr && determinant->DonneFilsGaucheDeFonction(fonction::determinantPartitif) != nullptr) return false;
    // Each trait of the head goes with one number of the determiner: 568 with singular (1), 556 or
    // the lexeme temps with plural (2). The lexeme temps counts only when
    // PermetReglesNiveau1Strict holds.
    if (d != nullptr && tete->ATrait(1114) && determinant->EstImmediatementAvant(a) &&
        ((tete->ATrait(568) && NoyauATrait1066EtNombre(determinant, 1)) ||
         ((tete->ATrait(556) || (PermetReglesNiveau1Strict() && tete->EstLexie(lexie::temps))) &&
          NoyauATrait1066EtNombre(determinant, 2)))) {
        SArbre* epithete = a->DonneFilsDroitDeFonction(137);
        if (epithete != nullptr && EstParticipePasse208AvecValeurs271Et529(epithete)) return false;
    }
    if (a->DonneCategorie() == 511 && tete->EstLexie(1020)) return false;
    if (EstNomPropre68Trait1218(a) || EstPronomIndefiniATrait1431_1433_1445(a)) return false;
    SArbre* nombre = a->DonneFilsGaucheDeFonction(fonction::quantifieur);
    bool suffisant = false;  // the complement needs no further weighting
    if (d != nullptr && a->DonneFilsGaucheDeFonction(227) == nullptr &&
        (d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1068) || EstDeterminantATrait1064Singulier(determinant))) {
        // Genders and numbers are bit sets, so a zero intersection means disagreement. The tests
        // are chained and one weighting at most applies: once the gender disagrees, the number is
        // not looked at. A plural determiner (2) before a singular b (1) gives 2 & 1 = 0 and 85 %;
        // the reverse gives 75 %.
        if (pondere) {
            const uint16_t genreB = b->DonneGenre();
            const uint16_t nombreB = b->DonneNombre();
            if ((determinant->DonneGenre() & genreB) == 0) {
                PondereCandidat(70, true);
            } else if ((determinant->DonneNombre() & nombreB) == 0) {
                PondereCandidat(nombreB == 1 ? 85 : 75, true);
            } else if (nombreB == 2 && !NoyauATrait1066EtMarque277(determinant) && (a->DonneGenre() & genreB) == 0) {
                PondereCandidat(a->EstGenreVariable() && tete->DonneInfoMorpho2(genreB, 2, nullptr) ? 85 : 75, true);
            }
        }
        // Without a number word the determiner is enough, and the agreement weighting above is the
        // last one.
        if (nombre == nullptr) {
            suffisant = true;
        } else if (d->ATrait(1064)) {
            // Returns at once: after a determiner of trait 1064 with a number word, the senses
            // decide between admission and refusal, with no intermediate weight.
            return UnSens(tete, 1703) || UnSens(tete, 1717);
        } else if (NoyauATrait1066EtNombre(determinant, 2)) {
            suffisant = UnSens(tete, 1862) || UnSens(tete, 1703) || UnSens(tete, 1717);
        } else if (!UnSens(tete, 1703)) {
            // Lacking both senses does not refuse, it leaves a tenth of the weight. Sense 1717
            // alone admits at full weight.
            if (!UnSens(tete, 1717)) PondereCandidat(10, pondere);
            return true;
        } else {
            suffisant = true;
        }
    } else if (d != nullptr || nombre == nullptr) {
        // Also reached by a head whose determiner failed the test above, or that has an introducer
        // 227; its number word is then ignored. A variable number must be plural (2), while a node
        // whose number does not vary passes.
        if (tete->EstCategorie(120)) return !(a->EstNombreVariable() && a->DonneNombre() != 2);
        if (tete->EstCategorie(119)) return true;
        if (a->DonneCategorie() != 334) return false;
        return !a->EstNombreVariable() || a->DonneNombre() == 2;
    } else {
        if (!tete->ATraitSemantique(1711)) return false;
        // Here there is a number word and no determiner. A number node of category 71 avoids the
        // final halving; another one is admitted at 50 %.
        suffisant = nombre->DonneCategorie() == 71;
    }
    if (!suffisant) PondereCandidat(50, pondere);
    return true;
}

bool PondereComplementNom91(SArbre* a, SArbre* b, bool complet)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    if (AComplement137AccepteAutre(a, b)) return false;
    // Runs before the introducer is checked, so its weightings stay in place even when the next
    // test refuses b.
    PondereComplementNom437(a, b);
    const Mot* introducteur = Noyau(b->DonneIntroducteur());
    if (introducteur == nullptr) return b->DonneCategorie() == 137 || b->DonneCategorie() == 139;
    const uint8_t poids421 = OctetTraitMot(introducteur, 421);
    if (introducteur->ATrait(421) && poids421 != 128) {
        // Needs complet and a head with sense 1862; otherwise no introducer is exempted. When it
        // holds, the introducer's own percentage and the further 90 % are both skipped.
        const bool saute = complet && UnSens(tete, 1862) &&
                           (introducteur->EstLexie(lexie::apres) || introducteur->EstLexie(lexie::avant) ||
                            (introducteur->EstLexie(lexie::par) && UnSens(mot, 1862) &&
                             EstNomIntroduitParTrait1127Ou1247SansTrait1127(b)));
        if (!saute && !EstEnFinNonSuiviDePonctuation180(b) &&
            (!EstEnDebutOuPrecedeDeVirgule(a) || !EstEnFinOuSuiviDeVirgule(b))) {
            // Weight 128 stands for 100 %, and the division drops the fraction: 96 gives 75, and
            // 100 gives 78. The product is computed as int, so the byte cannot overflow.
            PondereCandidat(poids421 * 100 / 128, true);
            SArbre* epithete = b->DonneFilsDroitDeFonction(137);
            if (complet && !b->ADeterminant() && epithete != nullptr && epithete->EstDetache())
                PondereCandidat(90, true);
        }
    } else if (introducteur->ATrait(421)) {
        // EstGroupeIntroduitParticulier, whose test is not known, admits
        // no group here.
        if ((EstGroupeIntroduitAdmis(b, 1, 1) || EstGroupeQuantifiable(b, true)) &&
            !(mot->ATrait(218) && UnSens(mot, 1695)) && !mot->ATrait(226) && !IntroducteurTrait421NonFinal(b) &&
            (!introducteur->EstLexie(lexie::enPreposition) || !mot->ATraitSemantique(1831)))
            PondereCandidat(90, true);
    } else if (!(tete->ATrait(2544) && introducteur->EstLexie(518))) {
        // Reached when the introducer lacks trait 421. The exemption needs both the head's trait
        // and the lexeme; one without the other still costs 65 %.
        PondereCandidat(35, true);
    }
    // A marked b takes 85 % and skips the right edge test, so these two weightings do not combine.
    if (!SansMarques18F00000(b))
        PondereCandidat(85, true);
    else if (!Avant<&MotEstVirgule>(b) && a->BordDroitSatisfaitAvecNoeud(&AdjectifAccepteComplementIntroduit, b, false))
        PondereCandidat(50, true);
    // Four alternatives share one weighting: meeting several still costs 25 % once. With an
    // introducer lacking trait 421 and a marked b, the total is 35 x 85 x 75, about 22 %.
    if ((mot->EstCategorie(45) && !b->ADeterminant() && !EstNomSemantique1711OuTrait1127Ou1247(b) &&
         (b->DonneFilsDroitDeFonction(248) != nullptr || b->DonneFilsDroitDeFonction(206) != nullptr)) ||
        AComplement137ParticipeContigu(a, b) || EstNoeud437Nombre71Introduit(b) ||
        AComplementDroit206EtAutreNeutre(a, b))
        PondereCandidat(75, true);
    return true;
}

bool PondereComplementVerbal64(SArbre* a, SArbre* b)
{
    const Mot* verbe = Noyau(a);
    const Mot* mot = Noyau(b);
    if (verbe == nullptr || mot == nullptr) return false;
    // All the refusals come before the first weighting, so a false result from here leaves the
    // weight as it was.
    if (EstCategorie405Lexie237Introduit(b) || EstLexie616FinalAvantClasse636(a, b) ||
        EstBordDroitLexie690ApresLexie1055(a, b) ||
        (NoyauEstLexie673Ou803(b) && b->FonctionsFilsParmi(nullptr, nullptr, true, 227)))
        return false;
    const uint16_t paire = CooccurrencesPaire(0);
    if (EstLexie673Ou803AvecComplementOuTrait193(b)) {
        // To be spared, the pair must meet the three conditions together: trait 2658 on the verb,
        // the verb starting first, and b set between commas.
        if ((paire & kBit6) != 0 && (!verbe->ATrait(2658) || a->DonneDebut() >= b->DonneDebut() || !b->EstDetache()))
            PondereCandidat(50, true);
    } else if ((paire & (kBit4 | kBit6)) != 0) {
        PondereCandidat(25, true);
    } else {
        PondereCandidat(50, true);
        // Both extra halvings sit under this reading test and may both apply: 50 x 50 x 50 leaves
        // 12.5 %.
        if (SansMarques18F00000(b) && AutreLecture<&MotEstInfinitifHorsTraits1223a1227>(b)) {
            if (NoyauLexie185AvecComplement60Lexie826(a)) PondereCandidat(50, true);
            SArbre* objet = a->DonneFilsDroitDeFonction(fonction::objetDirect);
            const Mot* nom = Noyau(objet);
            // The trait is checked before its byte is compared with the threshold, and a byte of
            // exactly 108 does not count. The object's head must end where b starts, so an
            // intervening word cancels the halving.
            if (nom != nullptr && nom->EstCategorie(45) && nom->ATrait(2532) && OctetTraitMot(nom, 2532) > 108 &&
                objet->DonneFinNoyau() == b->DonneDebut())
                PondereCandidat(50, true);
        }
    }
    return true;
}

bool PondereComplementAdjectif206(SArbre* a, SArbre* b)
{
    const Mot* tete = Noyau(a);
    // Missing nodes give true here, without any weighting: this function does not refuse, and
    // ChoisitCategorieSelonComplement206 ignores its result.
    if (tete == nullptr || Noyau(b) == nullptr) return true;
    if (tete->EstCategorie(45)) {
        bool marque = false;
        // The call reports through marque whether the complement found is marked; a marked one is
        // left out of the weighting, as is a missing one.
        SArbre* complement = a->DonneFilsDroitDeFonctionEtMarques(85, &marque, nullptr, nullptr, nullptr);
        if (complement != nullptr && !marque) {
            if (!EstVerbeAvecLexie185OuChaine154(b))
                PondereCandidat(70, true);
            else if (EstGroupeIntroduitNominal(complement))
                PondereCandidat(85, true);
        }
        if (UnSens(tete, 1862) &&
            EstDeterminantNumeralOuCardinalNonChiffre(a->DonneFilsGaucheDeFonction(fonction::determinant)) &&
            AutreLecture<&MotEstLexie623>(b) && b->SansFilsSignificatif(false) && EstEnFinOuSuiviDeVirgule(b))
            PondereCandidat(25, true);
    }
    // Outside the noun test, so b is also weighed after heads of other categories.
    PondereSelonLecturesEtObjet74(b);
    return true;
}

bool ChoisitCategorieSelonComplement206(SArbre* a, SArbre* b, bool detache)
{
    const Mot* tete = Noyau(a);
    if (tete == nullptr || Noyau(b) == nullptr) return false;
    if (!EstParticipePresentPlausible(b, false) || a->DonneCategorie() == 119) return false;
    if (tete->EstLexie(1020) || tete->EstLexie(1057)) return false;
    // These restrictions concern a b with a competing reading as lexeme 1092; other dependants go
    // straight to the weightings.
    if (AAutreLectureLexie1092(b)) {
        SArbre* incise = b->DonneFilsDroitDeFonction(125);
        if (incise != nullptr && b->EstImmediatementAvant(incise)) return false;
        if (b->SansFilsDroit(false) && lectures_noeud::Apres<&MotEstCategorie185>(b)) return false;
        if (tete->EstCategorie(45) && (tete->ATraitSemantique(1862) || tete->ATraitSemantique(1711)) &&
            b->DonneFilsDroitDeFonction(fonction::objetDirect) == nullptr)
            return false;
    }
    // The weightings run before the last refusals, so a candidate rejected below may already have
    // been scaled.
    PondereComplementAdjectif206(a, b);
    if (!PondereSelonComplements248_206_87(a, b)) return false;
    const uint16_t categorie = a->DonneCategorie();
    uint16_t choisie = 513;
    // The tests are ordered by priority. For a of category 511, a b between commas keeps 511 even
    // with detache; a b not between commas gives 513 with detache and 511 without it.
    if (b->EstDetache()) {
        choisie = categorie;
    } else if (detache) {
        if (categorie == 133 && ((a->DonneNombre() == 1 && a->DonneGenre() == 2) || !a->EstDetacheOuEnDebut()))
            return false;
    } else if (categorie == 68 || categorie == 286 || categorie == 511) {
        choisie = categorie;
    } else if (categorie == 129) {
        if (!tete->ATrait(1434) && !tete->ATrait(1436)) return false;
        PondereCandidat(60, true);
        choisie = categorie;
    } else if (categorie == 360) {
        choisie = 483;
    }
    // Reached after every refusal has been passed, so a rejected candidate does not get its
    // category set here.
    MetsCategorieCandidat(choisie);
    return true;
}
