#include "engine/parse/ServicesArbreSArbre.h"

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAccord.h"
#include "engine/words/Mot.h"

namespace {

// The node interface is read-only in its queries; SArbre's operations are
// virtual members that a coordination overrides, not const ones.
SArbre* N(const SArbre* n)
{
    return const_cast<SArbre*>(n);
}

struct PredicatConst {
    bool (*predicat)(const SArbre*);
};
thread_local const PredicatConst* tPredicat = nullptr;

bool AppellePredicat(SArbre* n)
{
    return tPredicat->predicat(n);
}

// Runs a search that takes a plain predicate with the interface's predicate.
template <typename Appel>
bool AvecPredicat(bool (*predicat)(const SArbre*), Appel appel)
{
    const PredicatConst p{predicat};
    const PredicatConst* sauve = tPredicat;
    tPredicat = &p;
    const bool r = appel(&AppellePredicat);
    tPredicat = sauve;
    return r;
}

}  // namespace

int ServicesArbreSArbre::DonneCategorie(const SArbre* n) const
{
    return n->DonneCategorie();
}
int ServicesArbreSArbre::DonneDebut(const SArbre* n) const
{
    return n->DonneDebut();
}
int ServicesArbreSArbre::DonneFin(const SArbre* n) const
{
    return n->DonneFin();
}
bool ServicesArbreSArbre::ADrapeau(const SArbre* n, uint64_t drapeau) const
{
    return N(n)->AMarque(drapeau);
}
void ServicesArbreSArbre::MetsDrapeau(SArbre* n, uint64_t drapeau)
{
    n->MetsMarques(n->DonneMarques() | drapeau);
}
bool ServicesArbreSArbre::ADrapeauOctet2(const SArbre* n, uint8_t drapeau) const
{
    return N(n)->AMarqueEtat(drapeau);
}
bool ServicesArbreSArbre::EstFormeComposee(const SArbre* n) const
{
    return n->EstFormeComposee();
}
uint8_t ServicesArbreSArbre::DonnePoids(const SArbre* n) const
{
    return n->DonnePoids();
}
Mot* ServicesArbreSArbre::DonneNoyau(const SArbre* n) const
{
    return n->DonneNoyau();
}

SArbre* ServicesArbreSArbre::DonneFilsDeFonction(const SArbre* n, int fonction) const
{
    return N(n)->DonneFilsDeFonction(static_cast<uint16_t>(fonction));
}
SArbre* ServicesArbreSArbre::DonneFilsDroitDeFonction(const SArbre* n, int fonction) const
{
    return N(n)->DonneFilsDroitDeFonction(static_cast<uint16_t>(fonction));
}
SArbre* ServicesArbreSArbre::DonneFilsGaucheDeFonction(const SArbre* n, int fonction) const
{
    return N(n)->DonneFilsGaucheDeFonction(static_cast<uint16_t>(fonction));
}
SArbre* ServicesArbreSArbre::DonneIntroducteur(const SArbre* n) const
{
    return N(n)->DonneIntroducteur();
}
SArbre* ServicesArbreSArbre::DonneAuxiliaire(const SArbre* n) const
{
    return N(n)->DonneAuxiliaire();
}
bool ServicesArbreSArbre::FilsEstMarque(const SArbre* n, const SArbre* fils) const
{
    return N(n)->EstFilsMarque(fils);
}
bool ServicesArbreSArbre::AUnFilsMarque(const SArbre* n) const
{
    return N(n)->AUnFilsMarque();
}
bool ServicesArbreSArbre::UnFilsSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const
{
    return AvecPredicat(predicat, [n](PredicatNoeud p) { return N(n)->UnFilsSatisfait(p); });
}
bool ServicesArbreSArbre::PremierNoeudSatisfait(const SArbre* n, bool (*predicat)(const SArbre*)) const
{
    return predicat(N(n)->DonnePremierNoeud());
}
bool ServicesArbreSArbre::FonctionsFilsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const
{
    return N(n)->FonctionsFilsParmiV(true, trouve, nullptr, false, nb, fonctions);
}
bool ServicesArbreSArbre::FonctionsFilsDroitsParmi(const SArbre* n, SArbre** trouve, int nb, const int* fonctions) const
{
    return N(n)->FonctionsFilsDroitsParmiV(true, trouve, nullptr, false, nb, fonctions);
}
bool ServicesArbreSArbre::FonctionsFilsGauchesParmi(const SArbre* n, SArbre** trouve, int nb,
                                                    const int* fonctions) const
{
    return N(n)->FonctionsFilsGauchesParmiV(true, trouve, nullptr, false, nb, fonctions);
}
bool ServicesArbreSArbre::UnFilsDePoids(const SArbre* n, uint8_t poids) const
{
    SArbre* porteur = N(n)->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i)
        if (!f[i].A(typFils::kIgnorable) && f[i].monFils->DonnePoids() == poids) return true;
    return false;
}

