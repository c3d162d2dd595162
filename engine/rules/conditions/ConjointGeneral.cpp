/*
 * Decides whether a dependant node may join an existing coordination as its next conjunct, by
 * running the pair through a chain of category tests. AccepteConjointGeneral packs the pair into a
 * Paire, and each stage returns a Suite that accepts, refuses or names the next stage: Entree
 * first, then ParPremier on the coordination's category, ParDependant on the dependant's category,
 * and Repli for what remains. Control moves only forward through these stages. On the way the
 * tests call PondereCandidat, ChoisitCategorieCoordination and AjouteMarquesARetirer, which are
 * given no node, so their effect lies outside the returned bool. Nothing here takes such a call
 * back when a later test refuses, so the place of each call relative to the refusals matters.
 */
#include "engine/rules/conditions/ConjointGeneral.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ConjointsFamilles.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/GroupesCoordonnes.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/NomsCoordonnes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::CommeCoordination;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

template <bool (*F)(const Mot*)>
bool Precede(SArbre* noeud)
{
    return noeud->ChercheMotPrecedent(&Rappel<F>, nullptr) != nullptr;
}
template <bool (*F)(const Mot*)>
bool Suivi(SArbre* noeud)
{
    return noeud->ChercheMotSuivant(&Rappel<F>, nullptr) != nullptr;
}

bool Classe(uint16_t categorie, int classe)
{
    return EstCategorieDeClasse(categorie, classe);
}

// Gives 0 for a node that is not a coordination, so a test such as == 1 also proves that the node
// is a coordination, while < 2 lets a plain node through.
uint16_t NbCoordonnes(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->DonneNbCoordonnes() : 0;
}

// Falls back to the node itself when there is no coordination or no last conjunct, so a caller can
// treat a plain node as its own last conjunct.
SArbre* DernierCoordonne(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    SArbre* dernier = c != nullptr ? c->DonneDernierCoordonne() : nullptr;
    return dernier != nullptr ? dernier : noeud;
}

SArbre* PremierCoordonne(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    SArbre* premier = c != nullptr ? c->DonnePremierCoordonne() : nullptr;
    return premier != nullptr ? premier : noeud;
}

// A plain node is tested directly, so the callers in ParDependant need not know whether the
// coordination already has several conjuncts.
bool PremierCoordonneSatisfait(SArbre* noeud, PredicatNoeud test)
{
    Coordonnant* c = CommeCoordination(noeud);
    return c != nullptr ? c->PremierCoordonneSatisfait(test) : test(noeud);
}

// Two nodes without a head word do not count as equal: both heads must exist before their numbers
// are compared.
bool MemeNoLexie(SArbre* a, SArbre* b)
{
    const Mot* ma = Noyau(a);
    const Mot* mb = Noyau(b);
    return ma != nullptr && mb != nullptr && ma->DonneNoLexie() == mb->DonneNoLexie();
}

bool EstType4Ou8(SArbre* c)
{
    return c->EstCoordinationDeSorte4() || c->EstCoordinationDeSorte8();
}

bool MotEstPreposition5(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 5;
}

// Adapts the two-argument test to the three-argument callback that
// UnFilsSatisfaitAvecCodeDansSousArbre is given in GroupesNominaux; the value is ignored.
bool EstDeterminantCardinalOu348Valeur(SArbre* noeud, ValeurArbre /*valeur*/, uint16_t fonction)
{
    return EstDeterminantCardinalOu348(noeud, fonction);
}

// The subject starts after the head (after the auxiliary for a compound
// past participle).
bool SujetInverse(SArbre* noeud, SArbre* sujet)
{
    // A missing subject counts as not inverted, and so does a missing head word below. VerbesFinis
    // compares two of these results, so both cases read as the normal order.
    if (sujet == nullptr) return false;
    SArbre* auxiliaire = FilsGauche(noeud, fonction::auxiliaire);
    // The auxiliary is compared by its start and a simple head by its end. In "a-t-il mangé" the
    // subject stands before the end of the participle, so comparing with the participle would miss
    // the inversion. With a simple verb spanning 3 to 4, a subject starting at 4 is inverted and
    // one starting at 2 is not.
    if (EstCategorie(noeud, 205) && auxiliaire != nullptr) return sujet->DonneDebut() >= auxiliaire->DonneDebut();
    const Mot* tete = Noyau(noeud);
    return tete != nullptr && sujet->DonneDebut() >= tete->DonneFin();
}

// Where a step sends the decision on.
enum class Suite { Accepte, Refuse, DispatchS, DispatchC, Fallback, PorteType64 };

Suite Decide(bool accepte)
{
    return accepte ? Suite::Accepte : Suite::Refuse;
}

// The facts about one pair, computed once in AccepteConjointGeneral and read by each stage. It
// owns nothing: the nodes belong to the caller. It is filled by position there, so the order of
// the fields must match that initializer.
struct Paire {
    SArbre* coordination;
    SArbre* dependant;
    // Category from DonneCategorieAnterieure on the coordination, whereas the next field comes
    // from DonneCategorie on the dependant. The two are not read the same way.
    uint16_t s;
    uint16_t c;
    // Category of the dependant's head word, which can differ from the category of the whole
    // group. Entree branches on it, while the later stages branch on the group categories.
    uint16_t w;
    bool meme;
    // A reference to the caller's flag, so a stage holding a const Paire can still change it.
    bool& ponderer;
};

