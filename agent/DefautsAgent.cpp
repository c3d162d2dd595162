#include "agent/DefautsAgent.h"

namespace agent {

const std::vector<HoteParDefaut>& HotesParDefaut()
{
    static const std::vector<HoteParDefaut> hotes = {
        {"com.apple.Safari", false, {"5.1"}},
        {"com.microsoft.Outlook", false, {"14"}},
        {"com.microsoft.Word", true, {"12", "14"}},
        {"com.microsoft.Excel", true, {"12", "14"}},
        {"com.microsoft.Powerpoint", true, {"12", "14"}},
        {"com.microsoft.Entourage", true, {"11", "12"}},
        {"com.adobe.InDesign", true, {"4", "5", "6"}},
        {"com.adobe.InCopy", true, {"5", "6"}},
        {"com.adobe.illustrator", true, {"12", "13", "14", "367"}},
        {"com.quark.QuarkXPress", true, {"QuarkXPress version 6", "7", "8", "9"}},
        {"com.barebones.bbedit", true, {"7", "8"}},
        {"com.barebones.textwrangler", true, {"1", "2"}},
        {"com.barebones.mailsmith", true, {"1", "2"}},
        {"com.transtex.texeditplus", true, {"4"}},
        {"com.ctmdev.PowerMail", true, {"PowerMail version 6"}},
    };
    return hotes;
}

const std::vector<std::string>& IdentifiantsExclusParDefaut()
{
    static const std::vector<std::string> exclus = {
        "com.apple.systempreferences",
        "com.apple.backup.launcher",
        "com.apple.QuickTimePlayerX",
        "com.apple.iTunes",
        "com.apple.isync",
        "com.apple.DVDPlayer",
        "com.apple.dashboardlauncher",
        "com.apple.frontrowlauncher",
        "com.apple.Automator",
        "com.apple.ScriptEditor2",
        "com.apple.Image_Capture",
        "com.apple.PhotoBooth",
        "com.apple.FaceTime",
        "com.apple.exposelauncher",
        "com.apple.launchpad.launcher",
        "com.apple.appstore",
    };
    return exclus;
}

void EnregistreDefautsAgent(plat::PreferencesUtilisateur& preferences)
{
    for (const HoteParDefaut& h : HotesParDefaut()) {
        plat::ValeurPref::Tableau versions;
        for (const std::string& v : h.versions) versions.push_back(plat::ValeurPref::Chaine(v));
        plat::ValeurPref hote = plat::ValeurPref::DeDictionnaire();
        hote.Ajoute(kCleBoutonsTraites, plat::ValeurPref::Booleen(h.boutonsTraites));
        hote.Ajoute(kCleVersionsSupportees, plat::ValeurPref::DeTableau(std::move(versions)));
        preferences.EnregistreDefaut(h.identifiant, std::move(hote));
    }
    preferences.EnregistreDefaut(std::string(kPrefixeVisibleDans) + kHoteNavigateur, plat::ValeurPref::Booleen(true));
}

}  // namespace agent