int ServicesArbreSArbre::DonneModes(const SArbre* n) const
{
    return N(n)->DonneModes();
}
int ServicesArbreSArbre::DonneNombre(const SArbre* n) const
{
    return N(n)->DonneNombre();
}
int ServicesArbreSArbre::DonnePersonnes(const SArbre* n) const
{
    return N(n)->DonnePersonnes();
}
int ServicesArbreSArbre::DonneGenre(const SArbre* n) const
{
    return N(n)->DonneGenre();
}
int ServicesArbreSArbre::DonneNombreLexical(const SArbre* n) const
{
    return n->DonneNoyau()->DonneNombreLexie();
}
bool ServicesArbreSArbre::EstVerbe(const SArbre* n) const
{
    return N(n)->EstVerbe();
}
bool ServicesArbreSArbre::EstCoordonnant(const SArbre* n) const
{
    return N(n)->EstCoordination();
}
bool ServicesArbreSArbre::EstNombreVariable(const SArbre* n) const
{
    return N(n)->EstNombreVariable();
}
// The two position tests place the node's children against its head
// word: TestePosition admits a node whose right children reach at most
// `argument` positions past the end of its head, TestePositionAutre one
// whose left children reach at most `argument` positions before its start
// (each child counting at least one position, so that 0 admits a node with
// no child on that side: it closes, or opens, on its head). The sides are
// those of the children's entries, and the ignorable ones do not count. The
// conditions ask them with 0: the right-children test of code 2478 needs no
// walk for a node that closes on its head («Il pense.»), and an infinitive
// subject that closes on its head right before a verb that opens on its own
// («Rendre» before «visite» read as a verb, in «Rendre visite coûte peu.»)
// is the one whose verb may rather be the infinitive's noun complement. A
// node with a complement or a clitic on that side («Rendre visite», «ne
// coûte») is refused.
namespace {

bool EnfantsDansLaMarge(const SArbre* n, int argument, bool droite)
{
    if (n == nullptr || n->DonneNoyau() == nullptr || argument < 0) return false;
    SArbre* porteur = N(n)->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    const int finNoyau = N(n)->DonneFinNoyau();
    const int debutNoyau = N(n)->DonneDebutNoyau();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        if (f[i].A(typFils::kIgnorable) || !f[i].A(droite ? typFils::kDroite : typFils::kGauche)) continue;
        const int portee = droite ? f[i].monFils->DonneFin() - finNoyau : debutNoyau - f[i].monFils->DonneDebut();
        if ((portee < 1 ? 1 : portee) > argument) return false;
    }
    return true;
}

}  // namespace

bool ServicesArbreSArbre::TestePosition(const SArbre* n, int argument) const
{
    return EnfantsDansLaMarge(n, argument, true);
}
bool ServicesArbreSArbre::TestePositionAutre(const SArbre* n, int argument) const
{
    return EnfantsDansLaMarge(n, argument, false);
}
// Test 93 of the node tests, with the argument naming which: its callers
// ask it with 8 of an infinitive's verb «faire» and with 152 of the
// adjective «seul», numbers of a table of node tests that no data of ours
// gives; the node fails it, so both callers take their lower answer.
bool ServicesArbreSArbre::TesteNoeud93(const SArbre* /*n*/, int /*argument*/) const
{
    return false;
}
bool ServicesArbreSArbre::Precede(const SArbre* n, const SArbre* autre) const
{
    return N(autre)->DonneDebutNoyau() >= N(n)->DonneFinNoyau();
}

