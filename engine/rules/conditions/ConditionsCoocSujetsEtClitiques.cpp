// The conditions of the cooccurrence attachment rules (function 9) of the
// clitic pronouns before and after the verb, the subjects (noun phrases,
// personal, interrogative and inverted pronouns), the direct objects and
// attributes, the adverbs, the interrogatives and the complements
// introduced by a preposition. Each is run once for the pair before the
// head's open cooccurrence relations build their nodes; what it leaves in
// the candidate enters every node they build.
//
// The tests they ask under their names here: SArbre::ARelationCooc is
// ADrapeauCoocs (the relations already filled); the second mark word
// AMarqueEtat; SArbre::EstSansDependant SansFilsSignificatif; an unskipped
// child right of the head a false SansFilsDroit(false) (left: SansFilsGauche);
// EstSansMarques18F00000 SansMarques18F00000; FixeCategorieVerbe
// AjouteMarque0x8000EtCategorieVerbe; VerifieModeEtSujet469
// PondereSujet469EtMarque64; VerifieMarque10Complement
// VerifieMarque16SiRequise; AccordSujetVerbePossible VerifieAccordSujetVerbe;
// VerifieSujetOuFils258 VerifieSujetOuAjouteMarque64;
// AjouteMarque4SiIndicateurPhrase8 AjouteMarqueSecondaire4SiDrapeauPhrase8;
// BordDroitAccepteComplementIntroduit DescendantDroitAccepteAutre;
// EstAttachementParticulier EstComplementDeNomAdmis (the pair as given);
// VerifieModeEtDebutDeVerbe EstVerbeFiniAvecSujetOuPremierPronom;
// VerifieAdverbeDeParticipe the condition Cond59ParticipeAdverbe;
// VerifieVerbeMarque10000SansPoids
// PropositionAvecTeteMarquee10000SelonPoids without weighing;
// EstIncisePonctuee SArbre::EstDetache; SArbre::CompteFilsDroitsDeFonction
// NombreFilsDroitsDeFonctionEgal; NoyauAMajusculeSignificative
// SArbre::AMajusculeSignificative; Mot::AAutreLectureLexie
// ExisteLectureDeLexie; Mot::AAutreLectureDeCategorie
// ExisteAutreLectureDeCategorie; Mot::EstNiveau1a4 (1a5) ANiveau1A4 (1A5);
// Mot::ASensDeTraitSemantique ATraitSemantiqueQualifie(code, 0); the
// analyser's re-analysis mode ModeRattachement; the candidate's indicator
// word drapeauxAnalyseur; "ends where the other starts"
// SArbre::EstImmediatementAvant.

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/ConditionsVerbales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/AidesCooccurrences.h"
#include "engine/rules/conditions/AidesSujetsEtClitiques.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/conditions/ConditionsCoocSujetsEtClitiques.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

// A child of function 258 takes up the subject: the dependant must be the
// subject it takes up.
bool RepriseAdmise(SArbre* tete, SArbre* dependant)
{
    // Without a child 258 there is nothing to compare and the pair passes at once. The call takes
    // its nodes in another order than this function: dependant, child, then head.
    SArbre* reprise = tete->DonneFilsDeFonction(258);
    return reprise == nullptr || VerifieRepriseDuSujet(dependant, reprise, tete);
}

// The node on the head's right edge is a complement of a noun the
// dependant may attach to.
bool AttachementParticulier(SArbre* noeud, SArbre* autre)
{
    return EstComplementDeNomAdmis(noeud, autre, false);
}

// Handed by address to the child searches of ConditionCoocSujetPronominal113EnMode, hence the
// signature with a single node.
bool MotCategorie150(SArbre* noeud)
{
    return EstCategorie(noeud, 150);
}

// Used by address like MotCategorie150, to find the pronoun child of a head marked 0x4.
bool MotCategorie108(SArbre* noeud)
{
    return EstCategorie(noeud, 108);
}

void AjouteIndicateurs(uint32_t bits)
{
    // The bits are joined to those already in the candidate. Without a current candidate they are
    // dropped silently, and the verdict of the calling condition does not depend on it.
    if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= bits;
}

// The 55 percent of lexeme 185 (90 otherwise) for a dependant that carries
// one of the marks 0x18F00000.
void PondereDependantMarque(SArbre* tete, SArbre* dependant)
{
    // A dependant free of the marks leaves the weight as it was, whatever the head.
    if (!SansMarques18F00000(dependant)) PondereCandidat(EstLexie(tete, lexie::etre) ? 55 : 90, true);
}

// The clitic before its verb: not a repeated verb of a coordination, the
// verb a dependant of its clause, its auxiliary in place.
bool CliticAvantVerbe(SArbre* tete)
{
    // ConditionCoocGauche150 asks this whole. ConditionCoocGauche149 spells out the same three
    // tests with trait 2671 among them, and ConditionCoocGauche148 asks the last two alone, so a
    // change here does not reach those two.
    return !CoordinationDeMemesVerbesEtSujets(tete) && ADependant10OuParticipeCoordonne536(tete) &&
           ParticipeOuCoordinationAvecAuxiliaire(tete);
}

}  // namespace

// ---- Verbs before their complements and the clitics (second group). ----

