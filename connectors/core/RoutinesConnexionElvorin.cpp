/*
 * Turns a tool name or command index into a pair of codes and sends them to the application as an
 * Apple event. A tool request first finds the running process; failing that, it looks up the
 * bundle, checks its edition, launches it and searches again. Only then is the event built and
 * sent. The close request does the search alone and launches nothing. The process walk, the bundle
 * look-up and the launch go through the one object Acces returns, so replacing a member there
 * affects all these routines. The routines that search, launch or send stop exceptions at their
 * own boundary.
 */
#include "connectors/core/RoutinesConnexionElvorin.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/ProcessusAE.h"

namespace RoutinesConnexionElvorin {

namespace {

using plat::CodeQuatreCar;
using plat::RegistreApplications;
namespace cst = CstApiElvorin;

constexpr OSType kNull = CodeQuatreCar("null");
constexpr OSType kDic = CodeQuatreCar("ODic");
constexpr OSType kGui = CodeQuatreCar("OGui");

// The tool names by command index; the order is the table's.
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

// The line on the error stream of an exception a routine stopped: the
// routine's name and what the exception says. Called inside the handler.
void SignaleException(const char* routine) noexcept
{
    // Rethrows the exception being handled to recover its type, so one function serves every catch
    // (...) below. With no exception in flight, this throw would end the program.
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Elvorin - %s interrompu : %s\n", routine, e.what());
    } catch (...) {
        std::fprintf(stderr, "Elvorin - %s interrompu : exception inconnue\n", routine);
    }
}

const InfoCommande& Ligne(int index)
{
    // Both -1 and 27 fall back to row 0, so a bad menu tag opens the corrector instead of reading
    // outside the table.
    return gMenuInfoCommandes[index >= 0 && index < kNbCommandes ? index : 0];
}

bool TrouveElvorin(plat::ProcessSerialNumber& psn)
{
    const auto& trouve = Acces().trouveProcessus;
    // The member is tested first because calling an empty std::function throws; an emptied one
    // simply finds nothing.
    return trouve && trouve(EstProcessusElvorin, psn);
}

OSStatus TrouvePaquet(std::string& paquet)
{
    const auto& trouve = Acces().trouvePaquet;
    return trouve ? trouve(kSignatureElvorin, paquet) : kStatutApplicationIntrouvable;
}

// The application's name for the Trash notice: the bundle folder's last
// component without its extension.
std::string NomApplication(const std::string& paquet)
{
    // Trailing slashes go first, otherwise the last component would be empty:
    // "/Applications/Essai.app/" becomes "/Applications/Essai.app", then "Essai.app", then
    // "Essai".
    std::string nom = paquet;
    while (nom.size() > 1 && nom.back() == '/') nom.pop_back();
    const auto barre = nom.rfind('/');
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    const auto point = nom.rfind('.');
    // A dot in first position is part of the name, not the start of an extension, so ".app" stays
    // whole.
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

// At most `taille` bytes, cut before a UTF-8 character that would not fit
// whole. The walk back goes over at most three continuation bytes and
// must end on a lead byte; otherwise the text is not UTF-8 there (a Mac
// Roman title from the agent: "é" is 0x8E) and is cut at `taille`.
std::string CoupeUtf8(const char* texte, std::size_t taille)
{
    if (texte == nullptr) return {};
    std::string s(texte);
    if (s.size() <= taille) return s;
    const auto octet = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // n is the index of the first byte dropped. With a limit of 255 and "é" (0xC3 0xA9) at bytes
    // 254 and 255, byte 255 is a continuation, the walk stops on 0xC3 at 254, and 254 bytes are
    // kept. When byte 255 starts a character, nothing is walked back and 255 are kept.
    std::size_t n = taille;
    int suites = 0;
    while (suites < 3 && n > 0 && (octet(n) & 0xC0) == 0x80) {
        --n;
        ++suites;
    }
    if (suites > 0 && (octet(n) & 0xC0) != 0xC0) n = taille;
    s.resize(n);
    return s;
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
    // A null text is sent as an empty one, so the parameter is present in the event either way.
    UtilAE::CreeDescTexte(texte != nullptr ? texte : "", d);
    e.AjouteParametre(cle, d);
}

void Envoie(StAppleEvent& e, const ParametresConnexion& parametres)
{
    // No reply is asked for, hence the null reply argument.
    plat::EnvoiAE::Envoie(e.mEvenement, nullptr, plat::kAENoReply | plat::kAENeverInteract, parametres.delaiTicks);
}

// The tool request to the running application, its parameters in their
// order; `texteur` null: the host's serial number instead.
void EnvoieRequeteOutil(const plat::ProcessSerialNumber& application, const InfoCommande& commande, const char* titre,
                        const char* mot, std::int32_t version, const char* texteur,
                        const plat::ProcessSerialNumber& hote, const ParametresConnexion& parametres)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(application, cible);
    StAppleEvent e(kClasseRequete, kIdRequeteOutil, cible);
    AjouteCode(e, plat::keyDirectObject, commande.objet);
    AjouteCode(e, CodeQuatreCar("Ouvr"), commande.ouvrage);
    // The shortened copy is a temporary that lives until the end of this statement, long enough
    // for the pointer passed here.
    AjouteTexte(e, CodeQuatreCar("titr"), CoupeUtf8(titre, kTailleMaxTexte).c_str());
    AjouteTexte(e, CodeQuatreCar("mot "), mot);
    e.AjouteParametre(CodeQuatreCar("Vers"), StAEDescriptor(version));
    // One key carries two kinds of value: the texteur's name as text, or the address of the host
    // process. The receiver has to look at the descriptor's type to know which it got.
    AEDesc d;
    if (texteur != nullptr)
        UtilAE::CreeDescTexte(texteur, d);
    else
        UtilAE::CreeAdresseClient(hote, d);
    e.AjouteParametre(CodeQuatreCar("txtr"), d);
    Envoie(e, parametres);
}

}  // namespace

