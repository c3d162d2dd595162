// The conditions of the modifiers of a noun, a number, a pronoun or a
// determiner (functions 232-234 and 241), of the correlative clause or
// comparison reference that a comparative calls (238, 242) and of the
// single-rule functions 240 and 243-246.
//
// The operations under their names here: the node's moods are
// SArbre::DonneModes, its numeric value SArbre::DonneValeurNombre (its
// kSansValeur, a value too large to hold, is no small number), "some sense
// has semantic trait s" Mot::ATraitSemantiqueQualifie(s, 0), "another
// reading of category c" Mot::ExisteAutreLectureDeCategorie; the right edge
// reaching a node is SArbre::BordDroitSatisfait; the sentence's flags of
// comparative and correlative words are Analyseur::DonneDrapeauLocal (bits
// 1 and 2), the pair's cooccurrence kinds Analyseur::DonneSortesSatisfaites(0).
//
// A dependant carrying mark 0x10000 is refused by every condition of
// function 238.

#include "engine/parse/Analyseur.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::CooccurrencesPaire;

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

// An adverb of category 36 (a comparative one) does not pass its own first
// marks on to the modified node.
void RetientMarque20000SiAdverbe36(SArbre* adverbe)
{
    if (outils_noeud::EstCategorie(adverbe, 36)) AjouteMarquesNonHeritees(0x20000);
}

}  // namespace

// ---- Modifiers (functions 232-234). ----

bool Cond232AdverbeAdjectifIndefini(SArbre* tete, SArbre* dependant)
{
    // AdverbeModifieurAdmis takes the adverb first and the modified node second, the reverse of
    // the condition's (head, dependant). Both are SArbre*, so a swapped call would still compile.
    return AdverbeModifieurAdmis(dependant, tete);
}

bool Cond232AdverbeNom(SArbre* tete, SArbre* dependant)
{
    return AdverbeModifieurAdmis(dependant, tete) && NoyauEstLexie832Ou825(tete);
}

bool Cond232AdverbeGroupeNominal(SArbre* tete, SArbre* dependant)
{
    return AdverbeModifieurAdmis(dependant, tete) && AdmetAdverbeModifieurNominal(tete);
}

bool Cond232AdverbePronomIndefini(SArbre* tete, SArbre* dependant)
{
    if (!AdverbeModifieurAdmis(dependant, tete) || !ATrait(tete, 1090)) return false;
    const Mot* m = tete->DonneNoyau();
    // Reached only by an accepted pair. The weight 75 bears on a head word that could also be read
    // as category 53; the pair is accepted either way.
    PondereCandidat(75, m->ExisteAutreLectureDeCategorie(53));
    return true;
}

// The head must be a cardinal the first test knows, or a number of category 71 worth exactly 1, or
// stand with its adverb between prepositions. With category 71 and value 2, only the prepositions
// can still save the pair. The adverb itself is tested in all three cases.
bool Cond232AdverbeNombre(SArbre* tete, SArbre* dependant)
{
    if (!NoyauEstCardinalHorsLexie1137NonUn(tete)) {
        const bool un = outils_noeud::EstCategorie(tete, 71) && tete->DonneValeurNombre() == 1;
        // Both sides must match: a preposition reading after the number and another before the
        // adverb. One alone is not enough.
        const bool entrePrepositions = lectures_noeud::Apres<&MotEstPreposition4_5_6_8>(tete) &&
                                       lectures_noeud::Avant<&MotEstPreposition4_5_6_8>(dependant);
        if (!un && !entrePrepositions) return false;
    }
    return AdverbeModifieurAdmis(dependant, tete);
}

// The only condition of function 232 here that does not ask AdverbeModifieurAdmis: its own three
// refusals stand in for it.
bool Cond232Adverbe331Nombre(SArbre* tete, SArbre* dependant)
{
    if (outils_noeud::EstCategorie(dependant, 21) && !EstLexie269ApresLexie813(dependant)) return false;
    if (!EstSansLexie369AvecComplementRestreint(tete)) return false;
    if (EstLexie(tete, lexie::unNombre) && !EstLexie(dependant, lexie::plus)) return false;
    // Comes after the last refusal, so the marks are held back only for a pair that is accepted.
    RetientMarque20000SiAdverbe36(dependant);
    return true;
}