// The finite verbs after the dispatch by the head word's category.
Suite VerbesFinis(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    // Without a finite head the coordination stays here only as a compound 205. A simple 205 goes
    // straight to DispatchC, which changes nothing in the outcome because ParPremier has no case
    // for 205 and would send it there too.
    if (!Noyau(co)->EstVerbeFini()) {
        if (p.s != 205) return Suite::DispatchS;
        if (!co->EstFormeComposee()) return Suite::DispatchC;
    }
    const uint16_t m1 = co->DonneModes();
    const uint16_t m2 = de->DonneModes();
    // Subjects are compared only for a coordination of kind 8 in which neither side has mode bit
    // 8. The other pairs leave with at most a weighting, whose condition needs kind 1, bit 8 on
    // exactly one side (modes 8 and 1 give 8 against 0) and a dependant that does not end the
    // sentence.
    if (!co->EstCoordinationDeSorte8() || (m1 & 8) != 0 || (m2 & 8) != 0) {
        PondereCandidat(50, co->EstCoordinationDeSorte1() && (m1 & 8) != (m2 & 8) && !de->EstEnFinDePhrase());
        return Suite::DispatchS;
    }
    bool marque = false;
    bool sansEtendue = false;
    // This lookup also fills the two flags used in the weighting below. The other subject is taken
    // from the last conjunct, the nearest neighbour of the dependant, and not from the
    // coordination as a whole.
    SArbre* s1 = de->DonneFilsDeFonctionEtMarques(fonction::sujet, &marque, &sansEtendue);
    SArbre* dernier = DernierCoordonne(co);
    SArbre* s2 = Fils(dernier, fonction::sujet);
    if (s1 != nullptr || s2 != nullptr) {
        // Either both verbs have their own subject or neither has: one subject alone refuses the
        // pair. With none on either side the block is skipped and the dispatch goes on.
        if (s1 == nullptr || s2 == nullptr) return Suite::Refuse;
        SArbre* conjonction = Fils(co, fonction::coordonnant);
        const Mot* mot = Noyau(conjonction);
        PondereCandidat(50, mot != nullptr && mot->ANiveau1A4() && sansEtendue && !marque &&
                                FilsGauche(conjonction, 295) != nullptr &&
                                (Fils(de, 162) != nullptr || Fils(de, 163) != nullptr || Fils(de, 164) != nullptr ||
                                 Fils(de, 165) != nullptr));
        // Both subjects must stand on the same side of their verb. A subject before the verb in
        // one conjunct and after it in the other gives false against true, and the pair is
        // refused.
        if (SujetInverse(de, s1) != SujetInverse(dernier, s2)) return Suite::Refuse;
    }
    return Suite::DispatchS;
}

