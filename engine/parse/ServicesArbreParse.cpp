#include "engine/parse/ServicesArbreParse.h"

#include <atomic>

#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/Installations.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

SArbre* DonneComplementCondition(const typCadreNoeud* /*cadre*/)
{
    return nullptr;
}

namespace {
const TestsEllipse kTestsEllipseNeutres{};
std::atomic<const TestsEllipse*> gTestsEllipse{nullptr};

const TestsEllipse& Tests()
{
    return DonneTestsEllipse();
}
}  // namespace

void InstalleTestsEllipse(const TestsEllipse* tests)
{
    NoteInstallation("InstalleTestsEllipse", tests != nullptr);
    gTestsEllipse.store(tests, std::memory_order_release);
}

const TestsEllipse& DonneTestsEllipse()
{
    const TestsEllipse* t = gTestsEllipse.load(std::memory_order_acquire);
    return t != nullptr ? *t : kTestsEllipseNeutres;
}

bool EstMotFinEllipse(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot != nullptr && (mot->EstLexie(lexie::aussi) || mot->EstLexie(lexie::non) || mot->EstLexie(876));
}

bool FilsDroitAdmisEllipse(SArbre* fils)
{
    return Tests().filsDroitAdmisEllipse == nullptr || Tests().filsDroitAdmisEllipse(fils);
}

bool MotLibreEllipse(const Mot* mot)
{
    return Tests().motLibreEllipse != nullptr && Tests().motLibreEllipse(mot);
}

// The noun of a verbal locution («ont tendance à», «ai besoin de», «prend
// fin», «met fin à»): filed when the verb is one of the support verbs
// «avoir», «faire», «prendre», «tenir», «mettre» and the dependant a bare
// common noun in the singular (a word alone on its own token, no determiner
// nor child, no determiner, verb nor participle reading) right after it;
// any other verb or noun keeps to the rules of the object and the
// attribute, and the pair files nothing here. The rule's condition (the
// finite verb, no child in between) was asked before.
void ConstruitFonction13(SArbre* noyau, SArbre* dependant, const RegleBinaire* regle, Tas* tas, int coteEllipse)
{
    if (noyau == nullptr || dependant == nullptr || regle == nullptr || tas == nullptr) return;
    const Mot* verbe = noyau->DonneNoyau();
    const Mot* nom = dependant->DonneNoyau();
    if (verbe == nullptr || nom == nullptr) return;
    if (!verbe->EstLexie(lexie::avoir) && !verbe->EstLexie(lexie::faire) && !verbe->EstLexie(lexie::prendre) &&
        !verbe->EstLexie(lexie::tenir) && !verbe->EstLexie(lexie::mettre))
        return;
    if (dependant->DonneCategorie() != 45 || dependant->DonneNbFils() != 0 || dependant->DonneNombre() != 1) return;
    // A word over more tokens than the verb's («laide» read over «l’aide»:
    // «Il a l’aide de ses amis.») is no bare noun.
    if (nom->DonneFin() - nom->DonneDebut() > verbe->DonneFin() - verbe->DonneDebut()) return;
    // A word also read as a determiner is no such noun («ont leur leur
    // propre démon»: the doubled determiner).
    if (nom->ExisteAutreLectureDeCategorie(53)) return;
    // A word also read as a verb or a participle is left to that reading
    // («Faire aller quelqu'un»: the infinitive after «faire»; «Nous avons
    // marché une journée.», «J'ai envoyé une carte.»: the participle after
    // its auxiliary; «tient compte du genre et du nombre que vous avez
    // choisis»: read as a locution, the relative went to the last noun
    // alone and its participle was reported).
    for (uint16_t verbal : {uint16_t{151}, uint16_t{205}, uint16_t{208}})
        if (nom->ExisteAutreLectureDeCategorie(verbal)) return;
    if (!noyau->EstImmediatementAvant(dependant)) return;
    Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr) return;
    SArbre* n = noyau->CombineSelonRegle(dependant, regle, tas, nullptr, static_cast<uint8_t>(coteEllipse), 1);
    if (n != nullptr) a->InsereNoeud(n, nullptr, true, 0, dependant, nullptr);
}

