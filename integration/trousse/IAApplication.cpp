/*
 * Builds a host application from its location, works out its version and icon on demand, and
 * writes or reads it in two archive forms. The constructor fills the name, identifier and creator
 * code; both readers run it first, then lay the archived values over what it found. Version()
 * keeps its result and may shorten the name, so the methods that call it are not const. The
 * version key has to be set before the first Version(), while VersionCourte() reads afresh with
 * the key of the moment. The desktop entry and the icon path are not archived.
 */
#include "integration/trousse/IAApplication.h"

#include <filesystem>
#include <vector>

#include "integration/trousse/IACritereRecherche.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ValeursArchivees.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/sys/AttributsMac.h"

namespace integ {

namespace {

namespace fs = std::filesystem;

// Gives 0 to 15 for a hexadecimal digit and -1 for another character, by which DecodePourcents
// spots a malformed escape.
int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// «%XX» escapes decoded (a malformed one kept as written).
std::string DecodePourcents(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        // Two characters must follow the sign, so «%4» at the end stays as written. «%20» gives 2
        // * 16 + 0 = 32, a space. A decoded character is not looked at again: «%2541» becomes
        // «%41».
        if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            r += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::string Rogne(std::string s)
{
    const auto debut = s.find_first_not_of(" \t\n");
    // A text of blanks alone ends here; past this point there is a character to keep, so the
    // search from the end cannot fail.
    if (debut == std::string::npos) return {};
    s.erase(0, debut);
    s.erase(s.find_last_not_of(" \t\n") + 1);
    return s;
}

}  // namespace

IAApplication::IAApplication(std::string emplacement) : monEmplacement(std::move(emplacement))
{
    const fs::path p(monEmplacement);
    // An entry that gives no host leaves monHote empty, and the location is then handled like a
    // bundle.
    if (p.extension() == ".desktop") monHote = InfoHote::Lis(monEmplacement);
    if (monHote) {
        monNom = monHote->nom;
        monIdentificateur = monHote->identifiant;
    } else {
        monNom = DecodePourcents(p.stem().string());
        const std::string id = plat::RegistreApplications::ChaineInfo(monEmplacement, "CFBundleIdentifier");
        if (!id.empty()) monIdentificateur = id;
    }
    // The creator code is asked of the program itself, not of its desktop entry; when there is
    // none, monCreateurHFS stays empty.
    plat::OSType createur = 0;
    const std::string fichier = monHote ? monHote->programme : monEmplacement;
    if (plat::DonneTypeCreateur(fichier, nullptr, &createur)) monCreateurHFS = StringPourOSType(createur);
}

// monIcone is the one field not copied. The list is written by hand, so a field added to the class
// must be added here too, or copies take its default value.
IAApplication::IAApplication(const IAApplication& autre)
    : monEmplacement(autre.monEmplacement),
      maClefPourVersion(autre.maClefPourVersion),
      maVersion(autre.maVersion),
      maVersionIntegrationInstallee(autre.maVersionIntegrationInstallee),
      monNom(autre.monNom),
      monIdentificateur(autre.monIdentificateur),
      monCreateurHFS(autre.monCreateurHFS),
      maVersionEstCalculee(autre.maVersionEstCalculee),
      estIntegray(autre.estIntegray),
      integrationEstAJour(autre.integrationEstAJour),
      monUtilisateurVeutIntegray(autre.monUtilisateurVeutIntegray),
      monUtilisateurVeutDesinstaller(autre.monUtilisateurVeutDesinstaller),
      monHote(autre.monHote)
{}

IAApplication& IAApplication::operator=(const IAApplication& autre)
{
    // The temporary selects the move assignment, so this operator does not call itself. The
    // temporary has no icon, which also clears the one held here.
    if (this != &autre) *this = IAApplication(autre);
    return *this;
}

std::optional<IANumeroVersion> IAApplication::Version()
{
    if (maVersionEstCalculee) return maVersion;
    // Set before the reading, so a version that is not found is neither looked for nor logged a
    // second time.
    maVersionEstCalculee = true;
    if (monHote) {
        maVersion = NumeroVersionAvecClef(*monHote, maClefPourVersion);
    } else {
        InfoHote paquet;
        paquet.paquet = monEmplacement;
        maVersion = NumeroVersionAvecClef(paquet, maClefPourVersion);
    }
    if (maVersion) {
        // The version's text («3.6.13», «10.5»), or a year-like major number
        // alone when nothing follows it («Office 2008» read as 2008.0).
        std::vector<std::string> fins{maVersion->Chaine()};
        if (maVersion->Mineur() == 0 && maVersion->Revision() <= 0) fins.push_back(std::to_string(maVersion->Majeur()));
        for (const std::string& fin : fins) {
            // The name must be longer than the ending, so a program named just «2008» keeps its
            // name. With the version text «3.6», «Firefox 3.6» loses 3 of its 11 characters and
            // Rogne takes the space left over. At most one ending is removed.
            if (monNom.size() > fin.size() && monNom.compare(monNom.size() - fin.size(), fin.size(), fin) == 0) {
                monNom = Rogne(monNom.substr(0, monNom.size() - fin.size()));
                break;
            }
        }
    } else {
        IALog_::Partagee().Log("Il n'y a pas de version pour le logiciel: " + Description());
    }
    return maVersion;
}

std::optional<std::string> IAApplication::VersionCourte() const
{
    if (monHote) return NumeroVersionCourteAvecClef(*monHote, maClefPourVersion);
    // The reading function works on an InfoHote, so a bundle location gets a temporary one with
    // just its bundle folder filled in.
    InfoHote paquet;
    paquet.paquet = monEmplacement;
    return NumeroVersionCourteAvecClef(paquet, maClefPourVersion);
}

const std::string& IAApplication::Icone()
{
    if (!monIcone) {
        // The empty text is stored before the search, so a failed search is remembered too and the
        // folders are not gone through again.
        monIcone.emplace();
        const std::string nom = monHote ? monHote->icone : std::string();
        // An absolute path is taken if it names a regular file; a name with a slash further on
        // gets no icon.
        if (!nom.empty() && nom[0] == '/') {
            std::error_code ec;
            if (fs::is_regular_file(nom, ec)) *monIcone = nom;
        } else if (!nom.empty() && nom.find('/') == std::string::npos) {
            for (const char* dossier : {"/usr/share/icons/hicolor/128x128/apps/",
                                        "/usr/share/icons/hicolor/64x64/apps/", "/usr/share/icons/hicolor/48x48/apps/",
                                        "/usr/share/icons/hicolor/scalable/apps/", "/usr/share/pixmaps/"}) {
                for (const char* ext : {".png", ".svg", ".xpm"}) {
                    std::error_code ec;
                    const std::string c = std::string(dossier) + nom + ext;
                    // The first file found wins: folders in the order listed, and .png before .svg
                    // before .xpm within each. Once a path is held, the empty() test spares the
                    // remaining file lookups. For «firefox» the first candidate is
                    // «/usr/share/icons/hicolor/128x128/apps/firefox.png».
                    if (monIcone->empty() && fs::is_regular_file(c, ec)) *monIcone = c;
                }
            }
        }
    }
    return *monIcone;
}

std::string IAApplication::NomAvecVersion() const
{
    return monNom + " " + VersionCourte().value_or("(null)");
}

// Shows maVersion as stored and must not call Version(), which itself logs this text when it finds
// no version. Before the first reading the version therefore appears as «(null)».
std::string IAApplication::Description() const
{
    return "<IAApplication : nom(" + monNom + ") ident(" + monIdentificateur.value_or("(null)") + ") createur(" +
           monCreateurHFS.value_or("(null)") + ") version(" + (maVersion ? maVersion->Description() : "(null)") +
           ") url(" + monEmplacement + ")>";
}

std::optional<plat::ValeurPref::Dictionnaire> IAApplication::Informations() const
{
    // These three values serve only an entry that leads to no bundle. «Name» is the entry's own,
    // not monNom, which Version() may have shortened.
    if (monHote && monHote->paquet.empty()) {
        plat::ValeurPref::Dictionnaire d;
        d["Name"] = plat::ValeurPref::Chaine(monHote->nom);
        d["Exec"] = plat::ValeurPref::Chaine(monHote->programme);
        d["Icon"] = plat::ValeurPref::Chaine(monHote->icone);
        return d;
    }
    return plat::RegistreApplications::InfoPaquet(monHote ? monHote->paquet : monEmplacement);
}

bool IAApplication::AccepteCritere(const IACritereRecherche& critere)
{
    return critere.AccepteApplication(*this);
}

int IAApplication::CompareVersion(IAApplication& autre)
{
    // Reading both versions may shorten both names. A result of 0 also covers this host having no
    // version; a version missing on the other side reaches Compare as a null pointer.
    const auto mienne = Version();
    const auto sienne = autre.Version();
    if (!mienne) return 0;
    return mienne->Compare(sienne ? &*sienne : nullptr);
}

std::string IAApplication::CheminApp() const
{
    if (monHote) return monHote->paquet.empty() ? monHote->DossierProgramme() : monHote->paquet;
    return monEmplacement;
}

plat::ValeurPref IAApplication::VariablesPourChemins()
{
    plat::ValeurPref v = IAGestionRessources::Partagee().Variables();
    const std::string chemin = CheminApp();
    v.Ajoute("CHEMIN_APP", plat::ValeurPref::Chaine(chemin));
    // The parent is worked out from the text alone: «/opt/firefox» gives «/opt».
    v.Ajoute("DOSSIER_APP", plat::ValeurPref::Chaine(fs::path(chemin).parent_path().string()));
    const auto version = Version();
    v.Ajoute("VERSION_MAJ", plat::ValeurPref::Chaine(std::to_string(version ? version->Majeur() : 0)));
    v.Ajoute("VERSION_MIN", plat::ValeurPref::Chaine(std::to_string(version ? version->Mineur() : 0)));
    return v;
}

void IAApplication::Archive(plat::ArchiveCles& a) const
{
    a.EcrisChaine("emplacement", monEmplacement);
    EcrisVersionCle(a, "version", maVersion);
    EcrisCleOptionnelle(a, "versionIntegrationInstallee", maVersionIntegrationInstallee);
    EcrisCleOptionnelle(a, "clefPourVersion", maClefPourVersion);
    a.EcrisChaine("nom", monNom);
    EcrisCleOptionnelle(a, "identificateur", monIdentificateur);
    EcrisCleOptionnelle(a, "createurHFS", monCreateurHFS);
    a.EcrisBooleen("versionEstCalculee", maVersionEstCalculee);
    a.EcrisBooleen("estIntegray", estIntegray);
    a.EcrisBooleen("integrationEstAJour", integrationEstAJour);
    a.EcrisBooleen("utilisateurVeutIntegray", monUtilisateurVeutIntegray);
    a.EcrisBooleen("utilisateurVeutDesinstaller", monUtilisateurVeutDesinstaller);
}

std::optional<IAApplication> IAApplication::DepuisArchive(const plat::ArchiveCles& a)
{
    const auto emplacement = a.LisChaine("emplacement");
    const auto nom = a.LisChaine("nom");
    if (!emplacement || !nom) return std::nullopt;
    // The constructor finds the desktop entry again from the archived location, so it has to run
    // before the assignments below. An optional key absent from the archive clears what the
    // constructor found.
    IAApplication app(*emplacement);
    if (!LisVersionCle(a, "version", app.maVersion)) return std::nullopt;
    app.maVersionIntegrationInstallee = a.LisChaine("versionIntegrationInstallee");
    app.maClefPourVersion = a.LisChaine("clefPourVersion");
    app.monNom = *nom;
    app.monIdentificateur = a.LisChaine("identificateur");
    app.monCreateurHFS = a.LisChaine("createurHFS");
    // Once this is true again, Version() answers the archived version without reading the host or
    // touching the name.
    app.maVersionEstCalculee = a.LisBooleen("versionEstCalculee").value_or(false);
    app.estIntegray = a.LisBooleen("estIntegray").value_or(false);
    app.integrationEstAJour = a.LisBooleen("integrationEstAJour").value_or(false);
    app.monUtilisateurVeutIntegray = a.LisBooleen("utilisateurVeutIntegray").value_or(false);
    app.monUtilisateurVeutDesinstaller = a.LisBooleen("utilisateurVeutDesinstaller").value_or(false);
    return app;
}

void IAApplication::EcrisSequentiel(plat::ArchiveSequentielle& a) const
{
    // The values carry no keys and are told apart by position, so this order and the one in
    // LisSequentiel must change together.
    a.EcrisObjet("IAApplication");
    a.EcrisChaine(monEmplacement);
    EcrisVersionOuRien(a, maVersion);
    EcrisChaineOuRien(a, maVersionIntegrationInstallee);
    EcrisChaineOuRien(a, maClefPourVersion);
    a.EcrisChaine(monNom);
    EcrisChaineOuRien(a, monIdentificateur);
    EcrisChaineOuRien(a, monCreateurHFS);
    for (bool b : {maVersionEstCalculee, estIntegray, integrationEstAJour, monUtilisateurVeutIntegray,
                   monUtilisateurVeutDesinstaller}) {
        a.EcrisEntier(b ? 1 : 0);
    }
}

std::optional<IAApplication> IAApplication::LisSequentiel(plat::LectureArchiveSequentielle& l)
{
    if (!l.LisObjet("IAApplication")) return std::nullopt;
    const auto emplacement = l.LisChaine();
    if (!emplacement) return std::nullopt;
    IAApplication app(*emplacement);
    if (!LisVersionOuRien(l, app.maVersion)) return std::nullopt;
    if (!LisChaineOuRien(l, app.maVersionIntegrationInstallee) || !LisChaineOuRien(l, app.maClefPourVersion)) {
        return std::nullopt;
    }
    const auto nom = l.LisChaine();
    if (!nom) return std::nullopt;
    app.monNom = *nom;
    if (!LisChaineOuRien(l, app.monIdentificateur) || !LisChaineOuRien(l, app.monCreateurHFS)) return std::nullopt;
    // Same order as the flags in EcrisSequentiel. An integer other than 0 counts as true; a
    // missing one refuses the whole application.
    bool* drapeaux[] = {&app.maVersionEstCalculee, &app.estIntegray, &app.integrationEstAJour,
                        &app.monUtilisateurVeutIntegray, &app.monUtilisateurVeutDesinstaller};
    for (bool* d : drapeaux) {
        const auto v = l.LisEntier();
        if (!v) return std::nullopt;
        *d = *v != 0;
    }
    return app;
}

}  // namespace integ