bool ConditionCoocDependant74Ou75(SArbre* tete, SArbre* dependant)
{
    // The guard comes before anything reads the pair: the dependant here, and in later conditions
    // the pointer given by Noyau, are used with no null test of their own.
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // The second argument of PondereCandidat is the condition for the weight. The two calls
    // exclude each other: category 75 is weighed at 85, category 74 at 40, and another category
    // keeps the weight it had.
    PondereCandidat(85, dependant->DonneCategorie() == 75);
    PondereCandidat(40, dependant->DonneCategorie() == 74);
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocSans74Ni75(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const uint16_t c = dependant->DonneCategorie();
    // Turns away the two categories that ConditionCoocDependant74Ou75 weighs, so a dependant 74 or
    // 75 does not pass by both conditions. What is left goes through VerifieComplementDeVerbe
    // instead of VerifieVerbeFini alone.
    if (c == 74 || c == 75 || !ADependant10OuParticipeCoordonne536(tete)) return false;
    return VerifieComplementDeVerbe(tete, dependant, true);
}

bool ConditionCoocDependant367(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // The complement 84 is demanded of category 367 alone; a dependant of another category goes
    // straight to the verb test.
    if (dependant->DonneCategorie() == 367 && !EstCategorie367AvecComplement84Valide(dependant)) return false;
    return VerifieVerbeFini(tete, dependant) && SansMarques18F00000(dependant);
}

bool ConditionCoocSansMarques300000(SArbre* tete, SArbre* dependant)
{
    // Two separate calls, so either bit is enough to refuse. They are two bits of the mask
    // 0x18F00000: a dependant marked 0x400000 or 0x800000 alone is not stopped here, while
    // ConditionCoocDependant367 asks for the whole mask.
    if (!outils_noeud::AvecNoyaux(tete, dependant) || dependant->AMarque(0x100000) || dependant->AMarque(0x200000))
        return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocSansMarque10000(SArbre* tete, SArbre* dependant)
{
    // The mark is looked for on the head; the dependant counts for the guard alone.
    return outils_noeud::AvecNoyaux(tete, dependant) && ADependant10OuParticipeCoordonne536(tete) &&
           !tete->AMarque(0x10000);
}

bool ConditionCoocSansMarque1000(SArbre* tete, SArbre* dependant)
{
    return outils_noeud::AvecNoyaux(tete, dependant) && !tete->AMarque(0x1000) &&
           ADependant10OuParticipeCoordonne536(tete);
}

bool ConditionCoocParticipeOuVerbe634(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // A past participle alone is accepted before the verb steps, so
    // AjouteMarque0x8000EtCategorieVerbe does not run for it.
    if (tete->EstParticipePasseSeul()) return true;
    const bool marque800 = dependant->AMarque(0x800);
    // Mark 0x800 on the dependant calls for PondereSujet469EtMarque64 whatever the category of the
    // head. A head 469 needs that mark: without it the next line refuses, with it and both helpers
    // agreeing the pair is accepted without the complement tests. A head of another category goes
    // on to them, marked dependant or not.
    if (marque800 && !PondereSujet469EtMarque64(tete)) return false;
    if (tete->DonneCategorie() == 469 && !marque800) return false;
    // This step leaves a mark as well as giving a verdict, so it stands after the refusals that
    // need no marking.
    if (!AjouteMarque0x8000EtCategorieVerbe(tete)) return false;
    if (tete->DonneCategorie() == 469) return true;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    return VerifieComplementDeVerbe(tete, dependant, true);
}

bool ConditionCoocSansBlocageDroit(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // If a node on the right edge of the head can take the dependant as its own noun complement,
    // the verb gives it up. Category 429 escapes this test and stays open to the verb.
    if (dependant->DonneCategorie() != 429 &&
        tete->BordDroitSatisfaitAvecNoeud(&AttachementParticulier, dependant, true))
        return false;
    // One weight for two reasons: a dependant that is marked 0x10000 and also acceptable to a
    // right descendant is weighed at 50 once, not twice.
    PondereCandidat(50, dependant->AMarque(0x10000) || DescendantDroitAccepteAutre(tete, dependant));
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocDependant117(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // Child 66 counts on the left side alone, while the three marks are read on the head itself.
    // One of the four is enough to refuse.
    if (tete->AMarque(0x1000) || tete->DonneFilsGaucheDeFonction(66) != nullptr || tete->AMarque(0x800) ||
        tete->AMarque(0x10000))
        return false;
    return ADependant10OuParticipeCoordonne536(tete);
}

bool ConditionCoocGauche150(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !CliticAvantVerbe(tete)) return false;
    if (tete->EstVerbe()) {
        // The left children already placed must belong to the list. ConditionCoocGauche149 adds
        // 150 to it and ConditionCoocGauche148 adds 149 as well, so the lists together fix which
        // clitics may already stand before the verb when another is added.
        if (CategoriesFilsGauchesParmi(tete, 146, 2)) return true;
        // The wider list with 131 is for a reading whose modes are exactly 16. Modes are bits: a
        // reading with 16 and 8 gives 24, fails the equality and keeps the short list.
        return tete->DonneModes() == 16 && CategoriesFilsGauchesParmi(tete, 146, 131, 2);
    }
    // A head that is no verb is judged by the functions of its left children instead of their
    // categories, and the predicate is reversed: it finds a child outside the list, so one hit
    // refuses.
    return !tete->UnFilsGaucheSatisfaitCode(&FonctionHorsListeSauf146);
}

bool ConditionCoocImperatif148(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !VerifieVerbeFini(tete, dependant)) return false;
    if (tete->UnFilsDroitSatisfait(&MotDuNoeudHors148_176EtLexies)) return false;
    // Number and gender must both equal 1, not merely contain it: a dependant open to both genders
    // (1 and 2, so 3) is not weighed down. The search of the following words comes last in the
    // chain and runs when the other tests hold.
    PondereCandidat(85, dependant->DonneNombre() == 1 && dependant->DonneGenre() == 1 &&
                            !Noyau(dependant)->EstMarqueF() &&
                            dependant->ChercheMotSuivant(&MotEstLexie1128Singulier, nullptr) != nullptr);
    return VerifieImperatif(tete, dependant);
}

bool ConditionCoocDependant420(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !SansMarques18F00000(dependant)) return false;
    // EstInfinitifAvecFils245 takes the dependant first and the head second, the reverse of the
    // conditions themselves.
    if (EstInfinitifAvecFils245(dependant, tete) || ASujetInverseNonPronominal(tete)) return false;
    PondereCandidat(50, DescendantDroitAccepteAutre(tete, dependant));
    if (NoyauLexie110AvecDernierFils(tete) || !VerifieVerbeFini(tete, dependant)) return false;
    return VerifieMarque16SiRequise(tete, dependant);
}

