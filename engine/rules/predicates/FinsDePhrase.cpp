/*
 * Decides whether a clause or phrase can be closed by a punctuation node, whether an interjection
 * fits the node beside it, and whether a clause can take part in a subject inversion. Each test
 * runs through refusals that answer false, and on the way calls PondereCandidat, which is given no
 * candidate and so acts on one held elsewhere. A weight given before a later refusal has already
 * been applied, so the order of the steps is part of the result. AdmetSujetInverse is shared by
 * two wrappers that fix its bool, and EstInfinitifSansIntroducteur supplies one of the weighings
 * of the verbal test.
 */
#include "engine/rules/predicates/FinsDePhrase.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: another reading of a category is
// Mot::ExisteAutreLectureDeCategorie, a sense of a semantic trait
// Mot::ATraitSemantiqueQualifie with no qualifier, the second mark word
// SArbre::DonneMarquesEtat, SArbre::PremierFilsSatisfait
// SArbre::DonneFilsSatisfaisant, SArbre::UnFilsGaucheSatisfaitAvecFonction
// SArbre::UnFilsGaucheSatisfait, EstLexie110TolereSelonReglages
// EstLexie110SingulierToleree.

namespace {

using lectures_noeud::Apres;
using lectures_noeud::Avant;

Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// Takes a node that is known to exist: unlike Noyau, it makes no null check, so callers must have
// tested the node first. A mask of several bits would pass on a single one.
bool AMarque(SArbre* noeud, uint64_t marque)
{
    return (noeud->DonneMarques() & marque) != 0;
}

// A typographic symbol that neither is lexeme 370 nor a dash.
bool EstSymboleRefuse(SArbre* ponctuation, const Mot* mot)
{
    // The word must be the head word of the same node and must not be null; both callers check
    // that before they come here.
    return mot->EstCategorie(197) && !mot->EstLexie(370) && !EstTiretOuSymboleTiret(ponctuation);
}

// The steps of an exclamation: whether the clause goes on to the question
// mark's test (else it is weighed here and goes straight to its position).
bool PondereExclamation(SArbre* a)
{
    // s remembers that the clause came in through mark 0x4000 and its left child rather than
    // through mark 0x800. The two ways get different weights below: 65 for the first, 20 for the
    // second.
    bool s = false;
    if (!AMarque(a, 0x800)) {
        s = AMarque(a, 0x4000) && a->UnFilsGaucheSatisfait(&NoyauEstPronom116AutreLecture19);
        if (!s) return true;
    }
    // Answers true without any weight. The head word is used unchecked, because
    // AdmetFinDePhrase219 has already refused a clause without one.
    if (AMarque(a, 0x10000) || EstVerbeLexie741AvecComplement52(a, false, true) || a->DonneNoyau()->EstLexie(741))
        return true;
    if (s) {
        PondereCandidat(65, true);
        return false;
    }
    SArbre* adverbe = a->DonneFilsGaucheDeFonction(66);
    // Only clauses with mark 0x800 get this far. An interrogative adverb, or the 144 and 250 pair
    // below, spares them the weight of 20; the answer is false either way, so the question test is
    // skipped.
    if (adverbe != nullptr && EstAdverbeInterrogatifAutreLecture164EnDebut(adverbe)) return false;
    if (a->DonneNoyau()->EstCategorie(144)) {
        const SArbre* c108 = a->DonneFilsDroitDeFonction(108);
        if (c108 != nullptr && c108->DonneCategorie() == 250) return false;
    }
    PondereCandidat(20, true);
    return false;
}

// A pronoun subject of lexeme 249, 882, 250, 365, 1167 or 366.
bool EstPronomPostpose(SArbre* noeud)
{
    return NoyauEstLexie249_882_250_365_1167_366(noeud);
}

// The interjection cascade: b's category test and a's word test, pair by
// pair.
template <class TestMot>
bool CascadeInterjection(SArbre* b, TestMot aTrait)
{
    // A pair whose category fits but whose trait fails does not end the search. For b of category
    // 405 and a word without trait 2536, the later pairs are still tried, and the last one looks
    // only at b's introducer, whatever its category.
    const uint16_t c = b->DonneCategorie();
    if (EstCategorieDeClasse(c, 636) && aTrait(2537)) return true;
    if (c == 405 && aTrait(2536)) return true;
    if (c == 424 && aTrait(2532)) return true;
    if (EstCategorieDeClasse(c, 634) && aTrait(2539)) return true;
    if (c == 469 && aTrait(2481)) return true;
    return b->IntroducteurEstLexie(lexie::pour) && aTrait(2565);
}

// Another reading of the head word over the same span is an interjection
// of the trait.
bool AutreInterjection(SArbre* a, uint16_t trait)
{
    using lectures_noeud::AutreEtendue;
    // AutreEtendue takes the word test as a template argument, so the trait number has to be
    // turned into a function here. The cases match the six traits that CascadeInterjection asks
    // for; a trait added there without a case here would answer false for other readings.
    switch (trait) {
        case 2537: return AutreEtendue<&MotEstInterjectionATrait2537>(a);
        case 2536: return AutreEtendue<&MotEstInterjectionATrait2536>(a);
        case 2532: return AutreEtendue<&MotEstInterjectionATrait2532>(a);
        case 2539: return AutreEtendue<&MotEstInterjectionATrait2539>(a);
        case 2481: return AutreEtendue<&MotEstInterjectionATrait2481>(a);
        case 2565: return AutreEtendue<&MotEstInterjectionATrait2565>(a);
        default: return false;
    }
}

}  // namespace