bool Cond232AdverbeDeterminant(SArbre* tete, SArbre* dependant)
{
    if (!AdverbeModifieurAdmis(dependant, tete)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    // Two regimes, chosen by the adverb. Category 331, category 21 or lexeme 1066 goes on to the
    // trait 1064 test below, whatever the head's category. Any other adverb needs a head of
    // category 53, and there the lexemes 432, 931, 510 and 890 are accepted besides that test.
    if (categorie != 331 && !EstLexie(dependant, 1066) && categorie != 21) {
        if (!outils_noeud::EstCategorie(tete, 53)) return false;
        if (EstDeterminantATrait1064EtNombre(tete, 1) || EstLexie(tete, 432) || EstLexie(tete, 931) ||
            EstLexie(tete, 510))
            return true;
        return EstLexie(tete, 890);
    }
    // Runs before the final test, so the request is made even when the next line refuses the pair.
    RetientMarque20000SiAdverbe36(dependant);
    return EstDeterminantATrait1064EtNombre(tete, 1);
}

bool Cond233AdjectifNom(SArbre* tete, SArbre* dependant)
{
    if (EstLexie(tete, 658)) return false;
    // Right children normally refuse the head. They are tolerated only when the head word passes
    // the trait test and the query on right children of function montant also succeeds.
    if (!tete->SansFilsDroit(false) && (!NoyauATrait346EtSemantique1717(tete) ||
                                        !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::montant)))
        return false;
    if (tete->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    // All the steps above can only refuse; acceptance hangs on a plural determiner being read
    // before the adjective.
    return lectures_noeud::Avant<&MotEstDeterminantPluriel>(dependant);
}

bool Cond234AdjectifIndefini(SArbre* tete, SArbre* dependant)
{
    return AdmetComplementDeNomSansArticle(tete, dependant, true);
}

// Decided on the head alone: the right children 139 and 225 and the left child 118 each block the
// rule.
bool Cond234AdjectifIndefini334(SArbre* tete, SArbre* /*dependant*/)
{
    // Number and gender are compared as whole values, so a head whose number is 3 is not refused
    // here, although 3 contains 1.
    if (EstLexie(tete, lexie::celui) && tete->DonneNombre() == 1 && tete->DonneGenre() == 1) return false;
    if (tete->DonneFilsGaucheDeFonction(118) != nullptr) return false;
    return tete->DonneFilsDroitDeFonction(139) == nullptr && tete->DonneFilsDroitDeFonction(225) == nullptr;
}

// ---- Correlatives and comparisons (functions 238 and 242). ----

namespace {

// A node of the head's right edge calls the correlative itself.
bool BordDroitAppelleCorrelative(SArbre* tete, bool marque40000)
{
    // A hit means that an inner node is the better place for the correlative, so the callers
    // refuse the outer head. Cond238Correlative469 makes the same test without the 0x40000 part.
    return tete->BordDroitSatisfait(&EstComparatifMarque20000SansCorrelative) ||
           (marque40000 && tete->BordDroitSatisfait(&EstComparatifMarque40000SansCorrelative)) ||
           tete->BordDroitSatisfait(&EstNoeud36Ou37SansTrait1047);
}

bool AppelleComparaison(SArbre* tete)
{
    // Either mark is enough here. Cond242Comparatif, which treats the two differently, reads them
    // one by one.
    return tete->AMarque(0x20000) || tete->AMarque(0x40000);
}

// The moods of the dependant's verbal node are exactly `modes`.
bool NoeudVerbalAuMode(SArbre* noeud, uint16_t modes)
{
    SArbre* v = noeud->DonneNoeudVerbal();
    // Whole-value comparison: moods 3 do not match 2. A node without a verbal node answers false,
    // which gives the callers their second, higher weight.
    return v != nullptr && v->DonneModes() == modes;
}

// The sentence's flags of the comparative words (1) and of the correlative
// ones (2), which the lexical stage's local checks raise.
uint8_t DrapeauxAdverbes()
{
    const Analyseur* a = DonneAnalyseurCourant();
    // Without a current analyser no flag counts as raised, so the conditions that fall back on
    // these flags refuse.
    return a != nullptr ? a->DonneDrapeauLocal() : 0;
}

bool MotEstVerbeFiniLu(const Mot* mot)
{
    return mot->EstVerbeFini();
}

// After a verb that took its «que» (561), a term of comparison that a
// finite verb follows, or whose last word past its core may be one, is the
// subject of a relative clause the cover could not build («le vin que mon
// père achète»), not a term of comparison.
bool TermeSuiviDUnVerbe(SArbre* terme)
{
    // The word after the term is tried first, and settles the question without looking inside the
    // term.
    if (lectures_noeud::Apres<&MotEstVerbeFiniLu>(terme)) return true;
    SArbre* dernier = terme->DonneDernierNoeud();
    // When the last node shares the term's core, there is no word past that core to test. The core
    // itself is left out on purpose of this check: a term that is one word gives false here even
    // if that word can be a finite verb.
    if (dernier == nullptr || dernier->DonneNoyau() == nullptr || dernier->DonneNoyau() == terme->DonneNoyau())
        return false;
    return MotEstVerbeFiniLu(dernier->DonneNoyau()) || lectures_noeud::AutreEtendue<&MotEstVerbeFiniLu>(dernier);
}

bool MotEstDeterminantNumeralOuPreposition(const Mot* mot)
{
    return MotEstDeterminant(mot) || MotEstPreposition6SansValeur529(mot) || MotEstNumeralCardinalOuNombre71(mot);
}

bool MotEstPrepositionOuLexie166(const Mot* mot)
{
    return MotEstPreposition5(mot) || MotEstPreposition6SansValeur529(mot) || mot->EstLexie(lexie::enPreposition);
}

// Has the extra void* because it is handed to ChercheMotSuivant as a callback, with nullptr as its
// data; the other word tests here are template arguments and take the word alone.
bool MotEstAdverbeOuLexie119(Mot* mot, void*)
{
    return mot->EstCategorie(119) || mot->EstLexie(lexie::cela);
}

bool MotEstDeterminantCategorie62OuLexie305(const Mot* mot)
{
    return mot->EstCategorie(53) || mot->EstCategorie(62) || mot->EstLexie(305);
}

}  // namespace

bool Cond238Correlative469(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000)) return false;
    if (tete->BordDroitSatisfait(&EstComparatifMarque20000SansCorrelative) ||
        tete->BordDroitSatisfait(&EstNoeud36Ou37SansTrait1047))
        return false;
    // The head needs a left child of function 216, and mark 0x800000 on the dependant refuses the
    // pair even when that child is there.
    return tete->DonneFilsGaucheDeFonction(216) != nullptr && !dependant->AMarque(0x800000);
}