// The lexicon settles the node alone (no quantity complement with it);
// without installed settlement, its own mask is narrowed.
void ServicesArbreSArbre::AccordeEnNombre(SArbre* n, int nombre)
{
    if (const auto accorde = DonneServicesAccord().accordeEnNombre) {
        accorde(n, static_cast<uint8_t>(nombre), false);
        return;
    }
    n->ImposeNombre(static_cast<uint16_t>(nombre));
}
void ServicesArbreSArbre::AccordeEnGenre(SArbre* n, int genre)
{
    if (const auto accorde = DonneServicesAccord().accordeEnGenre) {
        accorde(n, static_cast<uint8_t>(genre), false);
        return;
    }
    n->ImposeGenre(static_cast<uint16_t>(genre));
}
void ServicesArbreSArbre::SignaleDetection(SArbre* n, int type, int gravite, int numero, typContexte* contexte,
                                           int categorie, int drapeaux, int extra)
{
    n->SignaleDetection(static_cast<uint16_t>(type), static_cast<uint8_t>(gravite), static_cast<uint16_t>(numero),
                        contexte, categorie, static_cast<uint16_t>(drapeaux), static_cast<uint8_t>(extra));
}
bool ServicesArbreSArbre::EvalueConditions(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule,
                                           uint8_t* arret, int relation, PoidsCond* poids)
{
    return n->EvalueConditions(liste, autre, cellule, arret, relation, poids);
}
bool ServicesArbreSArbre::ACooccurrence(const SArbre* n, int relation, uint16_t code, int lequel, bool exact,
                                        bool sousRecherche) const
{
    const SCoocs* c = n->DonneCoocs();
    return c != nullptr && c->ACooccurrence(relation, code, lequel, exact, sousRecherche);
}

uint8_t ServicesArbreSArbre::DonnePoidsCandidat() const
{
    return DonneCandidatCourant()->facteurPoids;
}
void ServicesArbreSArbre::MetsPoidsCandidat(uint8_t poids)
{
    DonneCandidatCourant()->facteurPoids = poids;
}
void ServicesArbreSArbre::AjouteDrapeauAnalyseur(uint32_t drapeau)
{
    DonneCandidatCourant()->drapeauxAnalyseur |= drapeau;
}
int ServicesArbreSArbre::DonneCategorieAnalyseur() const
{
    return DonneCandidatCourant()->categorie;
}
uint8_t ServicesArbreSArbre::DonneOctetAnalyseur() const
{
    return DonneCandidatCourant()->octetAnalyseur;
}
uint8_t ServicesArbreSArbre::DonneOctetCooc() const
{
    return DonneCandidatCourant()->octetCooc;
}
void ServicesArbreSArbre::MetsOctetCooc(uint8_t valeur)
{
    DonneCandidatCourant()->octetCooc = valeur;
}
// Without the analyser's cell chain the node at hand is the one weighed.
void ServicesArbreSArbre::AppliquePourcentagePoidsDernierNoeud(SArbre* n, typLien* /*cellule*/, int pourcentage)
{
    if (n == nullptr) return;
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    ::AppliquePourcentagePoidsDernierNoeud(nullptr, &cadre, pourcentage);
}

SArbre* ServicesArbreSArbre::DonneNoeudDeCellule(const typLien* /*cellule*/) const
{
    return nullptr;
}
SArbre* ServicesArbreSArbre::DonneDependantDeRelation(SArbre* /*tete*/, int* /*relation*/, typLien* /*cellule*/,
                                                      int /*nombre*/, int /*mode*/)
{
    return nullptr;
}
SArbre* ServicesArbreSArbre::DonneNoeudDeCode(Mot* /*noyau*/, uint16_t /*code*/, typLien* /*cellule*/)
{
    return nullptr;
}
SArbre* ServicesArbreSArbre::DonneNoeudDAccord(SArbre* /*n*/, SArbre* /*tete*/, typLien* /*cellule*/,
                                               uint32_t /*valeur*/)
{
    return nullptr;
}
// The possessor stands outside the noun group (the clause's subject or
// object), reached through the analyser's cell chain, which these services
// do not give: none is found, and the possessive's condition admits as it
// does without one.
SArbre* ServicesArbreSArbre::DonnePossesseur(SArbre* /*determinant*/, SArbre* /*n*/, typLien* /*cellule*/,
                                             bool /*option*/)
{
    return nullptr;
}
void ServicesArbreSArbre::ChangeLectureNoyau(SArbre* /*n*/, int /*connue*/, int /*categorie*/) {}

void InstalleServicesArbreSArbre()
{
    static ServicesArbreSArbre sServices;
    InstalleServicesArbre(&sServices);
}
