/*
 * Tests how objects, attributes and numerals already attached to a head bear on a further
 * attachment, by looking at child functions, categories and the words that follow. The node tests
 * read the parse tree, and the word tests walk the readings after a word through callbacks.
 * Fils46BloqueRattachement is the one that also weighs the candidate, so it should be called once
 * for each candidate pair judged.
 */
#include "engine/rules/rattachement/EpreuvesObjetsEtAttributs.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::EstSansDependant is
// SArbre::SansFilsSignificatif, SArbre::NAPasDeDependantDroit
// SArbre::SansFilsDroit, SArbre::FilsEstMarque SArbre::EstFilsMarque, span
// flag 0x400 SArbre::ADeterminant; Mot::EstVerbeMarque is
// Mot::EstVerbeLexieA, Mot::EstNiveau1a4 Mot::ANiveau1A4,
// Mot::ChercheMotSuivantLointain Mot::ChercheMotApres, Mot::DonnePoidsTrait
// OctetTraitMot; MotEstPreposition5 a word of category 5.

using namespace outils_noeud;

namespace {

void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

bool MotEstPreposition5(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(5, false);
}

bool MotATrait192(Mot* mot, void* /*argument*/)
{
    return mot->ATrait(192);
}

bool MotEstPreposition6HorsNiveau1a4(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(6, false) && !mot->ANiveau1A4();
}

bool MarqueConjoint(SArbre* conjoint)
{
    return AMarque(conjoint, 0x80 | 0x100);
}

// The walk of MotCategorie35Recursif. A search for a later word of trait
// 192 that fails from one word fails from every later one: it is made at
// most once with that answer, so the walk stays linear in the sentence.
struct Marche35 {
    bool sansTrait192 = false;

    // 1 passes, 0 fails, -1 goes on to the word right after it.
    int Etape(const Mot* mot)
    {
        if (mot->EstCategorie(184, false) || mot->EstLexie(lexie::pour)) return 1;
        if (mot->EstCategorie(5, false)) {
            // Only a failed search is remembered: a success ends the walk at once, whereas a
            // failure must not be repeated for the next word of category 5.
            if (!sansTrait192 && mot->ChercheMotApres(&MotATrait192, nullptr) != nullptr) return 1;
            sansTrait192 = true;
            return 0;
        }
        return mot->EstCategorie(35, false) ? -1 : 0;
    }
};

// The search passes the same Marche35 to each reading it tries, so testing a reading may set
// sansTrait192 for those that follow. Results 0 and -1 both count as no hit here.
bool FinitMarche35(Mot* mot, void* marche)
{
    return static_cast<Marche35*>(marche)->Etape(mot) == 1;
}

bool MotEstCategorie35(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(35, false);
}

bool NomDeSens(Mot* mot, void* /*argument*/)
{
    if (!mot->EstCategorie(45, false)) return false;
    // Gender 1 is required only for traits 1547 and 1668. A noun of trait 1547 and gender 2 can
    // still pass on the next line, for example by trait 1667.
    if ((mot->ATraitSemantique(1547) || mot->ATraitSemantique(1668)) && mot->DonneGenre() == 1) return true;
    return mot->ATraitSemantique(1667) || mot->ATraitSemantique(1695) || mot->ATraitSemantique(1869) ||
           mot->ATrait(1199);
}

}  // namespace

// True means that the child of function 46 blocks the dependant; false lets it through, possibly
// with weights. The steps add up: a child 165 outside category 108, a child 82 under p and the
// last line give 30, 50 and 50 before the answer false.
bool Fils46BloqueRattachement(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    bool marque = false;
    SArbre* p = tete->DonneFilsDroitDeFonctionEtMarques(46, &marque, nullptr, nullptr, nullptr);
    if (!AvecNoyau(p)) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (EstLexie(tete, lexie::avoir) || FilsDroit(tete, 93) != nullptr || FilsDroit(p, 84) != nullptr ||
        categorie == 456)
        return true;
    // Placed before the first weight, so these cases pass at no cost, but after the blocking
    // conditions, which win even when the child is marked.
    if (marque || p->DonneCategorie() == 123 || categorie == 494) return false;
    if (SArbre* fils165 = Fils(tete, 165)) {
        if (EstCategorie(fils165, 108)) return true;
        Pondere(30);
    }
    // Contact between the two nodes decides which test applies: a touching dependant is blocked
    // only beside «cher» and without determiner, a distant one when its category is in class 583.
    if (FinitOuCommence(p, dependant)) {
        if (EstLexie(p, lexie::cher) && !dependant->ADeterminant()) return true;
    } else if (EstCategorieDeClasse(categorie, 583)) {
        return true;
    }
    if (FilsDroit(p, 82) != nullptr) Pondere(50);
    const Mot* mot = Noyau(p);
    if (mot->EstCategorie(208, false) && mot->EstVerbeLexieA()) {
        if (EstLexie(tete, lexie::vouloir) || EstLexie(tete, 179) || EstLexie(tete, lexie::falloir) ||
            EstLexie(tete, lexie::pouvoir) || NoyauEstLexie189Ou1027(tete))
            return true;
        Pondere(mot->ANiveau1A4() ? 25 : 75);
        return false;
    }
    if (p->SansFilsSignificatif(false) && p->AAutreLectureMemeEtendue(&MotEstPreposition5, nullptr)) {
        Pondere(40);
        return false;
    }
    if (DeCategorie(p, {364, 351}) || mot->EstLexie(532) || p->IntroducteurEstDeCategorie(154)) return false;
    Pondere(50);
    return false;
}

