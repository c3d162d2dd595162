/*
 * Decides whether a verb node can play a given role beside another node while a rule builds a
 * candidate. VerifieVerbeFini is the base gate: it lets non-verbs, infinitives and present
 * participles through, so the two tests built on it narrow the moods again.
 * VerbeAUnSujetAdmissible backs the mark 16 check, and the lexeme 185 chain serves the test on
 * introduced infinitives. Besides their answer, several tests weigh the candidate or add marks to
 * it, and that effect stays when a later condition refuses; the order of the conditions therefore
 * matters as much as their content.
 */
#include "engine/rules/predicates/VerbesFinis.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::ADrapeauxCooccurrence is
// SArbre::ADrapeauCoocs, SArbre::DonneTempsRelatif is SArbre::DonneTemps,
// SArbre::SansFils, SansFilsDroits and SansFilsGauches are
// SArbre::SansFilsSignificatif, SansFilsDroit and SansFilsGauche,
// SArbre::EstEntreVirgulesOuApresFrontiere is SArbre::EstDetacheOuEnDebut,
// the secondary category is SArbre::DonneCategorieAnterieure;
// EstLexie110TolereSelonReglages is EstLexie110SingulierToleree and
// EstLexie110SingulierAvecFilsGaucheAdmis is EstLexie110SingulierAvecFils262;
// Mot::ADrapeauLexieVerbe is Mot::EstVerbeLexieA.

using lectures_noeud::SurMot;
using namespace outils_noeud;

namespace {

// Joins two word tests in one function because SurMot takes a single predicate as its template
// argument.
bool EstLexie623Ou938Ou936MasculinSingulier(const Mot* mot)
{
    return MotEstLexie623(mot) || MotEstLexie938Ou936MasculinSingulier(mot);
}

// The right-child walk of EstVerbeAvecLexie185Recursif, one level deeper at
// each child.
bool ChaineLexie185(SArbre* noeud, ValeurArbre profondeur, uint16_t /*fonction*/)
{
    // Depth counts from 0 at the starting node. A node at depth 512 is still tested itself, but
    // its children are not visited, so the recursion stays bounded.
    if (Noyau(noeud) == nullptr) return false;
    if (EstVerbeAvecInfinitifLexie185(noeud)) return true;
    if (profondeur >= kProfondeurChaine185 || !NoyauEstLexie154Ou285Ou1056(noeud)) return false;
    return noeud->UnFilsDroitSatisfaitAvecCode(&ChaineLexie185, profondeur + 1);
}

// A retained reading that the lexicon gives as a finite verb of the third
// person plural, its form not corrected.
bool MotEstVerbeFiniTroisiemePluriel(const Mot* mot)
{
    // Moods, persons and number are bit sets tested by overlap, so an ambiguous form passes:
    // number 3 (1 + 2) has the plural bit and is accepted.
    return mot->EstRetenu() && mot->DonneCategorie() == 151 && !mot->AMarqueForme1() &&
           (mot->DonneModesCourants() & (1 | 2 | 4)) != 0 && (mot->DonnePersonnesCourantes() & 4) != 0 &&
           (mot->DonneNombreCourant() & 2) != 0;
}

// A retained reading that may be the subject of such a verb: «ils»,
// «elles», or a common or proper noun read in the plural alone.
bool MotEstSujetTroisiemePlurielPossible(const Mot* mot)
{
    // Here the number must equal 2, unlike the overlap accepted for the verb: a noun of number 3,
    // singular or plural, is no evidence of a plural subject.
    if (!mot->EstRetenu()) return false;
    const uint16_t categorie = mot->DonneCategorie();
    if (categorie == 113) return (mot->DonnePersonnesCourantes() & 4) != 0 && mot->DonneNombreCourant() == 2;
    return (categorie == 45 || categorie == 68) && mot->DonneNombreCourant() == 2;
}

}  // namespace

