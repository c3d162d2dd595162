/*
 * Decides whether a candidate link may stand and, along the way, lowers the candidate's weight or
 * adds secondary marks. A reduction is made as soon as its own test is met, so a hook can weigh
 * and still answer false further down. The `applique` argument is handed on to PondereCandidat,
 * but some reductions pass a fixed true instead. ChercheNomAvecFils59Adjacent chooses the noun to
 * try and leaves the adjacency checks and the marking to NomAvecFils59Adjacent.
 */
#include "engine/predicates/PonderationsRegles.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::AMarque4 is Mot::AEtatBit4, a
// semantic trait in a sense Mot::ATraitSemantiqueQualifie with no qualifier;
// SArbre::SansFils is SArbre::SansFilsSignificatif,
// SArbre::SansFilsDroitSaufVirguleOuMarque5 SArbre::FilsDroitsTousAdmis.

using outils_noeud::EstCategorie;
using outils_noeud::Fils;
using outils_noeud::FilsGauche;
using outils_noeud::FinitOuCommence;
using outils_noeud::Noyau;

namespace {

// A plain function, so that its address can be given to DonneFilsGaucheSatisfaisant.
bool EstPronomPersonnel150(SArbre* fils)
{
    return EstCategorie(fils, 150);
}
}  // namespace

void PondereSelonDependant(uint16_t fonction, SArbre* /*tete*/, SArbre* dependant)
{
    if (dependant == nullptr) return;
    // The two reductions are independent: a dependant of category 84 with mark 0x40, under a
    // function such as 18, gets 75 % and then 85 %, about 64 % in all.
    if (dependant->AMarqueEtat(0x40)) PondereCandidat(75, true);
    if (dependant->DonneCategorie() == 84 && fonction != 41 && fonction != 189) PondereCandidat(85, true);
}

bool AccepteOuPondere50SansFilsGauche187(SArbre* noeud, bool applique)
{
    if (noeud == nullptr) return false;
    if ((noeud->DonneMarquesEtat() & 0x400) == 0) return true;
    // Comes before the pronoun test, so a left child 187 accepts the node at full weight even when
    // a pronoun of category 150 is also there.
    if (FilsGauche(noeud, 187) != nullptr) return true;
    if (noeud->DonneFilsGaucheSatisfaisant(&EstPronomPersonnel150) != nullptr) return false;
    if ((noeud->DonneMarques() & 0x100) == 0) return false;
    PondereCandidat(50, applique);
    return true;
}

bool NoyauNom45AvecComplement137Ou85Pondere(SArbre* noeud, bool applique)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstCategorie(45, false) || mot->AIndicateursOctet(32)) return false;
    // Weighed before the complements are looked at, so the reduction stays even when the answer is
    // false. With an unmarked 137 as well, the two 85 % make about 72 %.
    if (FilsGauche(noeud, fonction::determinant) == nullptr) PondereCandidat(85, applique);
    bool marque137 = false;
    SArbre* f137 = noeud->DonneFilsDroitDeFonctionEtMarques(137, &marque137, nullptr, nullptr, nullptr);
    SArbre* f85 = noeud->DonneFilsDroitDeFonctionEtMarques(85, nullptr, nullptr, nullptr, nullptr);
    bool vu1750 = false;
    if (NoyauASemantiqueDeGroupe1750(noeud, &vu1750)) {
        if (f137 != nullptr) {
            if (!marque137) PondereCandidat(85, applique);
            return true;
        }
        // Reached only without a complement 137; when 85 is missing too, the tests below end in
        // false.
        if (f85 != nullptr) return true;
    }
    if (!mot->ATraitSemantiqueQualifie(1511, 0)) return false;
    // The call leaves vu1750 as it is unless the head of the complement can have 1750, so a true
    // set by the noun's own test carries over.
    if (f85 == nullptr || !NoyauASemantiqueDeGroupe1750(f85, &vu1750) || !vu1750) return false;
    return mot->ATraitSemantique(1456) || mot->ATraitSemantique(1474);
}