// Absence counts as success: a head without word, a lone past participle and a verb with no right
// subject all answer true.
bool SujetDroitPronominal113Ou122(SArbre* tete)
{
    if (!AvecNoyau(tete) || tete->EstParticipePasseSeul()) return true;
    SArbre* sujet = FilsDroit(tete, fonction::sujet);
    return !AvecNoyau(sujet) || EstCategorie(sujet, 113) || EstCategorie(sujet, 122);
}

bool CoordinationSansDernierMembreMarque(SArbre* noeud)
{
    Coordonnant* coordination = CommeCoordination(noeud);
    if (coordination == nullptr) return false;
    // A coordination passes at once if it is not the last element or carries neither mark 0x80 nor
    // 0x100. Only a marked last element has its members checked one by one.
    if (!coordination->EstDernierElement() || (coordination->DonneMarques() & (0x80 | 0x100)) == 0) return true;
    return coordination->TousCoordonnesSatisfont(&MarqueConjoint);
}

bool CompteAttributNumeral(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (EstLexie(noeud, 1065)) return true;
    SArbre* fils = FilsGauche(noeud, 138);
    return AvecNoyau(fils) && (fils->EstCardinal() || EstCategorie(fils, 73) || EstCategorie(fils, 75));
}

bool AttributFinal511(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->DonneCategorie() != 511 || NoyauATrait1223Ou1224Ou1227(noeud)) return false;
    const Mot* mot = Noyau(noeud);
    if (!mot->ATrait(2529)) return mot->EstCategorie(73, false) || CompteAttributNumeral(noeud);
    // The trait must have the exact value 128; with 127 or 129 the node is refused, and the
    // numeral tests above are not tried.
    return OctetTraitMot(mot, 2529) == 128;
}

bool SujetNonPronominal121_122_120(SArbre* noeud, SArbre* verbe)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(verbe)) return false;
    SArbre* sujet = Fils(verbe, fonction::sujet);
    if (EstCategorie(sujet, 121) || EstCategorie(sujet, 122) || EstCategorie(sujet, 120)) return false;
    return CompteAttributNumeral(noeud) || EstCategorie(noeud, 73);
}

bool SuiviDePrepositionOuComplement85_87(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    for (const uint16_t fonction : {uint16_t{85}, uint16_t{87}}) {
        SArbre* c = FilsDroit(noeud, fonction);
        // The complement must begin exactly where the head word ends: with an end of 5, a start of
        // 5 passes and a start of 6 does not. Failing that, the following word can still satisfy
        // the search below.
        if (c != nullptr && (DeCategorie(c, {405, 424}) || DeClasse(c, 636)) &&
            c->DonneDebut() == noeud->DonneFinNoyau())
            return true;
    }
    return noeud->ChercheMotSuivant(&MotEstPreposition6HorsNiveau1a4, nullptr) != nullptr;
}

bool MotCategorie35Recursif(const Mot* mot)
{
    if (mot == nullptr) return false;
    Marche35 marche;
    const int etape = marche.Etape(mot);
    if (etape >= 0) return etape == 1;
    // A word of category 35: the readings right after it decide, one token
    // further at each step (the bound only guards a reading list that would
    // not move forward).
    for (int pas = 0; pas < 1024; ++pas) {
        // Any passing reading of the next word wins before the walk moves on. For categories 35,
        // 35, 184, the first turn finds no hit and steps to the second word, and the next turn
        // accepts the 184.
        if (mot->ChercheMotSuivant(&FinitMarche35, &marche) != nullptr) return true;
        const Mot* suivant = mot->ChercheMotSuivant(&MotEstCategorie35, nullptr);
        if (suivant == nullptr || suivant == mot) return false;
        mot = suivant;
    }
    return false;
}

bool MotLexie166AvantNomDeSens(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(lexie::enPreposition) &&
           mot->ChercheMotSuivant(&NomDeSens, nullptr) != nullptr;
}

bool Fonction59Categorie55Ou57(SArbre* fils, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    // Function 59 alone is not enough: the word must also have another reading of category 55 or
    // 57.
    return fonction == 59 && mot != nullptr &&
           (mot->ExisteAutreLectureDeCategorie(55) || mot->ExisteAutreLectureDeCategorie(57));
}

bool NoeudSansDependantDroitCategorie370Relatif(SArbre* noeud)
{
    return AvecNoyau(noeud) && EstCategorieArbre370PronomRelatif145(noeud) && noeud->SansFilsDroit(false);
}

bool NomTrait2529(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && ATrait(noeud, 2529);
}
