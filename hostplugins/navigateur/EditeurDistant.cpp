/*
 * Carries out each editor operation as a request to the window's script and turns the answer into
 * a number or a text. The private Demande adds the window and the stop condition, DemandeEntier
 * and DemandeChaine check the kind of answer, and the public methods choose what to give without
 * one. Initialise comes first, since it marks the editor alive; SynchronisePositions then fills
 * the text and positions that DonneBloc and CorrigeDansTexteur work from.
 */
#include "hostplugins/navigateur/EditeurDistant.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "hostplugins/navigateur/AppelScript.h"
#include "hostplugins/navigateur/InterfaceProxy.h"

namespace navigateur {

namespace {

UniChaine DeUtf8(const std::string& texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// The range is half-open: `fin` is the position after the last unit, so its length is fin - debut.
plat::ValeurPref Plage(const char* code, std::int32_t debut, std::int32_t fin)
{
    plat::ValeurPref requete = InterfaceProxy::Requete(code);
    requete.Ajoute("_d2I", plat::ValeurPref::Entier(debut));
    requete.Ajoute("_d2W", plat::ValeurPref::Entier(fin));
    return requete;
}

plat::ValeurPref PlageEtTexte(const char* code, std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    plat::ValeurPref requete = Plage(code, debut, fin);
    requete.Ajoute("_d4d", plat::ValeurPref::Chaine(InterfaceProxy::EnUtf8(texte)));
    return requete;
}

}  // namespace

EditeurDistant::EditeurDistant(CanalComposant& canal, std::string fenetre, std::string nomConnexion)
    : monCanal(canal), maFenetre(std::move(fenetre)), monNomConnexion(std::move(nomConnexion))
{}

std::optional<plat::ValeurPref> EditeurDistant::Demande(plat::ValeurPref requete)
{
    // The flag is read at each test, so a closing served from within the run loop ends this wait.
    // On an editor not alive the request is still sent, but only an answer given within the send
    // is obtained.
    return monCanal.Demande(std::move(requete), maFenetre, [this] { return monEstVivant; });
}

std::int32_t EditeurDistant::DemandeEntier(plat::ValeurPref requete, std::int32_t parDefaut)
{
    const auto reponse = Demande(std::move(requete));
    // An answer from another function counts as no answer, so its arguments are not read as an
    // integer.
    if (!reponse || !AppelScript::EstFonction(*reponse, "EnregistreReponseEntier_c")) return parDefaut;
    return AppelScript::Entier(*reponse, 0);
}

std::optional<UniChaine> EditeurDistant::DemandeChaine(plat::ValeurPref requete)
{
    const auto reponse = Demande(std::move(requete));
    // Nothing is kept distinct from an empty text: DonneBloc falls back on its stored text only in
    // the first case.
    if (!reponse || !AppelScript::EstFonction(*reponse, "EnregistreReponseChaine_c")) return std::nullopt;
    return DeUtf8(AppelScript::Chaine(*reponse, 0));
}

std::int32_t EditeurDistant::Initialise(const UniChaine& titre, const std::string& outil)
{
    plat::ValeurPref requete = InterfaceProxy::Requete("_d58");
    requete.Ajoute("ID", plat::ValeurPref::Chaine(monNomConnexion));
    requete.Ajoute("ouvrage", plat::ValeurPref::Chaine(outil));
    // The opening is asked of a window not yet alive: its wait runs whole.
    const auto reponse = monCanal.Demande(std::move(requete), maFenetre);
    if (!reponse || !AppelScript::EstFonction(*reponse, "EnregistreReponseEntier_c")) return kEchecSansReponse;
    const std::int32_t code = AppelScript::Entier(*reponse, 0);
    // A failure code leaves the title and the alive mark as they were; both change only once the
    // script has accepted the opening.
    if (code != 0) return code;
    monTitre = titre;
    monEstVivant = true;
    return 0;
}

bool EditeurDistant::SynchronisePositions()
{
    const auto reponse = Demande(InterfaceProxy::Requete("_d54"));
    // Checked before any field is written, so the text and the positions change together or not at
    // all.
    if (!reponse || !AppelScript::EstFonction(*reponse, "ReponseSynchronisePositions_c")) return false;
    monTexte = DeUtf8(AppelScript::Chaine(*reponse, 0));
    monTexteSelection = DeUtf8(AppelScript::Chaine(*reponse, 1));
    monDebutSel = AppelScript::Entier(*reponse, 2);
    maFinSel = AppelScript::Entier(*reponse, 3);
    maFinDoc = AppelScript::Entier(*reponse, 4);
    return true;
}

UniChaine EditeurDistant::DonneBloc(std::int32_t debut, std::int32_t fin)
{
    const std::u16string_view texte = monTexte.Vue();
    // Tested before the request, and it also keeps the substr below within the text. With 10
    // units, 8 to 11 gives an empty block, while 10 to 10 passes and is asked of the script.
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > texte.size()) return UniChaine();
    if (auto bloc = DemandeChaine(Plage("DonneBloc", debut, fin))) return *bloc;
    const std::u16string_view plage = texte.substr(debut, fin - debut);
    return UniChaine(plage.data(), static_cast<int>(plage.size()));
}

UniChaine EditeurDistant::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin)
{
    // Unlike DonneBloc, the range is not held against the last synchronisation's text; it goes to
    // the script as given.
    auto texte = DemandeChaine(Plage("DonneTexteSelectionnay", debut, fin));
    if (!texte) return UniChaine();
    monTexteSelection = *texte;
    return *texte;
}