bool Cond238VerbeCorrelative(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000) || EstNoeud469AvecFils96Et131(dependant) || BordDroitAppelleCorrelative(tete, true))
        return false;
    // 0x11a selects bits 1, 3, 4 and 8 of the pair's cooccurrence kinds, and one of them is
    // enough: kinds 0x12 pass, kinds 0x05 give 0. The weighting comes before the pair is decided,
    // so it does not imply acceptance.
    if (!tete->AMarque(0x40000) && (CooccurrencesPaire() & 0x11a) != 0)
        PondereCandidat(NoeudVerbalAuMode(dependant, 2) ? 70 : 85, true);
    if (AppelleComparaison(tete)) return true;
    // Fallback for an infinitive head that bears neither mark but stands in a sentence with a
    // comparative or correlative word. AjouteMarquesSecondaires is last in the chain because it
    // acts on the marks: it must not run for a head that the other tests refuse.
    return (DrapeauxAdverbes() & 3) != 0 && tete->DonneModes() == 16 && AjouteMarquesSecondaires(0x120, tete);
}

bool Cond238Correlative585(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000) || EstCategorieDeClasse(tete->DonneCategorie(), 612)) return false;
    return Cond238Correlative469(tete, dependant);
}

bool Cond238NomCorrelative(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000) || BordDroitAppelleCorrelative(tete, true) || !AppelleComparaison(tete))
        return false;
    // Heard only for a head with neither right child 85 nor 87. A dependant whose verbal node has
    // exactly moods 2 gets 50; any other, or one without a verbal node, gets 75.
    if (NoyauATrait2481Valeur80(tete, 2481) && tete->DonneFilsDroitDeFonction(85) == nullptr &&
        tete->DonneFilsDroitDeFonction(87) == nullptr)
        PondereCandidat(NoeudVerbalAuMode(dependant, 2) ? 50 : 75, true);
    SArbre* c = tete->DonneFilsGaucheDeFonction(138);
    // c may be null and goes to EstLexie unchecked, as other child lookups do further down: these
    // calls rely on EstLexie accepting a null node.
    PondereCandidat(80, EstLexie(c, lexie::autreAdjectif) || EstLexie(c, 226));
    if (tete->DonneCategorie() != 45) return true;
    // The preceding word is looked for before the child 138 when there is one, otherwise before
    // the head. Starting from the head in both cases could find the child itself instead of what
    // introduces the group.
    SArbre* n = c != nullptr ? c : tete;
    if (lectures_noeud::Avant<&MotEstDeterminantCategorie62OuLexie305>(n)) return false;
    if (EstLexie(n, lexie::autreAdjectif) && lectures_noeud::Avant<&MotEstPreposition6SansValeur529>(n)) return false;
    // Last, since it adds marks; its result is also the answer for a head of category 45.
    return AjouteMarquesSecondaires(0x20000, tete);
}