bool AdmetFinDePhrase219(SArbre* a, SArbre* b)
{
    const Mot* mot = Noyau(a);
    const Mot* ponctuation = Noyau(b);
    if (mot == nullptr || ponctuation == nullptr) return false;
    if (EstSymboleRefuse(b, ponctuation)) return false;
    // A dash is let through the symbol test above, but it can close the clause only when it also
    // ends the sentence.
    if (EstTiretOuSymboleTiret(b) && !b->FinitLaPhrase()) return false;
    const bool question = ponctuation->ATrait(1233);
    const bool exclamation = ponctuation->ATrait(1232);
    // For a question, mark 0x10000 needs mark 0x800 beside it: marks 0x10000 are refused, marks
    // 0x10800 go on.
    if (question && AMarque(a, 0x10000) && !AMarque(a, 0x800)) return false;
    if (EstEnsemble591SansCategorie168Ni155(a) && b->DonneCategorie() != 185) return false;
    // Weighs a clause of this class when the punctuation has none of the four traits. As trait
    // 1234 is among them, this weight and the last one of the function never fall on the same
    // pair.
    if (EstCategorieDeClasse(a->DonneCategorie(), 615) && !question && !exclamation && !ponctuation->ATrait(1244) &&
        !ponctuation->ATrait(1234))
        PondereCandidat(85, true);
    // PondereExclamation is called for its weights as much as for its answer, and only when the
    // word has trait 1232. Its answer counts only for a word that also has trait 1233; for a plain
    // question the first part holds without the call.
    if ((!exclamation || PondereExclamation(a)) && question && a->DonneCategorie() == 338) {
        const Mot* c95 = Noyau(a->DonneFilsGaucheDeFonction(95));
        if (c95 != nullptr && c95->ExisteAutreLectureDeCategorie(41)) PondereCandidat(80, true);
    }
    // This refusal comes after the weighings above, so a candidate may be weighed and then refused
    // for its position.
    if (!a->EstEnDebutDePhrase() && !Avant<&MotEstVirguleApresTrait1204Ou1367>(a)) return false;
    // A clause starting at token 0 is exempt, even if its first and last words are both of
    // category 176.
    if (a->DonneDebut() != 0 && a->PremierMotEstCategorie(176) && a->DernierMotEstCategorie(176))
        PondereCandidat(75, true);
    // Punctuation of this trait inside the sentence lowers the candidate's standing by a weight
    // but does not refuse it.
    if (ponctuation->ATrait(1234) && !b->EstEnFinDePhrase()) PondereCandidat(65, true);
    return true;
}