bool VerifieVerbeFini(SArbre* noeud, SArbre* autre)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    // A non-verb passes, so a caller that needs a verb must check that itself.
    if (!noeud->EstVerbe()) return true;
    const uint16_t modes = noeud->DonneModes();
    // One of the two bits is enough: moods 17 (1 + 16) return here, before the position of the
    // node is looked at and without any mark.
    if ((modes & (16 | 32)) != 0) return true;
    const bool cooc = noeud->ADrapeauCoocs(1);
    if (cooc || (modes & 8) != 0 || (modes & 7) != 0) {
        const Mot* autreMot = Noyau(autre);
        const bool admis = EstEnDebutOuPrecedeDeFrontiere(noeud, true) || PorteMarque4000OuMarque800Transmise(noeud) ||
                           (mot->EstLexie(358) && !noeud->EstEnFinDePhrase() && noeud->SansFilsGauche(false) &&
                            autreMot != nullptr && autreMot->EstCategorie(133));
        // With the cooccurrence flag the answer is true and no mark is added; without it, the
        // result of adding the mark is the answer.
        if (admis) return cooc || AjouteMarquesSecondaires(0x4000, noeud);
    }
    // Also reached by a finite form that no position above admitted, not just by nodes lacking a
    // finite mood.
    return EstVerbeLexie741AvecComplement52(noeud, false, false) || EstLexie185FiniAvecComplement187(noeud, autre);
}

bool EstVerbeFiniSimpleSansFilsDroit(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || autre == nullptr) return false;
    // The right child is tested first so that VerifieVerbeFini, which may mark the candidate, does
    // not run for a node that has one. The auxiliary comes last, so a refusal on it can leave that
    // mark in place.
    if (!noeud->SansFilsDroit(false) || !VerifieVerbeFini(noeud, autre) || noeud->DonneAuxiliaire() != nullptr)
        return false;
    const uint16_t modes = noeud->DonneModes();
    // Overlap here, equality below: moods 3 (1 + 2) pass at once, while 2 alone needs the tense or
    // lexeme tests. An infinitive alone (16) passed VerifieVerbeFini but fails on the equality.
    if ((modes & (1 | 4)) != 0) return true;
    if (modes != 2) return false;
    if (noeud->DonneTemps() == 2 || EstLexie(noeud, lexie::pouvoir)) return true;
    return EstLexie(noeud, lexie::etre);
}

bool VerifieVerbeFiniSansComplement(SArbre* noeud, SArbre* autre)
{
    if (!VerifieVerbeFini(noeud, autre)) return false;
    // Mood 32 is left out of the mask, so a present participle alone, which VerifieVerbeFini
    // accepts, stops here unless its head word is of category 205. The head word needs no null
    // test, since VerifieVerbeFini has already returned false without one.
    if ((noeud->DonneModes() & (1 | 2 | 4 | 8 | 16)) == 0 && !Noyau(noeud)->EstCategorie(205)) return false;
    if ((noeud->DonneMarques() & 0x10) != 0) return false;
    if (EstLexie(noeud->DonneDernierNoeud(), lexie::etre) && SansMarques18F00000(autre)) return false;
    if (noeud->DonneFilsDroitDeFonction(11) != nullptr || noeud->DonneFilsDroitDeFonction(252) != nullptr) return false;
    return !EstLexie954PasseSimpleSingulier(noeud);
}

bool EstLexie954PasseSimpleSingulier(SArbre* noeud)
{
    // Tense and number must be exact, while the person only needs to include the first: persons 3
    // (1 + 2) pass, number 3 does not.
    return EstLexie(noeud, lexie::plaire) && noeud->DonneTemps() == 8 && noeud->DonneNombre() == 1 &&
           (noeud->DonnePersonnes() & 1) != 0;
}

bool ParticipePresentDouteux(SArbre* noeud, bool strict)
{
    if (Noyau(noeud) == nullptr) return false;
    if (strict && noeud->AAutreLectureMemeEtendue(&SurMot<&EstLexie623Ou938Ou936MasculinSingulier>, nullptr) &&
        (noeud->DonneFilsDroitDeFonction(52) != nullptr ||
         noeud->DonneFilsDroitDeFonction(fonction::complementDeTemps) != nullptr))
        return true;
    if (noeud->AAutreLectureMemeEtendue(&SurMot<&MotEstNom45HorsTraits1223a1227EtLexie926>, nullptr)) {
        SArbre* objet = nullptr;
        // The null test on the object matters for a node without children, where there is no first
        // child to examine. Gender 3 (both) passes, as only 2 alone is excluded.
        if (noeud->FonctionsFilsParmi(&objet, nullptr, false, fonction::objetDirect) && objet != nullptr &&
            objet->DonneCategorie() == 148 && objet->DonneGenre() != 2) {
            if (strict) return true;
            // Without `strict` the participle survives at a lower weight, and returning here skips
            // the lexeme 185 test below.
            PondereCandidat(75, true);
            return false;
        }
    }
    return EstLexie(noeud, lexie::etre) && noeud->SansFilsSignificatif(false);
}

