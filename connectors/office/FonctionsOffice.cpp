/*
 * Answers questions about an office program given by its process serial number, and takes controls
 * out of its menus. NettoieMenusOffice walks the menu bar and then the command bars, handing the
 * matching ones to EnleveControlesElvorin, which deletes controls by name. The version tests send
 * no event: they go from serial number to program path, to bundle, to version string. Most
 * failures become an answer, but EnleveControlesElvorin lets a failed count escape to its caller.
 */
#include "connectors/office/FonctionsOffice.h"

#include "base/text/UniChaine.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/RegistreApplications.h"

namespace {

constexpr plat::OSType kBarreCommandes = plat::CodeQuatreCar("msCB");
constexpr plat::OSType kControle = plat::CodeQuatreCar("mCBC");
constexpr plat::OSType kTypeBarre = plat::CodeQuatreCar("bTyp");
constexpr std::uint32_t kBarreSurgissante = 0x00740002;

// The Tools menu's name in the host's languages.
constexpr const char16_t* kNomsOutils[] = {u"Outils",    u"Tools",  u"Herramientas",
                                           u"Strumenti", u"Extras", u"Utilitários"};

// The object's name; empty when it has none or cannot be read.
std::u16string NomDe(const AEDesc& cible, const AEDesc& objet)
{
    try {
        AEDesc nom;
        UtilAE::DonnePropriete(cible, objet, nom, plat::CodeQuatreCar("pnam"), plat::typeUnicodeText);
        UniChaine texte;
        UtilAE::LisUniChaineDescOuVide(nom, texte);
        return std::u16string(texte.Vue());
    } catch (...) {
        // An unreadable name comes back empty and so matches no searched word: such a control is
        // left alone.
        return {};
    }
}

}  // namespace

void EnleveControlesElvorin(const AEDesc& cible, const AEDesc& barre)
{
    const long n = UtilAE::CompteObjets(cible, kControle, barre);
    long enleves = 0;
    for (long i = 1; i <= n; ++i) {
        AEDesc controle;
        // The count is taken once, while each deletion moves the following controls down by one.
        // With four controls and the second deleted, i = 3 asks for index 3 - 1 = 2, where the
        // former third now stands.
        UtilAE::CreeSpecIndex(i - enleves, kControle, barre, controle);
        if (NomDe(cible, controle).find(u"Elvorin") == std::u16string::npos) continue;
        // The deletion waits for its reply: an event sent without one may
        // reach the host after the next reading, which would then find the
        // deleted control still there and take out its neighbour. A
        // deletion that failed leaves the control in its place.
        try {
            StAppleEvent suppression(plat::CodeQuatreCar("core"), plat::CodeQuatreCar("delo"), cible);
            suppression.AjouteParametre(plat::keyDirectObject, controle);
            if (UtilAE::EnvoieSurFil(suppression.mEvenement, suppression.mReponse, UtilAE::sDelaiMaxAE) != plat::noErr)
                continue;
            // An event that was sent and answered may still carry the host's refusal in its reply.
            // A reply without an error number, or with 0, counts as a deletion.
            const AEDesc* erreur = suppression.mReponse.Parametre(plat::keyErrorNumber);
            if (erreur != nullptr && UtilAE::LisEntierDesc(*erreur) != 0) continue;
        } catch (...) {
            continue;
        }
        ++enleves;
    }
}

std::optional<std::string> PaquetDuProcessus(const plat::ProcessSerialNumber& psn)
{
    // The low half serves as the process identifier, so it must be from 1 to 0x7FFFFFFF to stay
    // positive after the cast, and the high half must be 0.
    if (psn.highLongOfPSN != 0 || psn.lowLongOfPSN == 0 || psn.lowLongOfPSN > 0x7FFFFFFFu) return std::nullopt;
    std::string programme;
    if (!plat::LisCheminProgramme(static_cast<pid_t>(psn.lowLongOfPSN), programme)) return std::nullopt;
    std::string paquet = plat::ProcessusAE::PaquetDuProgramme(programme);
    if (paquet.empty()) return std::nullopt;
    return paquet;
}

