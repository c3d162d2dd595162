#include "agent/RoutinesConnexionElvorin.h"

#include <unistd.h>

#include <cstring>

#include "base/io/DatesEtProcessus.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"

namespace RoutinesConnexionElvorin {

namespace {

using plat::CodeQuatreCar;
using plat::RegistreApplications;

constexpr OSType kSansOuvrage = CodeQuatreCar("null");
constexpr OSType kCorrecteur = CodeQuatreCar("OCor");
constexpr OSType kCorrectionAutomatique = CodeQuatreCar("TAut");

// The tool names, by command index.
constexpr const char* kNomsOutils[kNbCommandes] = {"Correcteur",
                                                   "DictionnaireDernierChoisi",
                                                   "Definitions",
                                                   "Locutions",
                                                   "Synonymes",
                                                   "Antonymes",
                                                   "Cooccurrences",
                                                   "Famille",
                                                   "Analogies",
                                                   "Citations",
                                                   "Anagrammes",
                                                   "Conjugaison",
                                                   "GuideDernierChoisi",
                                                   "Orthographe",
                                                   "Lexique",
                                                   "Grammaire",
                                                   "Syntaxe",
                                                   "Ponctuation",
                                                   "Style",
                                                   "Typographie",
                                                   "Redaction",
                                                   "PointsDeLangue",
                                                   "Rectifications",
                                                   "DictionnaireHistorique",
                                                   "Illustrations",
                                                   "GuideHistorique",
                                                   "Favoris"};

const InfoCommande& Ligne(int index)
{
    return gMenuInfoCommandes[index >= 0 && index < kNbCommandes ? index : 0];
}

bool EstProcessusElvorinDecrit(const plat::DescriptionProcessus& d)
{
    return EstProcessusElvorin(DonneInfoProcessus(d));
}

// The two look-ups by signature: the installed bundles, then with the
// Trash (which alone answers kStatutApplicationDansCorbeille).
OSStatus TrouveApplication(std::string& paquet)
{
    const OSStatus statut = RegistreApplications::TrouveParSignature(kSignatureElvorin, false, paquet);
    if (statut == 0) return statut;
    return RegistreApplications::TrouveParSignature(kSignatureElvorin, true, paquet);
}

// The bundle's file name without its extension.
std::string NomSansExtension(const std::string& paquet)
{
    std::string nom = paquet.substr(paquet.rfind('/') + 1);
    const std::size_t point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.resize(point);
    return nom;
}

void AvertisCorbeille(const std::string& paquet)
{
    std::string entete = "Impossible d’ouvrir l’application “%@” car elle se trouve dans la corbeille.";
    entete.replace(entete.find("%@"), 2, NomSansExtension(paquet));
    MessageAlerteChaines(
        TypesDialogue::kNiveauInformation, UniChaine(entete.c_str(), UniChaine::kCodageUTF8),
        UniChaine("Pour ouvrir cette application, retirez-la de la corbeille.", UniChaine::kCodageUTF8),
        TypesDialogue::kSorteOK);
}

void AjouteCode(StAppleEvent& e, AEKeyword cle, OSType code)
{
    AEDesc d;
    UtilAE::CreeDescEnum(code, d);
    e.AjouteParametre(cle, d);
}

void AjouteTexte(StAppleEvent& e, AEKeyword cle, const char* texte)
{
    AEDesc d;
    UtilAE::CreeDescTexte(texte != nullptr ? texte : "", d);
    e.AjouteParametre(cle, d);
}

void AjoutePSN(StAppleEvent& e, AEKeyword cle, const plat::ProcessSerialNumber& psn)
{
    AEDesc d;
    UtilAE::CreeAdresseClient(psn, d);
    e.AjouteParametre(cle, d);
}

// The tool request, its parameters in their order; `texteur` null: the
// host's serial number instead.
void EnvoieRequeteOutil(const AEDesc& cible, const InfoCommande& commande, const char* titre, const char* mot,
                        std::int32_t version, const char* texteur, const plat::ProcessSerialNumber& hote)
{
    StAppleEvent e(kClasseRequete, kIdRequeteOutil, cible);
    AjouteCode(e, plat::keyDirectObject, commande.objet);
    AjouteCode(e, CodeQuatreCar("Ouvr"), commande.ouvrage);
    AjouteTexte(e, CodeQuatreCar("titr"), titre);
    AjouteTexte(e, CodeQuatreCar("mot "), mot);
    e.AjouteParametre(CodeQuatreCar("Vers"), StAEDescriptor(version));
    if (texteur != nullptr)
        AjouteTexte(e, CodeQuatreCar("txtr"), texteur);
    else
        AjoutePSN(e, CodeQuatreCar("txtr"), hote);
    e.Envoie(kPrioriteHaute);
}

}  // namespace

const InfoCommande gMenuInfoCommandes[kNbCommandes] = {
    {kCorrecteur, kSansOuvrage},
    {CodeQuatreCar("ODic"), kSansOuvrage},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TDef")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TLoc")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TSyn")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TAnt")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TCom")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TFam")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TAlg")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TCit")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TAgr")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TCjg")},
    {CodeQuatreCar("OGui"), kSansOuvrage},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TOrt")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TLex")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TGrm")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TStx")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TPon")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TSty")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TTyp")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TRed")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TPDL")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TRct")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("THis")},
    {CodeQuatreCar("ODic"), CodeQuatreCar("TIll")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("THis")},
    {CodeQuatreCar("OGui"), CodeQuatreCar("TFav")},
};