bool EstParticipePresentPlausible(SArbre* noeud, bool strict)
{
    // The mood is compared before the doubts are examined, so the 75 % weighing inside
    // ParticipePresentDouteux does not touch a node that is no unambiguous participle.
    return Noyau(noeud) != nullptr && noeud->EstVerbe() && noeud->DonneModes() == 32 &&
           !ParticipePresentDouteux(noeud, strict);
}

bool ParticipeLuDUneFormeFinieAvecSujet(SArbre* noeud)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->AMarqueForme1() || !noeud->EstVerbe() || noeud->DonneModes() != 32) return false;
    // The head word carries the form mark while the reading sought must lack it, so the two cannot
    // be the same reading.
    if (!noeud->AAutreLectureMemeEtendue(&SurMot<&MotEstVerbeFiniTroisiemePluriel>, nullptr)) return false;
    return mot->ChercheMotAvant(&SurMot<&MotEstSujetTroisiemePlurielPossible>, nullptr) != nullptr;
}

bool VerbeAUnSujetAdmissible(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    const uint16_t modes = noeud->DonneModes();
    // Equality: moods 17 (1 + 16) do not pass here and go on to the subject tests.
    if (modes == 16) return true;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    if (sujet != nullptr && Noyau(sujet) != nullptr) {
        if (!NoyauEstLexie200Masculin(sujet))
            return EstSujetPronomDemonstratif(sujet) || SujetLexie890_964_368Admis(sujet, noeud);
        // «Ils» before a singular verb: no impersonal «il» misspelt but a
        // verb that does not agree («Ils a été faits de bois.»), which the
        // agreement check reports.
        if (sujet->DonneNombre() == 2 && noeud->DonneNombre() == 1) return false;
        // A verb of number 1 or 3 is accepted at full weight; the refusals and the weighing below
        // concern number 2 alone.
        if (noeud->DonneNombre() != 2) return true;
        if (noeud->EstFormeComposee() || EstLexie(noeud, lexie::etre) || EstLexie(noeud, lexie::avoir) ||
            EstLexie(noeud, lexie::aller) || noeud->DonneTemps() == 4)
            return false;
        PondereCandidat(75, true);
        return true;
    }
    // From here on there is no subject child, or one without a head word.
    if (modes == 32) return true;
    if (autre != nullptr && Noyau(autre) != nullptr && SArbre::Precede(autre, noeud)) return true;
    if (EstVerbeLexie191ConditionnelOuIndicatifSimple(noeud) || EstLexie110SingulierToleree(noeud, true) ||
        EstVerbeLexie350AvecComplement826(noeud) || EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(noeud))
        return true;
    return EstVerbeLexie741AvecComplement52(noeud, false, false);
}

bool VerifieMarque16SiRequise(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || autre == nullptr) return false;
    if ((autre->DonneMarques() & 0x10) == 0) return true;
    // The subject is checked first so that a refused verb does not receive mark 16; a 75 %
    // weighing done by that check remains even if the mark is then refused.
    return VerbeAUnSujetAdmissible(noeud, autre) && AjouteMarqueSiCompatible(16, noeud);
}

bool EstVerbeAvecMarque64Admis(SArbre* noeud, uint16_t fonction)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr || !AjouteMarqueSiCompatible(64, noeud)) return false;
    // The imperative bit is enough to require one of the exceptions: moods 9 (1 + 8) are
    // restricted like the imperative alone.
    if ((noeud->DonneModes() & 8) != 0 && !noeud->ADrapeauCoocs(1) && !mot->EstLexie(lexie::falloir) &&
        !mot->EstLexie(lexie::valoir) && !mot->EstLexie(1042) && !mot->EstLexie(741) &&
        !EstLexie110SingulierAvecFils262(noeud))
        return false;
    return FonctionAdmiseParNoeud(noeud, fonction);
}

