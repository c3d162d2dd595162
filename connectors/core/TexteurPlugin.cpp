#include "connectors/core/TexteurPlugin.h"

#include <stdexcept>

#include "connectors/core/TableTexteursLocaux.h"
#include "connectors/core/TexoProtoTexteur.h"

TexteurPlugin::TexteurPlugin(std::string nomPlugin) : AgentTexteur(kSorte), monNomPlugin(std::move(nomPlugin)) {}

TexteurPlugin::~TexteurPlugin()
{
    OublieVeille();
    if (monHote != nullptr) {
        try {
            monHote->texteurMeurt();
        } catch (...) {
            // The host forgets its agent as it can.
        }
    }
    monHote = nullptr;
}

void TexteurPlugin::Initialise(const char* nomDocument)
{
    MetsNomDocument(nomDocument != nullptr ? nomDocument : "");
}

void TexteurPlugin::MetsIdentifiant(const std::string& identifiant)
{
    OublieVeille();
    monHote = nullptr;
    monIdentifiant = identifiant;
}

void TexteurPlugin::OublieVeille()
{
    if (maVeille != 0) TableTexteursLocaux::Donne().RetireVeilleur(maVeille);
    maVeille = 0;
}

TexoProtoTexteur* TexteurPlugin::DonneHote()
{
    if (monHote != nullptr) return monHote;
    // Only a host of this process, registered under the identifier: no
    // number read from the identifier ever becomes an address.
    if (!TableTexteursLocaux::EstLocal(monIdentifiant)) return nullptr;
    TableTexteursLocaux& table = TableTexteursLocaux::Donne();
    monHote = table.Cherche(monIdentifiant);
    if (monHote == nullptr) return nullptr;
    maVeille = table.AjouteVeilleur(monIdentifiant, [this] {
        // The host goes: the agent can no longer serve, and its corrector
        // forgets it.
        maVeille = 0;
        monHote = nullptr;
        estHorsService = true;
        PrevientCorrecteurHoteParti();
    });
    return monHote;
}

void TexteurPlugin::EchecHote()
{
    OublieVeille();
    monHote = nullptr;
}

void TexteurPlugin::InitPourOutils()
{
    AgentTexteur::InitPourOutils();
    if (DonneHote() == nullptr) throw std::runtime_error("the host cannot serve the tools");
    // The word around the host's selection.
    SynchronisePositions();
    DonneMotSelectionne();
}

std::int32_t TexteurPlugin::DonnePosFinBoite(std::int32_t position)
{
    TexoProtoTexteur* hote = DonneHote();
    const std::int32_t fin = hote != nullptr ? hote->posFinBoite(position) : -1;
    return fin >= 0 ? fin : maFinDocument;
}