// Sections A to F: the entry, the noun path, the vetoes, the comparatives,
// the introducers and the dispatch by the head word's category.
Suite Entree(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    const uint16_t s = p.s;
    const uint16_t c = p.c;
    const uint16_t w = p.w;
    if (!EstNomCompatibleAvecCoordination(co, de)) return Suite::Refuse;
    // The pairs of 45 with 511 or 68 enter this block even when PeutEtreCoordonne agrees, because
    // they need the stricter quantity test below. Pairs that leave the block without a refusal
    // still go through the rest of Entree.
    if (!PeutEtreCoordonne(de, false) || (c == 45 && (s == 511 || s == 68)) || (s == 45 && (c == 68 || c == 511))) {
        if (c == 45 && s == 63) return Suite::Refuse;
        // The only pairs that survive are 45 with 45, 511 or 68, and 68 with 45 or 511, the
        // coordination's category given first. The relation is not symmetric: 45 then 511 goes on,
        // 511 then 45 is refused.
        if (!(((s == 45 || s == 68) && (c == 511 || c == 45)) || (s == 45 && c == 68))) return Suite::Refuse;
        if (!EstQuantiteLexicaleAvecDeterminant1080(de)) return Suite::Refuse;
        if (!co->EstCoordinationDeSorte4() && !EstLexie(de, lexie::autreNom)) return Suite::Refuse;
        const bool quantifie = EstLexie(de, 535) || EstLexie(de, 534);
        const bool quantifie6 = quantifie && de->DonneCodeNoyau() == 6;
        // The weighting depends on how many conjuncts are already attached. A count of 0, meaning
        // a plain node, matches neither branch and adds no weighting.
        const uint16_t nb = NbCoordonnes(co);
        if (nb == 1) {
            SArbre* complement = FilsDroit(co, 137);
            if (complement == nullptr) complement = FilsDroit(co, 85);
            if (complement != nullptr && complement->EstCoordination()) {
                if (quantifie6) return Suite::Refuse;
                PondereCandidat(50, quantifie);
            } else {
                PondereCandidat(70, true);
            }
        } else if (nb > 1) {
            if (quantifie6)
                PondereCandidat(50, true);
            else
                PondereCandidat(90, quantifie);
        }
    }

    // General vetoes and shortcuts.
    if (AMarque(de, 0x80) && !AMarque(co, 0x80) && !de->EstVerbe()) AjouteMarquesARetirer(0x80);
    if ((co->EstCoordinationDeSorte512() || co->ADrapeauCoordination5() || co->EstCoordinationDeSorte1()) &&
        AMarque(co, 0x40) && de->EstEnFinDePhrase() && EstVerbeEnBordDePhrase(de))
        return Suite::Refuse;
    // For these categories identity settles the matter: the same category on both sides accepts,
    // anything else refuses, and no later stage is consulted.
    if (Parmi(c, {427, 372, 319}) || Parmi(s, {410, 411, 438, 439, 395, 396, 403, 372, 319})) return Decide(p.meme);

    // Comparative pairs.
    if (!EstType4Ou8(co)) {
        // The two right children are searched only for a coordination
        // flagged 5 with one conjunct: the searches, the flag, the count and
        // the mark only read, so the order of the tests changes nothing.
        const bool comparative = co->ADrapeauCoordination5() && NbCoordonnes(co) == 1;
        SArbre* r252 = comparative ? FilsDroit(co, 252) : nullptr;
        SArbre* r11 = comparative ? FilsDroit(co, 11) : nullptr;
        // Child 252 has priority over child 11 when both exist. Once this block is entered the
        // answer is final, so a comparative pair does not reach the dispatch.
        if (comparative && (r252 != nullptr || r11 != nullptr) && AMarque(co, 0x100)) {
            bool accepte = false;
            if (r252 != nullptr) {
                SArbre* r45 = FilsDroit(co, fonction::attributDuSujet);
                accepte = r45 != nullptr && Classe(r45->DonneCategorie(), 633) && Classe(c, 633);
            } else {
                // This early accept leaves the ponderer flag as it was, unlike the accepts that
                // pass through the end of the block.
                if (co->DonneCategorie() == 376 && c == 376) return Suite::Accepte;
                SArbre* premier = r11->DonneFilsSansEtendue();
                if (premier == nullptr) return Suite::Refuse;
                // When the first conjunct's inner child has a left child 95, the pair is compared
                // on that child. Otherwise the introducers are compared, so the same word has to
                // open both sides.
                SArbre* g95 = FilsGauche(premier, 95);
                if (g95 != nullptr)
                    accepte = MemeNoLexie(g95, FilsGauche(de, 95));
                else
                    accepte = MemeNoLexie(premier->DonneIntroducteur(), de->DonneIntroducteur());
            }
            // Cleared only on acceptance; a refused comparative leaves the caller's value alone.
            if (accepte) p.ponderer = false;
            return Decide(accepte);
        }
    } else {
        SArbre* r104 = FilsDroit(de, 104);
        if (((EstLexie(de, 944) || w == 131) && EstLexie(r104, lexie::autreAdjectif)) ||
            (EstLexie(de, lexie::autreNom) && ATrait(FilsGauche(de, fonction::determinant), 1418)))
            AjouteMarquesARetirer(0x80);
    }

    // Interrogative and relative introducers.
    if (EstInterrogatifOuGroupe437Marque800(co, s))
        return Decide(EstInterrogatifOuGroupe437Marque800(de, c) && MemeIntroducteurSiSimple(co, de));

    // By the head word's category.
    PondereSelonModifieurLexie874(co, de);
    if (w == 51 || w == 45) {
        SArbre* conjonction = Fils(co, fonction::coordonnant);
        if (conjonction != nullptr && FilsDroit(conjonction, fonction::complementAdverbial) != nullptr &&
            FilsGauche(de, fonction::determinant) == nullptr && ((w == 51 && s == 51) || (w == 45 && s == 45)))
            AjouteMarquesSecondaires(0x20000, co);
        // A quantity phrase joined to something other than 511 is settled here. It needs kind 4 or
        // 8 and one of five categories on the left, and the result keeps the left category. With
        // 511 on the left, the tests below decide.
        if (EstQuantiteLexicaleAvecDeterminant1080(de) && s != 511) {
            if (!EstType4Ou8(co) || !Parmi(s, {405, 45, 370, 276, 68})) return Suite::Refuse;
            ChoisitCategorieCoordination(s);
            return Suite::Accepte;
        }
        if (EstLexie446SansFils(de)) {
            if (!EstType4Ou8(co)) return Suite::Refuse;
            ChoisitCategorieCoordination(s);
            return Suite::Accepte;
        }
        SArbre* r137 = FilsDroit(de, 137);
        if (r137 != nullptr && FilsGauche(r137, 295) != nullptr && !r137->SansFilsSignificatif(true)) {
            // Number and gender are bit sets, and agreement means sharing at least one bit in
            // both. A complement with number 2 beside a dependant with number 1 gives 2 & 1 = 0,
            // so there is no agreement, and as bit 2 is set the condition for weight 85 holds. A
            // complement with number 1 never meets that condition.
            const bool accorde =
                (r137->DonneNombre() & de->DonneNombre()) != 0 && (r137->DonneGenre() & de->DonneGenre()) != 0;
            PondereCandidat(85, !accorde && (r137->DonneNombre() & 2) != 0);
        }
        return Suite::DispatchS;
    }
    if (w == 1) return Decide(AccepteInterjectionsCoordonnees(co, de) || s == 1);
    // Non-finite forms leave for the dispatch at once. A finite clause under a coordination of
    // kind 1 must repeat the head word's lexical number if it passes one of the clause tests;
    // otherwise it goes on to the subject comparison in VerbesFinis.
    if (w == 151) {
        if (!Noyau(de)->EstVerbeFini()) return Suite::DispatchS;
        const bool proposition = EstPropositionAdmiseEnFinDePhrase(de) || EstPropositionAdmiseEntreVirgules(de) ||
                                 (de->DonneMarquesEtat() & 0x200000000) != 0;
        if (proposition && co->EstCoordinationDeSorte1() && !MemeNoLexie(co, de)) return Suite::Refuse;
        return VerbesFinis(p);
    }
    if (w == 205 && de->EstFormeComposee()) return VerbesFinis(p);
    return Suite::DispatchS;
}

