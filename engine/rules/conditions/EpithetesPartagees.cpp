// The shared tests of the epithet, detached-epithet, complement and
// modifier conditions.
//
// Under their names here: NoyauATrait990Ou981Ou982 is EstTrait990_981_982,
// NoyauNonParticipeATrait1003Ou1002 EstSansCategorie208AvecTrait1003Ou1002,
// EstIncisePonctuee SArbre::EstDetache, EstSansMarques18F00000
// SansMarques18F00000, NAPasDeDependantGauche SArbre::SansFilsGauche,
// ARelationCooc SArbre::ADrapeauCoocs, ARelationCoocCandidate
// RelationCoocOuverte, DonneTempsVerbe SArbre::DonneTemps,
// Analyseur::monIndicateurPaire Analyseur::DonneOctetPaire,
// NoyauEst287AvecFils119OuLexie597OuLexie277Ou234 ~
// EstLexie597OuNoeud287Avec119, NoyauEstPronom108Ou148
// NoyauEstPronomPersonnel108Ou148, Mot::EstNiveau5 Mot::ANiveau5,
// EpitheteDetacheePossible EstComplementNominalPostpose,
// EstAttachementParticulier EstComplementDeNomAdmis (the swap flag as its
// option), NoyauDeterminantOuLexie206 EstLexie206OuDeterminant1066Sans277,
// VerifieVerbeAvecMode VerifieVerbeFiniSansComplement.

#include "engine/rules/conditions/EpithetesPartagees.h"

#include "engine/rules/conditions/EtapesEpithetesDetachees.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;
using notation_conditions::AutreLectureQuelconque;

// Traits are read in two tiers: the group 990, 981, 982 is settled first by the presence of a
// child, and the forbidding traits count only for the other words. A node that fails AvecNoyau
// gives false, which the callers here negate into an exclusion.
bool AdjectifAdmisSelonTraits(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    // This return is final for the group: a word bearing both 990 and 985 is admitted if it has a
    // right child 82 or 84, since 985 is then not read.
    if (EstTrait990_981_982(noeud))
        return noeud->DonneFilsDroitDeFonction(82) != nullptr || noeud->DonneFilsDroitDeFonction(84) != nullptr;
    if (ATrait(noeud, 983) || ATrait(noeud, 984) || ATrait(noeud, 985) || ATrait(noeud, 986)) return false;
    return !ATrait(noeud, 980);
}

bool AdjectifEstExclu(SArbre*, SArbre* noeud)
{
    // The category test comes first, so a node whose head word has no category 51 is not excluded
    // here, whatever its traits.
    return EstCategorie(noeud, 51) &&
           (EstSansCategorie208AvecTrait1003Ou1002(noeud) || !AdjectifAdmisSelonTraits(noeud));
}

bool AdjectifEstExcluOuMarque(SArbre* tete, SArbre* noeud)
{
    // No node means nothing to exclude, the opposite of EpitheteDetacheeEstExclue, where a missing
    // node counts as excluded.
    if (noeud == nullptr) return false;
    // A mark excludes a node of any category; only the last test is limited to adjectives.
    return EstLexie(noeud, 1112) || !SansMarques18F00000(noeud) || AdjectifEstExclu(tete, noeud);
}

namespace {

// A node of the head's right edge and the epithet make a particular
// attachment (the pair taken the other way round: the option set).
bool EstAttachementParticulierAvec(SArbre* noeud, SArbre* autre, uint8_t echange)
{
    // The code handed to the right-edge walk arrives here as echange; step 8 passes 1, so the
    // option is set.
    return EstComplementDeNomAdmis(noeud, autre, echange != 0);
}

// Step 10: the exclusions of a mark-free epithet.
bool EpitheteSansMarquesExclue(SArbre* tete, SArbre* autre)
{
    // Both nodes are dereferenced below without a check, so the caller must have tested their head
    // words first. Without a current analyser only the pair byte is skipped; the lexeme tests
    // still run.
    const Analyseur* analyseur = DonneAnalyseurCourant();
    if (analyseur != nullptr && analyseur->DonneOctetPaire() != 0) return true;
    if (EstLexie(autre, lexie::faire)) return true;
    if (EstLexie(tete, lexie::vouloir) || EstLexie(tete, lexie::voir) || EstLexie(tete, 143)) return true;
    // A right child 93 on the head lifts this exclusion for an epithet of category 208.
    if ((EstLexie(tete, lexie::aller) || EstLexie(tete, 395)) && tete->DonneFilsDroitDeFonction(93) == nullptr &&
        autre->DonneCategorie() == 208)
        return true;
    if (NoyauEstLexie189Ou1027Ou286(tete) && EstLexie(autre, 924)) return true;
    if (EstLexie(tete, 324) && tete->UnFilsSatisfait(&NoyauEstPronomPersonnel108Ou148)) return true;
    if (EstLexie(tete, lexie::avoir) && (EstLexie(autre, 143) || AutreLecture<&MotEstLexie143Participe205>(autre)))
        return true;
    if (autre->DonneFilsGaucheDeFonction(24) != nullptr) return true;
    if (AdjectifAvecFils23Categorie21(autre)) return true;
    // Both conditions are needed: a level 5 head word with no other reading is kept.
    return autre->DonneNoyau()->ANiveau5() && AutreLectureQuelconque(autre);
}

}  // namespace

