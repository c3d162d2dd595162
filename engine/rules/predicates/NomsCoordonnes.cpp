/*
 * Decides whether a noun-like node can join a coordination on its left, and lowers the candidate's
 * weight for doubtful cases on the way. AccepteNomCoordonne is the stricter entry for nouns: it
 * calls EstNomCompatibleAvecCoordination for the general refusals, then compares semantic traits,
 * epithets and children of both sides. The steps run in order and the first refusal ends the call.
 * The answer is not the whole result, because weights go through PondereCandidat and mark 0x80 may
 * be added to the noun, so calling these two functions twice for one candidate is not the same as
 * calling them once.
 */
#include "engine/rules/predicates/NomsCoordonnes.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: a sense with a semantic trait is
// Mot::ATraitSemantiqueQualifie(code, 0), the same lexeme
// Mot::MemeLexieHorsListeC, another reading that is a lexeme
// Mot::ExisteLectureDeLexie, reading kinds 1 to 4 Mot::ANiveau1A4, the
// passé simple agreeable with a singular EstPasseSimpleAccordable, entry
// flag 0x100 the `sansEtendue` answer of the child searches.

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::UnSensATrait;

namespace {

// Another reading at the head word's token passes the test.
template <bool (*F)(const Mot*)>
bool AutreLecture(SArbre* noeud)
{
    // The test is fixed at compile time through Rappel<F>, so the callback needs no context and
    // null is passed.
    return noeud->AAutreLecture(&Rappel<F>, nullptr);
}

bool MemeLexie(SArbre* a, SArbre* b)
{
    const Mot* x = Noyau(a);
    const Mot* y = Noyau(b);
    // A missing word on either side gives false, so two nodes without head words do not count as
    // having the same lexeme.
    return x != nullptr && y != nullptr && x->MemeLexieHorsListeC(y);
}

bool AFils(SArbre* noeud, uint16_t fonction)
{
    return Fils(noeud, fonction) != nullptr;
}

// The child of the function is absent, or its entry has flag 0x100.
bool FilsAbsentOuSansEtendue(SArbre* noeud, uint16_t fonction)
{
    bool sansEtendue = false;
    // The left operand must stay on the left: the call fills `sansEtendue`, which is read
    // afterwards when a child was found.
    return noeud->DonneFilsDeFonctionEtMarques(fonction, nullptr, &sansEtendue) == nullptr || sansEtendue;
}

}  // namespace

bool AucunNAFilsDeFonction(SArbre* a, SArbre* b, uint16_t fonction)
{
    return !AFils(a, fonction) && !AFils(b, fonction);
}

bool EstMemeNomDetermine(SArbre* a, SArbre* b)
{
    // The determiner is tested on `a` alone, so swapping the two nodes can change the answer.
    return MemeLexie(a, b) && a->DonneGenre() == b->DonneGenre() && EstDetermineParPlurielSeul(a, true);
}

bool EstNomCommunMajusculeNomPropre(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(45) && mot->ExisteAutreLectureDeCategorie(68) &&
           mot->FormeCommenceParMajuscule();
}

bool EstFonction142Classe599(SArbre* noeud, uint16_t fonction)
{
    return fonction == 142 && DeClasse(noeud, 599);
}

bool EstFonction142Classe599OuLexie446(SArbre* noeud, uint16_t fonction)
{
    return EstFonction142Classe599(noeud, fonction) || EstLexie(noeud, lexie::autreAdjectif);
}

bool SansComplementsHorsDeterminants(SArbre* noeud)
{
    return noeud != nullptr && noeud->FilsGauchesAdmisSelonBis();
}

