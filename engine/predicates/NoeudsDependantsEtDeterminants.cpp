/*
 * Answers yes/no questions about a node of the parse tree from its head word, its node category
 * and its children of given functions. The small tests feed the larger ones: a complement accepted
 * by one function becomes a condition in another, down to the last test, which calls several of
 * those above it. The code relies on the node helpers (EstLexie, ATrait, EstCategorie) answering
 * false for a null node, so a child that is looked up and not found simply fails its condition.
 * Nothing is stored here between calls, but IntroducteurAdmisParNom and
 * AccepteEtPondereSelonComplements138Et194 can also weigh the current candidate, so calling them
 * is not a pure query.
 */
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The queries under their names here: Mot::AMarque0 is Mot::AEtatBit0,
// Mot::AMarque4 Mot::AEtatBit4, Mot::CommenceParMajuscule
// Mot::FormeCommenceParMajuscule, Mot::ALectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, a semantic trait in a sense
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::SansFils is
// SArbre::SansFilsSignificatif, a node that ends the sentence passes
// SArbre::FinitLaPhrase.

namespace {

using outils_noeud::ATrait;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

// Has the shape of a word-search callback: the second argument is the context given to the search,
// unused here because the search is started with a null one.
bool Preposition(Mot* mot, void*)
{
    return MotEstPreposition5(mot);
}

// Of node category 51 or 208 and without right children.
bool AdjectifSansFilsDroit(SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneCategorie() == 51 || noeud->DonneCategorie() == 208) &&
           noeud->SansFilsDroit(false);
}

// A name of trait 1301: another reading of category 68 over its span.
bool NomPropre1301(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATrait(1301) && mot->ExisteAutreLectureDeCategorie(68);
}

// Callback for AAutreLectureMemeEtendue; the context argument is not read.
bool NomPropre1645(Mot* mot, void*)
{
    return MotEstNomProprePeutAvoirSemantique1645(mot);
}

// False also for a missing node or head word, so a negated call refuses both a lower-case word and
// an absent one.
bool Majuscule(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->FormeCommenceParMajuscule();
}

// Tests a name whose parts are capitalised. Only a node of category 407 goes down into its
// complement of function 85, and only when its own head word is not enough. Example: a lower-case
// head of trait 1183 with a complement of category 405 and a capital is accepted through the
// complement.
bool ComplementsEnMajuscule(SArbre* noeud, int profondeur)
{
    // The depth grows by one at each complement; the number of positions of the analysis bounds
    // the recursion.
    if (Noyau(noeud) == nullptr || profondeur >= Analyseur::kNbPositions) return false;
    SArbre* c137 = nullptr;
    // A right child of a function other than 137, 85 and 193 refuses the node; the call also gives
    // the child of function 137, when there is one.
    if (!noeud->FonctionsFilsDroitsParmi(&c137, nullptr, false, 137, 85, 193)) return false;
    // The child of function 137 is excused from the capital by trait 996 or by state bit 4.
    if (c137 != nullptr && !ATrait(c137, 996) && !Majuscule(c137) && !c137->DonneNoyau()->AEtatBit4()) return false;
    const Mot* mot = noeud->DonneNoyau();
    switch (noeud->DonneCategorie()) {
        case 407: {
            // Three ways to count as a name: a capital, word category 68, or trait 1183 or 1185
            // with something that completes it. The complement of function 85 is examined only
            // without a child of function 193.
            const bool nom = Majuscule(noeud) || mot->EstCategorie(68, false) ||
                             ((mot->ATrait(1183) || mot->ATrait(1185)) &&
                              (noeud->DonneFilsDroitDeFonction(193) != nullptr ||
                               ComplementsEnMajuscule(noeud->DonneFilsDroitDeFonction(85), profondeur + 1)));
            if (!nom) return false;
            // A head word of category 45 needs a determiner of trait 1066 besides; a word of
            // another category needs no determiner.
            return !mot->EstCategorie(45, false) ||
                   ATrait(noeud->DonneFilsGaucheDeFonction(fonction::determinant), 1066);
        }
        case 405: return Majuscule(noeud);
        default: return false;
    }
}

// Callback for the search of a following word in AccepteEtPondereSelonComplements138Et194.
bool AMarque4(Mot* mot, void*)
{
    return mot != nullptr && mot->AEtatBit4();
}

}  // namespace

bool NoyauEstLexie508AvecDeterminantContigu(SArbre* noeud)
{
    if (!EstLexie(noeud, 508)) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    return EstDeterminantATrait1064Singulier(det) && Contigus(det, noeud);
}