bool AdmetFinDePhraseVerbale(SArbre* a, SArbre* b)
{
    const Mot* mot = Noyau(a);
    if (mot == nullptr) return false;
    // A punctuation node without a head word tells nothing: taken as none.
    const Mot* ponctuation = Noyau(b);
    if (AMarque(a, 0x200000000000ULL)) PondereCandidat(85, true);
    const uint16_t categorie = a->DonneCategorie();
    if ((categorie == 363 || categorie == 232) && a->DonneFilsGaucheDeFonction(166) == nullptr) return false;
    // These clauses are accepted before the mode, the subject and the state marks are looked at,
    // so none of the later refusals applies to them.
    if (categorie == 341 || categorie == 471 || categorie == 318 || a->DonneFilsDroitDeFonction(246) != nullptr)
        return true;
    const uint16_t modes = a->DonneModesVerbe();
    SArbre* sujet = a->DonneFilsDeFonction(fonction::sujet);
    SArbre* verbal = a->DonneNoeudVerbal();
    if (EstInfinitifSansIntroducteur(a)) PondereCandidat(80, true);
    // Comes after the weight for a bare infinitive, and refuses with or without a subject.
    if ((a->DonneMarquesEtat() & 0x100) != 0) return false;
    if (sujet == nullptr) {
        // Modes are bits, and these two comparisons want a single one. A verb with modes 24 (16
        // and 8) fails both, yet passes the bit test of the next condition.
        if (modes == 16 || modes == 8 || EstVerbeLexie191ConditionnelOuIndicatifSimple(a) ||
            EstLexie110SingulierToleree(a, false) || EstVerbeLexie350AvecComplement826(a) ||
            EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(a) || EstLexie1056AvecAttribut475(a, true) ||
            EstVerbeLexie741AvecComplement52(a, false, false))
            return true;
        // Without a question the clause is accepted at once. With one, it is held back only if a
        // listed pronoun directly follows the verbal node, agrees with the clause in person, and
        // the verbal node's number includes 2. Control then falls to the mode test below, and
        // since bit 8 is set the modes cannot equal 32, so the answer is false.
        if ((modes & 8) != 0 && AdmetSansMarque400Secondaire(a, true)) {
            if (ponctuation == nullptr || !ponctuation->ATrait(1233)) return true;
            SArbre* pronom = a->DonneFilsSatisfaisant(&EstPronomPostpose);
            if (pronom == nullptr || verbal == nullptr || (verbal->DonneNombre() & 2) == 0 ||
                a->DonnePersonnes() != pronom->DonnePersonnes() || !verbal->EstImmediatementAvant(pronom))
                return true;
        }
        if (modes != 32) return false;
        // Reached with modes exactly 32. Without a punctuation word the clause passes, and so does
        // the verb named by lexie::esperer; otherwise the verb must be lexeme 550 with a direct
        // object of category 469.
        if (ponctuation != nullptr && !mot->EstLexie(lexie::esperer)) {
            const SArbre* objet = a->DonneFilsDroitDeFonction(fonction::objetDirect);
            return mot->EstLexie(550) && objet != nullptr && objet->DonneCategorie() == 469;
        }
        return true;
    }
    // From here on the clause has a subject and is accepted in each case. The block only decides
    // whether an exclamation with the pronoun right after the verb gets the weight of 20, which an
    // opening interrogative adverb under mark 0x800 avoids.
    if (ponctuation != nullptr && ponctuation->ATrait(1232) && EstPronomPostpose(sujet) && (modes & 8) != 0 &&
        verbal != nullptr && verbal->EstImmediatementAvant(sujet)) {
        SArbre* adverbe = a->DonneFilsGaucheDeFonction(66);
        if (AMarque(a, 0x800) && adverbe != nullptr && EstAdverbeInterrogatifAutreLecture164EnDebut(adverbe))
            return true;
        PondereCandidat(20, true);
    }
    return true;
}

