// Structural tests of the anaphora patterns and of the collection of
// antecedents: children of a function, quotations, objects of a verb chain,
// and the other pronouns of a clause.
//
// The operations of the node under their names here: the first word of a
// node is SArbre::PremierMotEstCategorie, its last word
// SArbre::DernierMotEstCategorie; the word after a node is found with
// lectures_noeud::Apres.
#include "engine/predicates/anaphore/StructuresAnaphore.h"

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_anaphore::Description;

using outils_noeud::AMarque;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool EstVerbal(SArbre* n)
{
    return outils_noeud::AvecNoyau(n) && n->EstVerbe();
}

// The head word is of one of the categories (EstCategorie, so 68 asks for
// the proper-noun checks).
bool NoyauDeCategorie(SArbre* n, std::initializer_list<uint16_t> categories)
{
    for (uint16_t c : categories)
        if (EstCategorie(n, c)) return true;
    return false;
}

bool NoyauEstGuillemet(SArbre* n)
{
    return EstCategorie(n, 176);
}

// The first word of the node is an enumerator or a quote.
bool CommenceParEnumerateurOuGuillemet(SArbre* n)
{
    return n->PremierMotEstCategorie(85) || n->PremierMotEstCategorie(176);
}

bool NoeudEstFeminin(SArbre* n)
{
    // The gender is a mask compared as a whole, so a node of gender 3, which has both bits, is not
    // feminine here.
    return n != nullptr && n->DonneGenre() == 2;
}

}  // namespace

bool AFilsDroit45(SArbre* n)
{
    return FilsDroit(n, fonction::attributDuSujet) != nullptr;
}

bool AFilsGauche57(SArbre* n)
{
    return FilsGauche(n, 57) != nullptr;
}

bool AFils59(SArbre* n)
{
    return Fils(n, 59) != nullptr;
}

bool AFilsGauche255(SArbre* n)
{
    return FilsGauche(n, fonction::repriseObjetDirect) != nullptr;
}

bool AFils270(SArbre* n)
{
    return Fils(n, fonction::sujet) != nullptr;
}

// The code is ignored; the answer is that of AFils270.
bool AFils270Lien(SArbre* n, uint16_t)
{
    return AFils270(n);
}

// Gives a value only for a candidate whose description has flag 0x2000000; otherwise it returns
// false and leaves *valeur as it was. Flag 0x10000000 is tested first, so with 0x20000000 also set
// the value is 4, not 32. A null valeur asks for the test alone.
bool ValeurDeterminant(Anaphore* c, uint8_t* valeur)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || (d->drapeaux & 0x2000000) == 0) return false;
    if (valeur != nullptr) {
        if ((d->drapeaux & 0x10000000) != 0)
            *valeur = 4;
        else if ((d->drapeaux & 0x20000000) != 0)
            *valeur = 32;
        else
            *valeur = 0;
    }
    return true;
}

// Tests only that the node is a coordination; no subject is looked at.
bool EstCoordinationSujetSeul(SArbre* n)
{
    return n != nullptr && n->EstCoordination();
}

bool ContexteCiteOuEnumere(const MaillonParcours* lien)
{
    const MaillonParcours* racine = DonneMaillonRacine(lien);
    SArbre* r = racine != nullptr ? racine->noeud : nullptr;
    if (!outils_noeud::AvecNoyau(r)) return false;
    if (CommenceParEnumerateurOuGuillemet(r) || r->DernierMotEstCategorie(176)) return true;
    // Two children are needed at the root, one headed by a quote and one by a category 185 word
    // that a quote follows; neither is enough alone.
    if (r->UnFilsSatisfait(&NoyauEstGuillemet) && r->UnFilsSatisfait(&DeuxPointsSuiviDeGuillemet)) return true;
    SArbre* p = lien->parent != nullptr ? lien->parent->noeud : nullptr;
    if (outils_noeud::AvecNoyau(p) && CommenceParEnumerateurOuGuillemet(p)) return true;
    // Reached only when the tests on the root and the parent have failed, because it may visit the
    // whole tree, with AmorceCitation as the test of each node.
    return r->SatisfaitDansSousArbre(&AmorceCitation);
}

// Accepts category 234, or a head of category 45 or 68 introduced by lexeme 323, at once. Any
// other node must pass every later step: a verbal sign, no feminine direct object on the left, no
// right child 46, one of the listed traits, and finally commas around it or an incise at the
// start.
bool AmorceCitation(SArbre* n)
{
    if (!outils_noeud::AvecNoyau(n)) return false;
    if (n->DonneCategorie() == 234) return true;
    if (NoyauDeCategorie(n, {45, 68}) && EstLexie(n->DonneIntroducteur(), 323)) return true;
    const bool participe = EstCategorie(n, 205) && !NoeudEstFeminin(n);
    // One of three signs is enough: a child 95 headed by category 154, a participle (205) that is
    // not feminine, or a head of category 151.
    if (!AFilsSubordonnant154(n) && !participe && !EstCategorie(n, 151)) return false;
    if (NoeudEstFeminin(FilsGauche(n, fonction::objetDirect))) return false;
    if (FilsDroit(n, 46) != nullptr || !NoyauATraitParmi1272_1277_1278_1279_2057(n)) return false;
    if (EncadreDeVirgules(n)) return true;
    return IncisePrecedeEnDebut(n);
}

