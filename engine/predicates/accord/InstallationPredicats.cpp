#include "engine/predicates/accord/InstallationPredicats.h"

#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/ServicesAccord.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/predicates/ConditionsDeTrait.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/MotsRepetes.h"
#include "engine/predicates/NoeudsAnalyseur.h"
#include "engine/predicates/NotesAnalyseur.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/ServicesEtapesPredicats.h"
#include "engine/predicates/TestsExamenPredicats.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/ServicesMotsMot.h"

namespace {

Analex* AnalexCourant()
{
    const Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneAnalex() : nullptr;
}

const ServicesAccord kAccord{&AccordeEnNombre, &AccordeEnGenre};
// What the analyser asks of the library while it parses: the vetoes of its
// rule check, the detection of repeated words and the weighing of a
// candidate by its dependant.
constexpr ServicesAnalyseur kServicesAnalyseur{
    .rattachementInterdit = &RattachementInterdit,
    .rattachementInterditPourDependant = &RattachementInterditPourDependant,
    .rattachementInterditApresPrepositionInverse = &RattachementInterditApresPrepositionInverse,
    .vetosPermettantPaire = &VetosPermettantPaire,
    .rattachementInterditPronomIndefini = &RattachementInterditPronomIndefini,
    .signaleRepetition = &SignaleMotsRepetes,
    .pondereSelonDependant = &PondereSelonDependant,
};

// The combination check's proposals take a construction trait of the head
// word only when its node meets the trait's condition, tested strictly; what
// would be reported is not used there.
bool AdmetTraitAlternatives(SArbre* noeud, uint16_t trait)
{
    uint8_t aSignaler = 0;
    const char* etiquette = nullptr;
    return SatisfaitConditionDuTrait(noeud, trait, &aSignaler, &etiquette, false);
}

constexpr TestsCombinaisons kTestsCombinaisons{
    .admetTraitAlternatives = &AdmetTraitAlternatives,
};

// The node hooks of the parse trees, each answered by the node question of
// the same behaviour (hook <- member):
// PondereParallelisme <- PondereDistanceDeterminant: the aligned node is
// rebuilt as a dependant matching the first conjunct's child; the weighing
// never refuses the alignment.
bool PondereParallelismeParDistance(const SArbre* aligne, const SArbre* modele, int fonction)
{
    PondereDistanceDeterminant(const_cast<SArbre*>(modele), const_cast<SArbre*>(aligne),
                               static_cast<uint16_t>(fonction));
    return true;
}

// PondereAccordSujetEllipse <- PondereAccordPersonneNombre: the aligned
// subject against the coordination, by person and number.
bool PondereAccordSujetParPersonneNombre(const SArbre* noeud, const Coordonnant* coordination, void* /*partiel*/)
{
    SArbre* autre = const_cast<Coordonnant*>(coordination);
    return PondereAccordPersonneNombre(const_cast<SArbre*>(noeud), autre);
}

// EstCoordinationDistributive <- EstCategorieClasse633Ou641Code8Ou256.
bool EstCoordinationDistributiveParCategorie(const Coordonnant* coordination, int sorte)
{
    SArbre* noeud = const_cast<Coordonnant*>(coordination);
    return sorte >= 0 && sorte <= 0xFFFF && EstCategorieClasse633Ou641Code8Ou256(noeud, static_cast<uint16_t>(sorte));
}

// EstCoordinationDeDeterminants <- DeterminantCoordonneLexie115.
bool EstCoordinationDeDeterminantsLexie115(const Coordonnant* coordination, int sorte)
{
    SArbre* noeud = const_cast<Coordonnant*>(coordination);
    return sorte >= 0 && sorte <= 0xFFFF && DeterminantCoordonneLexie115(noeud, static_cast<uint16_t>(sorte));
}

// InitialiseCoocsFeuille <- PrepareCooccurrence (its relations unused here).
void InitialiseCoocsParPreparation(SArbre* feuille)
{
    PrepareCooccurrence(feuille);
}

// NoteAuxiliaireCoocs <- CopieMarquesEtCooc: the set is made the node's own
// before it changes, whether or not it was already.
void NoteAuxiliaireParCopie(SArbre* noeud, SArbre* auxiliaire, bool /*copie*/, Tas* tas)
{
    CopieMarquesEtCooc(noeud, auxiliaire, tas);
}

// VerifieSujetEllipse <- PondereAccordOuCoordination and
// VerifieAuxiliaireEllipse <- PondereFormeGenreNombre: the completion of a
// gapped conjunct tries its candidates for a subject (270) or an auxiliary
// (47) with its current node, the coordination as the second node, each
// candidate, and for 47 the first conjunct's clause as the fourth node; a
// false answer drops the candidate.
bool VerifieSujetParAccordOuCoordination(const SArbre* noeud, const Coordonnant* coordination, void* partiel)
{
    return PondereAccordOuCoordination(const_cast<SArbre*>(noeud), const_cast<Coordonnant*>(coordination),
                                       static_cast<SArbre*>(partiel));
}

bool VerifieAuxiliaireParFormeGenreNombre(const SArbre* noeud, const Coordonnant* coordination, void* partiel,
                                          const SArbre* proposition)
{
    return PondereFormeGenreNombre(const_cast<SArbre*>(noeud), const_cast<Coordonnant*>(coordination),
                                   static_cast<SArbre*>(partiel), const_cast<SArbre*>(proposition));
}

// DemandeSujetImplicite <- EstVerbeInitialCandidat: the analyser asks it of
// every node it inserts and gives the passing ones their implicit subject.
bool DemandeSujetImpliciteVerbeInitial(const SArbre* noeud)
{
    return EstVerbeInitialCandidat(const_cast<SArbre*>(noeud));
}

constexpr TestsEllipse kTestsEllipse{
    .pondereParallelisme = &PondereParallelismeParDistance,
    .pondereAccordSujetEllipse = &PondereAccordSujetParPersonneNombre,
    .verifieSujetEllipse = &VerifieSujetParAccordOuCoordination,
    .verifieAuxiliaireEllipse = &VerifieAuxiliaireParFormeGenreNombre,
};

// PrepareMarquesSelonDependant <- NotePresenceDependant: the hook gives the
// dependant first.
void PrepareMarquesParPresence(SArbre* dependant, SArbre* tete, uint16_t fonction)
{
    NotePresenceDependant(tete, dependant, fonction);
}

// AjusteCoocsSelonMarques <- MetAJourCooccurrence: the flags are the node's
// new first marks (the bits read lie in the low word), the last boolean
// tells that the dependant starts before the head; the new second marks
// play no part, and the set is made the node's own before it changes
// whether or not it already was.
void AjusteCoocsParMiseAJour(SArbre* noeud, uint64_t marques, uint64_t /*marquesEtat*/, bool /*copie*/, Tas* tas,
                             bool dependantAvant)
{
    MetAJourCooccurrence(noeud, static_cast<uint32_t>(marques), dependantAvant, tas);
}

// DonneMarquesRetenuesNoeud <- DonneMarquesInitiales; PrepareMarquesSelonNoyau
// <- NoteFonctionsPresentes (head, dependant, function); TraiteNouvelleFeuille
// <- AjouteRecategorisations.
constexpr ServicesArbreParse kServicesArbreParse{
    .estCoordinationDistributive = &EstCoordinationDistributiveParCategorie,
    .estCoordinationDeDeterminants = &EstCoordinationDeDeterminantsLexie115,
    .donneMarquesRetenuesNoeud = &DonneMarquesInitiales,
    .initialiseCoocsFeuille = &InitialiseCoocsParPreparation,
    .noteAuxiliaireCoocs = &NoteAuxiliaireParCopie,
    .prepareMarquesSelonNoyau = &NoteFonctionsPresentes,
    .prepareMarquesSelonDependant = &PrepareMarquesParPresence,
    .ajusteCoocsSelonMarques = &AjusteCoocsParMiseAJour,
    .traiteNouvelleFeuille = &AjouteRecategorisations,
    .demandeSujetImplicite = &DemandeSujetImpliciteVerbeInitial,
};

}  // namespace