// A number group of category 291 with its complement 174.
bool AccepteNombres291(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    SArbre* r1 = FilsDroit(co, 174);
    SArbre* r2 = FilsDroit(de, 174);
    // Only the dependant's category is checked here; the other side is known to be 291 because
    // ParPremier calls this from its case 291. Both sides need the complement 174.
    if (p.c != 291 || r1 == nullptr || r2 == nullptr) return false;
    const uint16_t k1 = r1->DonneCategorie();
    const uint16_t k2 = r2->DonneCategorie();
    // With exactly one conjunct, or with complements 280 on both sides, the head words are free.
    // Otherwise both heads must be of category 73, 74 or 75.
    if (!(NbCoordonnes(co) == 1 || (k1 == 280 && k2 == 280))) {
        const Mot* a = Noyau(co);
        const Mot* b = Noyau(de);
        if (a == nullptr || !Parmi(a->DonneCategorie(), {73, 75, 74}) || !Parmi(b->DonneCategorie(), {73, 75, 74}))
            return false;
    }
    // Complement 280 goes only with 280, while any two other categories may mix. So 280 with 280
    // passes, 174 with 291 passes, and 280 with 291 is refused.
    if (!(k1 == k2 || (k1 != 280 && k2 != 280))) return false;
    if (EstLexie(co, lexie::autreNom) || EstLexie(co, 578) || EstPronomIndefini134AvecFilsGauche114(de) ||
        NoyauATrait1082(de))
        return false;
    ChoisitCategorieCoordination(292);
    return true;
}

// Both the return value and the output flag must be true. The flag starts false, so a call that
// does not set it ends in refusal.
bool RelativesCoordonnees(const Paire& p)
{
    bool sortie = false;
    return AccepteRelativesCoordonnees(p.coordination, p.s, p.dependant, p.c, sortie) && sortie;
}

// The set has gaps that matter: 484 and 486 belong to it, 485 does not. Both ParPremier and
// ParDependant test it before their switch, so a relative on either side is settled by
// RelativesCoordonnees.
bool EstCategorieRelative(uint16_t k)
{
    return (k >= 453 && k <= 455) || k == 479 || k == 481 || k == 482 || k == 484 || (k >= 486 && k <= 493) || k == 553;
}