// Wants three levels: the node («an» or «mois»), its quantifier, and under that quantifier a
// «moins» or «plus» of node category 331. The determiner is tested last.
bool NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::an) && !EstLexie(noeud, lexie::mois)) return false;
    SArbre* complement = noeud->DonneFilsGaucheDeFonction(fonction::quantifieur);
    SArbre* quantite = complement != nullptr ? complement->DonneFilsGaucheDeFonction(232) : nullptr;
    // One of the two lexeme tests must have succeeded before the category is read, so a missing
    // quantity node leaves here without being dereferenced.
    if ((!EstLexie(quantite, lexie::moins) && !EstLexie(quantite, lexie::plus)) || quantite->DonneCategorie() != 331)
        return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // A plural determiner of trait 1066 is enough by itself; a singular one also needs state bit 0
    // and a preposition before it.
    return NoyauATrait1066EtNombre(det, 2) || Trait1066EtNombreMarque0PrecedeDePreposition(det, 1);
}

bool Trait1066EtNombreMarque0PrecedeDePreposition(SArbre* noeud, uint16_t nombre)
{
    if (!NoyauATrait1066EtNombre(noeud, nombre) || !noeud->DonneNoyau()->AEtatBit0()) return false;
    // The introducing word may already be attached, as a left child of function 224 touching the
    // node, or may still be outside it, found by searching the preceding words.
    return Contigus(noeud->DonneFilsGaucheDeFonction(224), noeud) ||
           noeud->ChercheMotPrecedent(&Preposition, nullptr) != nullptr;
}

// With `tousLesFils`, children on both sides must be of the determiner function or of function
// 227. Without it only the left side is examined, function 85 is allowed too, and a comma can
// excuse another child.
bool DeterminantPlurielSimpleATrait1064OuMarque0(SArbre* noeud, bool tousLesFils)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* det = nullptr;
    if (tousLesFils) {
        if (!noeud->FonctionsFilsParmi(&det, nullptr, false, fonction::determinant, 227)) return false;
    } else if (!noeud->FonctionsFilsGauchesParmi(&det, nullptr, false, fonction::determinant, 227, 85)) {
        // An unlisted left child is tolerated only when a comma reading is found after the head
        // word.
        if (ChercheLectureSuivante(noeud->DonneNoyau(), &Rappel<&MotEstVirgule>, false) == nullptr) return false;
        // The scan stopped at the unlisted child: the determiner is the
        // first left child of its function.
        if (det == nullptr) det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    }
    // The number is a mask compared as a whole: 2 (plural only) passes, while 3 (either number) is
    // refused. The determiner must also stand alone, neither coordinated nor with significant
    // children.
    if (det == nullptr || det->DonneNombre() != 2 || det->EstCoordination() || !det->SansFilsSignificatif(false))
        return false;
    if (ATrait(det, 1064)) return true;
    // Without trait 1064, the determiner needs state bit 0 and the node a left child of function
    // 227.
    return noeud->DonneFilsGaucheDeFonction(227) != nullptr && det->DonneNoyau()->AEtatBit0();
}

bool NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::heure)) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!ATrait(det, 1066) || det->DonneNombre() != 2) return false;
    SArbre* cardinal = noeud->DonneFilsGaucheDeFonction(fonction::quantifieur);
    // The value must be exactly 35: «heures» counted by 34 or 36 fails.
    return cardinal != nullptr && cardinal->EstCardinalPluriel() && cardinal->DonneValeurCardinal() == 35;
}

// Without `valeur2` the ordinal may have any value; with it only 2 passes, so «deuxième fois» goes
// on to the determiner test and «troisième fois» stops. A right child refuses the node in both
// cases.
bool NoyauEstLexie696AvecOrdinalEtDeterminant1064(SArbre* noeud, bool valeur2)
{
    if (!EstLexie(noeud, lexie::fois) || !noeud->SansFilsDroit(true)) return false;
    SArbre* ordinal = noeud->DonneFilsGaucheDeFonction(138);
    if (!EstCategorie(ordinal, 73)) return false;
    if (valeur2 && ordinal->DonneValeurCardinal() != 2) return false;
    return ATrait(noeud->DonneFilsGaucheDeFonction(fonction::determinant), 1064);
}