bool Cond238VerbeCorrelative551(SArbre* tete, SArbre* dependant)
{
    // The compound form is asked ahead of Cond242VerbeComparatif, which can weight the candidate
    // and add marks before it answers.
    return !dependant->AMarque(0x10000) && tete->EstFormeComposee() && Cond242VerbeComparatif(tete, dependant);
}

bool Cond238AdjectifCorrelative(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000) || EstLexie185SubjonctifSujetLexie118(dependant, true) ||
        tete->DonneCategorie() == 324)
        return false;
    if (BordDroitAppelleCorrelative(tete, true) || !AppelleComparaison(tete)) return false;
    if (tete->DonneFilsDroitDeFonction(23) != nullptr || EstLexie(tete, 226)) return false;
    if (EstLexie(tete, 1112)) {
        if (ATrait(dependant, 1290) || EstEnDebutOuPrecedeDeFrontiere(tete, true)) return false;
        // Weighted only when gender and number are both exactly 1; a value of 3 in either leaves
        // the weight alone.
        PondereCandidat(75, tete->DonneGenre() == 1 && tete->DonneNombre() == 1);
    }
    const bool final =
        tete->DonneCategorie() == 51 && NoyauATrait2481Valeur80(tete, 2481) && tete->SansFilsDroit(false);
    // Only a head of category 51 with the 2481 test and no right child goes on to the moods below.
    // The others are accepted at once, except category 208 when the pair has one of the 0x11a
    // kinds.
    if (!final) return tete->DonneCategorie() != 208 || (CooccurrencesPaire() & 0x11a) == 0;
    SArbre* v = dependant->DonneNoeudVerbal();
    // A missing verbal node gives 0, which fails both mood tests below and so ends on the weight
    // 75, not on a refusal.
    const uint16_t modes = v != nullptr ? v->DonneModes() : 0;
    if (modes == 2) {
        PondereCandidat(50, true);
        return true;
    }
    SArbre* degre = tete->DonneFilsGaucheDeFonction(18);
    // A bit test, unlike the equality above: moods 1 and 3 both pass. From here the pair is always
    // accepted and only the weight varies: moods 2 give 50, moods 1 or 3 with one of these two
    // degree words give none, everything else gives 75.
    if ((EstLexie(degre, 1110) || EstLexie(degre, lexie::siAdverbe)) && (modes & 1) != 0) return true;
    PondereCandidat(75, true);
    return true;
}