UniChaine EditeurDistant::DonneRetourDeCharriot()
{
    auto retour = DemandeChaine(InterfaceProxy::Requete("DonneRetourDeCharriot"));
    return retour ? *retour : UniChaine("\r\n", UniChaine::kCodageUTF8);
}

bool EditeurDistant::PermetsRetourDeCharriot()
{
    return DemandeEntier(InterfaceProxy::Requete("PermetsRetourDeCharriot"), 0) != 0;
}

bool EditeurDistant::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    // Any nonzero answer is a yes; silence or an answer of another kind is a no, so a correction
    // is not taken as possible without the script's word.
    return DemandeEntier(PlageEtTexte("_d5D", debut, fin, texte), 0) != 0;
}

void EditeurDistant::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    // The value is not used, but the wait gives the page time to handle the correction before the
    // caller goes on. The stored text is not edited: DonneBloc keeps checking ranges against the
    // old one until the next SynchronisePositions.
    DemandeEntier(PlageEtTexte("_d7B", debut, fin, texte), 0);
    // Positions from the application are held to the 32-bit range.
    const std::int64_t finDoc = static_cast<std::int64_t>(maFinDoc) + texte.Longueur() -
                                (static_cast<std::int64_t>(fin) - static_cast<std::int64_t>(debut));
    // Replacing 10 to 14 by 6 units in a document ending at 100 gives 100 + 6 - 4 = 102. The sum
    // is made in 64 bits because extreme positions would overflow 32; an end of 3 with 0 to 10
    // removed gives -7, held to 0.
    maFinDoc = static_cast<std::int32_t>(std::clamp<std::int64_t>(finDoc, 0, INT32_MAX));
}

void EditeurDistant::RemplaceMot(const UniChaine& mot)
{
    // No range is sent, only the word. The stored document end is not moved here; the next
    // SynchronisePositions brings the new one.
    plat::ValeurPref requete = InterfaceProxy::Requete("_d7z");
    requete.Ajoute("_d4d", plat::ValeurPref::Chaine(InterfaceProxy::EnUtf8(mot)));
    DemandeEntier(std::move(requete), 0);
}

void EditeurDistant::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    DemandeEntier(Plage("_d7l", debut, fin), 0);
    // Written after the wait, so these values replace those of a synchronisation served meanwhile.
    monDebutSel = debut;
    maFinSel = fin;
}

void EditeurDistant::SelectionneApresRemplace(std::int32_t position)
{
    // Only a position is sent, and the stored selection stays as it was until it is next read or
    // set.
    plat::ValeurPref requete = InterfaceProxy::Requete("_d7m");
    requete.Ajoute("_d7j", plat::ValeurPref::Entier(position));
    DemandeEntier(std::move(requete), 0);
}

UniChaine EditeurDistant::DonneTexteDuCourriel(bool enleveTexteRepris)
{
    plat::ValeurPref requete = InterfaceProxy::Requete("DonneTexteDuCourriel");
    requete.Ajoute("ID", plat::ValeurPref::Chaine(monNomConnexion));
    // The flag travels as the text "1" or "0", not as a boolean or a number.
    requete.Ajoute("_d4a", plat::ValeurPref::Chaine(enleveTexteRepris ? "1" : "0"));
    auto texte = DemandeChaine(std::move(requete));
    return texte ? *texte : UniChaine();
}

}  // namespace navigateur