bool PondereParallelisme(const SArbre* aligne, const SArbre* modele, int fonction)
{
    const auto t = Tests().pondereParallelisme;
    return t == nullptr || t(aligne, modele, fonction);
}

bool PeutRemplacerFils(const SArbre* modele, const SArbre* candidat, const SArbre* proposition, int fonction)
{
    const auto t = Tests().peutRemplacerFils;
    return t != nullptr && t(modele, candidat, proposition, fonction);
}

bool PondereAccordSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel)
{
    const auto t = Tests().pondereAccordSujetEllipse;
    if (t != nullptr) t(noeud, coordination, partiel);
    return true;
}

bool VerifieSujetEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel)
{
    const auto t = Tests().verifieSujetEllipse;
    return t != nullptr && t(noeud, coordination, partiel);
}

bool VerifieAuxiliaireEllipse(const SArbre* noeud, const Coordonnant* coordination, void* partiel,
                              const SArbre* proposition)
{
    const auto t = Tests().verifieAuxiliaireEllipse;
    return t != nullptr && t(noeud, coordination, partiel, proposition);
}

bool EstCategorieEmballee(int categorie)
{
    // The categories the wrapping of quoted and bracketed segments gives.
    return categorie == 233 || (categorie >= 265 && categorie <= 269) || categorie == 276;
}

bool VerifieSujetCoordination(const SArbre* proposition, const SArbre* sujet)
{
    const auto t = Tests().verifieSujetCoordination;
    return t != nullptr && t(proposition, sujet);
}

bool VerifieFilsCoordination(const SArbre* noeud, const SArbre* proposition)
{
    const auto t = Tests().verifieFilsCoordination;
    return t != nullptr && t(noeud, proposition);
}

bool EstCoordonneSingulier(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (EstCategorieDeClasse(noeud->DonneCategorie(), 583) && noeud->DonneValeurCardinal() <= 1) return true;
    const Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && mot->EstLexie(lexie::unDeterminant) && noeud->DonneNombre() == 1;
}

void RecenseAnaphoresNoeud(const typCadreNoeud* cadre, Liste* liste, void* cellule)
{
    if (cadre == nullptr || liste == nullptr) return;
    const PassesPhrase& p = DonnePassesPhrase();
    if (p.recenseAntecedent != nullptr) p.recenseAntecedent(cadre, liste, static_cast<CellulePhrase*>(cellule));
}

namespace {
const ServicesArbreParse kServicesArbreParseNeutres{};
std::atomic<const ServicesArbreParse*> gServicesArbreParse{nullptr};
}  // namespace

void InstalleServicesArbreParse(const ServicesArbreParse* services)
{
    NoteInstallation("InstalleServicesArbreParse", services != nullptr);
    gServicesArbreParse.store(services, std::memory_order_release);
}

const ServicesArbreParse& DonneServicesArbreParse()
{
    const ServicesArbreParse* s = gServicesArbreParse.load(std::memory_order_acquire);
    return s != nullptr ? *s : kServicesArbreParseNeutres;
}

bool EstCoordinationDistributive(const Coordonnant* coordination, int sorte)
{
    const auto f = DonneServicesArbreParse().estCoordinationDistributive;
    return f != nullptr && f(coordination, sorte);
}

bool EstCoordinationDeDeterminants(const Coordonnant* coordination, int sorte)
{
    const auto f = DonneServicesArbreParse().estCoordinationDeDeterminants;
    return f != nullptr && f(coordination, sorte);
}

bool EstFonctionCombinable(uint16_t fonction)
{
    // Functions whose attachments take part in the combination test (0x0008).
    return (DonneDrapeauxFonction(fonction) & 0x0008u) != 0;
}

