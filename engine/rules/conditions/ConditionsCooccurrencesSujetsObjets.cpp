// The last conditions of the cooccurrence attachment rules (function 9):
// the subject of «être» and of its auxiliaries, the attribute that a subject
// pronoun brings, adjectives of categories 424-431, direct objects, relative
// pronouns before their verb (framed or not) and the clitic pronoun 108.
//
// The tests they ask under their names here: AccordSujetVerbePossible is
// VerifieAccordSujetVerbe; VerifieMarque10Complement VerifieMarque16SiRequise;
// BordDroitAccepteComplementIntroduit DescendantDroitAccepteAutre;
// VerifieAttacheAuVerbeStricte AdmetSujetInverseAvecPoids;
// VerifieComplementDeNom AdmetComplementDeNomSansArticle (unweighted);
// EstAttachementParticulier EstComplementDeNomAdmis (swapped);
// NoyauAMajusculeSignificative SArbre::AMajusculeSignificative;
// NoyauEst287AvecFils119OuLexie597OuLexie277Ou234 EstLexie597OuNoeud287Avec119;
// ComplementLexie277OuAdjectifAvecFils23
// EstComplement18Lexie277OuAdjectifNieSansComplement; FixeCategorieVerbe
// AjouteMarque0x8000EtCategorieVerbe; EstIntroduitDevantDeterminant1066
// EstIntroduitMemeDebutDetermine1066; VerifieModeEtSujet469
// PondereSujet469EtMarque64; Lexie1055Introduit
// EstBordDroitLexie690ApresLexie1055; EstLexie1093AuPresent1reSingulier
// EstLexie1093PresentIndicatifPremierSingulier; SArbre::ARelationCooc
// ADrapeauCoocs (the relations already filled); a compound form and the
// determiner bit are SArbre::EstFormeComposee and SArbre::ADeterminant; word
// flag B Mot::AEtatBit2; EstSansMarques18F00000 SansMarques18F00000.

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/AidesCooccurrences.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/conditions/AidesSujetsEtClitiques.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using lectures_noeud::Apres;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using outils_noeud::CommeCoordination;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::FinitOuCommence;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

// Passes true as the condition, so the weight is taken whenever this is reached; calls to
// PondereCandidat with a real test as second argument decide for themselves.
void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// ORs the marks into the first mark word the candidate gives the new node,
// without a compatibility test (nothing off the analysis workers).
void AjouteMarquesCandidat(uint64_t marques)
{
    // An OR keeps the marks other steps have already asked for. Since no compatibility is checked
    // here, the caller must settle any clash first, as ConditionCoocPronom108 does with marks 0x2
    // and 0x8 before it adds 0x4.
    if (DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->marquesAAjouter |= marques;
}

// A null word answers false, so the predicates built on this can be handed a missing word.
bool MotCategorie(const Mot* mot, uint16_t categorie)
{
    return mot != nullptr && mot->EstCategorie(categorie, false);
}

// Fixes the category in a function of its own because AutreEtendue takes its predicate as a
// template argument, which leaves no room for a number.
bool MotEstCategorie148(const Mot* mot)
{
    return MotCategorie(mot, 148);
}
bool NoeudMotCategorie146(SArbre* noeud)
{
    return EstCategorie(noeud, 146);
}

// The head's right edge holds a node that takes the dependant as its own
// complement (EstComplementDeNomAdmis with the two nodes swapped).
bool AttachementParticulier(SArbre* noeud, SArbre* autre)
{
    return EstComplementDeNomAdmis(noeud, autre, true);
}

// The candidate node takes category 242 for an adjective attribute, 243 for
// another one.
void CategorieSelonAttribut(SArbre* attribut)
{
    // Reads the attribute without a null test: both callers come here only after AttributDuSujet
    // has answered true.
    MetsCategorieCandidat(attribut->DonneCategorie() == 51 ? 242 : 243);
}

// Step 3 of the relative pronoun: the dependants of level 1 to 4 that keep
// the full test.
bool RelatifDeNiveauExempte(SArbre* d)
{
    // True makes ConditionCoocPronomRelatif skip its step on levels 1 to 4, with its refusals and
    // its weights of 80, and go straight to AdmetSujetInverseAvecPoids. Categories 360 to 362 are
    // exempt at once; a 443 that fails its own test can still be exempted by the last line.
    const uint16_t c = d->DonneCategorie();
    if (Parmi(c, {360, 361, 362})) return true;
    if (c == 443) {
        SArbre* introducteur = FilsGauche(d, 223);
        if (EstLexie(introducteur, lexie::pour) && Avant<&MotEstLexie117Ou118Ou116Singulier>(introducteur)) return true;
    }
    return EstLexie(d, lexie::queRelatif) && d->ChercheMotPrecedent(&MotEstLexie303Ou312, nullptr) != nullptr;
}

// The exception of the 35 % step of the dependant 469: « n'avoir de cesse ».
bool Lexie110SansCesse(SArbre* tete)
{
    // The object is looked for only once the head's cooccurrence flag 2 is set. Both written forms
    // are accepted, since the object's word may or may not hold the preposition itself.
    if (!EstLexie(tete, lexie::avoir) || !tete->ADrapeauCoocs(2)) return false;
    SArbre* objet = FilsDroit(tete, fonction::objetDirect);
    const Mot* mot = Noyau(objet);
    return mot != nullptr && mot->ATrait(1197) && (mot->EstForme("de cesse") || mot->EstForme("cesse"));
}

}  // namespace