// A chain of refusals sorted by the dependant's category; a pair that meets none of them is
// decided by the marks test at the end. A new category is therefore admitted by default unless a
// step here names it.
bool Cond238Correlative581(SArbre* tete, SArbre* dependant)
{
    if (dependant->AMarque(0x10000)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (categorie == 469 && dependant->AMarque(0x800000)) return false;
    // For category 151, moods 16 are the infinitive: only an infinitive clause may be the term.
    if (categorie == 151 && dependant->DonneModes() != 16) return false;
    // After a verb that took its «que» (561), a participle or an auxiliary
    // alone is no term of the comparison but the rest of a clause the cover
    // split («les livres que vous avez écrits»), as a finite verb is.
    if (tete->DonneCategorie() == 561 &&
        (outils_noeud::Parmi(categorie, {205, 206, 207, 208}) || TermeSuiviDUnVerbe(dependant)))
        return false;
    // A correlative of category 288 already on the head narrows the term to what
    // NoyauEstLexie447DetermineTrait1066 accepts.
    SArbre* p = tete->DonneFilsDroitDeFonction(fonction::correlatifComparatif);
    if (p != nullptr && p->DonneCategorie() == 288 && !NoyauEstLexie447DetermineTrait1066(dependant, 2)) return false;
    if (categorie == 21) {
        if (!NoyauEstLexie752SansFils(dependant)) return false;
        if (outils_noeud::EstCategorie(tete, 144) || outils_noeud::EstCategorie(tete, 131)) return false;
    }
    if (categorie == 325 && !(tete->DonneCategorie() == 561 && tete->EstFormeComposee())) return false;
    // The arguments are (dependant, head), the reverse of this function's own order.
    if (EstCategorieDeClasse(categorie, 632) && (!AdmetCorrelative238(dependant, tete) || ATrait(dependant, 996)))
        return false;
    // A bare noun is a term only beside another noun: the head must be of category 561 and its
    // direct object on the right must be of category 45 too.
    if (categorie == 45) {
        SArbre* objet = tete->DonneFilsDroitDeFonction(fonction::objetDirect);
        if (tete->DonneCategorie() != 561 || objet == nullptr || objet->DonneCategorie() != 45) return false;
    }
    if (EstLexie185SubjonctifSujetLexie118(dependant, true) || EstNoeud469AvecFils96Et131(dependant)) return false;
    return SansMarques18F00000(dependant);
}

// Two ways in. A head with mark 0x20000 is judged by its right edge; one without it passes only as
// an infinitive in a sentence where a comparative word was flagged, and then with the weight 85.
bool Cond242VerbeComparatif(SArbre* tete, SArbre* dependant)
{
    if (!VerifieVerbeFini(tete, dependant) || tete->BordDroitSatisfait(&EstNoeud36Ou37SansTrait1047)) return false;
    if (tete->AMarque(0x20000)) {
        if (tete->BordDroitSatisfait(&EstComparatifMarque20000SansCorrelative)) return false;
        // This lexeme alone also needs its cooccurrence flag 2; the mark is not enough for it.
        if (EstLexie(tete, lexie::preferer) && !tete->ADrapeauCoocs(2)) return false;
        if (dependant->DonneCategorie() != 288) return true;
        SArbre* v = tete->DonneNoeudVerbal();
        // Number is read as bits: 2 and 3 pass and leave the weight alone, 1 does not. Only a
        // dependant of category 288 gets this far.
        if (tete->DonneFilsDeFonction(285) != nullptr || (v != nullptr && (v->DonneNombre() & 2) != 0)) return true;
        PondereCandidat(85, true);
        return true;
    }
    // Bit 1 alone is asked, where Cond238VerbeCorrelative accepts either flag. The marks are added
    // last, after the tests that only read.
    if ((DrapeauxAdverbes() & 1) == 0 || tete->DonneModes() != 16 || !AjouteMarquesSecondaires(16, tete)) return false;
    PondereCandidat(85, true);
    return true;
}

bool Cond242Comparatif(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorie = tete->DonneCategorie();
    if (categorie == 324 || tete->BordDroitSatisfait(&EstNoeud36Ou37SansTrait1047)) return false;
    if (outils_noeud::EstCategorie(tete, 35) && tete->DonneFilsDroitDeFonction(6) != nullptr) return false;
    if (categorie == 51 && (ATrait(tete, 996) || EstLexie(tete, 226) || tete->DonneFilsDroitDeFonction(23) != nullptr))
        return false;
    if ((categorie == 131 || categorie == 144) && !AComplementDroit108Ou91Cat250Ou104Cat253(tete)) return false;
    // Category 45 is decided entirely in this block, by its left child 138; the head's marks are
    // not consulted.
    if (categorie == 45) {
        SArbre* c = tete->DonneFilsGaucheDeFonction(138);
        if (c == nullptr) return false;
        // The preceding word counts in opposite ways: autreAdjectif is accepted when no
        // determiner, numeral or preposition is read before it, while lexeme 226 needs a
        // preposition or lexeme 166 there.
        if (EstLexie(c, lexie::autreAdjectif) && !lectures_noeud::Avant<&MotEstDeterminantNumeralOuPreposition>(c))
            return true;
        return EstLexie(c, 226) && lectures_noeud::Avant<&MotEstPrepositionOuLexie166>(c);
    }
    SArbre* attribut = tete->DonneFilsDroitDeFonction(fonction::apposeDont);
    // The end of one span equals the start of the next when they touch: an apposition without
    // either mark that stands directly before the dependant refuses the pair.
    if (attribut != nullptr && !attribut->AMarque(0x100000) && !attribut->AMarque(0x200000) &&
        attribut->DonneFin() == dependant->DonneDebut())
        return false;
    bool avecTerme = false;
    // Heads of class 585 outside class 612 are judged by their marks, except category 374 and a
    // category 35 without left child 18. Those and all remaining heads need a left child of
    // function 216 instead.
    if (!EstCategorieDeClasse(categorie, 612) && EstCategorieDeClasse(categorie, 585) && categorie != 374 &&
        (categorie != 35 || tete->DonneFilsGaucheDeFonction(18) != nullptr)) {
        const bool marque20000 = tete->AMarque(0x20000);
        const bool marque40000 = tete->AMarque(0x40000);
        // With 0x20000 alone the right edge decides; with neither mark the pair is refused. So
        // only a head bearing 0x40000, with or without 0x20000, goes on to the test of siAdverbe
        // and of the word sought from the dependant.
        if (marque20000 && !marque40000) return !tete->BordDroitSatisfait(&EstComparatifMarque20000SansCorrelative);
        if (!marque20000 && !marque40000) return false;
        if (!EstLexie(tete->DonneFilsGaucheDeFonction(18), lexie::siAdverbe) || !EstCategorieDeClasse(categorie, 632))
            return false;
        avecTerme = dependant->ChercheMotSuivant(&MotEstAdverbeOuLexie119, nullptr) != nullptr;
    } else {
        avecTerme = tete->DonneFilsGaucheDeFonction(216) != nullptr;
    }
    if (!avecTerme) return false;
    // Still needed for a head bearing both marks and for one that came through the child 216.
    // Without 0x20000 the right edge is not looked at.
    return !tete->AMarque(0x20000) || !tete->BordDroitSatisfait(&EstComparatifMarque20000SansCorrelative);
}

bool Cond242Comparatif585(SArbre* tete, SArbre* dependant)
{
    const uint16_t categorie = tete->DonneCategorie();
    // With class 612 and category 35 gone, Cond242Comparatif asks for the child 216 only from
    // category 374 and from heads outside class 585.
    if (EstCategorieDeClasse(categorie, 612) || categorie == 35) return false;
    return Cond242Comparatif(tete, dependant);
}

bool Cond238Participe595(SArbre* /*tete*/, SArbre* dependant)
{
    return !dependant->AMarque(0x10000) && dependant->DonneCategorie() != 324;
}

bool Cond238VerbeCorrelative325(SArbre* tete, SArbre* dependant)
{
    return !dependant->AMarque(0x10000) && tete->EstFormeComposee() && VerifieVerbeFini(tete, dependant);
}

// ---- The quarter of a town (240). ----

namespace {

// Trait 1415 on the head word or a proper noun of trait 1415 among the
// other readings of its span.
bool EstNomDeQuartier(SArbre* noeud)
{
    return ATrait(noeud, 1415) || lectures_noeud::AutreEtendue<&MotEstNomPropreTrait1415>(noeud);
}

}  // namespace

bool Cond240Quartier(SArbre* tete, SArbre* dependant)
{
    if (!EstNomPropreOuNomSansDeterminant(tete, true) || EstNomDeQuartier(tete)) return false;
    return EstNomPropreOuNomSansDeterminant(dependant, true) && !EstNomDeQuartier(dependant);
}

// ---- Approximation (241). ----

bool Cond241Approximation(SArbre* tete, SArbre* /*dependant*/)
{
    if (!NoyauEstCardinalHorsLexie1137NonUn(tete) || outils_noeud::EstCategorie(tete, 70)) return false;
    const int64_t valeur = tete->DonneValeurNombre();
    if (valeur == 0) return false;
    // A number that already has an adverb (232) or a left child 259 takes no approximation.
    if (tete->DonneFilsGaucheDeFonction(232) != nullptr || tete->DonneFilsGaucheDeFonction(259) != nullptr)
        return false;
    if (AComplementDroitParmi44_106_248_39(tete, false)) return false;
    // Acceptance is settled by now; a value of 2 alone gets the weight 50.
    PondereCandidat(50, valeur == 2);
    return true;
}

bool Cond242ParticipeComparatif(SArbre* tete, SArbre* /*dependant*/)
{
    return tete->SansFilsDroit(false);
}

// ---- Faulty relative and subordinate clause (243, 244). ----

bool Cond243RelativeFautive(SArbre* tete, SArbre* dependant)
{
    if (!tete->AMarque(0x80000)) return false;
    // Asked for before the last test, so the removal is requested even when AdmetSujetInverse
    // refuses the pair.
    AjouteMarquesARetirer(0x80000);
    return AdmetSujetInverse(tete, dependant, true);
}

bool Cond244Subordonnee(SArbre* tete, SArbre* /*dependant*/)
{
    if (EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    switch (tete->DonneCategorie()) {
        // Category 151 must be an infinitive, moods exactly 16, besides passing the participle
        // test; category 424 needs that test alone, and other categories are accepted.
        case 151: return tete->DonneModes() == 16 && EstVerbeParticipeAdmis(tete);
        case 424: return EstVerbeParticipeAdmis(tete);
        default: return true;
    }
}

// ---- Restriction and interrogation (245, 246). ----

namespace {

// A verbal node with a left child of function 187, without mark 0x80 and
// without a child of function 24.
bool EstVerbeAvecFils187Sans24(SArbre* noeud)
{
    return noeud->EstVerbe() && noeud->DonneFilsGaucheDeFonction(187) != nullptr && !noeud->AMarque(0x80) &&
           noeud->DonneFilsDeFonction(24) == nullptr;
}

}  // namespace

bool Cond245Restriction(SArbre* tete, SArbre* dependant)
{
    // The head's own weight is a threshold: 64 passes, 63 is refused before any weighting.
    if (tete->DonnePoids() < 64) return false;
    PondereCandidat(70, tete->AMarque(0x80) && (tete->AMarque(0x20000) || tete->AMarque(0x40000)));
    // A head that is no verb is always accepted from here, with the weight 80; the subject and
    // mood tests concern verbs only. A verb can meet up to three weightings: 70, 70 and 40.
    if (!tete->EstVerbe()) {
        PondereCandidat(80, true);
        return true;
    }
    SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
    PondereCandidat(70, tete->UnFilsDroitSatisfaitDansSousArbre(&EstVerbeAvecFils187Sans24));
    const uint16_t modes = tete->DonneModes();
    // Moods exactly 16 or 8, or a child of function 187, dispense the verb from having a subject.
    // Any other verb without one is refused, and its subject costs the weight 40 unless it is
    // lexeme 252 or 212.
    if (modes != 16 && modes != 8 && tete->DonneFilsDeFonction(187) == nullptr) {
        if (sujet == nullptr || ATrait(tete, 1289)) return false;
        PondereCandidat(40, !NoyauEstLexie252Ou212(sujet));
    }
    return VerifieVerbeFini(tete, dependant);
}

bool Cond245RestrictionParticipe(SArbre* tete, SArbre* /*dependant*/)
{
    // Never refuses: the lack of an auxiliary on the left only brings the weight 80.
    PondereCandidat(80, !tete->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::auxiliaireDuParticipe,
                                                         fonction::auxiliaireDeLAuxiliaire));
    return true;
}

bool Cond246Interrogation(SArbre* tete, SArbre* dependant)
{
    // The weighting comes before the head is tested, so it is also made for a pair that the last
    // line refuses.
    PondereCandidat(80, !dependant->EstEnFinDePhrase());
    const Mot* m = tete->DonneNoyau();
    return m != nullptr && m->ATraitSemantiqueQualifie(1511, 0);
}