bool ConditionCoocDependantVerbal151(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // A lone past participle takes this dependant while it has no significant child; heads of
    // other kinds are not concerned by the restriction.
    if (tete->EstParticipePasseSeul() && !tete->SansFilsSignificatif(false)) return false;
    if (ASujetInverseNonPronominal(tete) || !VerifieVerbeFini(tete, dependant) ||
        tete->DonneFilsDeFonction(165) != nullptr || EstInfinitifAvecFils245(dependant, tete))
        return false;
    // Mode 32 alone settles the matter, ahead of the tests on marked verbs and free infinitives
    // and without VerifieMarque16SiRequise.
    if (dependant->DonneModes() == 32) return true;
    // One of these four marked forms is enough to accept. A dependant that is none of them must be
    // a free infinitive and pass the child tests below.
    if (EstVerbeConjugueMarque(dependant) || EstInfinitifMarque(dependant) ||
        EstCoordinationDeVerbesMarques(dependant) || VerifieVerbeMarque10000SansPoids(dependant, false))
        return true;
    if (!EstInfinitifLibre(dependant)) return false;
    // Child 24 is tolerated when child 187 is there with it; alone it refuses.
    if (dependant->DonneFilsDeFonction(24) != nullptr && dependant->DonneFilsDeFonction(187) == nullptr) return false;
    SArbre* f285 = dependant->DonneFilsDeFonction(285);
    // Child 285 refuses when it opens the dependant, that is when both start at the same position.
    // Further inside, it does no harm.
    if (f285 != nullptr && f285->DonneDebut() == dependant->DonneDebut()) return false;
    return VerifieMarque16SiRequise(tete, dependant);
}

bool ConditionCoocSansSujetInverse(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || ASujetInverseNonPronominal(tete)) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocSansSujetInverseLibre(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !SansMarques18F00000(dependant)) return false;
    // Adds the mark test to ConditionCoocSansSujetInverse and leaves the rest to it, so a change
    // in that condition changes this one too. The guard is repeated there because the mark test
    // already needs it here.
    return ConditionCoocSansSujetInverse(tete, dependant);
}

// A word group set apart by a comma (374) before a verb read in the
// imperative and in no third person is the person addressed, not the
// subject: «Paul, viens ici !» (the address rows take it); a verb of the
// third person keeps it, «Paul, vient ici.» is still checked.
namespace {
bool ApostropheDevantImperatif(SArbre* tete, SArbre* dependant)
{
    // Modes and persons are read as bits. A verb with modes 9 (8 and 1) and persons 2 makes the
    // group an address; with persons 6 (2 and 4) bit 4 is present, the function answers false and
    // the group is still tried as subject.
    return dependant->DonneCategorie() == 374 && SArbre::Precede(dependant, tete) && (tete->DonneModes() & 8) != 0 &&
           (tete->DonnePersonnes() & 4) == 0;
}
}  // namespace

bool ConditionCoocAccordSujet(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    if (ApostropheDevantImperatif(tete, dependant)) return false;
    // A head whose relation 1 is already filled does not take a second subject here. State mark
    // 0x2000 closes it in the same way.
    if (tete->ADrapeauCoocs(1) || tete->AMarqueEtat(0x2000)) return false;
    if (!ADependant10OuParticipeCoordonne536(tete) || !RepriseAdmise(tete, dependant)) return false;
    // State mark 0x1000 does not refuse by itself: it does so together with
    // DependantTouchantFils139.
    if (tete->AMarqueEtat(0x1000) && DependantTouchantFils139(tete, dependant)) return false;
    if (DependantEntreGuillemets276(tete, dependant)) return false;
    PondereCandidat(50, Lexie646AvecDependant2553(tete, dependant));
    // The mode is settled before agreement is asked, so a head outside these modes never reaches
    // VerifieAccordSujetVerbe from here.
    return EstIndicatifSubjonctifOuConditionnel(tete) && VerifieAccordSujetVerbe(tete, dependant);
}

