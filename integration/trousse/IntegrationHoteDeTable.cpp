/*
 * Turns one row of a constant table into an integration description, and answers whether a host
 * has its connector. IntegrationDeLigne makes a builder for a rank; Configure gives it the row's
 * recognition, then the steps of its family, with paths from CopiesDe, MacrosDe or the Entourage
 * constants. Application starts from the same row: the agent family is judged by one preference,
 * the others by the base class, with a date check added for Word 2004. Configure and Application
 * must agree on the agent's domain and key, and on the macro paths.
 */
#include "integration/trousse/IntegrationHoteDeTable.h"

#include <sys/stat.h>

#include <vector>

#include "base/io/DossierPreferences.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionEtLogique.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionMetsPreferences.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAGestionRessources.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/defaults/PreferencesUtilisateur.h"

namespace integ {

using F = IntegrationHoteDeTable::Famille;

// A row's position is the template argument of its class in the header, so a row inserted or moved
// shifts the aliases after it. The last column is another rank, counted within the family: Word
// 2004 is row 18 but entry 2 of MacrosDe. The agent rows have no table of their own and leave it
// at 0.
const IntegrationHoteDeTable::Ligne IntegrationHoteDeTable::kLignes[kNbLignes] = {
    {"IntegrationIllustratorCS2", "Illustrator CS2", "com.adobe.illustrator", "ART5", "ai", 12, 13, true, F::Copies, 0},
    {"IntegrationIllustratorCS3", "Illustrator CS3", "com.adobe.illustrator", "ART5", "ai", 13, 14, true, F::Copies, 1},
    {"IntegrationIllustratorCS4", "Illustrator CS4", "com.adobe.illustrator", "ART5", "ai", 14, 15, true, F::Copies, 2},
    {"IntegrationIllustratorCS5", "Illustrator CS5", "com.adobe.illustrator", "ART5", "ai", 15, 16, true, F::Copies, 3},
    {"IntegrationInCopyCS3", "InCopy CS3", "com.adobe.InCopy", "InCd", "incd", 5000, 6000, true, F::Copies, 4},
    {"IntegrationInCopyCS4", "InCopy CS4", "com.adobe.InCopy", "InCd", "incd", 6000, 7000, true, F::Copies, 5},
    {"IntegrationInCopyCS5", "InCopy CS5", "com.adobe.InCopy", "InCd", "incd", 7000, 7500, true, F::Copies, 6},
    {"IntegrationInCopyCS5_5", "InCopy CS5.5", "com.adobe.InCopy", "InCd", "incd", 7500, 8000, true, F::Copies, 7},
    {"IntegrationInDesignCS2", "InDesign CS2", "com.adobe.InDesign", "InDn", "indd", 4000, 5000, true, F::Copies, 8},
    {"IntegrationInDesignCS3", "InDesign CS3", "com.adobe.InDesign", "InDn", "indd", 5000, 6000, true, F::Copies, 9},
    {"IntegrationInDesignCS4", "InDesign CS4", "com.adobe.InDesign", "InDn", "indd", 6000, 7000, true, F::Copies, 10},
    {"IntegrationInDesignCS5", "InDesign CS5", "com.adobe.InDesign", "InDn", "indd", 7000, 7500, true, F::Copies, 11},
    {"IntegrationInDesignCS5_5", "InDesign CS5.5", "com.adobe.InDesign", "InDn", "indd", 7500, 8000, true, F::Copies,
     12},
    {"IntegrationQuarkXPress6", "QuarkXPress", "com.quark.QuarkXPress", "XPR3", "qxp", 6, 10, true, F::Copies, 13},
    {"IntegrationEntourage2004", "Entourage 2004", nullptr, "OPIM", "eml", 11, 12, false, F::Courrier, 0},
    {"IntegrationEntourage2008", "Entourage 2008", "com.microsoft.Entourage", nullptr, "eml", 12, 13, false,
     F::Courrier, 1},
    {"IntegrationExcel2004", "Excel 2004", nullptr, "XCEL", "xls", 11, 12, true, F::Macros2004, 0},
    {"IntegrationPowerPoint2004", "PowerPoint 2004", nullptr, "PPT3", "ppt", 11, 12, true, F::Macros2004, 1},
    {"IntegrationWord2004", "Word 2004", nullptr, "MSWD", "doc", 11, 12, true, F::Macros2004, 2},
    {"IntegrationExcel2008", "Excel 2008", "com.microsoft.Excel", nullptr, "xls", 12, 13, false, F::Agent, 0},
    {"IntegrationPowerPoint2008", "PowerPoint 2008", "com.microsoft.Powerpoint", nullptr, "ppt", 12, 13, false,
     F::Agent, 0},
    {"IntegrationWord2008", "Word 2008", "com.microsoft.Word", nullptr, "doc", 12, 13, false, F::Agent, 0},
    {"IntegrationExcel2011", "Excel 2011", "com.microsoft.Excel", nullptr, "xls", 14, 15, false, F::Agent, 0},
    {"IntegrationPowerPoint2011", "PowerPoint 2011", "com.microsoft.Powerpoint", nullptr, "ppt", 14, 15, false,
     F::Agent, 0},
    {"IntegrationWord2011", "Word 2011", "com.microsoft.Word", nullptr, "doc", 14, 15, false, F::Agent, 0},
    {"IntegrationOutlook2011", "Outlook 2011", "com.microsoft.Outlook", nullptr, "eml", 14, 15, false, F::Agent, 0},
};

namespace {

struct CopieFichier {
    const char* source;
    const char* destination;
};
// What a Copies row installs: items outdated before the copies, the copies in order, and items
// outdated after them. Either outdated list may be empty.
struct Copies {
    std::vector<const char*> perimesAvant;
    std::vector<CopieFichier> copies;
    std::vector<const char*> perimesApres;
};

// rang is the row's rank within its family, 0 to 13, and must be in range, since it indexes the
// table directly. The table is built at the first call and lives until the program ends, so the
// reference stays valid.
const Copies& CopiesDe(int rang)
{
    static const char* kIllustrator = "${DOSSIER_APP}/Plug-Ins.localized/Elvorin";
    static const char* kPlugIns = "${DOSSIER_APP}/Plug-Ins/Elvorin";
    static const char* kQuorel = "${DOSSIER_APP}/Plug-Ins/Quorel";
    static const char* kScriptsInDesign = "${D}/Installer dans InDesign/Elvorin (Scripts InDesign)";
    static const char* kPanneau = "${DOSSIER_APP}/Scripts/Scripts Panel/Elvorin";
    // Same order as the Copies rows: Illustrator 0 to 3, InCopy 4 to 7, InDesign 8 to 12,
    // QuarkXPress 13. The two CS5.5 entries also outdate a CS5 plug-in lying inside the very
    // Quorel folder that they fill.
    static const Copies kTable[] = {
        {{kIllustrator},
         {{"${D}/Installer dans Illustrator/Installer dans Illustrator CS2/Elvorin (Illustrator)",
           "${DOSSIER_APP}/Plug-ins.localized/Quorel"}},
         {}},
        {{kIllustrator},
         {{"${D}/Installer dans Illustrator/Installer dans Illustrator CS3/Elvorin (Illustrator)",
           "${DOSSIER_APP}/Plug-ins.localized/Quorel"}},
         {}},
        {{kIllustrator},
         {{"${D}/Installer dans Illustrator/Installer dans Illustrator CS4/Elvorin (Illustrator)",
           "${DOSSIER_APP}/Plug-ins.localized/Quorel"}},
         {}},
        {{kIllustrator},
         {{"${D}/Installer dans Illustrator/Installer dans Illustrator CS5/Elvorin (Illustrator)",
           "${DOSSIER_APP}/Plug-ins.localized/Quorel"}},
         {}},
        {{kPlugIns}, {{"${D}/Installer dans InCopy/Quorel (Plug-Ins InCopy CS3)", kQuorel}}, {}},
        {{kPlugIns}, {{"${D}/Installer dans InCopy/Quorel (Plug-Ins InCopy CS4)", kQuorel}}, {}},
        {{kPlugIns}, {{"${D}/Installer dans InCopy/Quorel (Plug-Ins InCopy CS5)", kQuorel}}, {}},
        {{kPlugIns, "${DOSSIER_APP}/Plug-Ins/Quorel/Elvorin-InCopyCS5.InDesignPlugin"},
         {{"${D}/Installer dans InCopy/Quorel (Plug-Ins InCopy CS5.5)", kQuorel}},
         {}},
        {{kPlugIns},
         {{kScriptsInDesign, "${DOSSIER_APP}/Presets/Scripts/Elvorin"},
          {"${D}/Installer dans InDesign/Quorel (Plug-Ins InDesign CS2)", kQuorel}},
         {}},
        {{kPlugIns},
         {{kScriptsInDesign, kPanneau}, {"${D}/Installer dans InDesign/Quorel (Plug-Ins InDesign CS3)", kQuorel}},
         {}},
        {{kPlugIns},
         {{kScriptsInDesign, kPanneau}, {"${D}/Installer dans InDesign/Quorel (Plug-Ins InDesign CS4)", kQuorel}},
         {}},
        {{kPlugIns},
         {{kScriptsInDesign, kPanneau}, {"${D}/Installer dans InDesign/Quorel (Plug-Ins InDesign CS5)", kQuorel}},
         {}},
        {{kPlugIns, "${DOSSIER_APP}/Plug-Ins/Quorel/Elvorin-InDesignCS5.InDesignPlugin"},
         {{kScriptsInDesign, kPanneau}, {"${D}/Installer dans InDesign/Quorel (Plug-Ins InDesign CS5.5)", kQuorel}},
         {}},
        {{},
         {{"${D}/Installer dans QuarkXPress/Elvorin (Scripts QuarkXPress)", "${DOSSIER_APP}/Scripts/Quorel"}},
         {"${DOSSIER_APP}/Scripts/Elvorin"}},
    };
    return kTable[rang];
}

// The three paths must end with a slash, because Configure and Application append the bare file
// name to them.
struct Macros {
    std::vector<const char*> fichiers;
    const char* source;
    const char* francais;
    const char* anglais;
};

// Rank 0 is Excel, 1 PowerPoint, 2 Word; Application recognises Word by that 2, so the order
// matters beyond this table.
const Macros& MacrosDe(int rang)
{
    static const Macros kTable[] = {
        {{"Elvorin Excel.xla", "Menu Elvorin - Excel.xla"},
         "${D}/Installer dans Excel/Macros/",
         "${DOSSIER_APP}/Office/Démarre/Excel/",
         "${DOSSIER_APP}/Office/Startup/Excel/"},
        {{"Elvorin PP X.ppa", "Menu Elvorin PP X.ppa"},
         "${D}/Installer dans PowerPoint/Macros/",
         "${DOSSIER_APP}/Office/Démarre/PowerPoint/",
         "${DOSSIER_APP}/Office/Startup/PowerPoint/"},
        {{"Macros Elvorin - Word 2004", "Menu Elvorin - Word"},
         "${D}/Installer dans Word/",
         "${DOSSIER_APP}/Office/Démarre/Word/",
         "${DOSSIER_APP}/Office/Startup/Word/"},
    };
    return kTable[rang];
}

constexpr char kScriptsEntourage[] = "${D}/Installer dans Entourage/Elvorin (Scripts Entourage)";
// Relative to the home folder: Configure puts «~/» before them for the actions, but hands them
// bare to the folder condition.
constexpr const char* kMenusEntourage[] = {
    "Documents/Données utilisateurs Microsoft/Entourage Script Menu Items",
    "Documents/Microsoft User Data/Entourage Script Menu Items",
};

// Configure writes this key and Application reads it. Excel 2008 and Excel 2011 have the same
// identifier, hence one key, «VisibleDans com.microsoft.Excel», and one answer for both.
// identifiant must not be null, which holds for each agent row.
std::string CleAgent(const char* identifiant)
{
    return std::string("VisibleDans ") + identifiant;
}

// A file's modification date (what a copy gives it), the nearest to a
// creation date that every file system keeps; none when it cannot be read.
std::optional<timespec> DateFichier(const std::string& chemin)
{
    struct stat st {};
    // stat follows a symbolic link, so the date is that of the file it points to.
    if (::stat(chemin.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtim;
}

// Strictly older, nanoseconds deciding within one second: (100 s, 5 ns) is older than (100 s, 9
// ns). Equal dates give false, so a copy that carries the source's exact date stays current.
bool PlusAncien(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

// Exact comparison, row by row. The answer for an unknown name, 26, is one past the last row: test
// it before using it as a rank.
std::size_t IntegrationHoteDeTable::RangDeClasse(const std::string& classe)
{
    for (std::size_t k = 0; k < kNbLignes; ++k) {
        if (classe == kLignes[k].classe) return k;
    }
    return kNbLignes;
}

// Both the writing actions and the reading in Application take their domain here, so they meet in
// the same preferences. TrouveParSignature answers 0 when it finds the agent; a bundle found
// without an identifier falls back on the fixed domain too.
std::string IntegrationHoteDeTable::DomaineAgent()
{
    std::string paquet;
    if (plat::RegistreApplications::TrouveParSignature(plat::CodeQuatreCar("TePa"), false, paquet) == 0) {
        const std::string id = plat::RegistreApplications::ChaineInfo(paquet, "CFBundleIdentifier");
        if (!id.empty()) return id;
    }
    return "org.elvorin.AgentElvorin";
}

// Builds the path inside the bundle, <bundle>/Contents/MacOS/<executable>. The result is empty in
// two cases: no agent found, or a bundle that names no executable.
std::string IntegrationHoteDeTable::ProgrammeAgent()
{
    std::string paquet;
    if (plat::RegistreApplications::TrouveParSignature(plat::CodeQuatreCar("TePa"), false, paquet) != 0) return {};
    const std::string programme = plat::RegistreApplications::ChaineInfo(paquet, "CFBundleExecutable");
    return programme.empty() ? std::string() : paquet + "/Contents/MacOS/" + programme;
}

// rang must be below kNbLignes, as it indexes the table unchecked. The builder is the common class
// and not the row's own template class, but NomClasse goes by the rank and so still gives the
// row's name.
IAIntegration IntegrationHoteDeTable::IntegrationDeLigne(std::size_t rang, int majeureMin, int majeureMax)
{
    IntegrationHoteDeTable b(rang);
    b.Configure(majeureMin, majeureMax);
    return b.IntegrationUtil::Integration();
}

void IntegrationHoteDeTable::Configure(int majeureMin, int majeureMax)
{
    const Ligne& l = kLignes[monRang];
    // Set before any action: the actions made take it.
    MetsInstallationEnRoot(l.enRoot);
    MetsNomApplication(l.nom);
    // Each row gives an identifier, a creator or both; a null one is skipped, leaving the other to
    // recognise the host.
    if (l.identifiant) MetsIdentificateurApplication(l.identifiant);
    if (l.createur) MetsCreateurApplication(l.createur);
    MetsExtensionFichier(l.extension);
    // majeureMin alone decides for both bounds, so that the pair comes from one place. For
    // QuarkXPress (row 13), 7 and 8 given replace 6 and 10; with -1 and 8, the row's 6 and 10 stay
    // and the 8 is ignored.
    MetsVersionMajeureMin(majeureMin >= 0 ? majeureMin : l.majeureMin);
    MetsVersionMajeureMax(majeureMin >= 0 ? majeureMax : l.majeureMax);
    switch (l.famille) {
        case Famille::Copies: {
            const Copies& c = CopiesDe(l.rang);
            // The order of the three loops is that of the entry: only QuarkXPress has an item
            // declared outdated after its copy.
            for (const char* p : c.perimesAvant) AjouteFichierPerimay(p);
            for (const CopieFichier& copie : c.copies) AjouteSourceCopierVers(copie.source, copie.destination);
            for (const char* p : c.perimesApres) AjouteFichierPerimay(p);
            // Family rank 13 is QuarkXPress, the Copies row whose single class serves several
            // versions. The number must follow if the entries are renumbered.
            if (l.rang == 13) {
                MetsPrecisionMin(1);
                MetsPrecisionMax(2);
            }
            break;
        }
        case Famille::Courrier: {
            // The two lists run in parallel: each script-menu folder gives one copy and one test
            // of that copy's destination, so validation looks exactly where installation writes.
            IAActionListe::Actions copies, tests;
            for (const char* menu : kMenusEntourage) {
                const std::string destination = std::string("~/") + menu + "/Elvorin";
                copies.push_back(IAActionCopie::ActionAvecSource(kScriptsEntourage, destination));
                tests.push_back(IAActionFichierExiste::ActionAvecFichier(destination));
            }
            AjouteActionInstallation(IAActionOuLogique::ActionAvecActions(std::move(copies)));
            // Removal names both folders, since nothing here records which of the two received the
            // scripts.
            for (const char* menu : kMenusEntourage)
                AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(std::string("~/") + menu + "/Elvorin"));
            AjouteActionValidation(IAActionOuLogique::ActionAvecActions(std::move(tests)));
            // Entourage 2004 alone gets a condition: one of the two script-menu folders must be
            // there before installation. Entourage 2008, rank 1, has none.
            if (l.rang == 0) {
                IACondition::Conditions dossiers;
                for (const char* menu : kMenusEntourage)
                    dossiers.push_back(IACondition::ConditionAvecDossier(menu, 4, 1, IAErreur(1)));
                MetsConditionInstallation(IACondition::ConditionAvecAlternative(std::move(dossiers), IAErreur(1)));
            }
            break;
        }
        case Famille::Macros2004: {
            const Macros& m = MacrosDe(l.rang);
            IAActionListe::Actions listes, tests;
            // One group per language: all files of a folder are tied by a logical «and», and the
            // two folders by an «or». For Word this reads: both files in «Démarre», or both in
            // «Startup». One file in each folder satisfies neither group, so validation does not
            // accept it.
            for (const char* dossier : {m.francais, m.anglais}) {
                IAActionListe::Actions copies, presents;
                for (const char* f : m.fichiers) {
                    copies.push_back(
                        IAActionCopie::ActionAvecSource(std::string(m.source) + f, std::string(dossier) + f));
                    presents.push_back(IAActionFichierExiste::ActionAvecFichier(std::string(dossier) + f));
                }
                listes.push_back(IAActionEtLogique::ActionAvecActions(std::move(copies)));
                tests.push_back(IAActionEtLogique::ActionAvecActions(std::move(presents)));
            }
            AjouteActionInstallation(IAActionOuLogique::ActionAvecActions(std::move(listes)));
            // Removal does not follow the groups: each file is erased from both folders by an
            // action of its own, four actions for two files.
            for (const char* f : m.fichiers) {
                AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(std::string(m.francais) + f));
                AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(std::string(m.anglais) + f));
            }
            AjouteActionValidation(IAActionOuLogique::ActionAvecActions(std::move(tests)));
            break;
        }
        case Famille::Agent: {
            // Looked up once, while the description is built: the actions below carry this domain
            // and this program path with them.
            const std::string domaine = DomaineAgent();
            const std::string programme = ProgrammeAgent();
            // The same pair of actions serves twice, with true for installation and false for
            // removal. For Word 2011, installing writes «VisibleDans com.microsoft.Word» as true,
            // and removing writes it as false instead of deleting it.
            for (bool visible : {true, false}) {
                std::shared_ptr<IAAction> cle =
                    IAActionMetsPreferences::ActionAvecClefBool(CleAgent(l.identifiant), visible, domaine);
                std::shared_ptr<IAAction> demarre = IAActionCommandeUNIX::ActionAvecCommande(programme);
                if (visible) {
                    // The setting goes before the start: an agent started first could read the old
                    // value. Removal keeps the same order.
                    AjouteActionInstallation(cle);
                    AjouteActionInstallation(demarre);
                } else {
                    AjouteActionDesinstallation(cle);
                    AjouteActionDesinstallation(demarre);
                }
            }
            break;
        }
    }
}

// The booleans are both input and output: the agent branch may return without touching them, so
// the caller must give them a value first.
void IntegrationHoteDeTable::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                         std::optional<std::string>& versionInstallee) const
{
    const Ligne& l = kLignes[monRang];
    // The base class is not asked for this family, and versionInstallee stays as the caller gave
    // it.
    if (l.famille == Famille::Agent) {
        // The agent's setting alone: a boolean gives both answers; anything
        // else leaves them as they were.
        const plat::PreferencesUtilisateur agent(DomaineAgent(), DonneCheminDossierPreferences());
        const plat::ValeurPref* visible = agent.Donne(CleAgent(l.identifiant));
        // The kind is tested before the value, so a number or a string under this key does not
        // count as a yes. A single setting has no version, hence the same answer for integrated
        // and current.
        if (visible && visible->DonneSorte() == plat::ValeurPref::Sorte::kBooleen)
            estIntegray = estAJour = visible->DonneBooleen();
        return;
    }
    // The base class answers first, as the date check below only refines its result.
    IntegrationUtil::Application(application, estIntegray, estAJour, versionInstallee);
    // The family must be tested along with the rank, which is unique only within a family: rank 2
    // is also Illustrator CS4 among the Copies rows. A host not integrated or already not current
    // needs no date, since the loop below can only withdraw estAJour.
    if (l.famille != Famille::Macros2004 || l.rang != 2 || !estIntegray || !estAJour) return;
    // The word processor's macros: an installed file older than the data
    // folder's is not current (a file missing in one folder changes
    // nothing).
    const plat::ValeurPref variables = VariablesPour(application);
    const Macros& m = MacrosDe(l.rang);
    // Both language folders are examined, because either may hold the macros. The paths are joined
    // as in Configure, but the variables are expanded here, since stat needs a real path.
    for (const char* dossier : {m.francais, m.anglais}) {
        for (const char* f : m.fichiers) {
            const auto installe = DateFichier(ChaineSelonVariables(std::string(dossier) + f, variables));
            const auto source = DateFichier(ChaineSelonVariables(std::string(m.source) + f, variables));
            // One older file is enough, and no later file sets the answer back to true. With a
            // source dated 10:00, a macro file installed at 9:00 makes the host not current; one
            // installed at 11:00 leaves the answer alone.
            if (installe && source && PlusAncien(*installe, *source)) estAJour = false;
        }
    }
}

}  // namespace integ