bool EstInfinitifSansFilsDroit11Ni252(SArbre* noeud, SArbre* autre)
{
    Mot* mot = Noyau(noeud);
    const Mot* autreMot = Noyau(autre);
    if (mot == nullptr || autreMot == nullptr) return false;
    // Both weighings in this function happen before the refusals that follow, so they also affect
    // a node that ends up refused. A node meeting both conditions is weighed twice.
    if (autreMot->EstCategorie(5) && !autreMot->EstMarque278() &&
        noeud->AAutreLectureMemeEtendue(&SurMot<&MotEstParticipePasse205SansMarque99>, nullptr) &&
        mot->EstVerbeLexieA() && autre->ChercheMotPrecedent(&SurMot<&MotATraitVerbal2529OuVerbe>, nullptr) == nullptr)
        PondereCandidat(85, true);
    if (noeud->DonneModes() != 16) return false;
    if (autre->DonneCategorie() == 5 && mot->EstLexie(924) && autre->EstImmediatementAvant(noeud)) {
        SArbre* complement = noeud->DonneFilsDroitDeFonction(55);
        // The end of a word is the start of the next one, so equality means adjacency: a head word
        // ending at 5 and a complement starting at 5 have nothing between them.
        if (complement != nullptr && complement->DonneDebut() == noeud->DonneFinNoyau()) PondereCandidat(85, true);
    }
    if (noeud->DonneFilsDroitDeFonction(11) != nullptr) return false;
    return noeud->DonneFilsDroitDeFonction(252) == nullptr;
}

bool EstVerbeAvecInfinitifLexie185(SArbre* noeud)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // This case precedes the verb test, so the node category does not matter for it. The mask 384
    // is 256 + 128.
    if (mot->EstLexie(lexie::etre) && noeud->ADrapeauCoocs(4) && !noeud->ADrapeauCoocs(384)) return true;
    if (!noeud->EstVerbe()) return false;
    if ((noeud->DonneMarques() & 2) != 0 || EstLexie(noeud->DonneFilsDeFonction(fonction::auxiliaire), lexie::etre))
        return true;
    return EstLexie(noeud->DonneFilsDeFonction(fonction::auxiliaireDuParticipe), lexie::etre);
}

bool EstVerbeAvecLexie185Recursif(SArbre* noeud)
{
    return ChaineLexie185(noeud, 0, 0);
}

bool EstVerbeAvecLexie185OuChaine154(SArbre* noeud)
{
    return EstVerbeAvecLexie185Recursif(noeud) || ACooccurrence512OuLexie154Chaine(noeud);
}

bool EstInfinitifIntroduitAdmis(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || Noyau(autre) == nullptr) return false;
    if (autre->DonneCategorie() == 514) {
        if (autre->DonneFilsDroitDeFonction(fonction::agent) != nullptr ||
            autre->DonneFilsDroitDeFonction(206) != nullptr)
            return false;
        // A direct right child of function 206 was refused just above, so a descendant found here
        // is deeper or on the left. Finding none refuses as well.
        SArbre* descendant = autre->ChercheDescendantDeFonction(206);
        if (descendant == nullptr || EstVerbeAvecLexie185OuChaine154(descendant)) return false;
    }
    if (autre->EstDetacheOuEnDebut()) return true;
    SArbre* introducteur = autre->DonneFilsGaucheDeFonction(fonction::agent);
    const Mot* m = Noyau(introducteur);
    // Compares start positions: an infinitive starting at 3 with the introducing child at 5
    // passes, equal starts do not. Without that child the head word is null and the answer is
    // false.
    return m != nullptr && m->EstCategorie(129) && noeud->DonneDebut() < introducteur->DonneDebut();
}

bool EstParticipePasseLexie619Singulier(SArbre* noeud)
{
    return EstLexie(noeud, 619) && noeud->DonneCategorie() == 208 && noeud->DonneNombre() == 1 &&
           noeud->ChercheMotPrecedent(&SurMot<&MotEstLexie842ApresMasculinSingulier>, nullptr) != nullptr;
}

bool EstVerbeOuParticipeSansComplementNominal(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || autre == nullptr) return false;
    const uint16_t categorie = noeud->DonneCategorie();
    if (!noeud->EstVerbe() && categorie != 208) return false;
    if (EstParticipePasseLexie619Singulier(noeud)) return false;
    if (EstCategorieDeClasse(categorie, 631) || categorie == 269) return false;
    const uint64_t marques = noeud->DonneMarques();
    // The two marks are tested separately because both are required; a single test on their union
    // would accept either one.
    if (noeud->DonneCategorieAnterieure() == 276 && (marques & 0x40000000ULL) != 0 && (marques & 0x80000000ULL) != 0)
        return false;
    if (EstVerbeAvecPronomsConjointsAdmis(noeud, false) || EstPropositionIntroduiteAdmise(noeud, nullptr, true))
        return false;
    // Reached once every refusal has been passed: the mark adds a condition on what follows the
    // other node and does not override the tests above.
    if ((marques & 0x100000) != 0) return EstEnFinOuSuiviDeVirgule(autre);
    return true;
}