bool ConditionCoocGauche149(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || CoordinationDeMemesVerbesEtSujets(tete) ||
        !ADependant10OuParticipeCoordonne536(tete) || ATrait(tete, 2671) ||
        !ParticipeOuCoordinationAvecAuxiliaire(tete))
        return false;
    // Category 150 joins the list of ConditionCoocGauche150: a 150 already on the left does not
    // prevent this dependant from being placed.
    if (tete->EstVerbe()) return CategoriesFilsGauchesParmi(tete, 150, 146, 2);
    return !tete->UnFilsGaucheSatisfaitCode(&FonctionHorsListeSauf146Ou150);
}

bool ConditionCoocImperatif149(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || ATrait(tete, 2671) || !VerifieVerbeFini(tete, dependant))
        return false;
    // On the right side 148 is the one category the head may already hold.
    // ConditionCoocImperatif108 sets the same limit.
    if (!CategoriesFilsDroitsParmi(tete, 148)) return false;
    return VerifieImperatif(tete, dependant);
}

bool ConditionCoocSansTrait1003(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || ATrait(dependant, 1003)) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocDependant125(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || tete->AMarque(0x10000)) return false;
    // A head with trait 1280 is accepted at the start of a sentence and nowhere else; heads
    // without the trait may stand anywhere.
    if (ATrait(tete, 1280) && !tete->EstEnDebutDePhrase()) return false;
    // The equality matters: a word of level 1 to 4 with modes 16 alone is refused here, while one
    // with 16 and another mode goes on and is accepted at the bit test below if nothing stands on
    // its right.
    if (Noyau(tete)->ANiveau1A4() && tete->DonneModes() == 16) return false;
    const CandidatArbre* c = DonneCandidatCourant();
    // For a candidate of category 462 the free infinitive test is the whole answer: right children
    // are not looked at and mark 64 is not added. Without a current candidate the general path
    // applies.
    if (c != nullptr && c->categorie == 462) return EstInfinitifLibre(tete);
    if (!tete->SansFilsDroit(false)) return false;
    if ((tete->DonneModes() & 16) != 0) return true;
    // Reached by heads without mode bit 16. The call may add mark 64, so it stays last, after the
    // tests that can refuse without marking.
    return VerifieSujetOuAjouteMarque64(tete);
}

bool ConditionCoocDependantsPronominaux(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const uint16_t c = dependant->DonneCategorie();
    const Mot* mot = Noyau(dependant);
    // A marked dependant has one way through: category 387 with mark 0x800000, which then needs
    // the verb test alone. The rules by category below concern unmarked dependants.
    if (!SansMarques18F00000(dependant))
        return c == 387 && dependant->AMarque(0x800000) && VerifieVerbeFini(tete, dependant);
    // With a left child 112, category 370 needs mark 0x100 on the head and no right child 245.
    // Without that child the restriction does not apply.
    if (c == 370 && dependant->DonneFilsGaucheDeFonction(112) != nullptr &&
        (!tete->AMarque(0x100) || tete->DonneFilsDroitDeFonction(245) != nullptr))
        return false;
    // Either mark is enough for category 372; it is refused when the head has neither.
    if (c == 372 && !tete->AMarque(0x100) && !tete->AMarque(0x800)) return false;
    bool indicateur = false;
    SArbre* f108 = dependant->DonneFilsDroitDeFonction(108);
    // Two categories are in play: that of the kernel word (129) and that of the whole node, held
    // in c. The branch for 378 is tried when this one fails.
    if (mot->EstCategorie(129) && f108 != nullptr && f108->DonneCategorie() == 405) {
        indicateur = true;
    } else if (c == 378) {
        SArbre* f110 = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
        // A determiner without trait 1064 ends the matter at the verb test. With the trait, the
        // noun must have trait 1419 to go on; with no determiner, its word must be of category 69
        // or 71. The cases that go on raise the indicator, the others leave without it.
        if (f110 != nullptr && !ATrait(f110, 1064)) return VerifieVerbeFini(tete, dependant);
        if (f110 != nullptr) {
            if (!mot->ATrait(1419)) return VerifieVerbeFini(tete, dependant);
        } else if (!mot->EstCategorie(69) && !mot->EstCategorie(71)) {
            return VerifieVerbeFini(tete, dependant);
        }
        indicateur = true;
    }
    // Done once for both branches that raised the indicator. The helper marks and answers
    // together: if it answers false the pair is refused.
    if (indicateur && !AjouteMarqueSecondaire4SiDrapeauPhrase8()) return false;
    // The same demand as for category 372, but asked after the indicator step, since a 356
    // dependant may have come through the branch of word 129.
    if (c == 356 && !tete->AMarque(0x100) && !tete->AMarque(0x800)) return false;
    return VerifieVerbeFini(tete, dependant);
}

// ---- Clitics, objects, adverbs and subjects (third group). ----

bool ConditionCoocGauche148(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !ADependant10OuParticipeCoordonne536(tete) ||
        !ParticipeOuCoordinationAvecAuxiliaire(tete))
        return false;
    // Both arms say when to refuse, from opposite sides: a verb is refused when its left children
    // are not all within the list, another head when one child has a function outside it.
    if (tete->EstVerbe() ? !CategoriesFilsGauchesParmi(tete, 150, 146, 149, 2)
                         : tete->UnFilsGaucheSatisfaitCode(&FonctionHorsListeSauf108_146_149_150))
        return false;
    // Weighs the pair without ever refusing it. Gender is tested by bit, so gender 3 counts as
    // well as 2, and the dependant must touch the head: a word between them lifts the weight.
    PondereCandidat(90, ATrait(tete, 1426) && InfinitifMarque271AvecAutreLecture(tete) &&
                            (dependant->DonneGenre() & 2) != 0 && dependant->EstImmediatementAvant(tete));
    return true;
}