bool IncisePrecedeEnDebut(SArbre* n)
{
    if (!AMarque(n, 0x100000)) return false;
    SArbre* incise = FilsGauche(n, 97);
    if (incise == nullptr) return false;
    if (!incise->EstEnDebutDePhrase() && !AMarque(incise, 0x200000)) return false;
    // Equal positions mean that nothing stands between the incise and the node.
    return incise->DonneFin() == n->DonneDebut();
}

bool EstEnDebutDePhraseRappel(SArbre* n)
{
    return n != nullptr && n->EstEnDebutDePhrase();
}

bool EstCategorieArbre122(SArbre* n)
{
    return DeCategorie(n, {122});
}

bool EstCategorieArbre346(SArbre* n)
{
    return DeCategorie(n, {346});
}

bool EstCategorieArbre280(SArbre* n)
{
    return DeCategorie(n, {280});
}

// Holds when x starts exactly where the link's node ends. Function 1 is refused even when it is
// the code asked for, and so are a coordination and x itself.
bool EstAdjacentParFonction(SArbre* x, const MaillonParcours* lien, uint16_t code)
{
    if (x == nullptr || lien == nullptr || lien->noeud == nullptr) return false;
    if (lien->fonction == 1 || lien->fonction != code) return false;
    if (lien->noeud->EstCoordination() || lien->noeud == x) return false;
    return x->DonneDebut() == lien->noeud->DonneFin();
}

bool EstNomOuAdjectifDetermine(SArbre* n, SArbre* autre)
{
    if (NoyauDeCategorie(n, {45, 68})) return true;
    // The determiner is looked for on the other node, not on n. A head of category 134 needs none.
    if (EstCategorie(n, 51) && FilsGauche(autre, fonction::determinant) != nullptr) return true;
    return EstCategorie(n, 134);
}

// Looks only at the category of the head word, 45 or 68; the absence of a verb is not checked.
bool EstPropositionAverbale(SArbre* n)
{
    return NoyauDeCategorie(n, {45, 68});
}

bool EpitheteLexie189Virgule(SArbre* n, uint16_t code)
{
    if (code != 57 && code != 129) return false;
    if (!EstLexie(FilsDroit(n, 137), lexie::faire)) return false;
    return EstPropositionAverbale(n) && FilsDroit(n, 294) != nullptr;
}

bool IntroducteurLexie458(SArbre* n)
{
    return n != nullptr && EstLexie(n->DonneIntroducteur(), 458);
}

bool EstDemonstratifNeutre(SArbre* n)
{
    if (!outils_noeud::AvecNoyau(n)) return false;
    if (NoyauDeCategorie(n, {121, 120}) && !NoyauEstLexie119Ou499OuPronomDemonstratif119(n) &&
        !EstCategorieArbre122(n) && !EstLexie(n, lexie::cePronom))
        return true;
    // The exclusions above apply to the head word test only: a node of category 228 passes even if
    // its head is one of the excluded words.
    return n->DonneCategorie() == 228;
}

bool EstNominalOuPronom(SArbre* n)
{
    return NoyauDeCategorie(n, {68, 45, 148, 149, 113, 109, 121});
}

bool SujetPronomSimple(SArbre* s, SArbre* v)
{
    if (!EstCategorie(s, 113)) return false;
    SArbre* sujet = Fils(v, fonction::sujet);
    if (sujet == nullptr) return false;
    // The persons are compared as a whole mask: 4 alone is refused, 6 passes. A subject refused
    // here can still pass by its lexeme below.
    if (EstCategorie(sujet, 113) && sujet->DonnePersonnes() != 4) return true;
    if (NoyauEstLexie252Ou212(sujet)) return true;
    return EstCategorie(sujet, 129);
}

// Goes down a chain of verbs until it meets a child whose head is not a verb. At each verb it
// prefers the child of the function asked for, then the direct object, 93 and 76. Null if n itself
// is not verbal.
SArbre* ChercheObjetSimple(SArbre* n, uint16_t code)
{
    SArbre* verbe = n;
    if (!EstVerbal(verbe)) return nullptr;
    // A tree is finite; the bound only guards against a malformed one.
    for (int profondeur = 0; profondeur < 256; ++profondeur) {
        SArbre* suivant = Fils(verbe, code);
        for (uint16_t f : {uint16_t{fonction::objetDirect}, uint16_t{93}, uint16_t{76}})
            if (suivant == nullptr) suivant = Fils(verbe, f);
        if (suivant == nullptr) return nullptr;
        if (!EstVerbal(suivant)) {
            // The fallback functions may lead to another verb but not to the result. Asked for 77,
            // a verb reached through 93 that has a nominal child 77 gives that child; a verb whose
            // only child is a nominal direct object gives null.
            if (!EstNominalOuPronom(suivant) || Fils(verbe, code) == nullptr) return nullptr;
            return suivant;
        }
        verbe = suivant;
    }
    return nullptr;
}