// Accepts a subject in two cases only. A verbal head must be «être», one of the lexemes 154, 285
// and 1056, or a verb whose auxiliary is «être»; a head of category 205 is judged by the
// auxiliaries around it. A head of another kind is refused at the end.
bool ConditionCoocSujetLexie185(SArbre* tete, SArbre* dependant)
{
    // Must stay first: the words of both nodes are read further down without a null test.
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // 1. Relation 0 free, the head neither marked nor under a second-word
    // block.
    if (tete->ADrapeauCoocs(1) || tete->AMarqueEtat(0x800 | 0x1000 | 0x2000) || tete->AMarque(0x4)) return false;
    // 2. A subject taken up by a pronoun.
    if (SArbre* reprise = Fils(tete, 258); reprise != nullptr && !VerifieRepriseDuSujet(dependant, reprise, tete))
        return false;
    // 3.
    if (tete->EstFormeComposee() && FilsGauche(tete, 55) != nullptr) return false;
    const Mot* dm = Noyau(dependant);
    // 4. A verbal head.
    if (tete->EstVerbe()) {
        if (!ADependant10OuParticipeCoordonne536(tete) || !EstIndicatifSubjonctifOuConditionnel(tete) ||
            !VerifieAccordSujetVerbe(tete, dependant))
            return false;
        if (EstLexie(tete, lexie::etre) || NoyauEstLexie154Ou285Ou1056(tete)) return true;
        SArbre* auxiliaire = tete->DonneAuxiliaire();
        if (auxiliaire == nullptr || !EstLexie(auxiliaire, lexie::etre)) return false;
        // An equality, not a bit test: an auxiliary whose number is anything but exactly 2
        // attaches here with no weight. With number 2, a dependant of level 1 to 4 is refused
        // before any weight is taken; another one takes 50 and still depends on the mood and tense
        // of the auxiliary.
        if (auxiliaire->DonneNombre() != 2) return true;
        if (dm->ANiveau1A4()) return false;
        Pondere(50);
        return AuxiliaireLexie185ModeTemps(auxiliaire);
    }
    // 5. A participle head.
    if (tete->DonneCategorie() == 205) {
        if (!ADependant10OuParticipeCoordonne536(tete)) return false;
        // «être» may be the participle's own auxiliary or the auxiliary of that auxiliary; either
        // one counts as a link to «être» below.
        const bool auxiliaire185 = EstLexie(FilsGauche(tete, fonction::auxiliaireDuParticipe), lexie::etre) ||
                                   EstLexie(FilsGauche(tete, fonction::auxiliaireDeLAuxiliaire), lexie::etre);
        // A participle with no link to «être» has one way through, an auxiliary of «être» before
        // the dependant. A linked one is first offered EstPrecedeDAuxiliaire206 and falls back on
        // the same test.
        if (!EstLexie(tete, lexie::etre) && !NoyauEstLexie154Ou285Ou1056(tete) && !auxiliaire185)
            return Avant<&MotEstAuxiliaire206Lexie185>(dependant);
        if (EstPrecedeDAuxiliaire206(dependant)) return true;
        return Avant<&MotEstAuxiliaire206Lexie185>(dependant);
    }
    // 6.
    return false;
}

// The pair must pass the subject tests, then a state mark may have to be lifted, and last the new
// node gets its category. On success the category is set in both branches, from the attribute or
// from the head.
bool ConditionCoocSujet113Attribut(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // 1.
    if (tete->ADrapeauCoocs(1) || !DependantSansLexie202OuMarqueF(tete, dependant) ||
        !VerifieSujetPronominal(tete, dependant) || !AjouteMarqueSelonFilsGauches(tete, dependant))
        return false;
    // 2.
    if (tete->AMarqueEtat(0x2000) && !DeClasse(dependant, 633)) {
        // A head with state mark 0x2000 takes the subject only if it has a left child of function
        // 65, and the mark is then withdrawn from the new node. A dependant of class 633 skips
        // this step, so the mark is not withdrawn for it.
        if (FilsGauche(tete, 65) == nullptr) return false;
        AjouteMarquesSecondairesARetirer(0x2000);
    }
    // 3.
    SArbre* attribut = nullptr;
    if (AttributDuSujet(tete, dependant, &attribut)) {
        CategorieSelonAttribut(attribut);
    } else {
        // Without an attribute the node must be able to take mark 4096; if the head's marks forbid
        // it the pair is refused, although the subject tests have passed. The head's category is
        // then kept.
        if (!AjouteMarqueSiCompatible(4096, tete)) return false;
        MetsCategorieCandidat(tete->DonneCategorie());
    }
    return true;
}