int ConvertisOutilAIndexCommande(const char* outil)
{
    if (outil == nullptr) return 0;
    for (int i = 0; i < kNbCommandes; ++i)
        if (std::strcmp(outil, kNomsOutils[i]) == 0) return i;
    return 0;
}

bool EstVersionElvorinCompatible(const std::string& paquet)
{
    return RegistreApplications::ChaineInfo(paquet, "CFBundleVersion").rfind(kPrefixeVersionCompatible, 0) == 0;
}

bool EstProcessusElvorin(const InfoProcessus& info)
{
    const auto id = info.find("CFBundleIdentifier");
    const auto chemin = info.find("BundlePath");
    return id != info.end() && id->second == kIdentifiantElvorin && chemin != info.end() &&
           EstVersionElvorinCompatible(chemin->second);
}

bool ElvorinEstLance()
{
    try {
        plat::ProcessSerialNumber psn;
        return TrouveProcessusSelon(EstProcessusElvorinDecrit, psn);
    } catch (...) {
        return false;
    }
}

bool LanceElvorin(plat::ProcessSerialNumber& psn, OSStatus& statut)
{
    statut = 0;
    try {
        if (TrouveProcessusSelon(EstProcessusElvorinDecrit, psn)) return true;
        std::string paquet;
        statut = TrouveApplication(paquet);
        if (statut == 0 && EstVersionElvorinCompatible(paquet)) {
            pid_t pid = 0;
            statut = RegistreApplications::Lance(
                paquet, {{RegistreApplications::kCleLancement, RegistreApplications::kLancementArrierePlan}}, pid);
        }
        if (statut == 0 && !TrouveProcessusSelon(EstProcessusElvorinDecrit, psn)) statut = plat::kStatutAucunProcessus;
        if (statut == plat::kStatutApplicationDansCorbeille) AvertisCorbeille(paquet);
        return statut == 0;
    } catch (...) {
        return false;
    }
}

int CalculeEtatInstallationElvorin(OSStatus& statut)
{
    statut = 0;
    try {
        plat::ProcessSerialNumber psn;
        if (TrouveProcessusSelon(EstProcessusElvorinDecrit, psn)) return 0;
        std::string paquet;
        statut = TrouveApplication(paquet);
        if (statut != 0) return 3;
        return EstVersionElvorinCompatible(paquet) ? 0 : 1;
    } catch (...) {
        return 3;
    }
}

int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur)
{
    try {
        plat::ProcessSerialNumber psn;
        OSStatus statut = 0;
        if (!LanceElvorin(psn, statut)) return 0;
        const bool courriel = outil != nullptr && std::strcmp(outil, kOutilCorrecteurCourriel) == 0;
        const InfoCommande commande =
            courriel ? InfoCommande{kCorrecteur, kCorrectionAutomatique} : Ligne(ConvertisOutilAIndexCommande(outil));
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        plat::ProcessSerialNumber moi;
        moi.lowLongOfPSN = static_cast<std::uint32_t>(getpid());
        EnvoieRequeteOutil(cible, commande, titre, "", version, texteur != nullptr && *texteur != 0 ? texteur : nullptr,
                           moi);
    } catch (...) {
    }
    return 0;
}

int LanceOutilParIndex(const char* titre, std::int32_t version, int index, const plat::ProcessSerialNumber& hote,
                       const char* mot)
{
    try {
        plat::ProcessSerialNumber psn;
        OSStatus statut = 0;
        if (!LanceElvorin(psn, statut)) return 0;
        AEDesc cible;
        UtilAE::CreeAdresseSignature(kSignatureElvorin, cible);
        EnvoieRequeteOutil(cible, Ligne(index), titre, mot, version, nullptr, hote);
    } catch (...) {
    }
    return 0;
}

void EnvoieFermeModuleDuCourriel(const char* idCourriel)
{
    try {
        if (!ElvorinEstLance()) return;
        AEDesc cible;
        UtilAE::CreeAdresseSignature(kSignatureElvorin, cible);
        StAppleEvent e(kClasseRequete, kIdFermeModuleCourriel, cible);
        AjouteTexte(e, CodeQuatreCar("idCo"), idCourriel);
        e.Envoie(kPrioriteHaute);
    } catch (...) {
    }
}

}  // namespace RoutinesConnexionElvorin