// G: by the first conjunct's category.
Suite ParPremier(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    const uint16_t s = p.s;
    const uint16_t c = p.c;
    // Tested on the coordination's category first. A relative that appears only on the dependant's
    // side is caught later, at the same point of ParDependant.
    if (EstCategorieRelative(s)) return Decide(RelativesCoordonnees(p));
    switch (s) {
        case 1: return Decide(AccepteInterjectionsCoordonnees(co, de) || c == 1);
        case 21:
            if (!co->EstCoordinationDeSorte8() || c != 21 || !EstLexie(co, lexie::peu) || !ATrait(de, 1042))
                return Suite::Refuse;
            ChoisitCategorieCoordination(35);
            return Suite::Accepte;
        case 35: return c == 511 ? Decide(AccepteCoordinationDeComplements(co, de)) : Suite::DispatchC;
        case 45:
            if (c == 68) {
                const Mot* tete = Noyau(co);
                const bool propre = co->AMajusculeSignificative(false) ||
                                    (ATrait(co, 1180) && tete != nullptr && tete->FormeCommenceParMajuscule());
                // Pair 45 with 68 needs a capital on the coordination and no children on either
                // node. The result takes category 68.
                if (!propre || !DeuxNoeudsSansFils(co, de)) return Suite::Refuse;
                ChoisitCategorieCoordination(68);
                return Suite::Accepte;
            }
            if (c == 511) {
                SArbre* determinant = FilsGauche(de, fonction::determinant);
                if (MotAvantSatisfait<&MotEstDeterminantOuNombre>(co) || determinant == nullptr) return Suite::Refuse;
                // These four calls are independent, so several conditions can hold for one pair.
                // With one conjunct and number 1, the first and third hold whatever the kind of
                // coordination.
                PondereCandidat(70, NbCoordonnes(co) < 2);
                PondereCandidat(70, !EstType4Ou8(co) && !co->EstCoordinationDeSorte2());
                PondereCandidat(70, co->DonneNombre() != 2);
                PondereCandidat(70, !EstCategorie(determinant, 63) && !EstLexie(determinant, 858) &&
                                        !EstLexie(FilsGauche(de, 138), lexie::autreAdjectif));
                return Suite::Accepte;
            }
            return Suite::Refuse;
        case 51:
        case 208:
        case 324:
            if (Classe(c, 622)) return Suite::DispatchC;
            // Passing the adjective test does not accept yet: it sends the pair to ParDependant.
            // If it fails, the participle test still gets its chance and its answer is final.
            if (Classe(c, 632) && AccepteAdjectifsCoordonnes(co, de)) return Suite::DispatchC;
            return Decide(AccepteParticipesCoordonnes(co, de, c, p.ponderer));
        case 63: return Decide(AccepteIndefinisCoordonnes(co, de, c, 63));
        case 71:
        case 230:
            // Category 71 and category 230 may mix, and a mixed pair becomes 230. An identical
            // pair returns before the choice, so 71 with 71 sets no category.
            if (!EstType4Ou8(co) && !co->EstCoordinationDeSorte1()) return Suite::Refuse;
            if (p.meme) return Suite::Accepte;
            if (c != 230 && c != 71) return Suite::Refuse;
            ChoisitCategorieCoordination(230);
            return Suite::Accepte;
        case 68:
        case 69:
        case 86:
        case 90:
        case 94:
        case 119:
        case 120:
        case 124:
        case 129:
        case 276:
        case 286:
        case 334:
        case 456:
        case 467:
        case 494:
        // These categories share a last check on coordinations of kind 64, which
        // AccepteConjointGeneral makes before it moves on to ParDependant.
        case 639: return Suite::PorteType64;
        case 108:
        case 146:
        case 148:
        case 149:
        case 150:
            if (!Classe(c, 633)) return Suite::Refuse;
            // Both weightings can apply to one pair. Outside kinds 4 and 8, a dependant at the end
            // of the sentence gets 75 twice; elsewhere in the sentence it gets 75 and then 40.
            PondereCandidat(75, !EstType4Ou8(co));
            PondereCandidat(de->EstEnFinDePhrase() ? 75 : 40, true);
            return Suite::Accepte;
        case 121: return Decide(EstCoordinationDeType8Ou4SiMemeCategorie(co, p.meme));
        case 131:
        case 370: return Suite::Refuse;
        case 133:
            if (NbCoordonnes(co) < 1 || co->DonneGenre() != 1 || co->DonneNombre() != 1 ||
                !(c == 131 || EstLexie(de, 859)) || !co->SansFilsSignificatif(true) ||
                !de->SansFilsSignificatif(true) || !EstType4Ou8(co))
                return Suite::Refuse;
            if (c == 131) AjouteMarquesARetirer(0x80);
            ChoisitCategorieCoordination(133);
            return Suite::Accepte;
        case 273:
            if (c != 151 || !de->EstEnFinDePhrase()) return Suite::Refuse;
            ChoisitCategorieCoordination(471);
            return Suite::Accepte;
        case 291: return Decide(AccepteNombres291(p));
        case 299:
            if (c == 299 || c == 224) return Suite::Accepte;
            return Decide(c == 391 && FilsGauche(co, 223) != nullptr);
        case 376:
            if (c != 151) return Suite::DispatchC;
            // A marked infinitive or conjugated verb passes unless its mode differs from 16, its
            // form is a first person singular conditional or future, and its subject stands on the
            // right. Any other dependant must itself be a coordination of two marked verbs.
            if (EstInfinitifMarque(de) || EstVerbeConjugueMarque(de)) {
                if (de->DonneModes() != 16 && EstConditionnelOuFuturPremiereSingulier(de->DonneNoeudVerbal()) &&
                    FilsDroit(de, fonction::sujet) != nullptr)
                    return Suite::Refuse;
            } else if (!CoordinationDeDeuxVerbesMarques(de)) {
                return Suite::Refuse;
            }
            ChoisitCategorieCoordination(376);
            PondereCandidat(85, true);
            return Suite::Accepte;
        case 436:
            if (!Classe(c, 585) && c != 420 && c != 424) return Decide(AccepteCoordination436(co, de, c, p.meme));
            return Suite::DispatchC;
        case 511: {
            if (c == 35) return Decide(AccepteCoordinationDeComplements(co, de));
            if (c == 1) return Decide(AccepteInterjectionsCoordonnees(co, de));
            // An infinitive (modes exactly 16) can join a group 511 only if no infinitive is found
            // to the right or just before the coordination, since such a verb would be another
            // candidate to pair with. If one condition fails, the pair is not refused but
            // continues to the kind 64 check.
            if (c == 151 && de->DonneModes() == 16 && !Noyau(de)->ANiveau1A4() && EstType4Ou8(co) &&
                de->SansFilsGauche(false) && co->ChercheADroite(&EstVerbalInfinitif) == nullptr &&
                !MotAvantSatisfait<&MotEstVerbeInfinitif>(co)) {
                ChoisitCategorieCoordination(371);
                PondereCandidat(50, true);
                return Suite::Accepte;
            }
            return Suite::PorteType64;
        }
        default: return Suite::DispatchC;
    }
}

// The noun groups of the dispatch by the dependant's category.
bool GroupesNominaux(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    // Identical categories need no new one and go straight to the group test. For the others 511
    // is the default, and the branches below replace it with 69 or 129 or refuse.
    if (!p.meme) {
        uint16_t categorie = 511;
        if (Classe(p.c, 583)) {
            if (Classe(p.s, 583)) {
                // The dependant is in class 583 and the coordination is not. Three ways remain
                // open, tried in this order: a cardinal determinant inside the coordination
                // (result 511), word 89 followed by a suitable noun (result 69), or a right child
                // 106 of class 636 under a 511 (result 511).
                categorie = 69;
            } else if (co->UnFilsSatisfaitAvecCodeDansSousArbre(&EstDeterminantCardinalOu348Valeur, 0)) {
                if (co->EstCoordinationDeSorte8()) return false;
                PondereCandidat(50, true);
            } else if (EstLexie(co, 89) && MotApresSatisfait<&MotEstNom45Semantique1711>(de)) {
                if (co->ADeterminant()) return false;
                categorie = 69;
            } else {
                SArbre* r106 = FilsDroit(de, 106);
                if (p.s != 511 || r106 == nullptr || !Classe(r106->DonneCategorie(), 636)) return false;
            }
        } else if (Classe(p.s, 583)) {
            return false;
        } else if (p.s == 129 && EstPronomIndefiniCoordonneAvecLexie447(co, de)) {
            categorie = 129;
        }
        // The category is chosen before the final group test, so it has been set even when that
        // test refuses. Pronoms109Ou112 does it the other way round.
        ChoisitCategorieCoordination(categorie);
    }
    return AccepteGroupeNominalCoordonne(co, de);
}