// Category 425 is handled apart from the others: it is refused when the head's right edge already
// holds a node passing Noeud424, and it takes neither of the two weights. The other categories can
// take 90, 50, both or none.
bool ConditionCoocAdjectif424(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !VerifieVerbeFini(tete, dependant)) return false;
    if (ASujetInverseNonPronominal(tete)) return false;
    const bool categorie425 = dependant->DonneCategorie() == 425;
    if (categorie425 && tete->BordDroitSatisfait(&Noeud424)) return false;
    if (EstInfinitifAvecFils245(dependant, tete)) return false;
    if (!categorie425) {
        PondereCandidat(90, DernierNoeudAdjectifATrait(tete->DonneDernierNoeud(), dependant, tete, 2532));
        PondereCandidat(50, DescendantDroitAccepteAutre(tete, dependant));
    }
    return VerifieMarque16SiRequise(tete, dependant);
}

bool ConditionCoocDependant469(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    if (VerifieSubjonctif185(dependant, true) || ASujetInverseNonPronominal(tete)) return false;
    SArbre* sujet = FilsGauche(tete, fonction::sujet);
    // The weight needs a left child of function 187 and none of the exceptions: mark 0x400, a
    // child of function 245 or 24, trait 1287, the «cesse» phrase, or a subject with mark 0x80.
    // One exception is enough to avoid it, and a head without a subject simply lacks the last one.
    if (FilsGauche(tete, 187) != nullptr && !tete->AMarque(0x400) && Fils(tete, 245) == nullptr &&
        Fils(tete, 24) == nullptr && !Noyau(tete)->ATrait(1287) && !Lexie110SansCesse(tete) &&
        !(sujet != nullptr && sujet->AMarque(0x80)))
        Pondere(35);
    // Independent of the weight above, so one pair can take 35 and then 95.
    if (DernierNoeudAdjectifATrait(tete->DonneDernierNoeud(), dependant, tete, 2481)) Pondere(95);
    return VerifieVerbeFini(tete, dependant);
}

// A head that passes VerbeLexie185AvecAuxiliaire attaches at once, without the mark, reading and
// finite-verb tests. Otherwise only «être» and «avoir» go on, and the weights concern «avoir»
// alone.
bool ConditionCoocLexie185Ou110(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // 1.
    if (VerbeLexie185AvecAuxiliaire(tete, dependant)) return true;
    // 2.
    const Mot* dm = Noyau(dependant);
    if (!SansMarques18F00000(dependant)) return false;
    if (dm->EstMarqueF() && dependant->DonnePersonnes() == 4 && dm->ExisteAutreLectureDeCategorie(113)) return false;
    // 3.
    if (!EstLexie(tete, lexie::etre)) {
        if (!EstLexie(tete, lexie::avoir)) return false;
        // Weights for «avoir» add up. If the dependant's word could also be read as category 108
        // or 149, a second one follows, 85 when the two nodes touch and 35 when they do not. For
        // example, nodes apart under a head with mode bit 8 take 85, 35 and then 30.
        Pondere(85);
        if (dm->ExisteAutreLectureDeCategorie(108) || dm->ExisteAutreLectureDeCategorie(149)) {
            Pondere(FinitOuCommence(tete, dependant) ? 85 : 35);
            if ((tete->DonneModesVerbe() & 8) != 0) {
                if (dm->EstMarqueF()) return false;
                // Reached when mode bit 8 is set, even beside other moods. The branch below
                // instead compares the whole value with 16, so it refuses a head that can only be
                // an infinitive and spares one with several moods.
                Pondere(30);
            } else if (Noyau(tete)->EstVerbeLexieA() && tete->DonneModesVerbe() == 16) {
                return false;
            }
        }
    }
    // 4.
    return VerifieVerbeFini(tete, dependant);
}

// Mixes refusals with weights that add up. A bare dependant with none of the listed traits and not
// of category 208 takes 40, and a head other than «être» adds 50 unless the exception of step 4
// holds.
bool ConditionCoocComplement632(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const Mot* dm = Noyau(dependant);
    // 1.
    if (EstCategorie(FilsGauche(tete, fonction::sujet), 127) || !AjouteMarqueSiCompatible(64, tete)) return false;
    // 2.
    if (dm->EstLexie(1112) && !dependant->SansFilsSignificatif(false)) return false;
    if (FilsDroit(dependant, 23) != nullptr) return false;
    // 3. A bare adjective or participle.
    if (!dm->ATrait(1411) && FilsGauche(dependant, 23) == nullptr && FilsGauche(dependant, 18) == nullptr &&
        !dm->ATrait(1275)) {
        // The first match wins: a word with trait 1005 that is also of category 208 takes 80 and
        // does not reach the choice between 60 and 80.
        if (dm->ATrait(1005) || dm->ATrait(1000))
            Pondere(80);
        else if (dm->EstCategorie(208, false))
            Pondere(dm->ANiveau1A4() ? 60 : 80);
        else
            Pondere(40);
    }
    // 4. Another verb than «être».
    if (!EstLexie(tete, lexie::etre)) {
        SArbre* premier = nullptr;
        // Spares the 50 for one construction: head of lexeme 1056, dependant of lexeme 475 with no
        // significant child, and a child found for function 77 that is of category 108 or 149. The
        // null test on premier must come before its category is read.
        const bool exception = EstLexie(tete, 1056) && dm->EstLexie(475) && dependant->SansFilsSignificatif(false) &&
                               tete->FonctionsFilsParmi(&premier, nullptr, false, 77) && premier != nullptr &&
                               (EstCategorie(premier, 108) || EstCategorie(premier, 149));
        if (!exception) Pondere(50);
    }
    // 5.
    if (dm->EstLexie(936)) Pondere(30);
    // 6.
    if (dm->ATrait(1004) || dm->EstLexie(lexie::aller)) return false;
    if (!ADependant10OuParticipeCoordonne536(tete) || !VerifieComplementDeVerbe(tete, dependant, true)) return false;
    return SansMarques18F00000(dependant);
}