bool ConditionCoocLexie117(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !EstLexie(dependant, lexie::cePronom) ||
        !EstLexie(tete, lexie::faire) || tete->DonneModes() != 16)
        return false;
    // The pronoun must stand bare and directly against the verb, which leaves no room for another
    // clitic between them.
    if (!dependant->SansFilsSignificatif(false) || !dependant->EstImmediatementAvant(tete)) return false;
    // The word after the head can undo the pair: either of these two kinds of following word
    // refuses it.
    if (notation_conditions::MotApres<MotInfinitifHorsOctetSous78>(tete) ||
        notation_conditions::MotApres<MotEstNom45HorsTraits1223a1227EtLexie926>(tete))
        return false;
    // At the end or before a comma the pair keeps its weight; followed by anything else it is
    // still accepted, at 70.
    PondereCandidat(70, !EstEnFinOuSuiviDeVirgule(tete));
    return true;
}

bool ConditionCoocObjet633(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const Mot* mot = Noyau(dependant);
    if (mot->EstLexie(1020)) return false;
    // A reading as lexeme 520 rules out a single group but not a coordination, which is judged on
    // the tests that follow.
    if (mot->ExisteLectureDeLexie(520) && !dependant->EstCoordination()) return false;
    // For a capitalised head of level 1 to 5, a dependant with trait 1183 or 1184 is refused if
    // its determiner is of category 71. With another determiner, or none, the tests continue.
    if (Noyau(tete)->ANiveau1A5() && tete->AMajusculeSignificative(false) && (mot->ATrait(1183) || mot->ATrait(1184))) {
        SArbre* determinant = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
        if (determinant != nullptr && EstCategorie(determinant, 71)) return false;
    }
    if (DependantPresentatifEnTete(dependant, tete)) return false;
    if (dependant->DonneCategorie() == 119) {
        // Number is compared whole: a head of number 2 refuses, a head open to both numbers (3)
        // does not.
        if (mot->ANiveau1A4() && tete->DonneNombre() == 2) return false;
        // The demonstrative «ce» right before a finite verb is not its
        // subject: the subject «ce» is a reading of its own (category 122),
        // of «être», «devoir» and «pouvoir» («ce machine ne doit pas» is a
        // determiner and its noun).
        const Mot* verbeTete = Noyau(tete);
        // The end of the pronoun must equal the start of the verb, so a word between the two, such
        // as «ne», makes this refusal fall away.
        if (mot->EstLexie(lexie::cePronom) && verbeTete->EstVerbeFini() && mot->DonneFin() == verbeTete->DonneDebut() &&
            !verbeTete->EstLexie(lexie::etre) && !verbeTete->EstLexie(lexie::devoir) &&
            !verbeTete->EstLexie(lexie::pouvoir))
            return false;
        // The verbal node may be absent, and the left children are then not examined. The
        // predicate receives that node through its code parameter, as a pointer cast to
        // ValeurArbre.
        SArbre* verbe = tete->DonneNoeudVerbal();
        if (verbe != nullptr &&
            verbe->UnFilsGaucheSatisfaitAvecCode(&FilsGaucheAvantVerbeHorsListe, reinterpret_cast<ValeurArbre>(verbe)))
            return false;
    }
    // The fronted time complement test leaves the weight as it was; its
    // marks stay.
    CandidatArbre* candidat = DonneCandidatCourant();
    // The fallback 128 serves to initialise the variable; it is never written back, since the
    // restoring line has the same null test.
    const uint8_t poids = candidat != nullptr ? candidat->facteurPoids : 128;
    const bool temps = VerifieComplementTempsAntepose(tete, dependant, false);
    // The saved factor must be put back before the 85 is applied below; in the other order the
    // restoring would wipe that weight out too.
    if (candidat != nullptr) candidat->facteurPoids = poids;
    if (DependantEntreGuillemets276(tete, dependant)) return false;
    PondereCandidat(85, temps);
    // Concerns a dependant with nothing unskipped on its left: the number found just before it in
    // the text is then not part of its group, and the pair is refused.
    if (mot->ATraitSemantique(1711) && dependant->SansFilsGauche(false) &&
        notation_conditions::MotAvant<MotEstNombre71Petit>(dependant))
        return false;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    if (tete->DonneModes() == 32) return false;
    // A verb reading that carries a detection of the lexical stage is a
    // correction of the text's word: a group before it would only lengthen
    // the analysis of that correction («un endroit» before «frais» read as
    // «ferais»), so it takes none.
    return !Noyau(tete)->ADrapeauAnalyse1();
}

bool ConditionCoocAdverbe36(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // A verb is decided here and does not reach the participle test: lexeme 826 with «valoir» is
    // the one pair admitted.
    if (tete->EstVerbe()) return EstLexie(dependant, 826) && EstLexie(tete, lexie::valoir);
    // Past this point the head is a past participle alone whose children must all have function
    // 12; a child of another function refuses the adverb.
    if (!tete->EstParticipePasseSeul() || !tete->FonctionsFilsParmi(nullptr, nullptr, false, 12)) return false;
    if (EstLexie(dependant, lexie::aussi)) AjouteIndicateurs(0x20000);
    return Cond59ParticipeAdverbe(tete, dependant);
}