// The cases are tried in order, and some are final: once their entry condition holds, their result
// is returned and the later cases are not tried.
bool GroupeATrait1429OuClasse583OuArbre378Admis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // No right child of that function, or one introduced by another word
    // than known lexeme 642.
    const auto admis = [noeud](uint16_t fonction) {
        SArbre* fils = noeud->DonneFilsDroitDeFonction(fonction);
        return fils == nullptr || Introducteur223HorsLexie642(fils);
    };
    // Lexeme 1018 enters this case only in the plural. Lexeme 578 is then refused when its
    // coordination shares its last conjunct, without a second chance below.
    if (mot->ATrait(1429) && (!mot->EstLexie(1018) || noeud->DonneNombre() == 2) && admis(108))
        return !mot->EstLexie(578) || !CoordinationPartageLeDernier(noeud);
    if (EstCategorieDeClasse(noeud->DonneCategorie(), 583)) return admis(106);
    if (noeud->DonneCategorie() == 378) {
        // A bare cardinal is decided here by its child of function 104 alone. With a determiner,
        // or with word category 76, it goes on to the next tests.
        if (noeud->EstCardinal() && det == nullptr && !mot->EstCategorie(76, false)) return admis(104);
        if (mot->ATrait(1419) && ATrait(det, 1064)) return true;
    }
    if (AdjectifCoordonneAvecDeterminantPluriel1064(noeud)) return true;
    // The remaining cases are about a determiner and a head word with nothing to its right.
    if (det == nullptr || !noeud->SansFilsDroit(false)) return false;
    if (mot->EstLexie(1065) && ATrait(det, 1064)) return true;
    if (!mot->EstLexie(lexie::autreNom) && !mot->EstLexie(lexie::autreAdjectif)) return false;
    if (ATrait(det, 1066) || ATrait(det, 1072) || ATrait(det, 1068)) return false;
    // Before «autre», a plural determiner of trait 1064 is accepted only for an author set as
    // non-French-speaking whose skill level is not 2. With nonFrancophone at 1 and habilete at 0
    // the coordination test decides; with habilete at 2 the answer is false.
    if (ATrait(det, 1064) && det->DonneNombre() == 2) {
        const _Reglages& reglages = DonneReglagesPredicats();
        if (reglages.auteur.nonFrancophone == 0 || reglages.auteur.habilete == 2) return false;
    }
    return !CoordinationPartageLeDernier(noeud);
}

// The head word picks one of three families: trait 1419, the lexemes 871, 1007 and 1108, and the
// rest. Each family has its own requirement on the determiner, and a node without a determiner is
// refused whatever the family.
bool DeterminantCompatibleAvecNoyauDeNombre(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (det == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot->ATrait(1419)) {
        // NoyauATrait1066Ou1064Singulier of det, then the plural case, with
        // det's two traits and its number read once.
        const bool trait = ATrait(det, 1066) || ATrait(det, 1064);
        const uint16_t nombre = det->DonneNombre();
        if (trait && nombre == 1) return true;
        // The number is a mask. With 1 only, the determiner had to have one of the two traits, so
        // a singular «quelque» is refused here; with 2 or 3 it passes on the next line.
        if ((nombre & 2) == 0) return false;
        return trait || EstLexie(det, lexie::quelqueDeterminant) || EstLexie(det, 961);
    }
    if (!mot->EstLexie(871) && !mot->EstLexie(1007) && !mot->EstLexie(1108)) {
        // NoyauATrait1336OuLexie974Ou975AvecDeterminantArbre71 on det, found
        // already.
        if (NoyauATrait1166OuEstFraction(noeud))
            return NoyauATrait1066Ou1064Singulier(det) ||
                   (NoyauATrait1336OuLexie974Ou975(noeud) && det->DonneCategorie() == 71);
        if (!mot->ATrait(1195)) {
            // Two opposite rules: without trait 2040 the determiner must be a singular of trait
            // 1064; with it, a determiner passes unless it has trait 1066 or 1072.
            if (!mot->ATrait(2040)) return EstDeterminantATrait1064Singulier(det);
            return !ATrait(det, 1066) && !ATrait(det, 1072);
        }
        if (EstDeterminantATrait1064Singulier(det)) return true;
        // With trait 1195 a singular determiner of trait 1066 is possible too, but only if the
        // head word also has trait 2102, 2103 or 2104.
        if (!NoyauATrait1066EtNombre(det, 1)) return false;
        return mot->ATrait(2102) || mot->ATrait(2103) || mot->ATrait(2104);
    }
    if (!NoyauATrait1066Ou1064Singulier(det)) return false;
    if (!mot->ATrait(1375)) return true;
    SArbre* gauche = noeud->DonneFilsGaucheDeFonction(138);
    SArbre* droite = noeud->DonneFilsDroitDeFonction(137);
    // Exactly one adjective is wanted, on the left or on the right: the two presences are equal
    // both when there is none and when there are two, and both cases are refused.
    if ((gauche != nullptr) == (droite != nullptr)) return false;
    return AdjectifSansFilsDroit(gauche != nullptr ? gauche : droite);
}