bool AjouteMarque32SaufIntroducteur223Categorie8(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    if (EstCategorie(FilsGauche(noeud, 223), 8)) return false;
    // Without a left child 223 the category test is false and the mark is added. The constant must
    // be 64 bits wide, since bit 32 does not fit in an int.
    AjouteMarquesSecondaires(1ULL << 32, autre);
    return true;
}

bool NomAvecFils59Adjacent(SArbre* nom, SArbre* noeud, SArbre* autre, SArbre* fils, bool adjacent)
{
    if (nom == nullptr || noeud == nullptr) return false;
    if (!EstCategorie(nom, 45) && !EstCategorie(nom, 68)) return false;
    if (!SansMarques18F00000(nom)) return false;
    // When the other node touches the noun directly, no child of function 59 is needed.
    if (adjacent && FinitOuCommence(autre, nom)) return true;
    if (fils == nullptr) fils = noeud->DonneFilsGaucheDeFonction(59);
    if (fils == nullptr) return false;
    if (!fils->SansFilsSignificatif(false) || !SansMarques18F00000(fils)) return false;
    if (!FinitOuCommence(fils, nom)) return false;
    // The three spans must chain: if the other node ends at 4, the child must start at 4, and the
    // noun must start where the child ends.
    if (adjacent) return FinitOuCommence(autre, fils);
    // The mark comes first: it is requested even if the boundary test then fails, and a refused
    // mark skips that test.
    return AjouteMarquesSecondaires(0x4000, noeud) && EstEnDebutOuPrecedeDeFrontiere(fils, false);
}

bool ChercheNomAvecFils59Adjacent(SArbre* noeud, SArbre* autre, SArbre* fils, bool adjacent)
{
    if (noeud == nullptr) return false;
    SArbre* premier = noeud->DonneFilsGaucheDeFonction(58);
    // 53 is a fallback for an absent 58 only; a 58 of another category than 391 is not replaced by
    // it. The same holds for 64 and 55 below.
    if (premier == nullptr) premier = noeud->DonneFilsGaucheDeFonction(53);
    if (premier != nullptr && premier->DonneCategorie() == 391 &&
        NomAvecFils59Adjacent(premier, noeud, autre, fils, adjacent))
        return true;
    SArbre* second = noeud->DonneFilsGaucheDeFonction(64);
    if (second == nullptr) second = noeud->DonneFilsGaucheDeFonction(55);
    return second != nullptr && second->DonneCategorie() == 407 &&
           NomAvecFils59Adjacent(second, noeud, autre, fils, adjacent);
}

bool SansFilsDroitEtVirguleOuPondere85(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || !noeud->FilsDroitsTousAdmis()) return false;
    const bool virgule = lectures_noeud::Apres<&MotEstVirgule>(autre);
    // This lexeme is never weighed: with neither a comma after the other node nor the end of the
    // sentence, it is refused.
    if (outils_noeud::EstLexie(noeud, lexie::autreNom)) return virgule || autre->EstEnFinDePhrase();
    if (!virgule) PondereCandidat(85, true);
    return true;
}

bool PondereSelonMarque4EtFonctions18_30(SArbre* noeud, SArbre* autre, bool applique)
{
    if (noeud == nullptr || autre == nullptr) return false;
    const Mot* mot = Noyau(noeud);
    if (mot != nullptr && mot->AEtatBit4()) {
        if (lectures_noeud::AutreEtendue<&MotEstNomATrait372>(noeud)) return false;
        PondereCandidat(35, true);
    }
    // Compares presence only: the nodes differ when exactly one of them has the child, whatever
    // the two children are.
    const bool differe18 = (Fils(noeud, 18) != nullptr) != (Fils(autre, 18) != nullptr);
    // The other node is passed twice, so the test bears on it alone and `noeud` is not examined.
    if (differe18 && UnCoordonneEstLexie863SansComplementDroit(autre, autre)) return false;
    const bool differe30 = (Fils(noeud, 30) != nullptr) != (Fils(autre, 30) != nullptr);
    // One reduction even when both functions differ. After the 35 % above, the candidate is left
    // with about 31 %.
    if (differe30 || differe18) PondereCandidat(90, applique);
    return true;
}