bool ConditionCoocAdverbe35(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !ADependant10OuParticipeCoordonne536(tete)) return false;
    if (tete->EstParticipePasseSeul()) {
        // A closed list of pairs for the lone participle: lexeme 970 with 798, «bien» or 826, and
        // «faire» with «tôt» or 1159. A participle outside it is refused at once and does not try
        // the verb pairs below.
        if (EstLexie(tete, 970))
            return EstLexie(dependant, 798) || EstLexie(dependant, lexie::bien) || EstLexie(dependant, 826);
        if (EstLexie(tete, lexie::faire)) return EstLexie(dependant, lexie::tot) || EstLexie(dependant, 1159);
        return false;
    }
    if (EstLexie(tete, lexie::falloir) && EstLexie(dependant, 633)) return true;
    if (!EstLexie(tete, 741)) return false;
    const bool l301 = EstLexie(dependant, 301);
    if (!EstLexie(dependant, lexie::peu) && !l301) return false;
    // The head must have no subject yet, no mark 0x2, and one of the mode bits 1, 2 or 4. The last
    // part refuses when third person and singular are both missing: persons 2 with number 2 fails,
    // persons 2 with number 1 passes, persons 4 with number 2 passes.
    if (tete->DonneFilsDeFonction(fonction::sujet) != nullptr || tete->AMarque(0x2) || (tete->DonneModes() & 7) == 0 ||
        ((tete->DonnePersonnes() & 4) == 0 && (tete->DonneNombre() & 1) == 0))
        return false;
    // Set once the pair is sure to be accepted, and for lexeme 301 alone; «peu» leaves no
    // indicator.
    if (l301) AjouteIndicateurs(0x10000);
    return true;
}

bool ConditionCoocLexie185Marque64(SArbre* tete, SArbre* dependant)
{
    // The lexeme is tested before AjouteMarqueSiCompatible, which adds mark 64: a head other than
    // «être» must leave unmarked.
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !EstLexie(tete, lexie::etre) ||
        !AjouteMarqueSiCompatible(64, tete))
        return false;
    return EstVerbeFiniAvecSujetOuPremierPronom(tete);
}

bool ConditionCoocLexie185Dependant60(SArbre* tete, SArbre* dependant)
{
    // No guard here: the pair is passed on as received and the verdict is entirely that of the
    // called predicate.
    return AdmetAdjectifExclamatifLexie185(tete, dependant);
}

bool ConditionCoocNominal636(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // Category 346 is exempt from Refuse407SelonContexte, which is not even called for it.
    if (ADroit125SansFinDePhrase(tete, dependant) || !VerifieVerbeFini(tete, dependant) ||
        NoyauEstLexie696DetermineSeulement(dependant) ||
        (dependant->DonneCategorie() != 346 && Refuse407SelonContexte(tete, dependant)))
        return false;
    PondereCandidat(50, dependant->AMarque(0x10000) || DescendantDroitAccepteAutre(tete, dependant));
    // A detached dependant is accepted before the time complement is looked at. The rest of the
    // function concerns a dependant that directly follows a time complement of the verb.
    if (dependant->EstDetache()) return true;
    SArbre* p = tete->DonneFilsDroitDeFonction(fonction::complementDeTemps);
    if (p == nullptr || !p->EstImmediatementAvant(dependant)) return true;
    SArbre* q = p->DonneFilsGaucheDeFonction(fonction::determinant);
    // The time complement matters when it has a determiner and the dependant has semantic trait
    // 1511; otherwise the pair is accepted with the weight it has.
    if (q == nullptr || !Noyau(dependant)->ATraitSemantiqueQualifie(1511, 0)) return true;
    bool verdict = false;
    // The determiner of the time complement selects what is asked of that complement. Two outcomes
    // exist: a trait left in the variable is settled in the branch, while a true verdict goes on
    // to the refusal or the weight of 75 at the end. A determiner of no listed kind accepts the
    // pair.
    if (!ATrait(q, 1066)) {
        uint16_t trait = 0;
        if (ATrait(q, 1064) || ATrait(q, 1075))
            trait = 577;
        else if (EstLexie(q, 510))
            verdict = ATrait(p, 532);
        else if (EstCategorie(q, 62))
            trait = 553;
        else
            return true;
        // Take a determiner with trait 1064 and a complement with trait 577: a dependant with
        // semantic trait 1862 is refused, another is accepted without the 75. With lexeme 510 and
        // trait 532 the first is refused too, but the second is weighed at 75.
        if (trait != 0) return !ATrait(p, trait) || !ATraitSemantique(dependant, 1862);
    } else if (ATrait(p, 543)) {
        verdict = true;
    } else {
        // The null pointer covers two cases, a complement without trait 544 and one without a
        // right child 137; both accept the pair.
        SArbre* f137 = ATrait(p, 544) ? p->DonneFilsDroitDeFonction(137) : nullptr;
        if (f137 == nullptr) return true;
        verdict = EstLexie(f137, 226);
    }
    if (!verdict) return true;
    if (ATraitSemantique(dependant, 1862)) return false;
    PondereCandidat(75, true);
    return true;
}

bool ConditionCoocImperatif108(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !VerifieVerbeFini(tete, dependant)) return false;
    // The lexeme is limited to four and its person must suit the imperative before the right
    // children are examined.
    if (!NoyauEstLexie233_340_249_365(dependant) || !AccordPersonneImperatif(tete, dependant)) return false;
    if (!CategoriesFilsDroitsParmi(tete, 148)) return false;
    return VerifieImperatif(tete, dependant);
}