// Two personal pronoun groups 109 or 112.
bool Pronoms109Ou112(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    if (p.meme) return true;
    const Mot* tete = Noyau(co);
    // Trait 1645 on the head word skips all the context checks. Without it the pair needs a single
    // conjunct, a plain conjunction, a suitable determinant and a first conjunct that opens the
    // clause.
    if (!(tete != nullptr && tete->ATraitSemantiqueQualifie(1645, 0))) {
        if (!EstType4Ou8(co) || NbCoordonnes(co) != 1) return false;
        SArbre* conjonction = Fils(co, fonction::coordonnant);
        if (AMarque(conjonction, 0x8000000) || (Noyau(conjonction) != nullptr && Noyau(conjonction)->ANiveau1A4()))
            return false;
        SArbre* determinant = FilsGauche(co, fonction::determinant);
        if (determinant != nullptr) {
            if (!ATrait(determinant, 1066) && !ATrait(determinant, 1072) && !ATrait(determinant, 1068)) return false;
            if (ATrait(determinant, 1072) && Noyau(determinant) != nullptr) {
                const uint16_t v = Noyau(determinant)->DonnePersonnesLexie();
                const uint16_t nombre = de->DonneNombre();
                const uint16_t personnes = de->DonnePersonnes();
                // Values 1 to 3 demand a dependant of number exactly 1 and the same person: value
                // 2 accepts number 1 with person 2 only. Values 4 to 6 demand the plural bit,
                // where 4 needs person 1, 5 needs person 2 and 6 takes any person. A value outside
                // 1 to 6 is not restricted.
                if (v >= 1 && v <= 3 && !(nombre == 1 && personnes == v)) return false;
                if (v >= 4 && v <= 6 &&
                    !((nombre & 2) != 0 && (v == 6 || (v == 4 && personnes == 1) || (v == 5 && personnes == 2))))
                    return false;
            }
        }
        if (!EstEnDebutOuPrecedeDeFrontiere(PremierCoordonne(co), false)) return false;
        PondereCandidat(50, true);
    }
    if (!AccepteGroupeNominalCoordonne(co, de)) return false;
    ChoisitCategorieCoordination(511);
    return true;
}

// An infinitive group 528 introduced by a preposition (left child 226).
bool Infinitifs528(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    SArbre* introducteur = FilsGauche(de, 226);
    // When both sides are 528, their introducers must exist and have the same category; the words
    // themselves may differ.
    if (p.meme) {
        SArbre* autre = FilsGauche(co, 226);
        return introducteur != nullptr && autre != nullptr && introducteur->DonneCategorie() == autre->DonneCategorie();
    }
    if (p.s != 151 || co->DonneModes() != 16 || introducteur == nullptr) return false;
    const uint16_t k = introducteur->DonneCategorie();
    // The first infinitive has no introducer of its own in its group, so the word just before the
    // coordination must play that part. It has to match the dependant's introducer by category,
    // and inside category 4 the word "par" pairs only with word 263 while the others pair only
    // with words other than 263.
    const bool admis =
        (k == 6 && MotAvantSatisfait<&MotEstPreposition6SansValeur529>(co)) ||
        (k == 5 && MotAvantSatisfait<&MotEstPreposition5>(co)) ||
        (k == 4 && ((EstLexie(introducteur, lexie::par) && MotAvantSatisfait<&MotEstLexie263>(co)) ||
                    (!EstLexie(introducteur, lexie::par) && MotAvantSatisfait<&MotEstPreposition4HorsLexie263>(co))));
    if (!admis) return false;
    ChoisitCategorieCoordination(de->DonneCategorieAnterieure());
    return true;
}