// The last node of the head is a rival for the dependant: steps 1 and 2 refuse the attachment when
// that node or the right edge forms certain pairs with it. The steps after them mostly weigh, and
// several weights may fall on one pair.
bool ConditionCoocComplement354(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const Mot* dm = Noyau(dependant);
    SArbre* dernier = tete->DonneDernierNoeud();
    // 1.
    if (dependant->AMarque(0x100000) || EstLexie597OuNoeud287Avec119(dernier)) return false;
    if (FilsGauche(dependant, 18) != nullptr && NoeudLexie206Niveau(dernier)) return false;
    // All three facts are needed: a significant capital, no significant child, and a last node
    // that passes NoeudNomPropreOuTest364. A capitalised dependant with children of its own is not
    // stopped here.
    if (dependant->AMajusculeSignificative(false) && dependant->SansFilsSignificatif(false) &&
        NoeudNomPropreOuTest364(dernier))
        return false;
    // 2.
    if (dm->EstLexie(973) && AFilsGauche110DeCategorie101(dernier)) return false;
    if (dm->EstLexie(924) && EstLexie(tete, lexie::faire)) return false;
    if (dm->ATrait(2033) && tete->BordDroitSatisfait(&NoyauEstLexie726OuATrait1416)) return false;
    if (dm->EstLexie(640) && tete->BordDroitSatisfait(&MotDuNoyauCategorie133_63_42)) return false;
    // 3.
    const Analyseur* analyseur = DonneAnalyseurCourant();
    // Without a current analyser the indicator cannot be read, and the weight is left out rather
    // than the pair refused.
    if (analyseur != nullptr && analyseur->AIndicateurPaire()) Pondere(80);
    if (NoyauAdjectifSansDependantsAvecSuite(dependant)) Pondere(75);
    // 4.
    if (dm->EstLexie(1112) && dependant->DonneNombre() == 1 && dependant->DonneGenre() == 1 &&
        dependant->SansFilsSignificatif(false) && Apres<&MotEstCategorie126>(dependant))
        Pondere(60);
    // 5.
    if (AdjectifAvecFils23Categorie21(dependant)) {
        // A right child of function 24 clears this step. Without one, a head that has a child of
        // function 187 is refused, and a head that lacks it only takes 60.
        const bool droit24 = FilsDroit(tete, 24) != nullptr;
        if (Fils(tete, 187) != nullptr) {
            if (!droit24) return false;
        } else if (!droit24) {
            Pondere(60);
        }
    }
    // 6.
    if (EstLexie(tete, lexie::etre) && tete->EstFormeComposee()) {
        SArbre* sujet = FilsGauche(tete, fonction::sujet);
        // The values are compared whole, so a pronoun that could also have another person, number
        // or gender does not count. The dependant must in addition be of category 208 or have
        // another reading of category 205.
        if (EstCategorie(sujet, 113) && sujet->DonnePersonnes() == 4 && sujet->DonneNombre() == 1 &&
            sujet->DonneGenre() == 1 && (dm->EstCategorie(208, false) || dm->ExisteAutreLectureDeCategorie(205)))
            Pondere(70);
    }
    // 7.
    if (EstComplement18Lexie277OuAdjectifNieSansComplement(tete, dependant)) Pondere(85);
    // The coordination pointer is tested before its members are asked, and one member passing
    // Noeud391 is enough for the weight.
    if (Coordonnant* coordination = CommeCoordination(dependant);
        dependant->DonneCategorie() == 355 && coordination != nullptr && coordination->UnCoordonneSatisfait(&Noeud391))
        Pondere(55);
    // 8.
    if (dm->ATrait(1004) && !dm->EstLexie(532)) return false;
    // The lexeme of «aller» is refused before the finite-verb test, which gives the final answer.
    return !dm->EstLexie(lexie::aller) && VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocInterrogatifLexie741(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // Mood, tense and person are bit tests, so an ambiguous form counts as soon as one of its
    // readings fits; the number must be exactly 1.
    if (EstLexie(tete, 741) && (tete->DonneModes() & 1) != 0 && (tete->DonneTemps() & 1) != 0 &&
        (tete->DonnePersonnes() & 4) != 0 && tete->DonneNombre() == 1) {
        SArbre* fils = FilsGauche(tete, 187);
        // The refusal needs an unbroken run: the child of function 187, the head, then a dependant
        // of category 127, 141 or 144. A gap at either joint lets the pair go on to the ordinary
        // tests.
        if (fils != nullptr && Noyau(fils) != nullptr && Noyau(fils)->AEtatBit2() && FinitOuCommence(fils, tete) &&
            Parmi(dependant->DonneCategorie(), {127, 141, 144}) && FinitOuCommence(tete, dependant))
            return false;
    }
    if (!VerifieVerbeFini(tete, dependant) || tete->AMarque(0x10000)) return false;
    // Mark 64 is asked for last, once the refusals above are past; if it cannot be added the pair
    // is refused too.
    return AjouteMarqueSiCompatible(64, tete);
}

// Refusals and weights alternate, and weights add up: step 7 may give 20 and step 15 still add 60.
// The new node's category is chosen only at the end, so a pair refused earlier leaves none set
// from here.
bool ConditionCoocObjetDirect(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // A head read in another word's place by a confusion check (its form
    // corrected, as « utilisant » for « utilisent ») takes no object: the
    // object would make the cover keep that reading, a false alarm on
    // correct prose.
    if (Noyau(tete)->AMarqueForme1()) return false;
    const Mot* dm = Noyau(dependant);
    // Null for an object without a determiner of its own. Later steps rely on that difference, so
    // each of them tests d before reading it or treats null as a case of its own.
    SArbre* d = FilsGauche(dependant, fonction::determinant);
    // 1.
    if (d != nullptr) {
        SArbre* c182 = FilsGauche(d, 182);
        if (EstLexie(d, 931) || EstLexie(c182, lexie::pas) || EstLexie(c182, lexie::plusNegation)) return false;
    }
    // 2. A proper noun read after a capitalised verb form.
    if (tete->AMajusculeSignificative(false) && AutreEtendue<&MotNomPropreSens1645>(tete)) {
        // Refuses only when subject, head and object touch one another in that order, the subject
        // has no determiner, and the object is of category 68 with the qualified sense 1645. Any
        // gap keeps the object possible.
        SArbre* q = FilsGauche(tete, fonction::sujet);
        if (q != nullptr && NoyauATrait1177Et1127Ou1247(q) && !q->ADeterminant() && FinitOuCommence(q, tete) &&
            dependant->DonneCategorie() == 68 && dm->ATraitSemantiqueQualifie(1645, 0) &&
            FinitOuCommence(tete, dependant))
            return false;
    }
    // 3. The node's tests before the walk of the object's other readings:
    // all three only read (that walk counts no reading, its test asks two
    // lexemes), so their order leaves the answer as it was.
    if (d == nullptr && FilsDroit(dependant, 137) != nullptr && AutreEtendue<&MotEstLexie467Ou468>(dependant))
        return false;
    // 4.
    if (EstLexie(tete, lexie::faire) && FilsGauche(tete, 66) != nullptr && Fils(tete, fonction::sujet) == nullptr &&
        tete->DonneDebut() < dependant->DonneDebut()) {
        // Concerns «faire» with a left child of function 66 and no subject, standing before the
        // object. A child of function 77 and category 108 refuses the object if that has a right
        // child of function 87 or 68; otherwise an object without a determiner takes 50.
        SArbre* a = FilsGauche(tete, 77);
        const bool pronom108 = EstCategorie(a, 108);
        if (pronom108 && (FilsDroit(dependant, 87) != nullptr || FilsDroit(dependant, 68) != nullptr)) return false;
        if (d == nullptr || (DeterminantATrait1080Ou1064(d) && pronom108 && a->DonnePersonnes() != 4)) Pondere(50);
    }
    // 5.
    if (EstLexie(tete, lexie::voiler) && Fils(tete, fonction::sujet) == nullptr && EstTemps8Personne4Singulier(tete))
        return false;
    if (ADroit125SansFinDePhrase(tete, dependant)) return false;
    // Walks the right edge of the head with the dependant as second argument; one node able to
    // take it as its own complement is enough to refuse it as an object.
    if (tete->BordDroitSatisfaitAvecNoeud(&AttachementParticulier, dependant, false)) return false;
    if (dependant->DonneCategorie() == 69 && dm->EstMarqueF() && dependant->SansFilsGauche(true)) return false;
    // 6.
    SArbre* e = dependant->DonnePremierNoeud();
    if (Noyau(e) != nullptr && Noyau(e)->EstMarqueF() && AutreEtendue<&MotEstCategorie148>(e)) {
        bool marque = false;
        bool second = false;
        // A subject alone does not refuse the object: second must also come back true from the
        // search.
        if (tete->DonneFilsDeFonctionEtMarques(fonction::sujet, &marque, &second) != nullptr && second) return false;
    }
    if (EstCategorie(tete, 151) && VerbeEtDependantLecturesCroisees(tete->DonneNoeudVerbal(), dependant)) return false;
    if (Pronom119AvecDeterminant1072(dependant)) return false;
    // 7. A noun right after the head.
    if (FinitOuCommence(tete, dependant) && (dm->EstCategorie(45, false) || dm->EstCategorie(68, false))) {
        // Touching nouns only. A word with mark F takes 20 whatever its other readings. Otherwise
        // the head must have another reading as a noun of trait 1181 over the same span: a
        // capitalised head, or one without left children, gives 20, and another head gives 90.
        if (dm->EstMarqueF()) {
            Pondere(20);
        } else if ((dm->EstCategorie(68, false) || dm->FormeCommenceParMajuscule()) &&
                   tete->AAutreLectureMemeEtendue(&MotNomATrait1181, nullptr)) {
            // The object's word before the walk of the head's other
            // readings, as in step 3: only reads, no reading counted.
            Pondere(tete->AMajusculeSignificative(false) || tete->SansFilsGauche(false) ? 20 : 90);
        }
    }
    // 8.
    if (dependant->AMarque(0x10000)) Pondere(50);
    if (SArbre* c285 = FilsDroit(tete, 285);
        c285 != nullptr && FinitOuCommence(c285, dependant) && AdmetComplementDeNomSansArticle(dependant, c285, false))
        Pondere(75);
    // 9.
    if (dependant->DonneCategorie() == 68) {
        // An object of category 68 without a determiner is refused if it passes this test; with a
        // determiner it goes on to the weight. There a bare object takes 50, and one with
        // significant children 70.
        if (NoyauATrait1128Ou2016OuFilsGauche197(dependant) && d == nullptr) return false;
        if (tete->BordDroitSatisfait(&NoeudNomPropreOuNomMajuscule))
            Pondere(dependant->SansFilsSignificatif(false) ? 50 : 70);
    }
    // 10.
    if (dependant->DonneCategorie() == 511 && d != nullptr && EstDeterminantATrait1064EtNombre(d, 2) &&
        FilsGauche(dependant, 138) != nullptr && tete->BordDroitSatisfait(&NomAvecComplementsDroits85_137))
        Pondere(85);
    // The lowest weight in this condition, for a noun of category 69 behind a right edge that
    // passes the test.
    if (dm->EstCategorie(69, false) && tete->BordDroitSatisfait(&Noeud391Categorie133Avec224)) Pondere(10);
    // 11.
    if (DeClasse(dependant, 583) && !dependant->EstEnFinDePhrase() && !Apres<&MotEstVirgule>(dependant)) {
        // A child of category 146 gives 95 and the lexeme is then not looked at. For
        // lexie::unNombre under «être» without such a child, 75 is taken and then 85.
        if (tete->UnFilsSatisfait(&NoeudMotCategorie146))
            Pondere(95);
        else
            Pondere(dm->EstLexie(lexie::unNombre) ? 75 : 85);
        if (EstLexie(tete, lexie::etre)) Pondere(85);
    }
    // 12.
    if (!VerifieVerbeFini(tete, dependant)) return false;
    // 13.
    if (dm->EstLexie(926) && FilsGauche(tete, 187) != nullptr && Fils(tete, 24) == nullptr &&
        Fils(tete, 245) == nullptr && d != nullptr && d->DonneCategorie() == 63)
        return false;
    // Applies from three members on: each of them must pass NoeudSansFilsVerbeConjugue. A
    // coordination of two is not checked here.
    if (Coordonnant* coordination = CommeCoordination(tete);
        coordination != nullptr && coordination->DonneNbCoordonnes() > 2 &&
        !coordination->TousCoordonnesSatisfont(&NoeudSansFilsVerbeConjugue))
        return false;
    // 14. « ont » before a determined noun of lexeme 958.
    if (Lexie110IndicatifPresentPluriel(tete) && dm->ExisteLectureDeLexie(958) && d != nullptr) {
        const bool singulier = Determinant1068Singulier(d);
        const Mot* md = Noyau(d);
        // True lifts the refusal below. A singular determiner cannot be excused; another one is
        // when it has no word, lacks trait 1066 or has word flag B.
        const bool passe = !singulier && (md == nullptr || !md->ATrait(1066) || md->AEtatBit2());
        if (!passe && FinitOuCommence(tete, d) && FinitOuCommence(d, dependant) && tete->SansFilsGauche(true)) {
            // Reached when «ont», the determiner and the noun follow one another without a gap and
            // the head has no left child. A determiner that is not singular is refused only at the
            // start of the sentence, a singular one also after a boundary.
            if (!singulier ? tete->EstEnDebutDePhrase() : EstEnDebutOuPrecedeDeFrontiere(tete, true)) return false;
        }
    }
    // 15.
    SArbre* attribut = nullptr;
    // Unlike ConditionCoocSujet113Attribut, a missing attribute costs nothing here: no mark is
    // required and the head's category is kept.
    if (AttributDuSujet(tete, dependant, &attribut)) {
        Pondere(60);
        CategorieSelonAttribut(attribut);
    } else {
        MetsCategorieCandidat(tete->DonneCategorie());
    }
    return true;
}

// Refuses by the head's marks and children, then filters relatives of level 1 to 4, and leaves the
// final answer to AdmetSujetInverseAvecPoids. ConditionCoocRelatifEncadre runs all of this again
// as its first step.
bool ConditionCoocPronomRelatif(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // 1.
    if (tete->AMarque(0x80000) || FilsGauche(tete, 129) != nullptr) return false;
    // 2.
    if (EstLexie1093PresentIndicatifPremierSingulier(tete) && Fils(tete, fonction::objetDirect) == nullptr &&
        (tete->UnFilsSatisfait(&Noeud391A437AvecIntroducteur420) || tete->UnFilsSatisfait(&Noeud35Trait420)))
        return false;
    // 3. A relative of level 1 to 4.
    const Mot* dm = Noyau(dependant);
    if (dm->ANiveau1A4() && !RelatifDeNiveauExempte(dependant)) {
        if (dependant->DonneCategorie() == 143) {
            if (tete->UnFilsSatisfaitCode(&Fonction74Lexie256)) return false;
            // The mood must be exactly 16 here, while the filter for the other categories tests
            // bit 16 among several. This weight and the next can both be taken.
            if (tete->DonneModes() == 16) Pondere(80);
            if (VerbeTrait2027AvecObjet74(tete) && VerbeSujetLexie366Avant(tete)) Pondere(80);
        } else {
            SArbre* sujet = FilsGauche(tete, fonction::sujet);
            const Mot* hm = Noyau(tete);
            // Recognises «il» with mark 0x10 before a verb that has trait 2670, or trait 2082 with
            // mark 0x4 on the node, or trait 2663 with a right child of function 271. It only
            // helps «que»; «qui» has its own test.
            const bool sujet200 = EstLexie(sujet, lexie::il) && sujet->AMarque(0x10) &&
                                  (hm->ATrait(2670) || (hm->ATrait(2082) && tete->AMarque(0x4)) ||
                                   (hm->ATrait(2663) && FilsDroit(tete, 271) != nullptr));
            const bool admis = (dm->EstLexie(lexie::qui) && PrecedeDePronom148(dependant)) ||
                               (dm->EstLexie(lexie::queRelatif) && PrecedeDeLexie117Ou118Ou116(dependant) && sujet200);
            if (!admis) {
                // For a relative not admitted above. When level 1 rules are permitted it passes
                // with 80. When they are not, only «qui» touching its verb passes, with the
                // optional settings on, and then without that weight, provided the three tests
                // that follow do not refuse it.
                if (!PermetReglesNiveau1()) {
                    if (!ReglagesOptionnelsActifs() || !dm->EstLexie(lexie::qui) || !FinitOuCommence(dependant, tete))
                        return false;
                    if (hm->ANiveau1A4() || (tete->DonneModes() & 16) != 0 ||
                        Avant<&MotEstVerbeOuAuxiliaire206OuParticipe>(dependant))
                        return false;
                } else {
                    Pondere(80);
                }
            }
        }
    }
    // 4.
    return AdmetSujetInverseAvecPoids(tete, dependant);
}

// Adds the question of punctuation to ConditionCoocPronomRelatif, whose weights stay on the
// candidate. The frames are tried from the most explicit to the loosest, and the loosest costs a
// further weight.
bool ConditionCoocRelatifEncadre(SArbre* tete, SArbre* dependant)
{
    // 1.
    if (!ConditionCoocPronomRelatif(tete, dependant)) return false;
    // 2. Between parentheses.
    if (Avant<&MotParentheseOuvrante>(dependant) && Apres<&MotParentheseNonOuvrante>(tete)) return true;
    // 3. Between guillemets or dashes.
    if (Avant<&MotEstGuillemet176>(dependant) && (Apres<&MotEstGuillemet176>(tete) || tete->EstEnFinDePhrase()))
        return true;
    // The end of the sentence can stand for the closing dash, which it cannot do for a
    // parenthesis. The two kinds of dash are tested apart, so one opened by category 188 is not
    // closed by 197.
    if (Avant<&MotEstTiret188>(dependant) && (Apres<&MotEstTiret188>(tete) || tete->EstEnFinDePhrase())) return true;
    if (Avant<&MotEstTiret197>(dependant) && (Apres<&MotEstTiret197>(tete) || tete->EstEnFinDePhrase())) return true;
    // 4.
    if (!Apres<&MotEstVirgule>(tete) && !tete->EstEnFinDePhrase()) return false;
    // 5. Between commas.
    if (Avant<&MotEstVirgule>(dependant)) return AjouteMarquesSecondaires(64, tete);
    // 6. Right after its antecedent.
    if (dependant->ChercheMotPrecedent(&MotEstNomNomPropreOuAdjectif, nullptr) == nullptr ||
        Avant<&MotEstPrepositionOuCategorie8>(dependant))
        return false;
    // Here a comma or the end of the sentence closes the clause but no comma opens it, so the
    // missing opening is paid for with a weight.
    Pondere(65);
    return true;
}

// A head that is not a verb accepts the dependant at once. For a verb, mark 0x800 on the dependant
// and category 469 on the head decide how many tests remain.
bool ConditionCoocParticipeOuVerbe636(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || NoyauEstLexie696DetermineSeulement(dependant)) return false;
    if (!tete->EstVerbe()) return true;
    if (EstIntroduitMemeDebutDetermine1066(dependant)) Pondere(85);
    if (dependant->AMarque(0x800) && !PondereSujet469EtMarque64(tete)) return false;
    if (EstLexie(tete, lexie::avoir) &&
        (NomLexie447Determine(dependant, false) || NomLexie138Determine(dependant, false)))
        return false;
    const bool categorie469 = tete->DonneCategorie() == 469;
    // A head of category 469 takes only a dependant with mark 0x800, which has by then passed
    // PondereSujet469EtMarque64. It also skips the last two tests, but not the addition of mark
    // 0x8000.
    if (categorie469 && !dependant->AMarque(0x800)) return false;
    if (!AjouteMarque0x8000EtCategorieVerbe(tete)) return false;
    if (categorie469) return true;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    return VerifieComplementDeVerbe(tete, dependant, true);
}

