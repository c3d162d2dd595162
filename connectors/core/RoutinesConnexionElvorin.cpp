#include "connectors/core/RoutinesConnexionElvorin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/constants/NomsModules.h"
#include "base/io/DatesEtProcessus.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/defaults/ListeProprietes.h"

namespace RoutinesConnexionElvorin {

namespace {

using plat::CodeQuatreCar;
using plat::ValeurPref;
namespace cst = CstApiElvorin;

constexpr OSType kNull = CodeQuatreCar("null");
constexpr OSType kDic = CodeQuatreCar("ODic");
constexpr OSType kGui = CodeQuatreCar("OGui");

// The tool names by index; the order is the table's.
constexpr const char* kNomsOutils[kNbCommandes] = {
    cst::kModuleCorrecteur,
    cst::kDictionnaireDernierChoisi,
    cst::kDictionnaireDefinitions,
    cst::kDictionnaireLocutions,
    cst::kDictionnaireSynonymes,
    cst::kDictionnaireAntonymes,
    cst::kDictionnaireCooccurrences,
    cst::kDictionnaireFamille,
    cst::kDictionnaireAnalogies,
    cst::kDictionnaireCitations,
    cst::kDictionnaireAnagrammes,
    cst::kDictionnaireConjugaison,
    cst::kGuideDernierChoisi,
    cst::kGuideOrthographe,
    cst::kGuideLexique,
    cst::kGuideGrammaire,
    cst::kGuideSyntaxe,
    cst::kGuidePonctuation,
    cst::kGuideStyle,
    cst::kGuideTypographie,
    cst::kGuideRedaction,
    cst::kGuidePointsDeLangue,
    cst::kGuideRectifications,
    cst::kDictionnaireHistorique,
    cst::kDictionnaireIllustrations,
    cst::kGuideHistorique,
    cst::kGuideFavoris,
};

// The bundle's information dictionary; none when the file is missing, not
// a regular file, over 1 MiB or unreadable.
std::optional<ValeurPref> InfoPaquet(const std::string& paquet)
{
    if (paquet.empty()) return std::nullopt;
    const std::string chemin = paquet + "/Contents/Info.plist";
    struct stat st {};
    if (stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (1 << 20)) return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream tampon;
    tampon << f.rdbuf();
    const std::string texte = tampon.str();
    ValeurPref info;
    if (!LisListeProprietes(texte.data(), texte.size(), &info) || !info.EstDictionnaire()) return std::nullopt;
    return info;
}

std::string ChaineInfo(const ValeurPref& info, const char* cle)
{
    const ValeurPref* v = info.Cherche(cle);
    return v != nullptr && v->EstChaine() ? v->DonneChaine() : std::string();
}

// The application's name for the Trash notice: the bundle folder's last
// component without its extension.
std::string NomApplication(const std::string& paquet)
{
    std::string nom = paquet;
    while (nom.size() > 1 && nom.back() == '/') nom.pop_back();
    const auto barre = nom.rfind('/');
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    const auto point = nom.rfind('.');
    if (point != std::string::npos && point > 0) nom.erase(point);
    return nom;
}

void AvisCorbeille(const std::string& paquet)
{
    const UniChaine nom(NomApplication(paquet), UniChaine::kCodageUTF8);
    UniChaine message(UniChaine::kCodageUTF8,
                      "Impossible d’ouvrir l’application “%s” car elle se trouve dans la corbeille.",
                      nom.PreteCString(UniChaine::kCodageUTF8));
    MessageAlerteChaines(
        TypesDialogue::kNiveauInformation, message,
        UniChaine("Pour ouvrir cette application, retirez-la de la corbeille.", UniChaine::kCodageUTF8),
        TypesDialogue::kSorteOK);
}

bool TrouveElvorin(plat::ProcessSerialNumber& psn)
{
    auto& acces = Acces();
    return acces.trouveProcessus ? acces.trouveProcessus(EstProcessusElvorinCourant, psn)
                                 : TrouveProcessusSelon(EstProcessusElvorinCourant, psn);
}

// At most `taille` bytes of UTF-8, cut before a character that would not
// fit whole.
std::string CoupeUtf8(const char* texte, std::size_t taille)
{
    if (texte == nullptr) return {};
    std::string s(texte);
    if (s.size() <= taille) return s;
    std::size_t n = taille;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    s.resize(n);
    return s;
}

}  // namespace

const InfoCommande gMenuInfoCommandes[kNbCommandes] = {
    {CodeQuatreCar("OCor"), kNull},
    {kDic, kNull},
    {kDic, CodeQuatreCar("TDef")},
    {kDic, CodeQuatreCar("TLoc")},
    {kDic, CodeQuatreCar("TSyn")},
    {kDic, CodeQuatreCar("TAnt")},
    {kDic, CodeQuatreCar("TCom")},
    {kDic, CodeQuatreCar("TFam")},
    {kDic, CodeQuatreCar("TAlg")},
    {kDic, CodeQuatreCar("TCit")},
    {kDic, CodeQuatreCar("TAgr")},
    {kDic, CodeQuatreCar("TCjg")},
    {kGui, kNull},
    {kGui, CodeQuatreCar("TOrt")},
    {kGui, CodeQuatreCar("TLex")},
    {kGui, CodeQuatreCar("TGrm")},
    {kGui, CodeQuatreCar("TStx")},
    {kGui, CodeQuatreCar("TPon")},
    {kGui, CodeQuatreCar("TSty")},
    {kGui, CodeQuatreCar("TTyp")},
    {kGui, CodeQuatreCar("TRed")},
    {kGui, CodeQuatreCar("TPDL")},
    {kGui, CodeQuatreCar("TRct")},
    {kDic, CodeQuatreCar("THis")},
    {kDic, CodeQuatreCar("TIll")},
    {kGui, CodeQuatreCar("THis")},
    {kGui, CodeQuatreCar("TFav")},
};

AccesApplicationElvorin& Acces()
{
    static AccesApplicationElvorin acces;
    return acces;
}

int ConvertisOutilAIndexCommande(const char* outil)
{
    if (outil == nullptr) return 0;
    for (int i = 0; i < kNbCommandes; ++i)
        if (std::strcmp(outil, kNomsOutils[i]) == 0) return i;
    return 0;
}

InfoCommande DonneCommande(const char* outil, const ParametresConnexion& parametres)
{
    if (parametres.connaitCorrecteurCourriel && outil != nullptr &&
        std::strcmp(outil, cst::kCorrecteurAutomatiqueCourriel) == 0)
        return kCommandeCorrecteurCourriel;
    return gMenuInfoCommandes[ConvertisOutilAIndexCommande(outil)];
}

bool EstEditionCourante(const std::string& paquet)
{
    const auto info = InfoPaquet(paquet);
    if (!info) return false;
    return ChaineInfo(*info, "CFBundleVersion").rfind(kPrefixeEditionCourante, 0) == 0;
}

bool EstProcessusElvorinCourant(const plat::DescriptionProcessus& processus)
{
    const std::string paquet = plat::ProcessusAE::PaquetDuProgramme(processus.cheminExecutable);
    const auto info = InfoPaquet(paquet);
    if (!info || ChaineInfo(*info, "CFBundleIdentifier") != kIdentifiantElvorin) return false;
    const std::string programme = ChaineInfo(*info, "CFBundleExecutable");
    if (programme.empty() || processus.cheminExecutable != paquet + "/Contents/MacOS/" + programme) return false;
    return ChaineInfo(*info, "CFBundleVersion").rfind(kPrefixeEditionCourante, 0) == 0;
}

bool LanceElvorin(plat::ProcessSerialNumber& psn)
{
    try {
        if (TrouveElvorin(psn)) return true;
        auto& acces = Acces();
        std::string paquet;
        OSStatus statut =
            acces.trouvePaquet ? acces.trouvePaquet(kSignatureElvorin, paquet) : kStatutApplicationIntrouvable;
        if (statut == 0) {
            // A bundle of another edition is neither started nor reported.
            if (!EstEditionCourante(paquet)) return false;
            statut = acces.lanceEnArrierePlan ? acces.lanceEnArrierePlan(paquet) : kStatutApplicationIntrouvable;
            if (statut == 0 && !TrouveElvorin(psn)) statut = kStatutAucunProcessus;
        }
        if (statut == kStatutApplicationDansCorbeille) AvisCorbeille(paquet);
        return statut == 0;
    } catch (...) {
        return false;
    }
}

int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur,
               const ParametresConnexion& parametres)
{
    try {
        const bool avecTexteur = texteur != nullptr && *texteur != 0;
        if (avecTexteur && std::strlen(texteur) > kTailleMaxTexte) {
            std::fprintf(stderr, "Elvorin - requête d'outil refusée : nom de texteur de plus de %zu octets\n",
                         kTailleMaxTexte);
            return 0;
        }
        plat::ProcessSerialNumber psn;
        if (!LanceElvorin(psn)) return 0;
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        const InfoCommande commande = DonneCommande(outil, parametres);
        AppleEvent evenement = AEDesc::Evenement(kClasseRequete, kIdRequeteOutil, cible, -1, 0);
        AEDesc d;
        UtilAE::CreeDescEnum(commande.ouvrage, d);
        evenement.MetsParametre(plat::keyDirectObject, d);
        UtilAE::CreeDescEnum(commande.outil, d);
        evenement.MetsParametre(CodeQuatreCar("Ouvr"), d);
        const std::string titreCoupe = CoupeUtf8(titre, kTailleMaxTexte);
        UtilAE::CreeDescTexte(titreCoupe.c_str(), d);
        evenement.MetsParametre(CodeQuatreCar("titr"), d);
        UtilAE::CreeDescTexte("", d);
        evenement.MetsParametre(CodeQuatreCar("mot "), d);
        evenement.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(version));
        if (avecTexteur)
            UtilAE::CreeDescTexte(texteur, d);
        else
            UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(getpid())}, d);
        evenement.MetsParametre(CodeQuatreCar("txtr"), d);
        plat::EnvoiAE::Envoie(evenement, nullptr, plat::kAENoReply | plat::kAENeverInteract, parametres.delaiTicks);
    } catch (...) {
    }
    return 0;
}

}  // namespace RoutinesConnexionElvorin