// I: by the dependant's category.
Suite ParDependant(const Paire& p)
{
    SArbre* co = p.coordination;
    SArbre* de = p.dependant;
    const uint16_t s = p.s;
    const uint16_t c = p.c;
    // The highest category treated below is 553, a relative, so anything above it can go directly
    // to Repli.
    if (c > 553) return Suite::Fallback;
    if (EstCategorieRelative(c)) return Decide(RelativesCoordonnees(p));
    if (c == 35 || c == 234 || c == 280 || c == 328 || c == 338 || c == 350 || c == 376 || c == 388 || c == 392 ||
        (c >= 436 && c <= 441)) {
        // The adverb test comes first for the whole group. Only when it fails does the pair need a
        // verb on the coordination's side, and then only 436 and 376 can still be accepted.
        if (AccepteCoordinationDAdverbes(co, de)) return Suite::Accepte;
        if (!co->EstVerbe()) return Suite::Refuse;
        // The arguments are swapped compared with the call in ParPremier, because here it is the
        // dependant that has category 436. The other category passed is therefore the
        // coordination's.
        if (c == 436) return Decide(AccepteCoordination436(de, co, s, p.meme));
        if (c == 376) {
            if (p.meme) return Suite::Accepte;
            if (!EstInfinitifMarque(co) && !EstVerbeConjugueMarque(co)) return Suite::Refuse;
            ChoisitCategorieCoordination(376);
            PondereCandidat(85, true);
            return Suite::Accepte;
        }
        return Suite::Refuse;
    }
    switch (c) {
        case 1: return Decide(AccepteInterjectionsCoordonnees(co, de) || s == 1);
        case 21:
            if (!co->EstCoordinationDeSorte8() || !EstLexie(de, lexie::peu) || !EstLexie(co, lexie::pas))
                return Suite::Refuse;
            PondereCandidat(60, true);
            ChoisitCategorieCoordination(21);
            return Suite::Accepte;
        case 36:
            if (p.meme) return Suite::Accepte;
            if (!EstLexie(de, 826) && !EstLexie(de, 448)) return Suite::Refuse;
            ChoisitCategorieCoordination(384);
            AjouteMarquesARetirer(0x20000);
            // The category and the marks to remove are set before this test, so a refusal here
            // comes after both calls.
            return Decide(AccepteCoordinationDeComplements(co, de));
        case 45:
            // Sets an indicator on the dependant node itself before the pair is judged, so the
            // node keeps it even if the pair is refused just below.
            if (MemeLexie(co, de)) de->MetsIndicateurs(0x200, true);
            if (s != 511) {
                if (s != 68) return Suite::Refuse;
                PondereCandidat(50, !(co->EstCoordinationDeSorte4() && NoyauEstLexie427_534_535_688_689_706_1072(de)));
                ChoisitCategorieCoordination(68);
                return Suite::Accepte;
            }
            if (!EstLexie(FilsGauche(de, 138), lexie::autreAdjectif)) return Suite::Refuse;
            ChoisitCategorieCoordination(511);
            return Suite::Accepte;
        case 51:
        case 208:
        case 324:
            if (AccepteAdjectifsCoordonnes(co, de)) return Suite::Accepte;
            // The nodes are given in reverse order, since here the dependant is the side known to
            // be 51, 208 or 324. ParPremier makes the mirror call.
            return Decide(AccepteParticipesCoordonnes(de, co, s, p.ponderer));
        case 53:
            if (!(co->EstCoordinationDeSorte8() && EstLexie(de, 961) &&
                  (EstLexie(co, lexie::unNombre) || EstLexie(co, lexie::deux) || EstLexie(co, 347)))) {
                if (!EstLexie(co, 1113) || !EstLexie(de, 1113) || !EstType4Ou8(co)) return Suite::Refuse;
            }
            ChoisitCategorieCoordination(53);
            return Suite::Accepte;
        case 63: return Decide(AccepteIndefinisCoordonnes(co, de, 63, s));
        case 73:
        case 74:
        case 75:
            // Mixed pairs among 73, 74 and 75 are brought to 73. The class of the coordination is
            // checked only afterwards and decides alone.
            if (!p.meme) ChoisitCategorieCoordination(73);
            return Decide(Classe(s, 638));
        case 109:
        case 112: return Decide(Pronoms109Ou112(p));
        case 121:
            if (EstLexie(de, lexie::celui)) return Decide(EstCoordinationDeType8Ou4SiMemeCategorie(co, p.meme));
            return Suite::Fallback;
        case 133: return Suite::Refuse;
        case 299: return Decide(s == 299 || s == 224);
        case 334:
            // A verbal coordination marked 0x800 takes the group 334 and keeps its own category.
            // Without the mark or the verb, the pair is judged like the other noun groups.
            if (AMarque(co, 0x800) && (EstCategorie(co, 151) || EstCategorie(co, 205))) {
                PondereCandidat(75, EstCategorie(Fils(co, fonction::coordonnant), 184));
                ChoisitCategorieCoordination(s);
                return Suite::Accepte;
            }
            return Decide(GroupesNominaux(p));
        case 44:
        case 68:
        case 69:
        case 71:
        case 84:
        case 86:
        case 87:
        case 89:
        case 90:
        case 91:
        case 92:
        case 93:
        case 94:
        case 119:
        case 120:
        case 124:
        case 129:
        case 218:
        case 219:
        case 276:
        case 286:
        case 456:
        case 467:
        case 494:
        case 511: return Decide(GroupesNominaux(p));
        case 370: return Decide(EstGroupe511AvecDeterminant255(co, s, de));
        case 390:
            if (p.meme) return Suite::Accepte;
            if (!AccepteCoordinationDeComplements(co, de)) return Suite::Refuse;
            if (!NoyauATrait191_167_172_197Sans1348(de)) {
                if (!Noyau(de)->ATraitSemantiqueQualifie(1511, 0)) return Suite::Refuse;
                PondereCandidat(70, true);
            }
            return Suite::Accepte;
        case 391:
        case 395:
        case 396:
        case 397:
        case 398:
            if (p.meme || s == 391 || s == 397 || s == 398) return Suite::Accepte;
            if (s == 437) {
                // If the first conjunct is not introduced by a matching compound preposition, a
                // noun that can stand in apposition may still join, with a weighting, as long as
                // the right edge of the coordination does not already offer a 391 or the same
                // preposition. Case 407 below follows the same pattern with preposition 6.
                if (!PremierCoordonneSatisfait(co, &IntroducteurComposePreposition5)) {
                    if (!EstNomDeterminePourApposition(de, false) ||
                        co->BordDroitSatisfait(&EstGroupe391OuIntroduitPreposition5))
                        return Suite::Refuse;
                    PondereCandidat(65, true);
                }
                ChoisitCategorieCoordination(437);
                return Suite::Accepte;
            }
            return Decide(AccepteComplementNominal634(de, co));
        case 405:
            if (s == 437) {
                if (!PremierCoordonneSatisfait(co, &IntroducteurComposePreposition6Humain)) return Suite::Refuse;
                ChoisitCategorieCoordination(437);
                return Suite::Accepte;
            }
            if (s == 407) {
                if (!PeutEtrePluriel405(de, false)) return Suite::Refuse;
                ChoisitCategorieCoordination(407);
                PondereCandidat(70, true);
                return Suite::Accepte;
            }
            if (p.meme) return Suite::Accepte;
            if (!AccepteCoordinationDeComplements(co, de)) return Suite::Refuse;
            // Passing the complement test is not enough: the dependant must also be one of the
            // listed words or have trait 1511 on its head. The second way is accepted with weight
            // 70.
            if (!EstLexie673Ou803AvecComplementOuTrait193(de)) {
                if (!Noyau(de)->ATraitSemantiqueQualifie(1511, 0)) return Suite::Refuse;
                PondereCandidat(70, true);
            }
            return Suite::Accepte;
        case 407:
        case 410:
        case 411:
        case 412:
        case 413:
            // Each left category has its own route: 405 must be able to be plural and gives 407,
            // 437 keeps 437, and 407, 412 and 413 pass unchanged. All others must satisfy the noun
            // complement test.
            if (!p.meme) {
                if (s == 405) {
                    if (!PeutEtrePluriel405(co, true)) return Suite::Refuse;
                    PondereCandidat(70, true);
                    ChoisitCategorieCoordination(407);
                } else if (s == 437) {
                    if (!PremierCoordonneSatisfait(co, &IntroducteurComposePreposition6)) {
                        if (!EstNomQuantifiable(de) || co->BordDroitSatisfait(&EstGroupe407OuIntroduitPreposition6))
                            return Suite::Refuse;
                        PondereCandidat(55, true);
                    }
                    ChoisitCategorieCoordination(437);
                } else if (s != 407 && s != 412 && s != 413) {
                    if (!AccepteComplementNominal636(de, co)) return Suite::Refuse;
                }
            }
            if (EstCategorie(co, 133) && EstCategorie(de, 131) &&
                co->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) &&
                de->FonctionsFilsParmi(nullptr, nullptr, false, 227))
                AjouteMarquesARetirer(0x80);
            return Suite::Accepte;
        case 420:
        case 424:
            if (p.meme) return Suite::Accepte;
            // The preposition expected in the first conjunct depends on the dependant: 5 for
            // category 420, 6 for 424. The result takes the coordination's category, 436.
            if (s == 436 && PremierCoordonneSatisfait(
                                co, c == 420 ? &IntroducteurComposePreposition5 : &IntroducteurComposePreposition6)) {
                ChoisitCategorieCoordination(436);
                return Suite::Accepte;
            }
            return Suite::Refuse;
        case 469:
            if (p.meme) return Suite::Accepte;
            if (s == 376 || s == 338) {
                ChoisitCategorieCoordination(s);
                return Suite::Accepte;
            }
            return Suite::Refuse;
        case 528: return Decide(Infinitifs528(p));
        default: return Suite::Fallback;
    }
}