// Checks which children are present first, then the determiner. A child outside the listed
// functions, on either side, refuses the node.
bool NoyauASemantique1711AvecFils110_197_116(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* c197 = noeud->DonneFilsGaucheDeFonction(fonction::quantifieur);
    SArbre* c116 = noeud->DonneFilsGaucheDeFonction(fonction::jourDuMois);
    if (!noeud->DonneNoyau()->ATraitSemantique(1711)) return false;
    SArbre* det = nullptr;
    SArbre* c137 = nullptr;
    if (!noeud->FonctionsFilsGauchesParmi(&det, nullptr, true, fonction::determinant, fonction::quantifieur,
                                          fonction::jourDuMois) ||
        !noeud->FonctionsFilsDroitsParmi(&c137, nullptr, true, 137, 41))
        return false;
    if (c137 != nullptr) {
        if (!NoyauEstLexie150Ou996(c137) && !EstLexie(c137, 1092) && !EstLexie(c137, 981)) return false;
        // A child of function 41 is accepted alone, not beside one of function 137.
        if (noeud->DonneFilsDroitDeFonction(41) != nullptr) return false;
    }
    // Without a determiner, the day of the month must be given; a quantifier alone is not enough.
    if (det == nullptr) return c116 != nullptr;
    // A determiner that is not singular passes here only with a coordinated quantifier: number 2
    // with a single quantifier fails this condition, number 2 with two coordinated ones passes.
    if (EstCategorie(det, 53) && (c197 != nullptr || c116 != nullptr) && (ATrait(det, 1066) || ATrait(det, 1068)) &&
        (det->DonneNombre() == 1 || (c197 != nullptr && c197->EstCoordination())))
        return true;
    return EstCategorie(det, 69) || EstCategorie(det, 71);
}

// Three independent grounds, tried in order: a right child giving an amount, a determined
// fraction, then trait 1419. A fraction that fails its conditions is not refused at once; it can
// still pass by the last ground.
bool AvecFils184OuFractionOuTrait1419Determine(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (noeud->DonneFilsDroitDeFonction(fonction::montant) != nullptr) return true;
    if (NoyauATrait1166OuEstFraction(noeud)) {
        SArbre* det = nullptr;
        if (noeud->FonctionsFilsParmi(&det, nullptr, false, fonction::determinant, fonction::quantifieur, 85, 106) &&
            ATrait(det, 1066) &&
            (det->DonneNombre() == 1 || EstCategorie(noeud, 86) ||
             (ATrait(noeud, 1166) && noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr))) {
            SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
            if (complement == nullptr || EstCategorieDeClasse(complement->DonneCategorie(), 636)) return true;
        }
    }
    if (!ATrait(noeud, 1419)) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    return EstLexie(det, lexie::quelqueDeterminant) || EstLexie(det, 961);
}

bool Complement59NomPropreAvant(SArbre* noeud)
{
    return noeud != nullptr && Complement59NomPropreAvantNoyau(noeud, noeud->DonneFilsGaucheDeFonction(59));
}

// The complement comes from the caller and is not checked to be a child of the node, so the test
// also works on a pair not yet attached.
bool Complement59NomPropreAvantNoyau(SArbre* noeud, SArbre* complement)
{
    return noeud != nullptr && NomPropre1301(complement) && SArbre::Precede(complement, noeud) &&
           Lexie361Imperatif1PlurielSansSujet(noeud);
}

bool Complement59NomOuTrait1036Avant(SArbre* noeud)
{
    return noeud != nullptr && Complement59NomOuTrait1036AvantNoyau(noeud, noeud->DonneFilsGaucheDeFonction(59));
}

// The two lexemes are treated differently: 358 is accepted in any form, «voiler» only in a simple
// past that passes EstPasseSimpleAccordable.
bool Complement59NomOuTrait1036AvantNoyau(SArbre* noeud, SArbre* complement)
{
    if (Noyau(noeud) == nullptr || (!NomPropre1301(complement) && !ATrait(complement, 1036))) return false;
    if (!SArbre::Precede(complement, noeud)) return false;
    if (EstLexie(noeud, 358)) return true;
    return EstLexie(noeud, lexie::voiler) && EstPasseSimpleAccordable(noeud);
}