bool AdmetFinDePhraseApresDebut(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* mot = Noyau(a);
    const Mot* ponctuation = Noyau(b);
    if (mot == nullptr || ponctuation == nullptr) return false;
    // Stricter than AdmetFinDePhrase219, which also admits a node after certain commas: here the
    // node must open the sentence.
    if (!a->EstEnDebutDePhrase()) return false;
    if (EstSymboleRefuse(b, ponctuation)) return false;
    if (a->DonneFilsDeFonction(fonction::elementIncident) != nullptr || mot->ATrait(2051) ||
        EstNomEnDebutAvecFils138(a))
        return false;
    const uint16_t categorie = a->DonneCategorie();
    // Only these two node categories are tested against the kind of punctuation. Other nodes that
    // passed the refusals above go straight to the lexeme 658 step.
    if (categorie == 45 || categorie == 511) {
        if (ponctuation->EstCategorie(184) && !EstTrait1204Ou1367AvecComplements138_137_110(a, false)) return false;
        if (ponctuation->EstCategorie(185)) {
            const Mot* epithete = Noyau(a->DonneFilsGaucheDeFonction(138));
            // One of these signs is enough to refuse the node before punctuation of category 185.
            // The left child's word may be missing, hence its null check inside the condition.
            if (mot->ATrait(1197) || NoyauATrait1177Et1127Ou1247(a) || NoyauATrait1202(a) ||
                (mot->ATraitSemantiqueQualifie(1645, 0) && epithete != nullptr && epithete->EstLexie(lexie::cher)) ||
                a->DonneFilsGaucheDeFonction(290) != nullptr || a->DonneFilsDeFonction(fonction::montant) != nullptr ||
                EstNom45ATrait1703Ou2084AvecFilsGauche197(a))
                return false;
        }
    }
    // Placed after the refusals, so this weighing is reached only by a node that is going to be
    // accepted.
    if (mot->EstLexie(658)) PondereCandidat(50, pondere);
    return true;
}

bool EstInterjectionAdmiseSelonAutre(SArbre* a, SArbre* b)
{
    const Mot* mot = Noyau(a);
    if (mot == nullptr || b == nullptr) return false;
    const bool lecture = mot->EstCategorie(1);
    if (!lecture && !mot->ExisteAutreLectureDeCategorie(1)) return false;
    if (!a->EstEnDebutDePhrase() && !Avant<&MotEstConjonction157>(a)) return false;
    // When the current reading is itself of category 1, its own traits settle the answer. Other
    // readings are not consulted, even if the cascade fails on it.
    if (lecture) return CascadeInterjection(b, [mot](uint16_t trait) { return mot->ATrait(trait); });
    return CascadeInterjection(b, [a](uint16_t trait) { return AutreInterjection(a, trait); });
}