void InstallePredicats()
{
    InstallePredicatsLexicauxGrammaire();
    InstalleDonneurAnalexCourant(&AnalexCourant);
    InscritMembresPredicats(kMembresNoeuds, kNbMembresNoeuds);
    // The cooccurrence conditions of the lexicon read the nodes and the
    // readings through these adapters, and ask their node tests here.
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    InstalleServicesReglesArbre(&DonneReglesArbrePredicats());
    InstalleServicesAccord(&kAccord);
    InstalleServicesAnalyseur(&kServicesAnalyseur);
    InstalleTestsCombinaisons(&kTestsCombinaisons);
    InstalleTestsEllipse(&kTestsEllipse);
    InstalleServicesArbreParse(&kServicesArbreParse);
    InstalleServicesEtapesPredicats();
    InstalleTestsExamenPredicats();
}

void RetirePredicats()
{
    InstallePredicatsLexicaux(nullptr);
    InstalleDonneurAnalexCourant(nullptr);
    InstalleServicesArbre(nullptr);
    InstalleServicesMots(nullptr);
    InstalleServicesReglesArbre(nullptr);
    InstalleServicesAccord(nullptr);
    InstalleServicesAnalyseur(nullptr);
    InstalleTestsCombinaisons(nullptr);
    InstalleTestsEllipse(nullptr);
    InstalleServicesArbreParse(nullptr);
    InstalleServicesEtapesAnalex(nullptr);
    InstalleTestsExamen(nullptr);
}