// Rows must stay in step with kNomsOutils, since a name's position there is the row read here: the
// synonyms name is at index 4, and row 4 is "ODic" with "TSyn". The last four rows mix
// dictionaries and guides, so the work cannot be deduced from a range of indexes.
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

bool AccesApplicationElvorin::TrouveProcessusDePaquet(
    const std::function<bool(const plat::DescriptionProcessus&)>& test, plat::ProcessSerialNumber& psn)
{
    if (!test) return false;
    std::string programme;
    for (const pid_t pid : plat::ListeProcessus()) {
        // The path test comes before the full description because it is the cheaper one and rules
        // out programs that lie in no bundle. A process whose path cannot be read is skipped as
        // well.
        if (!plat::LisCheminProgramme(pid, programme) || plat::ProcessusAE::PaquetDuProgramme(programme).empty())
            continue;
        plat::DescriptionProcessus description;
        if (!plat::DecrisProcessus(pid, description, false)) continue;  // ended meanwhile
        if (test(description)) {
            // A serial number here is a zero high part and the process id as the low part;
            // LanceOutil builds its own the same way.
            psn = {0, static_cast<std::uint32_t>(pid)};
            return true;
        }
    }
    return false;
}

OSStatus AccesApplicationElvorin::TrouvePaquetInstalle(OSType signature, std::string& paquet)
{
    return RegistreApplications::TrouveParSignature(signature, true, paquet);
}

OSStatus AccesApplicationElvorin::LanceEnArrierePlan(const std::string& paquet)
{
    pid_t pid = 0;
    // The process id is dropped: LanceElvorin searches the process table again, which also checks
    // that the started program is the expected one.
    return RegistreApplications::Lance(
        paquet, {{RegistreApplications::kCleLancement, RegistreApplications::kLancementArrierePlan}}, pid);
}

AccesApplicationElvorin& Acces()
{
    // Built on first use and shared by the whole process. Replacing a member is not synchronised,
    // so it belongs before other threads start calling these routines.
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
    // Tested before the table because the mail corrector has no row there. For a caller without
    // the flag, its name is unknown to the table and gives the ordinary corrector.
    if (parametres.connaitCorrecteurCourriel && outil != nullptr && std::strcmp(outil, kOutilCorrecteurCourriel) == 0)
        return kCommandeCorrecteurCourriel;
    return gMenuInfoCommandes[ConvertisOutilAIndexCommande(outil)];
}

bool EstVersionElvorinCompatible(const std::string& paquet)
{
    // Searching backwards from position 0 can match only at the very start: "7.2" passes, while
    // "17.2" and a bare "7" do not.
    return !paquet.empty() &&
           RegistreApplications::ChaineInfo(paquet, "CFBundleVersion").rfind(kPrefixeVersionCompatible, 0) == 0;
}

bool EstProcessusElvorin(const plat::DescriptionProcessus& processus)
{
    if (processus.cheminExecutable.empty()) return false;
    const std::string paquet = plat::ProcessusAE::PaquetDuProgramme(processus.cheminExecutable);
    if (paquet.empty() || RegistreApplications::ChaineInfo(paquet, "CFBundleIdentifier") != kIdentifiantElvorin)
        return false;
    const std::string programme = RegistreApplications::ChaineInfo(paquet, "CFBundleExecutable");
    // The exact path comparison rejects a helper program in the same bundle. For
    // "/Applications/Essai.app" declaring "Essai", only
    // "/Applications/Essai.app/Contents/MacOS/Essai" is accepted. An empty declared name is
    // refused before the path is built.
    if (programme.empty() || processus.cheminExecutable != paquet + "/Contents/MacOS/" + programme) return false;
    return EstVersionElvorinCompatible(paquet);
}