bool ConditionCoocDependant436(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // The marks weigh this dependant down instead of refusing it, unlike in
    // ConditionCoocDependant420, which otherwise ends on the same VerifieMarque16SiRequise.
    PondereDependantMarque(tete, dependant);
    if (ASujetInverseNonPronominal(tete) || !VerifieVerbeFini(tete, dependant)) return false;
    return VerifieMarque16SiRequise(tete, dependant);
}

bool ConditionCoocComplementIntroduit(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    PondereDependantMarque(tete, dependant);
    // The introduced complement is judged first; the verb test is not run for a pair it refuses.
    return VerifieComplementIntroduit57(tete, dependant, false) && VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocNom45(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const Mot* mot = Noyau(dependant);
    // The last of these looks at the other readings of the word: a possible reading in category 21
    // refuses it even though the current reading is not that one.
    if (mot->EstLexie(658) || mot->EstLexie(1065) || mot->ExisteAutreLectureDeCategorie(21)) return false;
    if (notation_conditions::AutreLecture<MotEstLexie467Ou468>(dependant)) return false;
    if (EstLexie(tete, lexie::faire) && mot->EstLexie(lexie::partie)) return false;
    // The right edge test of ConditionCoocSansBlocageDroit, here with no category exempt.
    if (tete->BordDroitSatisfaitAvecNoeud(&AttachementParticulier, dependant, true)) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    // The weight is for exactly two right children of function 57, those the head has before this
    // dependant is attached; with one or none it is unchanged.
    PondereCandidat(50, tete->NombreFilsDroitsDeFonctionEgal(57, 2));
    return true;
}

bool ConditionCoocDependant64(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const bool hors619 = !EstLexie(tete, 619);
    // «mettre» takes no dependant of this kind once it has mark 0x4.
    if (hors619 && EstLexie(tete, lexie::mettre) && tete->AMarque(0x4)) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    // Lexeme 619 keeps its weight; every other accepted head is weighed at 85.
    PondereCandidat(85, hors619);
    return true;
}

bool ConditionCoocSujet642(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // Refuses a group whose children are all list marks or 247. The second half requires that such
    // a child really exist, so a dependant without children is not refused by this test; there,
    // 247 counts on the left side alone.
    if (dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::marqueDeListe, 247) &&
        (dependant->DonneFilsDeFonction(fonction::marqueDeListe) != nullptr ||
         dependant->DonneFilsGaucheDeFonction(247) != nullptr))
        return false;
    if (!SansMarques18F00000(dependant) || !RepriseAdmise(tete, dependant)) return false;
    // A bare word of category 109 must have persons exactly 4 and a gender other than 2. Persons 4
    // with gender 1 or 3 passes; persons 5 (4 and 1) is refused. A coordination, or a group with a
    // significant child, is exempt.
    if (dependant->DonneCategorie() == 109 && !dependant->EstCoordination() && dependant->SansFilsSignificatif(false) &&
        (dependant->DonnePersonnes() != 4 || dependant->DonneGenre() == 2))
        return false;
    if (!ADependant10OuParticipeCoordonne536(tete) || !EstIndicatifSubjonctifOuConditionnel(tete) ||
        !VerifieAccordSujetVerbe(tete, dependant))
        return false;
    // A coordination keeps its weight where a single subject is weighed at 85;
    // ConditionCoocSujet112 weighs both.
    PondereCandidat(85, !dependant->EstCoordination());
    // This step may leave a mark, so it comes after agreement has been accepted.
    return AjouteMarqueSelonFilsGauches(tete, dependant);
}

bool ConditionCoocSujet112(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !SansMarques18F00000(dependant)) return false;
    // Applied without condition, unlike in ConditionCoocSujet642; the tests after it decide on
    // admission alone.
    PondereCandidat(85, true);
    if (!ADependant10OuParticipeCoordonne536(tete) || !RepriseAdmise(tete, dependant)) return false;
    if (!EstIndicatifSubjonctifOuConditionnel(tete) || !VerifieAccordSujetVerbe(tete, dependant)) return false;
    return AjouteMarqueSelonFilsGauches(tete, dependant);
}

bool ConditionCoocSujet122(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || tete->ADrapeauCoocs(1) || tete->AMarque(0x4)) return false;
    // State mark 0x2000, a plain refusal in ConditionCoocAccordSujet, leaves an opening here for a
    // dependant of class 633.
    if (tete->AMarqueEtat(0x2000) && !EstCategorieArbreDeClasse633(dependant)) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    if (!EstLexie(tete, lexie::etre) && !NoyauEstLexie154Ou285Ou1056(tete)) return false;
    // Child 139 refuses on whichever side of the verb it stands.
    if (tete->DonneFilsDeFonction(139) != nullptr) return false;
    return VerifieSujetPronominal(tete, dependant);
}