// pondere governs three steps: the extra condition on category 469, the refusal tied to
// lexie::etre, and whether a clause without a subject can pass at all. The weights of 75, 50, 25
// and 85 are passed with true and do not depend on it directly.
bool AdmetSujetInverse(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* mot = Noyau(a);
    if (mot == nullptr || Noyau(b) == nullptr) return false;
    const uint16_t categorie = a->DonneCategorie();
    if (pondere && categorie == 469 && !AjouteMarque0x8000OuVerbe(a, false)) return false;
    if (a->DernierNoeudSatisfait(&NoyauEstLexie110) && Apres<&MotEstParticipeOuAdverbeAvantParticipe>(a)) {
        const Mot* objet = Noyau(a->DonneFilsDeFonction(fonction::objetDirect));
        // A missing object, an object without a head word and an object of category 108 are
        // treated alike. Any other object skips the whole step.
        if (objet == nullptr || objet->EstCategorie(108)) {
            // The category of b is asked first, so a head word of category 126 gets the weight of
            // 75 even where the following word would otherwise cause the refusal.
            if (b->DonneNoyau()->EstCategorie(126))
                PondereCandidat(75, true);
            else if (Apres<&MotEstParticipePasse205OuAuxiliaire207>(a))
                return false;
            else
                PondereCandidat(50, true);
        }
    }
    // This step and the next are independent: a clause that meets both conditions is weighed by 25
    // twice.
    if (b->EstEnDebutDePhrase() && a->BordDroitSatisfait(&EstCategorieArbre342)) PondereCandidat(25, true);
    SArbre* detache = a->DonneFilsDroitDeFonction(139);
    if (detache != nullptr &&
        !ATrait2013OuNoeud521OuParticipe270(detache, a->DonneFilsGaucheDeFonction(fonction::sujet)) &&
        detache->EstDetache())
        PondereCandidat(25, true);
    // A clause of category 469 stops here. It skips the marks, the subject tests and the final
    // call with 64.
    if (categorie == 469) return true;
    if (AMarque(a, 0x1000) || a->UnFilsGaucheSatisfait(&EstMarque0x800) || AMarque(a, 0x4000) || AMarque(a, 0x10000))
        return false;
    SArbre* sujet = a->DonneFilsDeFonction(fonction::sujet);
    const uint16_t modes = a->DonneModesVerbe();
    if (mot->EstLexie(lexie::etre) && pondere && sujet != nullptr && NoyauEstLexie115Ou118Ou119(sujet)) {
        const SArbre* attribut = a->DonneFilsDroitDeFonction(93);
        if ((attribut != nullptr && attribut->DonneCategorie() == 151) || sujet->DonneCategorie() == 469) return false;
    }
    if (sujet == nullptr) {
        // Without the bool, a clause other than category 469 must therefore have a subject of its
        // own to be admitted.
        if (!pondere) return false;
        if (!(EstCategorieArbre128_130_142_360_457_458_461(b) && (modes & 7) != 0) &&
            !EstVerbeLexie191ConditionnelOuIndicatifSimple(a) && !EstVerbeLexie350AvecComplement826(a) &&
            !EstLexie110SingulierToleree(a, false)) {
            // What is left must be exactly in mode 16: modes 8 or 24 are refused. With mode 16, b
            // of category 126 is refused, while b of category 45 gives the weight of 85 and goes
            // on to the last step.
            if (modes != 16) return false;
            const uint16_t c = b->DonneCategorie();
            if (c == 126 || c == 128 || c == 130 || c == 136 || c == 142 || c == 360 || c == 461) return false;
            PondereCandidat(85, true);
        }
    } else if (sujet->DonneCategorie() == 469) {
        return false;
    }
    // Called last so that only a clause that has passed the refusals above reaches it; its answer
    // becomes the answer of the whole test.
    return AjouteMarqueSiCompatible(64, a);
}

bool AdmetSujetInverseAvecPoids(SArbre* a, SArbre* b)
{
    // Gives the test the plain two-node form, with the bool set.
    return AdmetSujetInverse(a, b, true);
}

bool AdmetSujetInverseSansPoids(SArbre* a, SArbre* b)
{
    return AdmetSujetInverse(a, b, false);
}

bool EstInfinitifSansIntroducteur(SArbre* noeud)
{
    // The mode must be 16 and nothing else, so a form that could also be read in another mode does
    // not count as a bare infinitive here.
    if (Noyau(noeud) == nullptr || !noeud->EstVerbe() || noeud->DonneModesVerbe() != 16) return false;
    if (noeud->DonneAuxiliaire() != nullptr || noeud->DonneIntroducteur() != nullptr) return false;
    if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 187, 24)) return false;
    SArbre* fils187 = noeud->DonneFilsGaucheDeFonction(187);
    SArbre* fils24 = noeud->DonneFilsGaucheDeFonction(24);
    // With only one of the two children, or neither, the order does not matter. With both, the
    // child of function 187 must not precede the child of function 24.
    return fils187 == nullptr || fils24 == nullptr || !SArbre::Precede(fils187, fils24);
}
