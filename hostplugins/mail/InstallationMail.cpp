/*
 * Hooks the Send action of two mail hosts by adding a method to their compose class and exchanging
 * it with the host's own. Each installation looks up the classes it needs, stops at the first one
 * missing, and sets its flag after the exchange so that a later call does not exchange again.
 */
#include "hostplugins/mail/InstallationMail.h"

#include <string>
#include <vector>

#include "hostplugins/cocoa/AdditionMC.h"
#include "hostplugins/mail/ElvorinCourrielPJ.h"
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"
#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/sys/Journal.h"

namespace {

bool gMailInstalle = false;
bool gOutlookInstalle = false;

// The loaded bundle of that identifier; empty when none is loaded.
std::string DossierPaquet(const std::string& identifiant)
{
    for (const std::string& d : plat::PaquetsCharges::Tous()) {
        if (plat::Paquet(d).ChaineInfo("CFBundleIdentifier") == identifiant) return d;
    }
    return {};
}

}  // namespace

ClasseHote& ClasseControleurCourriel()
{
    static ClasseHote* classe = new ClasseHote("ElvorinCourrielPJBundle");
    // Registers the same object again when the run time no longer knows it, for instance after a
    // test has made a new one.
    if (ClasseHote::Nommee(classe->Nom()) != classe) ClasseHote::Enregistre(*classe);
    return *classe;
}

void InitialiseClasseMail(ClasseHote& receveur)
{
    ClasseHote& controleur = ClasseControleurCourriel();
    // Compared by address, so initialising another class, even a subclass, installs nothing.
    if (&receveur != &controleur || gMailInstalle) return;
    ClasseHote* base = ClasseHote::Nommee("MVMailBundle");
    if (base == nullptr) {
        plat::Journal("Elvorin - PJ", "Mail.app n'offre pas de classe MVMailBundle");
        return;
    }
    // A return here or below leaves gMailInstalle false, so a later initialisation tries again.
    if (!controleur.MetsSuperclasse(base)) return;
    ClasseHote* composition = ClasseHote::Nommee("MailDocumentEditor");
    if (composition == nullptr) composition = ClasseHote::Nommee("WebMessageEditor");
    if (composition == nullptr) return;
    ElvorinCourrielPJBundle::MetsIdentifiantPaquet(ElvorinCourrielPJBundle::kIdentifiantPaquetMail);
    controleur.Envoie("registerBundle");
    composition->AjouteMethode("ElvorinPJ_send:", &CrochetEnvoiMail);
    std::string erreur;
    composition->EchangeImplementations("send:", "ElvorinPJ_send:", erreur);
    gMailInstalle = true;
    ElvorinCourrielPJBundle::ElvorinPJ_demarrage();
}

extern "C" int InstalleUlvani()
{
    const std::string dossier = DossierPaquet(ElvorinCourrielPJBundle::kIdentifiantPaquetOutlook);
    if (dossier.empty()) return -1;
    if (!AdditionMC::VerifieBundle(dossier, "OSAX")) return -2;
    ClasseHote* composition = ClasseHote::Nommee("MessageComposeViewController");
    if (composition == nullptr) return -3;
    // Tested after the checks above, so a repeated call can still return -1, -2 or -3 and gives 0
    // only when they pass.
    if (gOutlookInstalle) return 0;
    // The hook finds the controller by its class's name.
    ClasseControleurCourriel();
    // Added first because the exchange refers to both methods by name.
    composition->AjouteMethode("ElvorinPJ_send:", &CrochetEnvoiOutlook);
    std::string erreur;
    if (!composition->EchangeImplementations("sendMessage:", "ElvorinPJ_send:", erreur)) {
        plat::Journal("Ulvani", erreur);
        return -4;
    }
    gOutlookInstalle = true;
    ElvorinCourrielPJBundle::MetsIdentifiantPaquet(ElvorinCourrielPJBundle::kIdentifiantPaquetOutlook);
    ElvorinCourrielPJBundle::ElvorinPJ_demarrage();
    return 0;
}

void OublieInstallationsMail()
{
    // Detaches the old host's base class; the next InitialiseClasseMail sets one again.
    ClasseControleurCourriel().MetsSuperclasse(nullptr);
    gMailInstalle = false;
    gOutlookInstalle = false;
}