// A list of independent grounds; the first that holds gives true, and their order does not change
// the result.
bool AvecSujet514OuNomPropreOuFils134_342(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    // «être» with its subject on the right, as in an inversion, unless mark 0x1000 is set on the
    // node.
    if (EstLexie(noeud, lexie::etre) && noeud->DonneFilsDroitDeFonction(fonction::sujet) != nullptr &&
        (noeud->DonneMarques() & 0x1000ULL) == 0)
        return true;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    if (sujet != nullptr) {
        if (sujet->DonneCategorie() == 514) return true;
        // The subject can also be read as an interjection and the capitalised verb as a proper
        // noun over the same span, so the pair may be no subject and verb at all.
        if (Noyau(sujet) != nullptr && sujet->DonneNoyau()->ExisteAutreLectureDeCategorie(1) && Majuscule(noeud) &&
            noeud->AAutreLectureMemeEtendue(&NomPropre1645, nullptr))
            return true;
    }
    if (Lexie541AvecSujetClasse633(noeud) || Complement59NomPropreAvant(noeud)) return true;
    if (noeud->EstCoordinationDeSorte1()) return true;
    SArbre* c134 = noeud->DonneFilsDeFonction(fonction::elementIncident);
    if (c134 != nullptr && c134->DonneCategorie() == 342) return true;
    SArbre* c57 = noeud->DonneFilsGaucheDeFonction(57);
    return c57 != nullptr && c57->DonneCategorie() == 384;
}

bool EstArbre407Ou405AvecComplementsEnMajuscule(SArbre* noeud)
{
    return ComplementsEnMajuscule(noeud, 0);
}

// Gives the complement of function 40 back through `complement`, which may be null.
bool NomAvecComplement40Determine1066(SArbre* noeud, SArbre** complement)
{
    if (!EstCategorie(noeud, 45) || !ATrait(noeud, 2020)) return false;
    SArbre* c = noeud->DonneFilsDeFonction(40);
    // Written as soon as the noun itself qualifies, even if the result is then false or the child
    // is missing; left untouched when the noun fails the first test.
    if (complement != nullptr) *complement = c;
    return DeterminantATrait1066HorsCategorieArbre255(c);
}

bool NomAvecComplement40Determine1066SansSortie(SArbre* noeud)
{
    return NomAvecComplement40Determine1066(noeud, nullptr);
}

bool Lexie541Indicatif3SingulierApresPronom150(SArbre* noeud)
{
    // An auxiliary means a compound tense, which is refused.
    if (!EstLexie(noeud, 541) || noeud->DonneAuxiliaire() != nullptr) return false;
    // Mood, tense and number are compared as whole masks, so an ambiguous form fails. The person
    // is only a bit test: a form shared by several persons passes if bit 0 is among them.
    if (noeud->DonneModes() != 1 || noeud->DonneTemps() != 8 || noeud->DonneNombre() != 1 ||
        (noeud->DonnePersonnes() & 1) == 0)
        return false;
    return Contigus(noeud->DonneFilsSatisfaisant(&NoyauEstPronomPersonnel150), noeud);
}