void PondereSelonModifieurLexie874(SArbre* coordination, SArbre* nom)
{
    if (coordination == nullptr || nom == nullptr || !coordination->EstCoordinationDeSorte4()) return;
    const Mot* mot = Noyau(nom);
    if (mot == nullptr || mot->EstMarque315() || !EstCategorie(coordination, 45) || !EstCategorie(nom, 45)) return;
    // For a repeated lexeme, one side without a child of function 137 or 138 is enough to leave
    // the weight unchanged.
    if (MemeLexie(coordination, nom) &&
        (coordination->DonneFilsParmi(137, 138) == nullptr || nom->DonneFilsParmi(137, 138) == nullptr))
        return;
    SArbre* modifieur = nullptr;
    if (!nom->FonctionsFilsGauchesParmi(&modifieur, nullptr, true, 21) || !EstLexie(modifieur, lexie::non)) return;
    // `||` binds tighter than `?:`, so either condition alone selects 50, and 85 applies when both
    // fail.
    PondereCandidat(nom->EstEnFinDePhrase() || MotApresSatisfait<&MotEstVirgule>(nom) ? 50 : 85, true);
}

bool EstNomCompatibleAvecCoordination(SArbre* coordination, SArbre* nom)
{
    if (coordination == nullptr || nom == nullptr) return false;
    // 1-4. A noun that may be a conjunct, no enumeration closer on either side.
    if (nom->EstCoordination()) return false;
    // The marks and the category, two fields, before the search of the
    // reading after the noun (which counts the readings it reads): the
    // three tests only read and each refuses alone, so the answer is the
    // same in any order, and a verb or a marked noun reads no reading.
    if ((nom->DonneMarques() & 0x300000) != 0) return false;
    // A noun of category 151 skips the look at the following word, so a mark 315 after it does not
    // refuse it.
    if (nom->DonneCategorie() != 151 && MotApresSatisfait<&MotEstMarque315>(nom)) return false;
    // The two edges are held to different tests: lexeme 446 refuses on the coordination's right
    // edge but not on the noun's.
    if (coordination->BordDroitSatisfaitCode(&EstFonction142Classe599OuLexie446) ||
        nom->BordDroitSatisfaitCode(&EstFonction142Classe599))
        return false;
    // 5-6.
    if ((FilsGauche(coordination, 69) != nullptr || FilsGauche(coordination, 97) != nullptr) &&
        !(coordination->EstCoordinationDeSorte1() && coordination->EstVerbe() && coordination->EstEnDebutDePhrase() &&
          nom->EstEnFinDePhrase()))
        return false;
    if (nom->DonneCategorie() == 511 && FilsDroit(nom, 27) != nullptr) return false;
    // 7. A coordination of kind 16.
    if (coordination->EstCoordinationDeSorte16()) {
        if (EstAdjectifModifieParNegation(coordination)) return true;
        // Kind 16 is settled in this block, so none of the later refusals or weights apply to it.
        // A negated adjective is accepted without the mark; otherwise the call that adds mark 0x80
        // to the noun also supplies the answer.
        return AjouteMarqueSiCompatible(0x80, nom);
    }
    // `s` is the coordination's earlier category, as opposed to the current one that step 10 reads
    // with DonneCategorie. Steps 8 and 9 compare `s` with the noun's `c`.
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = nom->DonneCategorie();
    // 8. A proper noun after common nouns ending on a capitalised one.
    if (c == 68 && s != 68 &&
        (coordination->DernierMotEstCategorie(68) ||
         coordination->DernierNoeudSatisfait(&EstNomCommunMajusculeNomPropre)))
        PondereCandidat(15, true);
    // 9. Two past participles, one with a complement 268 the other lacks.
    if (s == 151 && c == 151 && EstCategorie(coordination, 205) && EstCategorie(nom, 205)) {
        const bool a268 = FilsDroit(coordination, fonction::complementDeTemps) != nullptr;
        const bool b268 = FilsDroit(nom, fonction::complementDeTemps) != nullptr;
        // True when one side alone has the time complement and the other has no right child of
        // function 52 either. If the coordination has 268 and the noun has just 52, the result is
        // false; if both have 268, it is false as well.
        const bool seul = (a268 && !b268 && FilsDroit(nom, 52) == nullptr) ||
                          (b268 && !a268 && FilsDroit(coordination, 52) == nullptr);
        if (seul && FilsAbsentOuSansEtendue(nom, fonction::sujet) && FilsAbsentOuSansEtendue(nom, fonction::auxiliaire))
            PondereCandidat(50, true);
    }
    // 10.
    if (EstCategorieDeClasse(coordination->DonneCategorie(), 615) || EstCategorieDeClasse(c, 615)) return false;
    // This may be null. Steps 11 to 14 can run without a conjunction, so each use before the null
    // return of step 15 needs its own test.
    SArbre* conjonction = FilsDroit(coordination, fonction::coordonnant);
    // 11. Lexeme 360 in the passé simple ending the sentence.
    if (EstLexie(nom, lexie::voiler) && EstPasseSimpleAccordable(nom) && nom->EstEnFinDePhrase() &&
        nom->DonneFilsGaucheSatisfaisant(&EstPronomPersonnel108) == nullptr) {
        bool sansEtendue = false;
        const SArbre* sujet = nom->DonneFilsGaucheDeFonctionEtMarques(fonction::sujet, nullptr, &sansEtendue, nullptr);
        // A subject entry flagged as without extent is treated like a missing subject, so the
        // refusals and the weight below still apply to it.
        if (sujet == nullptr || sansEtendue) {
            if (nom->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect, fonction::sujet, 284)) {
                bool libre = false;
                SArbre* objet =
                    nom->DonneFilsGaucheDeFonctionEtMarques(fonction::objetDirect, nullptr, &libre, nullptr);
                // A direct object with an extent settles this part: category 133 refuses, and any
                // other category goes on without looking at function 284. The right child 284 is
                // consulted when there is no such object.
                if (objet != nullptr && !libre) {
                    if (EstCategorie(objet, 133)) return false;
                } else if (FilsDroit(nom, 284) != nullptr) {
                    return false;
                }
            }
            // This weight does not depend on the child check above; it applies whenever no refusal
            // was returned, even if the noun has children of other functions.
            if (conjonction != nullptr && conjonction->AMarqueAuDebut(0x8000000)) PondereCandidat(50, true);
        }
    }
    // 12-13. Lexeme 1093.
    if (EstLexie(coordination, lexie::etre) && EstVerbeLexie1093Singulier(nom)) return false;
    // Lexeme 1093 with a pronoun subject can continue just a coordination whose head word is also
    // lexeme 1093.
    if (EstVerbeLexie1093SujetPronom(nom) && !EstLexie(coordination, 1093)) return false;
    // 14. The same noun under a plural determiner alone.
    if (coordination->EstCoordinationDeSorte4() && EstDetermineParPlurielSeul(nom, false)) {
        if (EstMemeNomDetermine(coordination, nom)) return false;
        const Coordonnant* coordonnant = outils_noeud::CommeCoordination(coordination);
        SArbre* dernier = coordonnant != nullptr ? coordonnant->DonneDernierCoordonne() : nullptr;
        // The comparison above covers the coordination's own head word. Walking the right edge of
        // its last conjunct also catches the same noun when it sits lower in the tree.
        if (dernier != nullptr && dernier->BordDroitSatisfaitAvecNoeud(&EstMemeNomDetermine, nom, false)) return false;
    }
    // 15. The conjunction and its modifier.
    if (conjonction == nullptr) return true;
    SArbre* m = FilsDroit(conjonction, fonction::complementAdverbial);
    if (m == nullptr) {
        // Without a modifier on the conjunction, the decision ends inside this block: every path
        // returns, and what follows can rely on `m` being non-null.
        if (!NoyauEstConjonctionDeCoordination(conjonction)) return true;
        if (EstLexie(nom, 813) && nom->SansFilsSignificatif(true)) return false;
        SArbre* k = FilsGauche(nom, 138);
        const bool devant = nom->PremierNoeudSatisfait(&NoyauEstLexie813) ||
                            (EstLexie(k, 226) && k->DonneNombre() == 1 && conjonction->EstImmediatementAvant(k));
        // The mark on the conjunction cancels the weight, not the acceptance: the noun is accepted
        // either way.
        if (devant && !conjonction->AMarqueAuDebut(0x8000000)) PondereCandidat(70, true);
        return true;
    }
    // Equal positions mean that nothing stands between the two: a modifier whose head word ends at
    // 7 needs a noun that starts at 7.
    if (EstLexie(m, lexie::plusNegation) && m->DonneFinNoyau() == nom->DonneDebut() &&
        (DeClasse(nom, 632) || (c == 35 && !ATrait(nom, 1046) && FilsGauche(nom, 23) == nullptr) ||
         (c == 151 && (nom->DonneModes() & 16) != 0)))
        PondereCandidat(85, true);
    // The remaining refusals concern a modifier that is itself of category 45 or 68; any other
    // modifier is accepted here, after the possible weight above.
    if (!EstCategorie(m, 45) && !EstCategorie(m, 68)) return true;
    const Mot* mm = Noyau(m);
    const Mot* mn = Noyau(nom);
    // The three traits follow one pattern, where the modifier's trait must list the noun's lexeme,
    // but they allow different left children on the noun: 227 and a determiner for 267, 227 alone
    // for 269, none for 274.
    if (c == 407 && mm != nullptr && m->SansFilsDroit(false) && mm->LexieDrapeau342() && mn != nullptr &&
        mn->LexieDrapeau341() &&
        ((mm->ATrait(267) && nom->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227, fonction::determinant) &&
          mm->TraitContientLexieDe(mn, 267)) ||
         (mm->ATrait(269) && nom->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) &&
          mm->TraitContientLexieDe(mn, 269)) ||
         (mm->ATrait(274) && nom->SansFilsGauche(false) && mm->TraitContientLexieDe(mn, 274))))
        return false;
    const uint16_t cm = m->DonneCategorie();
    if (cm == 511 || cm == 514) {
        // The second argument depends on the noun here, being true for category 151 alone, whereas
        // the other calls pass a constant true.
        PondereCandidat(50, c == 151);
        if (c == 35 && NoyauATrait1114OuSemantique1664Ou1828(m) && AdverbeTrait1342Ou1057ApresNom(m, nom)) return false;
        SArbre* d = FilsGauche(m, fonction::determinant);
        if (c == 120 && mn != nullptr && mn->ExisteAutreLectureDeCategorie(34) && d != nullptr) {
            if (ATrait(d, 1068)) return false;
            // With trait 1072 and a persons value of 4, the determiner's number gives the final
            // answer: 2 refuses, any other value accepts.
            if (ATrait(d, 1072) && d->DonneNoyau()->DonnePersonnesLexie() == 4) return d->DonneNombre() != 2;
        }
    }
    return true;
}