// True means excluded. The steps that come before the head-dependent ones run here, then
// EpitheteDetacheeExclueSelonTete decides. The acceptance of step 1 must stay ahead of the rest: a
// node of category 270 whose head word is 208 skips every exclusion below.
bool EpitheteDetacheeEstExclue(SArbre* tete, SArbre* autre, bool strict)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return true;
    // 1
    if (autre->DonneCategorie() == 270 && EstCategorie(autre, 208)) return false;
    // 2
    if (NoyauATrait1223Ou1224Ou1227(tete) && AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete) &&
        tete->DonneNoyau()->DonneFin() == autre->DonneDebut() && !tete->ADrapeauCoocs(1))
        return true;
    // 3, 4, 5
    if (NoyauAdjectifSansDependantsSuivi(autre)) return true;
    // The only step that reads strict.
    if (!EstComplementNominalPostpose(autre, strict)) return true;
    return EpitheteDetacheeExclueSelonTete(tete, autre);
}

// The guard is repeated because this function can be called on its own, without steps 1 to 4.
bool EpitheteDetacheeExclueSelonTete(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return true;
    // 5
    if (EstLexie(autre, lexie::dire) || EstLexie(autre, 973)) return true;
    // 6, 7
    const uint16_t categorie = autre->DonneCategorie();
    // This is the node's own category, which can differ from that of its head word: step 1 pairs
    // 270 with 208.
    if (categorie == 74) return true;
    // For example, a node of category 324 with trait 990 passes with a right child 84 and is
    // excluded without 82 or 84.
    if ((categorie == 51 || categorie == 324) && !AdjectifAdmisSelonTraits(autre)) return true;
    if (categorie == 367 && !EstCategorie367AvecComplement84Valide(autre)) return true;
    // 8
    if (tete->BordDroitSatisfaitAvecNoeudEtCode(&EstAttachementParticulierAvec, autre, 1, false)) return true;
    // 9
    const bool sansMarques = SansMarques18F00000(autre);
    // A mark or a left child on the epithet is enough to escape this exclusion.
    if (tete->BordDroitSatisfait(&NoyauASemantique1711) &&
        (NoyauEstLexie150Ou996OuParticipePasseLexie929(autre) || EstLexie(autre, 1092)) && sansMarques &&
        autre->SansFilsGauche(false))
        return true;
    // 10
    if (sansMarques && EpitheteSansMarquesExclue(tete, autre)) return true;
    // 11, 12
    if (!VerifieVerbeFiniSansComplement(tete, autre)) return true;
    const bool incise = autre->EstDetache();
    // Past this line the epithet is detached or free of marks, so the later tests on !incise
    // concern mark-free epithets only.
    if (!incise && !sansMarques) return true;
    // 13
    if (EstLexie(autre, 1039) && sansMarques &&
        (EstLexie(tete, lexie::prendre) || tete->BordDroitSatisfait(&NoyauEstLexie286)))
        return true;
    // 14, 15
    if (tete->DernierNoeudSatisfait(&EstLexie597OuNoeud287Avec119)) return true;
    if (tete->DernierNoeudSatisfait(&EstLexie206OuDeterminant1066Sans277)) {
        SArbre* modifieur = autre->DonneFilsGaucheDeFonction(18);
        // The modifier counts only when it opens the epithet; if another word of the epithet comes
        // before it, the two starts differ and the test goes on.
        if (modifieur != nullptr && modifieur->DonneDebut() == autre->DonneDebut()) return true;
    }
    // 16
    if (DernierDependantPrecedeNomAmbigu(tete, autre)) return true;
    // 17, 18
    if (tete->DonneNoyau()->EstForme("suis") && RelationCoocOuverte(tete, 2) && !tete->ADrapeauCoocs(2) && !incise)
        return true;
    // Being detached, having flag 4 already set on the head, or having category 500 or 237 each
    // lifts this exclusion.
    if (ATrait(tete, 2658) && !incise && RelationCoocOuverte(tete, 4) && !tete->ADrapeauCoocs(4) && categorie != 500 &&
        categorie != 237)
        return true;
    // 19
    if (EstLexie(tete, 646) && EstLexie(autre, lexie::autreAdjectif) && Contigus(tete, autre) &&
        tete->DonneTemps() == 1 && (tete->DonneModes() & 2) != 0 && tete->DonnePersonnes() == 2 &&
        tete->DonneNombre() == 1)
        return true;
    // 20
    if (!ATrait(tete, 2153)) return false;
    // Reached only for a head of trait 2153, where this single lexeme is excluded and other
    // epithets are kept.
    return EstLexie(autre, lexie::cher);
}