// Matches the lexeme of the introducer with a trait of the noun. The two usages have separate
// trait ranges: 171 to 182 for `usageA`, 244 to 254 for `usageB`, with some semantic traits
// besides. With both flags false the answer is false.
bool IntroducteurAdmisParNom(SArbre* noeud, bool usageA, bool usageB)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->EstVerbe()) return false;
    const uint16_t categorie = noeud->DonneCategorie();
    if (categorie == 403 || categorie == 276) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    if (introducteur == nullptr) return false;
    const auto t = [mot](uint16_t trait) { return mot->ATrait(trait); };
    const auto sens = [mot](uint16_t semantique) { return mot->ATraitSemantiqueQualifie(semantique, 0); };
    const auto i = [introducteur](uint16_t indice) { return EstLexie(introducteur, indice); };
    if (usageA) {
        // The cases of this block depend on the noun alone: an introducer must exist, but its
        // lexeme is not read.
        if ((categorie == 391 || categorie == 429) && (t(171) || NoyauPeutAvoir1677NomPropreDeLieu(noeud))) return true;
        if (categorie == 390 && t(172)) return true;
        if (categorie == 390 && mot->EstCategorie(68, false) && (sens(1524) || sens(1647))) return true;
        if (categorie == 407 && t(173)) return true;
    }
    // A noun that finds no match in this block is not refused: it goes on to the second series.
    // Introducer 284 shows it: trait 251 is wanted here, trait 250 below.
    if (EstNomIntroduitAvecTrait1127(noeud) || EstCategorieArbre347_433OuClasse637Complete(noeud)) {
        if (usageB && (ATrait(introducteur, 1363) || (i(458) && t(245)))) return true;
        if (i(145) && ((usageA && t(174)) || (usageB && (t(246) || sens(1862))))) return true;
        if (i(166)) {
            if (usageB && t(248)) return true;
            SArbre* det = nullptr;
            // The determiner counts only if it is a singular of trait 1068 and the left children
            // are limited to the determiner, function 223 and function 138.
            if (usageB && noeud->FonctionsFilsGauchesParmi(&det, nullptr, true, fonction::determinant, 223, 138) &&
                ATrait(det, 1068) && det->DonneNombre() == 1) {
                if (mot->EstLexie(757) || mot->EstLexie(lexie::heure) || mot->EstLexie(833) ||
                    mot->ATraitSemantique(1664))
                    return true;
                // Trait 1114 is the general case; the words excluded here, such as «an», «fois»
                // and «vie», have to pass by another condition.
                if (t(1114) && !mot->ATraitSemantique(1711) && !t(1364) && !t(1166) && !mot->EstLexie(lexie::an) &&
                    !mot->EstLexie(lexie::fois) && !mot->EstLexie(lexie::vie))
                    return true;
            }
            if (usageA) {
                if (t(176)) return true;
                if (mot->EstCategorie(68, false)) {
                    if (sens(1811) || sens(1560)) return true;
                    if (sens(1524) || sens(1647)) {
                        // Accepted with a reserve: the candidate is weighed by 85 % at once,
                        // whatever the caller then does with the result.
                        PondereCandidat(85, true);
                        return true;
                    }
                }
            }
        }
        if (i(263) && ((usageA && t(177)) || (usageB && t(249)))) return true;
        if (i(284) && usageB && t(251)) return true;
        if (i(1081) && ((usageA && t(179)) || (usageB && t(253)))) return true;
        if (i(335) && ((usageA && t(181)) || (usageB && t(254)))) return true;
        if (i(1151) && usageA && t(182)) return true;
    }
    if (!EstNomIntroduitParTrait1127Ou1247(noeud)) return false;
    if (i(420) && usageB && t(244)) return true;
    if (i(284) && usageB && t(250)) return true;
    if (i(335) && usageA && t(180)) return true;
    if (i(1081) && ((usageA && t(178)) || (usageB && t(252)))) return true;
    // From here on only introducer 166 is left.
    if (!i(166)) return false;
    if (usageA && (t(175) || EstNomPropreDeRegionElidable(noeud))) return true;
    if (!usageB) return false;
    if (t(247) || mot->ATraitSemantique(1828)) return true;
    return mot->ATraitSemantique(1711);
}

// One refusal comes first and overrides the rest; after it, any ground is enough: the introducer
// table, the senses of introducer and noun, or node category 328.
bool NoyauEstLexie776OuIntroduitSemantique1677(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstLexie(776) && noeud->DonneCategorie() == 391) {
        SArbre* det = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
        SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
        if (ATrait(det, 1066) && Contigus(det, noeud) && complement != nullptr &&
            EstCategorieDeClasse(complement->DonneCategorie(), 636) &&
            noeud->DonneFinNoyau() == complement->DonneDebut())
            return false;
    }
    if (IntroducteurAdmisParNom(noeud, true, false)) return true;
    if (SArbre* introducteur = noeud->DonneIntroducteur()) {
        const Mot* i = introducteur->DonneNoyau();
        if (i->ATraitSemantique(1677)) {
            if (mot->ATraitSemantiqueQualifie(1677, 0)) return true;
            if (mot->ATraitSemantiqueQualifie(1645, 0) && NoyauAToutesClassesDeNomPropre(noeud)) return true;
            // Introducer 518 is enough by itself, whatever the sense of the noun.
            if (i->EstLexie(518)) return true;
        }
        if (i->EstCategorie(5, false) || i->EstLexie(lexie::surPreposition) || i->EstLexie(145) || i->EstLexie(612)) {
            if (mot->ATrait(1183)) return true;
            if (mot->ATrait(1201) && mot->ATraitSemantique(1677)) return true;
            if (IntroducteurOuNoyauASemantique1677(noeud, true)) return true;
        }
    }
    // The only ground after the table that needs no introducer.
    return noeud->DonneCategorie() == 328 && NoyauASemantique1677SansTraitsExclusHorsLexie206(noeud);
}

