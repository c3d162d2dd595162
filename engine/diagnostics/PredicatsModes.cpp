/*
 * Tests whether a node has the mood, subject or surroundings that the mood checks look for,
 * without changing the tree. Most rest on CategorieMot, which gives 0 for a missing node or head
 * word, so a comparison with a real category simply fails.
 */
#include "engine/diagnostics/PredicatsModes.h"
#include "engine/diagnostics/OutilsModes.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_modes;
using namespace outils_noeud;

namespace {

bool AFilsDroitDeCategorieMot164(SArbre* fils)
{
    // Reads the category of the child's head word, not that of the child node.
    return CategorieMot(fils) == 164;
}

}  // namespace

bool EstIntroduitParLexie301(SArbre* noeud)
{
    return EstLexie(FilsGauche(noeud, 65), 301);
}

bool EstSubjonctifDeSouhait(SArbre* noeud, SArbre* sujet, bool sujetRequis, bool sujetAGauche)
{
    if (!AvecNoyau(noeud) || !noeud->EstVerbe()) return false;
    if (!EstLexie(noeud, lexie::etre) && !EstLexie(noeud, lexie::vivre)) return false;
    // Moods and persons are bit masks, so an ambiguous form passes if one of its readings fits,
    // whereas the tense must be exactly 1.
    if ((noeud->DonneModes() & 2) == 0 || noeud->DonneTemps() != 1 || (noeud->DonnePersonnes() & 4) == 0) return false;
    SArbre* premier = nullptr;
    bool marque = false;
    // The functions of the left children are checked against a short list: 97, plus the subject
    // when sujetAGauche allows it there. The two output variables are required by the call and not
    // read afterwards.
    const bool gauches = sujetAGauche ? noeud->FonctionsFilsGauchesParmi(&premier, &marque, false, 97, fonction::sujet)
                                      : noeud->FonctionsFilsGauchesParmi(&premier, &marque, false, 97);
    if (!gauches) return false;
    if (!sujetRequis) return true;
    // The subject matters only when it is required. Since a missing subject has category 0 and
    // would pass both exclusions, its head word is tested as well.
    const uint16_t c = CategorieMot(sujet);
    return AvecNoyau(sujet) && c != 113 && c != 122;
}

bool EstPropositionAHypotheses(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->UnFilsDroitSatisfait(&AFilsDroitDeCategorieMot164);
}

bool EstVerbeIncisAvecSujet202(SArbre* noeud, SArbre* sujet)
{
    if (!AvecNoyau(noeud) || !noeud->EstVerbe() || !ATrait(noeud, 2189) || EstLexie(noeud, 1134)) return false;
    if ((noeud->DonneModes() & 1) == 0 || noeud->DonneTemps() != 1) return false;
    SArbre* premier = nullptr;
    bool marque = false;
    if (!noeud->FonctionsFilsParmi(&premier, &marque, false, fonction::sujet)) return false;
    // The subject given by the caller takes precedence; the node's own subject child is looked up
    // when none is given.
    SArbre* s = sujet != nullptr ? sujet : Fils(noeud, fonction::sujet);
    return EstLexie(s, lexie::je);
}

bool EstRelativeDeCategorie(SArbre* noeud)
{
    return DeCategorie(noeud, {395, 410, 438, 494, 456});
}

bool AntecedentAdmetSubjonctif(SArbre* /*proposition*/, SArbre* antecedent)
{
    // No antecedent counts as admitting the subjunctive. After that, any one of the tests below is
    // enough, and the last one decides alone.
    if (!AvecNoyau(antecedent)) return true;
    if (DeClasse(antecedent, 602) || EstLexie(antecedent, 1065)) return true;
    SArbre* f137 = FilsDroit(antecedent, 137);
    if (DeCategorie(f137, {286}) || ATrait(f137, 991)) return true;
    if (CategorieMot(Fils(antecedent, fonction::determinant)) == 101) return true;
    return FilsGauche(antecedent, 138) != nullptr;
}

const char* DonneTexteExplicatifTrait(SArbre* noeud, uint16_t trait, char* tampon)
{
    Mot* mot = Noyau(noeud);
    if (mot == nullptr || tampon == nullptr) return nullptr;
    const char* texte = mot->DonneTexteTrait(trait, tampon);
    // An empty text becomes null, so a caller needs a single test to know that there is something
    // to show.
    return texte != nullptr && texte[0] != 0 ? texte : nullptr;
}