// J: what is left.
bool Repli(const Paire& p)
{
    // Outside verbs the last word is plain identity of category. Verbs get the full verb test,
    // except when the coordination has one of five categories that admit only their own kind.
    if (!p.dependant->EstVerbe()) return p.meme;
    if (Parmi(p.s, {338, 376, 420, 424, 469})) return p.meme;
    return AccepteVerbesCoordonnes(p.coordination, p.dependant);
}

}  // namespace

bool AccepteConjointGeneral(SArbre* coordination, SArbre* dependant, bool& ponderer)
{
    // The stages dereference both nodes and both head words without testing them again, for
    // example Noyau(co) in VerbesFinis, so this guard must stay ahead of every stage.
    if (coordination == nullptr || dependant == nullptr || Noyau(coordination) == nullptr ||
        Noyau(dependant) == nullptr)
        return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    const Paire p{coordination, dependant, s, c, Noyau(dependant)->DonneCategorie(), s == c, ponderer};
    Suite suite = Entree(p);
    // The tests on suite must keep this order, because each one consumes what an earlier stage
    // produced. Entree can skip ParPremier by returning DispatchC, and an accept or a refusal
    // falls through all of them to the end.
    if (suite == Suite::DispatchS) suite = ParPremier(p);
    if (suite == Suite::PorteType64) {
        suite = Suite::DispatchC;
        // Under kind 64 a mixed pair passes only as 511 with 334, and only if the determinant is
        // absent or lacks trait 1064. So 511 with 68 is refused here, while 68 with 68 goes on
        // because identical categories are exempt.
        if (coordination->EstCoordinationDeSorte64() && !p.meme) {
            SArbre* determinant = FilsGauche(coordination, fonction::determinant);
            if (!(s == 511 && c == 334 && (determinant == nullptr || !ATrait(determinant, 1064))))
                suite = Suite::Refuse;
        }
    }
    if (suite == Suite::DispatchC) suite = ParDependant(p);
    if (suite == Suite::Fallback) return Repli(p);
    // ParDependant ends in accept, refuse or fallback, so with the fallback handled above,
    // anything but an accept means refusal.
    return suite == Suite::Accepte;
}