bool ElvorinEstLance()
{
    try {
        plat::ProcessSerialNumber psn;
        return TrouveElvorin(psn);
    } catch (...) {
        SignaleException("ElvorinEstLance");
        return false;
    }
}

bool LanceElvorin(plat::ProcessSerialNumber& psn, OSStatus& statut)
{
    statut = 0;
    try {
        // An application already running is used as it is, without a bundle look-up, and the
        // status stays 0.
        if (TrouveElvorin(psn)) return true;
        std::string paquet;
        statut = TrouvePaquet(paquet);
        if (statut == 0) {
            // A bundle of another edition is neither started nor reported.
            if (!EstVersionElvorinCompatible(paquet)) {
                // Returns here, so an application of another edition gives a false result and a
                // status but no notice.
                statut = kStatutAucunProcessus;
                return false;
            }
            const auto& lance = Acces().lanceEnArrierePlan;
            statut = lance ? lance(paquet) : kStatutApplicationIntrouvable;
            // A successful launch does not fill psn, so the walk runs a second time. If the new
            // process has already ended or fails the test, the status turns the success into a
            // failure.
            if (statut == 0 && !TrouveElvorin(psn)) statut = kStatutAucunProcessus;
        }
        // The look-up gives the bundle's folder along with this status, and the notice takes the
        // application's name from it.
        if (statut == kStatutApplicationDansCorbeille) AvisCorbeille(paquet);
        return statut == 0;
    } catch (...) {
        SignaleException("LanceElvorin");
        // The status keeps its last value, which may still be 0 if the first search threw. Callers
        // must go by the return value.
        return false;
    }
}

int CalculeEtatInstallationElvorin(OSStatus& statut)
{
    statut = 0;
    try {
        plat::ProcessSerialNumber psn;
        // A running application answers for itself: EstProcessusElvorin has already checked its
        // version, so no bundle is looked up and the status is 0.
        if (TrouveElvorin(psn)) return 0;
        std::string paquet;
        statut = TrouvePaquet(paquet);
        // A copy found only in the Trash has a non-zero status and so counts as not found.
        if (statut != 0) return 3;
        return EstVersionElvorinCompatible(paquet) ? 0 : 1;
    } catch (...) {
        SignaleException("CalculeEtatInstallationElvorin");
        return 3;
    }
}

int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur,
               const ParametresConnexion& parametres)
{
    try {
        // An empty name is treated like a null one, so the request carries this process's address
        // instead of an empty text.
        const bool avecTexteur = texteur != nullptr && *texteur != 0;
        // Checked before the launch, so a refused request does not start the application. A name
        // of 255 bytes passes and one of 256 is refused; it is not cut like the title, since a
        // shortened name would no longer be the texteur's.
        if (avecTexteur && std::strlen(texteur) > kTailleMaxTexte) {
            std::fprintf(stderr, "Elvorin - requête d'outil refusée : nom de texteur de plus de %zu octets\n",
                         kTailleMaxTexte);
            return 0;
        }
        plat::ProcessSerialNumber application;
        OSStatus statut = 0;
        if (!LanceElvorin(application, statut)) return 0;
        // Stands for the host when there is no texteur name; with one, EnvoieRequeteOutil ignores
        // it.
        const plat::ProcessSerialNumber moi{0, static_cast<std::uint32_t>(getpid())};
        EnvoieRequeteOutil(application, DonneCommande(outil, parametres), titre, "", version,
                           avecTexteur ? texteur : nullptr, moi, parametres);
    } catch (...) {
        SignaleException("LanceOutil");
    }
    return 0;
}

int LanceOutilParIndex(const char* titre, std::int32_t version, int index, const plat::ProcessSerialNumber& hote,
                       const char* mot, const ParametresConnexion& parametres)
{
    try {
        plat::ProcessSerialNumber application;
        OSStatus statut = 0;
        if (!LanceElvorin(application, statut)) return 0;
        // The null texteur makes the request carry the address of hote, which may be another
        // process than this one.
        EnvoieRequeteOutil(application, Ligne(index), titre, mot, version, nullptr, hote, parametres);
    } catch (...) {
        SignaleException("LanceOutilParIndex");
    }
    return 0;
}

void EnvoieFermeModuleDuCourriel(const char* idCourriel, const ParametresConnexion& parametres)
{
    try {
        plat::ProcessSerialNumber application;
        // Searches without launching: an application that is not running has no module to close.
        if (!TrouveElvorin(application)) return;
        AEDesc cible;
        UtilAE::CreeAdresseClient(application, cible);
        StAppleEvent e(kClasseRequete, kIdFermeModuleCourriel, cible);
        AjouteTexte(e, CodeQuatreCar("idCo"), idCourriel);
        Envoie(e, parametres);
    } catch (...) {
        SignaleException("EnvoieFermeModuleDuCourriel");
    }
}

}  // namespace RoutinesConnexionElvorin