// With `trait372`, a node and an apposition that both have trait 372 are refused; a trait on one
// side only does not matter.
bool AvecApposition36SansComplement134(SArbre* noeud, bool trait372)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* r = noeud->DonneFilsDroitDeFonction(36);
    const Mot* mot = Noyau(r);
    if (mot == nullptr || (!mot->AEtatBit4() && !mot->AMarqueB4())) return false;
    if (!r->FonctionsFilsParmi(nullptr, nullptr, false, fonction::elementIncident)) return false;
    if (trait372 && mot->ATrait(372) && ATrait(noeud, 372)) return false;
    if (!lectures_noeud::AutreEtendue<&MotEstLexie689>(r)) return true;
    // Only an apposition that is strictly plural (mask 2) is refused here; masks 1 and 3 pass.
    return r->DonneNombre() != 2;
}

// Tries the complements in turn: function 193 or 194, then 137, then 85. Each must pass the
// position test and a test of its own.
bool NoyauATrait1208AvecComplementEnMajuscule(SArbre* noeud)
{
    if (!ATrait(noeud, 1208)) return false;
    SArbre* c = noeud->DonneFilsDroitDeFonction(193);
    // Function 194 is a fallback: when a child of function 193 exists and fails, the one of
    // function 194 is not tried.
    if (c == nullptr) c = noeud->DonneFilsDroitDeFonction(194);
    if (FinitAvantNomPropreOuMajuscule(noeud, c) && FilsDroits193_194_42SansFilsDroit51(c)) return true;
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    if (FinitAvantNomPropreOuMajuscule(noeud, p) && p->SansFilsSignificatif(false)) return true;
    SArbre* q = noeud->DonneFilsDroitDeFonction(85);
    return FinitAvantNomPropreOuMajuscule(noeud, q) && EstArbre407Ou405Ou391AvecComplementsEnMajuscule(q);
}

// Judges the node together with the way it was reached: the function and the flags come from the
// link, the rest from the node.
bool MaillonAccepteFils202_203_110_138(const MaillonParcours* maillon)
{
    SArbre* n = maillon != nullptr ? maillon->noeud : nullptr;
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    if (maillon->fonction == 0 && n->DonneNoeudDesFils()->DonneNbFils() == 0 &&
        !lectures_noeud::AutreEtendue<&ToujoursVraiMot>(n))
        return true;
    if (n->FonctionsFilsParmi(nullptr, nullptr, false, 203, 202) && n->DonneFilsDeFonction(203) != nullptr &&
        n->DonneFilsDroitDeFonction(202) != nullptr)
        return true;
    if (SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant))
        if (!mot->ATrait(2016) || NoyauATrait1066EtNombre(det, 1)) return true;
    if (mot->EstLexie(914) && EstLexie(n->DonneFilsGaucheDeFonction(138), lexie::joyeux)) return true;
    if (mot->ATrait(1108) && maillon->fonction == 36 && (maillon->drapeaux & 0x1) != 0) return true;
    if (!mot->EstLexie(653)) return false;
    // For lexeme 653, a marked child or flag 0x40 on the link is enough; without either, a child
    // with that flag must exist.
    if (!n->AUnFilsMarque() && (maillon->drapeaux & 0x40) == 0) return n->AFilsDrapeau40();
    return true;
}