// The mode affects two weights and no verdict: a pair refused in one mode is refused in the
// others. It is a parameter so that a caller can choose it instead of taking the analyser's
// current one.
bool ConditionCoocSujetPronominal113EnMode(SArbre* tete, SArbre* dependant, uint8_t mode)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    if (tete->ADrapeauCoocs(1) || tete->AMarqueEtat(0x800 | 0x1000 | 0x2000)) return false;
    if (!RepriseAdmise(tete, dependant)) return false;
    const Mot* verbe = Noyau(tete);
    // Four signs together refuse: the head is a verb, its word can also be read in category 205,
    // the dependant is marked F, and a verb or auxiliary stands before the dependant.
    if (tete->EstVerbe() && verbe->ExisteAutreLectureDeCategorie(205) && Noyau(dependant)->EstMarqueF() &&
        notation_conditions::MotAvant<MotEstVerbeOuAuxiliaire206>(dependant))
        return false;
    // Looked up once because two refusals below need to know whether the left direct object is of
    // category 146.
    SArbre* f74 = tete->DonneFilsGaucheDeFonction(fonction::objetDirect);
    const bool objet146 = f74 != nullptr && f74->DonneCategorie() == 146;
    if (VerbeLexie110AvecPronom150(tete, dependant, false, false, false)) {
        SArbre* c = tete->DonneFilsGaucheSatisfaisant(&MotCategorie150);
        // The nodes are compared by address: the child of category 150 must not be the very node
        // that fills the place complement or function 77. A child 150 with another function is not
        // stopped here.
        if (c != nullptr && (c == tete->DonneFilsGaucheDeFonction(fonction::complementDeLieu) ||
                             c == tete->DonneFilsGaucheDeFonction(77)))
            return false;
        if (objet146) return false;
    }
    // With «avoir» in number 1, lexeme 200 is refused as subject when 150 and 146 both stand on
    // the left; either one alone is not enough.
    if (NoyauEstLexie200MasculinSingulier(dependant) && verbe->EstLexie(lexie::avoir) && tete->DonneNombre() == 1 &&
        tete->DonneFilsGaucheSatisfaisant(&MotCategorie150) != nullptr && objet146)
        return false;
    SArbre* auxiliaire = tete->DonneFilsDeFonction(fonction::auxiliaire);
    if (verbe->ExisteAutreLectureDeCategorie(208) && auxiliaire != nullptr && EstLexie(auxiliaire, lexie::avoir)) {
        SArbre* f64 = tete->DonneFilsGaucheDeFonction(64);
        // Child 64 must be there before the check is made, and a positive answer refuses the pair.
        if (f64 != nullptr && VerifieNomPropre407ApresVerbe(tete, dependant, f64, true)) return false;
    }
    // The same check as above on the right child 78, with the last argument false; here a positive
    // answer weighs the pair at 50 instead of refusing it.
    if (verbe->EstLexie(lexie::avoir) && ARelationCoocCandidate(tete, 256))
        PondereCandidat(50, VerifieNomPropre407ApresVerbe(tete, dependant, tete->DonneFilsDroitDeFonction(78), false));
    // Nothing is read back from this call: it cannot refuse the pair.
    VerifieVirgulesAutourSujet(tete, dependant);
    SArbre* f35 = tete->DonneFilsGaucheDeFonction(35);
    // The subject is weighed at 40 when it touches the left child 35, with no word between them.
    PondereCandidat(40, f35 != nullptr && dependant->EstImmediatementAvant(f35));
    if (tete->EstVerbe()) {
        // The pronoun is searched for when mark 0x4 says there should be one; the null pointer of
        // an unmarked head is then harmless to the person test below.
        SArbre* pronom = tete->AMarque(0x4) ? tete->DonneFilsSatisfaisant(&MotCategorie108) : nullptr;
        // The agreement of the subject with that pronoun is the validation
        // pass's, which admits every pair: the pronoun must be there.
        if (tete->AMarque(0x4) && pronom == nullptr) return false;
        if (mode == 1 || mode == 2) {
            PondereCandidat(40, !verbe->ANiveau1A4() && (tete->DonneModes() & 8) != 0 &&
                                    notation_conditions::MotApres<MotEstTiret197>(tete));
            // Disjoint person bits weigh the pair down: pronoun 1 against subject 4 gives 0, hence
            // 40. Pronoun 4 against subject 4 gives 4 and leaves the weight alone.
            PondereCandidat(40, pronom != nullptr && (pronom->DonnePersonnes() & dependant->DonnePersonnes()) == 0);
        }
        if (!ADependant10OuParticipeCoordonne536(tete) || !EstIndicatifSubjonctifOuConditionnel(tete) ||
            !VerifieAccordSujetVerbe(tete, dependant))
            return false;
        return AjouteMarqueSelonFilsGauches(tete, dependant);
    }
    // A head of category 205 that is no verb is accepted through the auxiliary standing before the
    // dependant; mode and subject agreement are not asked. Heads of other categories are refused.
    if (tete->DonneCategorie() == 205) {
        if (!ADependant10OuParticipeCoordonne536(tete) || !EstPrecedeDAuxiliaire206(dependant)) return false;
        return DependantSansLexie202OuMarqueF(tete, dependant);
    }
    return false;
}

bool ConditionCoocSujetPronominal113(SArbre* tete, SArbre* dependant)
{
    // Reads the analyser's mode at the moment of the call; the work is done in
    // ConditionCoocSujetPronominal113EnMode.
    return ConditionCoocSujetPronominal113EnMode(tete, dependant, ModeRattachement());
}

bool ConditionCoocInterrogatif(SArbre* tete, SArbre* dependant)
{
    // Beyond the guard nothing is decided or weighed here: the verdict is that of
    // VerifieInterrogatif.
    return outils_noeud::AvecNoyaux(tete, dependant) && VerifieInterrogatif(tete, dependant);
}
