// The conditions of the rules that attach a noun as the next conjunct of a
// coordination that has taken a conjunction (563) or a comma (571).

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/NomsCoordonnes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::Noyau;

namespace {

// A node that is not a coordination counts 0, so the callers' tests for 1 and 2 both fail on it.
uint16_t NbCoordonnes(SArbre* noeud)
{
    const Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    return c != nullptr ? c->DonneNbCoordonnes() : 0;
}

// Joins two tests in one function because MotAvantSatisfait takes a single predicate as its
// template argument.
bool MotEstDeterminantPlurielOuLexie510(const Mot* mot)
{
    return MotEstDeterminantPlurielAvecTrait(mot) || MotEstLexie510(mot);
}

}  // namespace

bool Cond2NomCoordonne(SArbre* coordination, SArbre* nom)
{
    return AccepteNomCoordonne(coordination, nom, false);
}

bool Cond2NomApresVirgule(SArbre* coordination, SArbre* nom)
{
    // «A, B» alone: from the sentence's start or a colon to its end.
    if (NbCoordonnes(coordination) == 1) {
        const Mot* mot = Noyau(coordination);
        // The first word having another reading of category 1 is enough to refuse, even when the
        // pair runs from the start or a colon to the end.
        if (!(coordination->DonneDebut() == 0 || EstPrecedeDeDeuxPoints(coordination)) || !nom->EstEnFinDePhrase() ||
            (mot != nullptr && mot->ExisteAutreLectureDeCategorie(1)))
            return false;
        PondereCandidat(85, true);
    }
    // Applies whatever the number of conjuncts: a lone «A, B» whose tree passes the size test
    // takes both 85 and 80.
    PondereCandidat(80, ArbreTailleEgale2(coordination));
    return AccepteNomCoordonne(coordination, nom, false);
}

bool Cond2NomSingulierCoordonne(SArbre* coordination, SArbre* nom)
{
    if (coordination->DonneCategorieAnterieure() != 45) return false;
    const bool deux1664 = ATraitSemantique(coordination, 1664) && ATraitSemantique(nom, 1664);
    const bool mesures = ATraitSemantique(coordination, 1711) && ATraitSemantique(nom, 1711) &&
                         EstNomDeMesure1711(coordination) && EstNomDeMesure1711(nom);
    const bool singulier1645 = NoyauASensSemantique1645Sans1511Ni1466(coordination) &&
                               NoyauASensSemantique1645Sans1511Ni1466(nom) &&
                               MotAvantSatisfait<&MotEstDeterminant1072Singulier>(coordination);
    const bool singulier372 = ATrait(coordination, 372) && ATrait(nom, 372) &&
                              MotAvantSatisfait<&MotEstDeterminant1066Singulier>(coordination);
    // Any one of these facts lets the pair through without the refusal and the weight of 85. The
    // number is tested as a bit: a noun of number 3 contains 2 and so escapes, one of number 1
    // does not.
    if (!coordination->EstEnDebutDePhrase() && (coordination->DonneNombre() & 2) == 0 &&
        (nom->DonneNombre() & 2) == 0 && !deux1664 && !mesures &&
        !MotAvantSatisfait<&MotEstAdjectifIndefiniOuLexie510>(coordination) && !singulier1645 && !singulier372) {
        if (NoyauATrait1223Ou1224Ou1227(coordination) || NoyauATrait1223Ou1224Ou1227(nom)) return false;
        PondereCandidat(85, true);
    }
    // Passes true where Cond2NomCoordonne and Cond2NomApresVirgule pass false, so the shared test
    // is not asked the same question.
    return AccepteNomCoordonne(coordination, nom, true);
}

bool Cond2NomApresVirguleSingulier(SArbre* coordination, SArbre* nom)
{
    // Both conditions weigh the candidate: their weights multiply.
    if (!Cond2NomApresVirgule(coordination, nom) || !Cond2NomSingulierCoordonne(coordination, nom) ||
        NbCoordonnes(coordination) != 2)
        return false;
    // Cannot be null here: NbCoordonnes gives 0 without a coordination, and the count has just
    // been found equal to 2.
    const Coordonnant* c = outils_noeud::CommeCoordination(coordination);
    SArbre* premier = c->DonnePremierCoordonne();
    if (premier != nullptr && !MotAvantSatisfait<&MotEstDeterminantPlurielOuLexie510>(premier)) return false;
    // The noun is not yet among the conjuncts, so it needs its own call beside the walk over those
    // already taken.
    if (!c->TousCoordonnesSatisfont(&SansComplementsHorsDeterminants) || !SansComplementsHorsDeterminants(nom))
        return false;
    if (nom->EstEnFinDePhrase()) return true;
    // When the sentence goes on, a conjunction of 157 after the coordination or of 164 before it
    // refuses the pair. Both tests look around the coordination, not around the new noun.
    return !MotApresSatisfait<&MotEstConjonctionDeCoordination157>(coordination) &&
           !MotAvantSatisfait<&MotEstConjonctionDeCoordination164>(coordination);
}
