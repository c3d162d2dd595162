#include "hostplugins/navigateur/ComposantMozilla.h"

#include <algorithm>

#include "hostplugins/navigateur/AppelScript.h"
#include "hostplugins/navigateur/InterfaceProxy.h"
#include "hostplugins/navigateur/TexoMozillaInterface.h"
#include "platform/sys/Journal.h"

namespace navigateur {

ComposantMozilla::ComposantMozilla(CanalComposant& canal, LanceurOutil lanceOutil)
    : monCanal(canal), monLanceOutil(std::move(lanceOutil))
{}

ComposantMozilla::~ComposantMozilla() = default;

std::string ComposantMozilla::Fenetre(std::int64_t onglet, std::int64_t cadre)
{
    return std::to_string(onglet) + "-" + std::to_string(cadre);
}

std::string ComposantMozilla::NomConnexion(std::size_t rang)
{
    return "ElvorinFirefox-" + std::to_string(rang) + "-" + std::to_string(TexoMozillaInterface::kTroisiemeNumero);
}

std::shared_ptr<EditeurDistant> ComposantMozilla::Trouve(const std::string& fenetre) const
{
    for (const auto& [cle, texteur] : mesTexteurs)
        if (cle == fenetre) return texteur;
    return nullptr;
}

std::shared_ptr<EditeurDistant> ComposantMozilla::TrouveOuCreeTexteur(const std::string& fenetre)
{
    if (auto texteur = Trouve(fenetre)) return texteur;
    auto texteur = std::make_shared<EditeurDistant>(monCanal, fenetre, NomConnexion(mesTexteurs.size() + 1));
    mesTexteurs.emplace_back(fenetre, texteur);
    return texteur;
}

std::int32_t ComposantMozilla::OuvreTexteur(EditeurDistant& texteur, const UniChaine& titre, const std::string& outil)
{
    auto partage = Trouve(texteur.DonneFenetre());
    if (!partage) return EditeurDistant::kEchecSansReponse;
    const std::int32_t code = texteur.Initialise(titre, outil);
    if (code != 0) return code;
    mesServeurs.push_back(TexoMozillaInterface::DemarreServeurTexteMozilla(partage, texteur.DonneNomConnexion(), {}));
    if (std::find(mesOuverts.begin(), mesOuverts.end(), &texteur) == mesOuverts.end()) mesOuverts.push_back(&texteur);
    return 0;
}

std::int32_t ComposantMozilla::LanceOutilSurFenetre(const UniChaine& titre, const std::string& fenetre,
                                                    const std::string& outil)
{
    auto texteur = TrouveOuCreeTexteur(fenetre);
    const bool ouvert = std::find(mesOuverts.begin(), mesOuverts.end(), texteur.get()) != mesOuverts.end();
    if (!ouvert || !texteur->monEstVivant) {
        const std::int32_t code = OuvreTexteur(*texteur, titre, outil);
        if (code != 0) {
            plat::JournalF("elvorin-pair", "the window %s could not be opened for %s (%d)", fenetre.c_str(),
                           outil.c_str(), code);
            return code;
        }
    }
    const std::string titreUtf8 = InterfaceProxy::EnUtf8(texteur->DonneTitre());
    if (monLanceOutil)
        monLanceOutil(titreUtf8.c_str(), kVersionOutil, outil.c_str(), texteur->DonneNomConnexion().c_str());
    return 0;
}

void ComposantMozilla::Desinitialise(const std::string& fenetre)
{
    if (auto texteur = Trouve(fenetre)) texteur->monEstVivant = false;
}

bool ComposantMozilla::Appelle(const plat::ValeurPref& message)
{
    const bool lance = AppelScript::EstFonction(message, "LanceOutilSurFenetre");
    if (!lance && !AppelScript::EstFonction(message, "Desinitialise")) return false;
    const std::string fenetre = Fenetre(AppelScript::Entier(message, 1), AppelScript::Entier(message, 2));
    if (lance) {
        LanceOutilSurFenetre(UniChaine(AppelScript::Chaine(message, 0), UniChaine::kCodageUTF8), fenetre,
                             AppelScript::Chaine(message, 3));
    } else {
        Desinitialise(fenetre);
    }
    return true;
}

void ComposantMozilla::Arrete()
{
    mesServeurs.clear();
}

}  // namespace navigateur