// Refusals come first, then an early acceptance, then the weightings. One node can be weighed
// twice, once for its child of function 138 and once for that of function 194; `applique` is
// handed to both weightings.
bool AccepteEtPondereSelonComplements138Et194(SArbre* noeud, bool sansQuantifieur, bool applique)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->EstCoordination()) return false;
    if (sansQuantifieur && noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return false;
    if (noeud->DonneFilsDroitDeFonction(fonction::incise) != nullptr || noeud->DonneFilsDroitDeFonction(41) != nullptr)
        return false;
    if (mot->ATrait(1212) || mot->EstLexie(1046) || mot->EstLexie(1047)) return false;
    // A word of trait 1183 that can also be read in category 45 is refused, except lexeme 561 when
    // no following word with state bit 4 is found.
    if (mot->ATrait(1183) && mot->ExisteAutreLectureDeCategorie(45)) {
        if (!mot->EstLexie(561)) return false;
        if (noeud->ChercheMotSuivant(&AMarque4, nullptr) != nullptr) return false;
    }
    // Acceptance here skips both weightings. With trait 990 a child of function 193 or 194 is
    // needed; without one the word goes on through the tests below.
    if (mot->ATrait(1218)) {
        if (!mot->ATrait(990)) return true;
        if (noeud->DonneFilsDroitDeFonction(193) != nullptr || noeud->DonneFilsDroitDeFonction(194) != nullptr)
            return true;
    }
    if (SArbre* p = noeud->DonneFilsGaucheDeFonction(138)) {
        const bool lexie1046 = EstLexie(p, 1046);
        if (!Majuscule(p) && !lexie1046) return false;
        if (lexie1046 && mot->AEtatBit4()) return false;
        // The 50 % weighting is spared only for lexeme 1046 with a significant capital before a
        // head word of semantic trait 1783.
        if (!(lexie1046 && p->AMajusculeSignificative(false) && mot->ATraitSemantique(1783)))
            PondereCandidat(50, applique);
    }
    SArbre* r = noeud->DonneFilsDroitDeFonction(194);
    const Mot* motR = Noyau(r);
    if (motR == nullptr || !motR->ATraitSemantique(1524)) return true;
    if (r->DonneFilsDroitDeFonction(fonction::incise) != nullptr) return false;
    // 90 % when the complement's head word has the sense 1645 and the complement ends the
    // sentence; 50 % if either condition is missing.
    PondereCandidat(motR->ATraitSemantiqueQualifie(1645, 0) && r->FinitLaPhrase() ? 90 : 50, applique);
    return true;
}

// First removes nodes with an unsuitable epithet, head word or left child, then looks for one
// complement that justifies the name. Most complements must also pass
// FinitOuComplement137MarqueFinitAvant.
bool NoyauATrait1183Ou1184AvecComplements137_193_85(SArbre* noeud, bool admisGauche)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    SArbre* epithete = noeud->DonneFilsGaucheDeFonction(138);
    // Both words need their capital: lexeme 400 after a lower-case «grand» is not taken as a
    // title.
    const bool titre = mot->EstLexie(400) && mot->FormeCommenceParMajuscule() && EstLexie(epithete, lexie::grand) &&
                       Majuscule(epithete);
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    // A marked child of function 137 under a head of trait 1187 is exempt; another one must have
    // trait 996 and be allowed by the title, by trait 1186, or by traits 1183 and 1125 together.
    if (p != nullptr && !(mot->ATrait(1187) && noeud->EstFilsMarque(p))) {
        if (!ATrait(p, 996)) return false;
        if (!titre && !mot->ATrait(1186) &&
            !(mot->ATrait(1183) && mot->ATrait(1125) && noeud->FonctionsFilsParmi(nullptr, nullptr, false, 41, 137)))
            return false;
    }
    if (!mot->ATrait(1183) && !mot->ATrait(1184) && !(mot->ATrait(1187) && noeud->EstEnDebutDePhrase())) return false;
    // Without `admisGauche`, only left children of function 138 are tolerated.
    if (!admisGauche && !noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138)) return false;
    if (mot->ATrait(1181) || mot->ATrait(1187)) {
        SArbre* c193 = noeud->DonneFilsDroitDeFonction(193);
        // The complement is refused if it has a quantifier, and its weighting is applied during
        // this call, before the position test that follows.
        if (c193 != nullptr && AccepteEtPondereSelonComplements138Et194(c193, true, true) &&
            FinitOuComplement137MarqueFinitAvant(noeud, c193))
            return true;
    }
    if (ATrait1186ApresOrdinal138(noeud)) return true;
    if (mot->ATrait(1125)) {
        if (noeud->DonneFilsDroitDeFonction(41) != nullptr) return true;
        SArbre* c36 = noeud->DonneFilsDroitDeFonction(36);
        // The child of function 41 may also hang one level lower, under a child of function 36
        // with trait 1182.
        if (ATrait(c36, 1182) && c36->DonneFilsDroitDeFonction(41) != nullptr &&
            FinitOuComplement137MarqueFinitAvant(noeud, c36))
            return true;
    }
    SArbre* w = noeud->DonneFilsDroitDeFonction(85);
    return w != nullptr && EstArbre407Ou405AvecComplementsEnMajuscule(w) &&
           FinitOuComplement137MarqueFinitAvant(noeud, w);
}