bool AccepteNomCoordonne(SArbre* coordination, SArbre* nom, bool pondere)
{
    if (coordination == nullptr || nom == nullptr) return false;
    // 1-4.
    if (coordination->DonneCategorieAnterieure() != 45 || EstLexie(nom, 165) || EstLexie(nom, 1139) ||
        !EstNomCompatibleAvecCoordination(coordination, nom) || coordination->ADeterminant())
        return false;
    // The compatibility call has already run, so weights may be in place from here on; a later
    // refusal returns false without taking them back.
    const Mot* mot = Noyau(nom);
    // The requirement runs one way: a noun with trait 1733, or with another reading of category
    // 171, needs a coordination with 1733, but such a coordination does not need such a noun.
    if ((ATraitSemantique(nom, 1733) || (mot != nullptr && mot->ExisteAutreLectureDeCategorie(171))) &&
        !ATraitSemantique(coordination, 1733))
        return false;
    SArbre* epithete = FilsDroit(coordination, 137);
    if (epithete != nullptr && ATraitSemantique(epithete, 1547) &&
        nom->AAutreLectureMemeEtendue(&Rappel<&MotEstAdjectifSemantique1547>, nullptr))
        return false;
    SArbre* coordonnant = Fils(coordination, fonction::coordonnant);
    if (EstCategorie(coordonnant, 167) && !ATrait(nom, 372)) return false;
    // 5. An epithet just before the conjunction that might be shared.
    SArbre* conjonction = FilsDroit(coordination, fonction::coordonnant);
    const bool nomSeul = nom->SansFilsSignificatif(false);
    // All the conditions must hold together to refuse, down to a shared gender bit: an epithet of
    // gender 3 and a noun of gender 2 share bit 2, while 1 and 2 share none and the noun goes on.
    if (epithete != nullptr && EstCategorie(epithete, 51) && !NoyauATrait1223Ou1224Ou1227(epithete) &&
        !epithete->DonneNoyau()->ANiveau1A4() &&
        AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(nom) && conjonction != nullptr &&
        epithete->EstImmediatementAvant(conjonction) && nomSeul && (epithete->DonneGenre() & nom->DonneGenre()) != 0)
        return false;
    // 6-7.
    if (!EstNomSimple(nom)) return false;
    // As soon as either side may have trait 1674, both must have a sense that carries it; if
    // neither may, the test is skipped.
    if ((NoyauPeutAvoirSemantique1674(coordination) || NoyauPeutAvoirSemantique1674(nom)) &&
        !(UnSensATrait(coordination, 1674) && UnSensATrait(nom, 1674)))
        return false;
    // 8. A bare noun that might be an adjective after an epithet.
    if (epithete != nullptr && nomSeul &&
        (AutreLecture<&MotEstAdjectifSansTrait1003>(nom) || AutreLecture<&MotEstParticipeNonQualifiant>(nom))) {
        if (EstLexie(coordination, lexie::fois) && coordination->SansFilsGauche(false) &&
            MotAvantSatisfait<&MotEstLaApresPreposition5>(coordination))
            PondereCandidat(50, true);
        else
            PondereCandidat(75, true);
    }
    // 9.
    if (coordination->EstCoordinationDeSorte8() || coordination->EstCoordinationDeSorte4()) {
        // Lexemes 1055 and 757 on the coordination exempt the first alternative alone; the other
        // two apply whatever the coordination's lexeme is.
        const bool lexie =
            (EstLexie(nom, lexie::mois) && !EstLexie(coordination, 1055) && !EstLexie(coordination, 757)) ||
            (mot != nullptr && mot->ExisteLectureDeLexie(lexie::moins)) || EstLexie(nom, 960);
        if (lexie && nom->SansFilsGauche(false) && conjonction != nullptr && conjonction->DonneNbFils() == 0)
            PondereCandidat(40, true);
    }
    // 10-11.
    PondereSelonModifieurLexie874(coordination, nom);
    // The order of this list matters because the loop stops at the first function that one side
    // has and the other lacks. If both have 85 and the noun alone has 36, the loop ends at 36 and
    // 138 is not examined. The weight is therefore applied at most once, and a marked child at
    // that first difference means no weight at all.
    for (uint16_t h : {85, 36, 138, 137, 87}) {
        if (AFils(coordination, h) == AFils(nom, h)) continue;
        if (pondere && coordination->DonneFilsDeFonctionMarque(h) == nullptr &&
            nom->DonneFilsDeFonctionMarque(h) == nullptr)
            PondereCandidat(85, true);
        break;
    }
    // 12. The children both must have, or neither.
    for (uint16_t f : {279, 104, 146, 145})
        if (!AucunNAFilsDeFonction(coordination, nom, f)) return false;
    // This list is milder than the previous one: a child of function 290 on both sides passes,
    // whereas a child of function 279 refuses even when both sides have it.
    for (uint16_t f : {290, 41, 38, 193, 43, 197, 116, 248, 233, 136, 184})
        if (!OntMemePresenceDeFonction(coordination, nom, f)) return false;
    return true;
}
