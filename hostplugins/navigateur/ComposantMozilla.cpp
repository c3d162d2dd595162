/*
 * Turns the extension's window messages into opened editors and tool requests to the application.
 * Appelle checks the function and the window identifier, then passes to LanceOutilSurFenetre or
 * Desinitialise. A launch goes through the version check, the table of editors, the opening with
 * its server, and last the request, each step stopping the next when it fails. The table owns the
 * editors and keeps them, which the connection names and the list of opened editors both rely on.
 */
#include "hostplugins/navigateur/ComposantMozilla.h"

#include <algorithm>

#include "hostplugins/navigateur/AppelScript.h"
#include "hostplugins/navigateur/BibliothequeScript.h"
#include "hostplugins/navigateur/InterfaceProxy.h"
#include "hostplugins/navigateur/TexoMozillaInterface.h"
#include "platform/sys/Journal.h"

namespace navigateur {

ComposantMozilla::ComposantMozilla(CanalComposant& canal, LanceurOutil lanceOutil, VersionElvorin versionElvorin)
    : monCanal(canal), monLanceOutil(std::move(lanceOutil)), maVersionElvorin(std::move(versionElvorin))
{}

ComposantMozilla::~ComposantMozilla() = default;

namespace {

constexpr std::size_t kChiffresMax = 16;

// A decimal number of `texte` from `debut` up to the next '-' or the end:
// at least one digit, at most kChiffresMax, no leading zero. Gives the
// position after it, or npos.
std::size_t LisNombre(const std::string& texte, std::size_t debut)
{
    std::size_t fin = debut;
    while (fin < texte.size() && texte[fin] >= '0' && texte[fin] <= '9') ++fin;
    const std::size_t n = fin - debut;
    // "0" is accepted but "07" is not, so one window cannot be named by two different identifiers
    // and take two entries in the table.
    if (n == 0 || n > kChiffresMax || (n > 1 && texte[debut] == '0')) return std::string::npos;
    return fin;
}

}  // namespace

std::optional<std::string> ComposantMozilla::LisFenetre(const std::string& identifiant)
{
    if (identifiant.size() < 2 || identifiant[0] != 'F' || identifiant[1] != '-') return std::nullopt;
    const std::size_t onglet = LisNombre(identifiant, 2);
    // For "F-12-0" the first number ends at 4, where the '-' stands; the second starts at 5 and
    // must end at 6, the size. "F-12-" fails because the second number has no digit.
    if (onglet == std::string::npos || onglet >= identifiant.size() || identifiant[onglet] != '-') return std::nullopt;
    if (LisNombre(identifiant, onglet + 1) != identifiant.size()) return std::nullopt;
    return identifiant;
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
    // The rank is taken before the entry is added, so the first window gets 1. Entries are not
    // removed, so a rank, and with it the connection name, is not given twice.
    auto texteur = std::make_shared<EditeurDistant>(monCanal, fenetre, NomConnexion(mesTexteurs.size() + 1));
    mesTexteurs.emplace_back(fenetre, texteur);
    return texteur;
}

std::int32_t ComposantMozilla::OuvreTexteur(EditeurDistant& texteur, const UniChaine& titre, const std::string& outil)
{
    // The server needs shared ownership, so the table's pointer is looked up for the editor
    // received by reference. An editor whose window is not in the table is refused before the
    // script is asked.
    auto partage = Trouve(texteur.DonneFenetre());
    if (!partage) return EditeurDistant::kEchecSansReponse;
    const std::int32_t code = texteur.Initialise(titre, outil);
    if (code != 0) return code;
    mesServeurs.push_back(TexoMozillaInterface::DemarreServeurTexteMozilla(partage, texteur.DonneNomConnexion(), {}));
    // Kept by address, which stays valid because the table holds the editor. The search keeps a
    // reopened editor from being listed twice.
    if (std::find(mesOuverts.begin(), mesOuverts.end(), &texteur) == mesOuverts.end()) mesOuverts.push_back(&texteur);
    return 0;
}

std::int32_t ComposantMozilla::LanceOutilSurFenetre(const UniChaine& titre, const std::string& fenetre,
                                                    const std::string& outil)
{
    const std::string version = maVersionElvorin ? maVersionElvorin() : std::string();
    // Checked before the table is touched, so a refused launch gives a new window neither an entry
    // nor a rank.
    if (!BibliothequeScript::VersionPermetOutil(version)) {
        plat::JournalF("elvorin-pair", "the application's version \"%s\" is too old for the tools", version.c_str());
        SignaleEchec(fenetre, outil, kEchecVersion);
        return kEchecVersion;
    }
    auto texteur = TrouveOuCreeTexteur(fenetre);
    const bool ouvert = std::find(mesOuverts.begin(), mesOuverts.end(), texteur.get()) != mesOuverts.end();
    // An editor opened earlier but marked not alive by Desinitialise goes through the opening
    // again; one still alive goes straight to the tool request.
    if (!ouvert || !texteur->monEstVivant) {
        const std::int32_t code = OuvreTexteur(*texteur, titre, outil);
        if (code != 0) {
            plat::JournalF("elvorin-pair", "the window %s could not be opened for %s (%d)", fenetre.c_str(),
                           outil.c_str(), code);
            SignaleEchec(fenetre, outil, code);
            return code;
        }
    }
    // The title comes from the editor, not from the argument: for a window already open, it is the
    // one given at its last successful opening. The local string keeps the characters alive during
    // the call below.
    const std::string titreUtf8 = InterfaceProxy::EnUtf8(texteur->DonneTitre());
    if (monLanceOutil)
        monLanceOutil(titreUtf8.c_str(), kVersionOutil, outil.c_str(), texteur->DonneNomConnexion().c_str());
    return 0;
}

// Sent through Avise, so it carries no number and nothing waits for an answer; the result of the
// send is not passed on.
void ComposantMozilla::SignaleEchec(const std::string& fenetre, const std::string& outil, std::int32_t code)
{
    plat::ValeurPref message;
    message.Ajoute("message", plat::ValeurPref::Chaine("echecOutil"));
    message.Ajoute("ouvrage", plat::ValeurPref::Chaine(outil));
    message.Ajoute("code", plat::ValeurPref::Entier(code));
    monCanal.Avise(std::move(message), fenetre);
}

void ComposantMozilla::Desinitialise(const std::string& fenetre)
{
    // Besides forcing a new opening at the next launch, this ends the waits in progress on the
    // window, since the editor's requests test the flag while they wait. The entry and its rank
    // stay.
    if (auto texteur = Trouve(fenetre)) texteur->monEstVivant = false;
}

bool ComposantMozilla::Appelle(const plat::ValeurPref& message)
{
    // False is kept for messages of another function. A message that names one of the two but is
    // malformed gives true, as it has been dealt with here.
    const bool lance = AppelScript::EstFonction(message, "LanceOutilSurFenetre");
    if (!lance && !AppelScript::EstFonction(message, "Desinitialise")) return false;
    const auto fenetre = LisFenetre(AppelScript::Chaine(message, 1));
    if (!fenetre) {
        plat::Journal("elvorin-pair", "a window message naming no window of the form F-<tab>-<frame> is ignored");
        return true;
    }
    if (lance) {
        // The code returned is not needed here: LanceOutilSurFenetre has already told the
        // extension of a failure. Argument 2, the host, is not read.
        LanceOutilSurFenetre(UniChaine(AppelScript::Chaine(message, 0), UniChaine::kCodageUTF8), *fenetre,
                             AppelScript::Chaine(message, 3));
    } else {
        Desinitialise(*fenetre);
    }
    return true;
}

void ComposantMozilla::Arrete()
{
    // The table and the alive marks stay, so a later launch on an open window would register no
    // new server; call this last.
    mesServeurs.clear();
}

}  // namespace navigateur