bool VerifieCombinaisonMots(SArbre* /*tete*/, SArbre* /*dependant*/, const RegleBinaire* /*regle*/, bool* secondaire)
{
    if (secondaire != nullptr) *secondaire = false;
    return false;
}

namespace {
std::atomic<const TableDrapeauxFonctions*> gDrapeauxFonctions{nullptr};
}

std::uint16_t DonneDrapeauxFonction(std::uint16_t fonction)
{
    return DrapeauxFonctionDansTable(DonneTableDrapeauxFonctions(), fonction);
}

const TableDrapeauxFonctions* DonneTableDrapeauxFonctions()
{
    return gDrapeauxFonctions.load(std::memory_order_acquire);
}

void InstalleDrapeauxFonctions(const TableDrapeauxFonctions* table)
{
    NoteInstallation("InstalleDrapeauxFonctions", table != nullptr);
    gDrapeauxFonctions.store(table, std::memory_order_release);
}

// The kinds of a set's candidates are their relations: the allowed kinds are
// the relations still awaited, the satisfied kinds the relations filled.
std::uint16_t DonneSortesPermisesCoocs(const SCoocs* coocs)
{
    return coocs != nullptr ? coocs->DonneAttendues() : 0;
}

void MarqueSortesSatisfaitesCoocs(SCoocs* coocs, std::uint16_t sortes)
{
    if (coocs != nullptr) coocs->RelationRemplie(sortes);
}

void RestreintSortesCoocs(SCoocs* coocs, std::uint16_t sortes)
{
    if (coocs != nullptr) coocs->RestreinsAttendues(sortes);
}

void PrepareMarquesSelonNoyau(SArbre* tete, SArbre* dependant, std::uint16_t fonction)
{
    if (const auto f = DonneServicesArbreParse().prepareMarquesSelonNoyau) f(tete, dependant, fonction);
}

void PrepareMarquesSelonDependant(SArbre* dependant, SArbre* tete, std::uint16_t fonction)
{
    if (const auto f = DonneServicesArbreParse().prepareMarquesSelonDependant) f(dependant, tete, fonction);
}

void AjusteCoocsSelonMarques(SArbre* noeud, std::uint64_t marques, std::uint64_t marquesEtat, bool copie, Tas* tas,
                             bool dependantAvant)
{
    if (const auto f = DonneServicesArbreParse().ajusteCoocsSelonMarques)
        f(noeud, marques, marquesEtat, copie, tas, dependantAvant);
}

std::uint64_t DonneMarquesRetenuesNoeud(SArbre* noeud)
{
    const auto f = DonneServicesArbreParse().donneMarquesRetenuesNoeud;
    return f != nullptr ? f(noeud) : 0;
}

void InitialiseCoocsFeuille(SArbre* feuille)
{
    if (const auto f = DonneServicesArbreParse().initialiseCoocsFeuille) f(feuille);
}

void NoteAuxiliaireCoocs(SArbre* noeud, SArbre* auxiliaire, bool copie, Tas* tas)
{
    if (const auto f = DonneServicesArbreParse().noteAuxiliaireCoocs) f(noeud, auxiliaire, copie, tas);
}

SArbre* TraiteNouvelleFeuille(SArbre* feuille, Tas* tas)
{
    if (const auto f = DonneServicesArbreParse().traiteNouvelleFeuille) f(feuille, tas);
    return feuille;
}

bool DemandeSujetImplicite(const SArbre* noeud)
{
    const auto f = DonneServicesArbreParse().demandeSujetImplicite;
    return f != nullptr && f(noeud);
}

bool NoyauAdmisParCombinaisonsAnalyseur(SArbre* noeud)
{
    Analyseur* a = DonneAnalyseurCourant();
    return a == nullptr || noeud == nullptr || a->MotCompatibleCombinaisons(noeud->DonneNoyau());
}