namespace {

bool VersionCommencePar(const plat::ProcessSerialNumber& psn, const char* debut)
{
    const auto paquet = PaquetDuProcessus(psn);
    if (!paquet) return false;
    // Searching backwards from position 0 can match only at the very start: "14.0.1" begins with
    // "14.", "114.0" does not. The dot in the prefix keeps "140" from matching.
    return plat::RegistreApplications::ChaineInfo(*paquet, "CFBundleVersion").rfind(debut, 0) == 0;
}

}  // namespace

bool EstOffice2008(const plat::ProcessSerialNumber& psn)
{
    return VersionCommencePar(psn, "12.");
}

bool EstOffice2011(const plat::ProcessSerialNumber& psn)
{
    return VersionCommencePar(psn, "14.");
}

bool DiaporamaEnCours(const plat::ProcessSerialNumber& psn)
{
    try {
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        AEDesc application;
        UtilAE::CreeDescNul(application);
        AppleEvent evenement = AEDesc::Evenement(plat::CodeQuatreCar("core"), plat::CodeQuatreCar("cnte"), cible);
        evenement.MetsParametre(plat::keyDirectObject, application);
        evenement.MetsParametre(plat::CodeQuatreCar("kocl"), AEDesc::Code(plat::typeType, plat::CodeQuatreCar("pSSw")));
        AppleEvent reponse;
        if (UtilAE::EnvoieSurFil(evenement, reponse, kDelaiQuestionOffice) != plat::noErr) return false;
        if (const AEDesc* errn = reponse.Parametre(plat::keyErrorNumber)) {
            // An error number in the reply answers false before the count is looked at, just as a
            // missing count does below.
            if (UtilAE::LisEntierDesc(*errn) != 0) return false;
        }
        const AEDesc* nombre = reponse.Parametre(plat::keyDirectObject);
        return nombre != nullptr && UtilAE::LisEntierDesc(*nombre) > 0;
    } catch (...) {
        return false;
    }
}

bool NettoieMenusOffice(const plat::ProcessSerialNumber& psn)
{
    if (!PaquetDuProcessus(psn)) return false;
    try {
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        AEDesc application;
        UtilAE::CreeDescNul(application);
        AEDesc barreMenus;
        UtilAE::CreeSpecNom(kBarreCommandes, "Menu Bar", application, barreMenus);
        const long controles = UtilAE::CompteObjets(cible, kControle, barreMenus);
        // An empty menu bar ends the work here with false, before the command bars are visited.
        if (controles <= 0) return false;
        for (long i = 1; i <= controles; ++i) {
            AEDesc menu;
            UtilAE::CreeSpecIndex(i, kControle, barreMenus, menu);
            const std::u16string nom = NomDe(cible, menu);
            for (const char16_t* outils : kNomsOutils) {
                // The name is searched rather than compared, so a longer name holding one of the
                // words matches too. Leaving the loop at the first match cleans a menu once.
                if (nom.find(outils) == std::u16string::npos) continue;
                EnleveControlesElvorin(cible, menu);
                break;
            }
        }
        const long barres = UtilAE::CompteObjets(cible, kBarreCommandes, application);
        for (long i = 1; i <= barres; ++i) {
            AEDesc barre;
            UtilAE::CreeSpecIndex(i, kBarreCommandes, application, barre);
            // Each bar has its own catch: one whose type cannot be read, or whose cleaning throws,
            // is passed over and the next is tried. The final true therefore means that the walk
            // was finished, not that a control was deleted.
            try {
                AEDesc type;
                UtilAE::DonnePropriete(cible, barre, type, kTypeBarre, plat::typeEnumerated);
                // The size is tested first, so the code is read from exactly four bytes.
                if (type.Donnees().size() == 4 && plat::CodeDesDonnees(type.Donnees()) == kBarreSurgissante)
                    EnleveControlesElvorin(cible, barre);
            } catch (...) {
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool EstActivee(const AEDesc& cible, const AEDesc& objet)
{
    try {
        AEDesc valeur;
        UtilAE::DonnePropriete(cible, objet, valeur, plat::CodeQuatreCar("enbl"), plat::typeBoolean);
        return UtilAE::LisBooleenDesc(valeur);
    } catch (...) {
        // An object whose state cannot be read counts as enabled.
        return true;
    }
}
