/*
 * Settles two forms late in the check: the pronoun heading a concessive clause, and the gender and
 * number of a dependant facing its governor. The first reads the clause on the node's right, swaps
 * the head word when another pronoun suits the subject and then raises a detection. The second
 * hands the agreement to the phrase rules' services, which tell through two flags whether a value
 * changed, and raises at most one disagreement from those flags. Neither does anything for a node
 * without a head word.
 */
#include "engine/diagnostics/ConcessivesEtDependants.h"

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ModesEtTempsConstructions.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/ConcessivesDependants.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::NombreEstVariable and
// SArbre::GenreEstVariable are SArbre::EstNombreVariable and
// SArbre::EstGenreVariable; the coordination's flag bit 0 is its common
// determiner (Coordonnant::ADeterminantCommun); the weight of the analysis
// lowered for a link is PondereRacineDuLien.

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::Fils;
using outils_noeud::FilsGauche;

namespace {

// Gives 0 for a node without a head word, so the comparisons with a category below fail without a
// guard of their own.
uint16_t CategorieMot(SArbre* x)
{
    return AvecNoyau(x) ? x->DonneNoyau()->DonneCategorie() : 0;
}

// A child of the clause placed after its head is the verb whose child of
// function 45 is the subject (function 10) of category 126.
bool VerbeEtreApresLaTete(SArbre* r, SArbre* s10)
{
    SArbre* porteur = r->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i)
        if (f[i].A(typFils::kDroite) && NoeudEstVerbeDuSujet126(f[i].monFils, s10)) return true;
    return false;
}

// Each detection composes its text in a context of its own, so nothing carries over from an
// earlier message.
void Signale(SArbre* n, void (*compose)(typContexte&), const ValeursDetection& v)
{
    typContexte contexte;
    compose(contexte);
    SignaleAvecValeurs(n, v, contexte);
}

}  // namespace

void VerifieQuelOuQuiQueCeSoit(SArbre* n)
{
    if (!AvecNoyau(n)) return;
    SArbre* r = n->DonneFilsDroitDeFonction(80);
    if (r == nullptr) return;
    SArbre* s10 = FilsGauche(r, 10);
    SArbre* c45 = Fils(r, fonction::attributDuSujet);
    SArbre* u = Fils(r, fonction::sujet);
    // Two shapes count as concessive: an attribute of category 126, or a subject of function 10 on
    // the left whose verb stands right of the clause's head.
    const bool concessive =
        (c45 != nullptr && c45->DonneCategorie() == 126) || (s10 != nullptr && VerbeEtreApresLaTete(r, s10));
    const bool quel = CategorieMot(n) == 127;
    // Outside those shapes only a head word of category 127 is remarked on; the subject is not
    // examined and may be absent.
    if (!concessive) {
        if (quel) Signale(n, &ComposeQuiQueCeSoitVieilli, kQuiQueCeSoitVieilli);
        return;
    }
    if (quel) {
        if (AvecNoyau(u) && u->DonnePersonnes() == 4 && CategorieMot(u) != 122)
            Signale(n, &ComposeQuelVieilli, kQuelVieilli);
        return;
    }
    // The subject decides before the pronoun does. With trait 1441, a subject of person value 4
    // gives «quel», another value gives lexeme 309; with trait 1442 alone, that other value gives
    // lexeme 312.
    const bool trait1441 = ATrait(n, 1441);
    if ((!trait1441 && !ATrait(n, 1442)) || !AvecNoyau(u)) return;
    if (u->DonnePersonnes() == 4) {
        if (CategorieMot(u) == 122) return;
        // The head word is replaced first, so the detection is raised on a node that already
        // carries the proposed reading.
        RemplaceNoyauParLexie(n, lexie::quel, 65);
        Signale(n, &ComposeQuelPlutotQueQuiQueCeSoit, kQuelPlutotQueQuiQueCeSoit);
    } else if (trait1441) {
        RemplaceNoyauParLexie(n, 309, 127);
        Signale(n, &ComposeQuiPlutotQueQuiQueCeSoit, kQuiPlutotQueQuiQueCeSoit);
    } else {
        RemplaceNoyauParLexie(n, 312, 144);
        Signale(n, &ComposeQuoiPlutotQueQuoiQueCeSoit, kQuoiPlutotQueQuoiQueCeSoit);
    }
}

void VerifieAccordDuDependant(SArbre* n, const typLien* lien)
{
    if (!AvecNoyau(n) || lien == nullptr || lien->monLienParent == nullptr) return;
    SArbre* g = lien->monLienParent->monNoeud;
    if (!AvecNoyau(g)) return;
    const uint16_t f = lien->maFonction;
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    if (f == 82) {
        regles.AccordeGenreDuFils173(n, g);
        return;
    }
    // Governs the number alone: when a case below clears it, the gender is still settled, as for a
    // coordination whose members share one determiner.
    bool nombreTeste = true;
    if (f == 137) {
        if ((NoyauEstLexie726OuATrait1416(g) || CategorieMot(g) == 90) && ATrait(n, 2033)) return;
    } else if (f == 197) {
        nombreTeste = !g->DonneNoyau()->ATraitSemantique(1711);
    } else if (f == 110) {
        // A determiner and its noun are the determiner rule's, which ran
        // first: what it left unsettled (a reading it doubts, a pair it
        // exempts) stays so.
        if (CategorieMot(n) == 53) return;
        if (const Coordonnant* k = CommeCoordination(g)) nombreTeste = !k->ADeterminantCommun();
    }
    bool nombreChange = false;
    bool genreChange = false;
    if (nombreTeste && n->EstNombreVariable()) regles.AccordeNombreDesNoeuds(n, g, true, nombreChange);
    if (n->EstGenreVariable()) {
        // Both genders are read before the agreement call, which may change them. A governor of
        // trait 424 with gender 2 facing a dependant of gender 1, or trait 425 with the reverse,
        // lowers the weight of the analysis.
        const uint16_t gg = g->DonneGenre();
        const uint16_t gn = n->DonneGenre();
        if ((ATrait(g, 424) && gg == 2 && gn == 1) || (ATrait(g, 425) && gg == 1 && gn == 2))
            PondereRacineDuLien(n, lien, 50);
        regles.AccordeGenreDesNoeuds(n, g, true, genreChange);
    }
    if (!nombreChange && !genreChange) return;
    int32_t categorie = 381;
    switch (CategorieMot(n)) {
        case 51: categorie = 346; break;
        case 208: categorie = 465; break;
        case 63: categorie = f == 110 ? 490 : 488; break;
        default: break;
    }
    // One message covers both changes, and gender takes precedence: if number and gender both
    // changed, the value passed is 1.
    SignaleDesaccord(n, g, genreChange ? 1 : 0, 70, 40, categorie);
}