bool AdmetFilsGauchesNoeud(SArbre* /*noeud*/)
{
    return false;
}

bool AdmetFonction41Noeud(SArbre* /*noeud*/)
{
    return false;
}

bool PrepareMessagesNoeud(SArbre* noeud, std::uint8_t* facteur)
{
    Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return mot == nullptr || mot->EvalueLecture(facteur);
}

bool TesteMotPourCode(SArbre* /*noeud*/, Mot* /*mot*/, std::uint16_t /*code*/)
{
    return false;
}

bool TesteExplicationFils(SArbre* /*noeud*/, SArbre* /*fils*/, std::uint16_t /*fonction*/, std::uint16_t /*code*/,
                          std::uint8_t /*drapeau*/, bool /*marque*/, std::intptr_t /*donnee*/, std::intptr_t /*valeur*/,
                          std::uint16_t* /*nouveauCode*/)
{
    return false;
}

bool ArreteCompteFilsGauches(SArbre* /*fils*/)
{
    return false;
}

void DecritFilsNoeud(bdx::TamponMemoire* /*tampon*/, SArbre* /*fils*/, std::uint16_t /*fonction*/, bool /*marque*/,
                     std::intptr_t /*valeurs*/, void* /*contexte*/)
{}

namespace {
std::atomic<DescripteurFonctionNoeud> gDescripteurFonctionNoeud{nullptr};
}  // namespace

void InstalleDescripteurFonctionNoeud(DescripteurFonctionNoeud descripteur)
{
    NoteInstallation("InstalleDescripteurFonctionNoeud", descripteur != nullptr);
    gDescripteurFonctionNoeud.store(descripteur, std::memory_order_release);
}

void DecritFonctionNoeud(SArbre* noeud, const typLien* lien, Tas* tas)
{
    if (const auto f = gDescripteurFonctionNoeud.load(std::memory_order_acquire)) f(noeud, lien, tas);
}

bool AdmetNoyauSeulMot(Mot* /*mot*/)
{
    return true;
}

bool EstCategorieDebutProposition(std::uint16_t /*categorie*/)
{
    return false;
}

bool PeutRattacherFils(SArbre* /*fils*/, std::uint16_t /*fonction*/, SArbre* /*autre*/)
{
    return true;
}

bool EcarteRattachementPaire(SArbre* /*noeud*/, std::uint16_t /*fonction*/)
{
    return false;
}

bool EcarteRattachementFils(SArbre* /*fils*/)
{
    return false;
}

std::uint16_t DonneFonctionAlternative(std::uint16_t /*fonction*/)
{
    return 0;
}

void PrepareRattachement(SArbre* /*noeud*/, SArbre* /*fils*/) {}

bool ContinueSurBord(SArbre* /*fils*/, std::uint16_t /*fonction*/, const RegleBinaire* /*regle*/)
{
    return true;
}

bool CompareCombinaisonGauche(SArbre* /*noeud*/, std::uint16_t /*valeur*/, SArbre* /*autre*/)
{
    return true;
}

std::uint16_t DonneRelationCoocDeFonction(std::uint16_t fonction)
{
    return static_cast<std::uint16_t>(DonneIndiceDeFonction(fonction));
}

std::uint64_t DonneMarquesDeRelation(int sorte)
{
    // Relation 0 (subject) 0x40; 1 and 10 (objects) 0x1; 5 0x4; 8 (real
    // subject) 0x50; any other, and an index outside 0-15, none.
    switch (sorte) {
        case 0: return 0x40;
        case 1:
        case 10: return 0x1;
        case 5: return 0x4;
        case 8: return 0x50;
        default: return 0;
    }
}

bool EvalueConditionLexicaleA(const MaillonParcours* /*maillon*/, Liste* /*sortie*/)
{
    return false;
}

bool EvalueConditionLexicaleB(const MaillonParcours* /*maillon*/, Liste* /*sortie*/)
{
    return false;
}