bool ConditionCoocLexie1154(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant) || !EstLexie(tete, 1154) || !SansMarques18F00000(dependant))
        return false;
    // Looks at the word before the dependant, not before the head.
    return Avant<&MotEstCategorie42>(dependant);
}

bool ConditionCoocDependant405(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    // This dependant of category 405 is reserved for a head of lexeme 509; other dependants do not
    // depend on the head's lexeme here.
    if (EstCategorie405Lexie237Introduit227(dependant) && !EstLexie(tete, 509)) return false;
    if (EstBordDroitLexie690ApresLexie1055(tete, dependant)) return false;
    return VerifieVerbeFini(tete, dependant);
}

bool ConditionCoocPronom108(SArbre* tete, SArbre* dependant)
{
    if (!outils_noeud::AvecNoyaux(tete, dependant)) return false;
    const Mot* hm = Noyau(tete);
    const Mot* dm = Noyau(dependant);
    const bool verbal = tete->EstVerbe();
    // 1.
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    // 2. The left children a clitic may join.
    if (verbal) {
        // A verb is judged by the categories of its left children, another head by their
        // functions, so a change to the admitted list has to be made in both branches.
        if (!CategoriesFilsGauchesParmi(tete, 150, 146, 148, 2)) return false;
    } else if (tete->UnFilsGaucheSatisfaitCode(&FonctionHorsListeSauf146_148_150)) {
        return false;
    }
    // 3.
    if (!ParticipeOuCoordinationAvecAuxiliaire(tete)) return false;
    // The person is compared whole: a pronoun whose persons include 2 among others is refused like
    // one without it.
    if (EstLexie1093PresentIndicatifPremierSingulier(tete) && dependant->DonnePersonnes() != 2) return false;
    // 4. A pronoun of level 1 to 4.
    if (dm->ANiveau1A4()) {
        if (hm->EstLexie(lexie::etre)) return false;
        // A pronoun touching the head is refused when the head is of level 1 to 5, has trait 1427
        // or another reading as a masculine noun, and does not admit elision. Failing one of
        // these, it stays possible, with 40 at the start of the sentence.
        if (FinitOuCommence(dependant, tete) && hm->ANiveau1A5() &&
            (hm->ATrait(1427) || AutreEtendue<&MotNomGenreMasculin>(tete)) && !hm->AdmetElision())
            return false;
        if (dependant->EstEnDebutDePhrase()) Pondere(40);
    }
    // 5. A verbal head.
    if (verbal) {
        if (dm->EstLexie(lexie::moiClitique) || dm->EstLexie(lexie::toi)) return false;
        if (!dm->EstLexie(lexie::se)) return true;
        // «se» has to leave mark 0x4 on the new node. Outside levels 1 to 4 the usual
        // compatibility test decides whether it can.
        if (!dm->ANiveau1A4()) return AjouteMarqueSiCompatible(4, tete);
        if (tete->AMarque(0x2)) return false;
        // For levels 1 to 4 the clash is settled by hand: mark 0x2 has already refused the pair,
        // and mark 0x8 is withdrawn before 0x4 is added. A head with 0x8 therefore gives a node
        // asked to lose 0x8 and gain 0x4.
        if (tete->AMarque(0x8)) AjouteMarquesARetirer(8);
        AjouteMarquesCandidat(4);
        return true;
    }
    // 6. Another head.
    if (NoyauEstLexie233_340_249_365(dependant)) return AccordPersonneImperatif(tete, dependant);
    // A head that is not a verb accepts only the lexemes tested above, and for those
    // AccordPersonneImperatif has the last word.
    return false;
}