SArbre* ChercheObjetSeul(SArbre* n, uint16_t code)
{
    SArbre* x = ChercheObjetSimple(n, code);
    if (x == nullptr) return nullptr;
    // The restriction bears on the children of n, the top of the chain, not on those of the verb
    // where the object was found. The false flag keeps comma pauses in the count, so they are not
    // passed over.
    return n->FonctionsFilsParmi(nullptr, nullptr, false, code, fonction::sujet, fonction::auxiliaire, 55, 53)
               ? x
               : nullptr;
}

// The order is a priority: 77 and 78 are tried only if the search for a direct object, with its
// restriction on the children, found nothing.
SArbre* ChercheObjet(SArbre* n)
{
    for (uint16_t code : {uint16_t{fonction::objetDirect}, uint16_t{77}, uint16_t{78}})
        if (SArbre* x = ChercheObjetSeul(n, code)) return x;
    return nullptr;
}

bool MotEstGuillemet(Mot* mot)
{
    return MotEstGuillemet176(mot);
}

bool MotEstEnumerateur(Mot* mot)
{
    return MotEstEnumerateur85(mot);
}

bool DeuxPointsSuiviDeGuillemet(SArbre* n)
{
    return EstCategorie(n, 185) && lectures_noeud::Apres<&MotEstGuillemet176>(n);
}

// Both the node category and the head's category must fit; category 17 is accepted for the head
// only.
bool EstSubordonnantOuConjonction(SArbre* n)
{
    return DeCategorie(n, {174, 170}) && NoyauDeCategorie(n, {17, 174, 170});
}

bool AutrePronomSujetDiscordant(SArbre* x, Anaphore* c, SArbre* n)
{
    const Antecedent* d = Description(c);
    if (x == nullptr || d == nullptr || x == n) return false;
    if (!EstCategorie(x, 113) || NoyauEstLexie252Ou212(x)) return false;
    const uint8_t genre = d->DonneGenre();
    // A candidate of gender 3 is discordant with any such pronoun, whatever x's gender and flag
    // 0x400. Otherwise the genders must differ with that flag clear: x of gender 2 against a
    // candidate of gender 1 gives true.
    if (genre == 3) return true;
    return x->DonneGenre() != genre && (d->drapeaux & 0x400) == 0;
}

bool AutrePronomObjetDiscordant(SArbre* x, Anaphore* c, SArbre* n)
{
    const Antecedent* d = Description(c);
    if (x == nullptr || n == nullptr || d == nullptr || x == n) return false;
    if (n->DonneGenre() != 3 || !EstCategorie(x, 148)) return false;
    const uint16_t gx = x->DonneGenre();
    const uint8_t gc = d->DonneGenre();
    // Unlike the subject test, gender 3 on either side gives false here, and n itself must be of
    // gender 3 for the question to arise.
    return gx != 3 && gc != 3 && gx != gc && (d->drapeaux & 0x400) == 0;
}

bool AutreObjetFeminin(SArbre* x, SArbre* autre)
{
    return x != nullptr && x != autre && EstCategorie(x, 148) && x->DonneGenre() == 2;
}

bool AFilsSubordonnant154(SArbre* n)
{
    return EstCategorie(Fils(n, 95), 154);
}

// True for every node that is not a feminine participle. A feminine one fails only when its left
// direct object is headed by category 148.
bool ParticipeFemininSansObjetPronom(SArbre* n)
{
    if (n == nullptr) return false;
    if (!EstCategorie(n, 205) || !NoeudEstFeminin(n)) return true;
    return !EstCategorie(FilsGauche(n, fonction::objetDirect), 148);
}

// Category 148 as the attribute of a makes the answer depend on b, which must then have a right
// child 137. With any other attribute, or none, b is not read.
bool AttributPronomObjetSansEpithete(SArbre* a, SArbre* b)
{
    if (a == nullptr) return false;
    if (EstCategorie(Fils(a, fonction::attributDuSujet), 148)) return FilsDroit(b, 137) != nullptr;
    return true;
}

bool EstVerbeOuParticipe(SArbre* n)
{
    return NoyauDeCategorie(n, {151, 205});
}

bool MotATrait2050(Mot* mot)
{
    return mot != nullptr && mot->ATrait(2050);
}
