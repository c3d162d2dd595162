// The connector inside the office suite as a person uses it: the package
// installed with unopkg into a user installation of the test's own, the
// suite started on the display with its GTK 3 interface, a Writer document
// of two French paragraphs (the example text first) opened in a window. A
// right click on a word opens the suite's context menu, read through the
// accessibility bus: it ends with the tools of the default tools menu after
// a separator (picture writer-menu-contextuel.png); the corrector chosen
// there reaches the application (the fake one of this folder, laid out as
// the installed application's bundle and started by the connector), which
// reads the document through the suite's factory. The menu bar holds the
// package's «Elvorin» menu, whose guides item sends its own request
// (picture writer-barre-de-menus.png). Pictures stay in the test's build
// folder. Run with ELVORIN_ESSAI_PAR_INTEGRATION set, the package is
// installed as the integrator installs it, through the office suite's
// description of the catalogue into the home's own user installation, and
// the context menu's picture is writer-menu-apres-integration.png. With the
// real application (the end-to-end run), the corrector chosen in the
// context menu corrects «19ème» in the text document, in a spreadsheet's
// cell and in a presentation's shape (pictures writer-correcteur.png,
// calc-correcteur.png, impress-correcteur.png).

#include <gtest/gtest.h>

#include <atspi/atspi.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "hostplugins/connexion/ConnexionHote.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Dossiers.h"
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"
#include "tests/hostplugins/bureautique/composant/PaquetEssai.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace uno = com::sun::star::uno;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

constexpr const char* kFenetre = "texte.odt - LibreOffice Writer";
constexpr const char* kSecondParagraphe =
    "Le lendemain, il a rangé ses carnets dans une boîte avant de repartir vers le nord.";

std::string gDossier;
std::string gSortieAjout;
std::string gTexteExemple;
Reference<com::sun::star::frame::XModel> gDocument;
// The spreadsheet and the presentation of the end-to-end run, opened by its
// first test that needs each.
Reference<com::sun::star::frame::XModel> gClasseur;
Reference<com::sun::star::frame::XModel> gPresentation;

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string Journal()
{
    return Lis(gDossier + "/journal");
}

bool Attends(const std::function<bool()>& condition, int secondes)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

// The application the bundle holds: the real one when the test's run
// names it (ELVORIN_APPLICATION_ESSAI, with its data in
// ELVORIN_DONNEES_ESSAI), else the fake one of this folder.
std::string ProgrammeApplication()
{
    const char* reelle = std::getenv("ELVORIN_APPLICATION_ESSAI");
    return reelle != nullptr && *reelle != 0 ? reelle : ELVORIN_APPLICATION_FACTICE;
}

bool ApplicationReelle()
{
    return ProgrammeApplication() != ELVORIN_APPLICATION_FACTICE;
}

// The installed application's bundle.
void PaquetApplication(const std::string& dossier)
{
    const std::string contenu = dossier + "/Vantor.app/Contents";
    std::filesystem::create_directories(contenu + "/MacOS");
    std::ofstream(contenu + "/Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>CFBundleIdentifier</key><string>" << RoutinesConnexionElvorin::kIdentifiantElvorin << "</string>"
        << "<key>CFBundleSignature</key><string>TeQX</string>"
        << "<key>CFBundleExecutable</key><string>elvorin</string>"
        << "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>\n";
    std::filesystem::copy_file(ProgrammeApplication(), contenu + "/MacOS/elvorin");
}

// The real application's data: the build's, with the bundle's version.
void DonneesApplication(const std::string& dossier)
{
    std::filesystem::create_directories(dossier);
    for (const auto& f : std::filesystem::directory_iterator(std::getenv("ELVORIN_DONNEES_ESSAI")))
        if (f.path().filename() != "Info.plist")
            std::filesystem::create_symlink(f.path(), dossier + "/" + f.path().filename().string());
    std::ofstream(dossier + "/Info.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                              "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>";
}

// The user installation's settings the test wants, written where unopkg
// left the installation's own (before the suite starts): no tip of the
// day over the first window, and French as the documents' language.
bool ReglagesDeLEssai(const std::string& profil)
{
    const std::string chemin = profil + "/user/registrymodifications.xcu";
    std::string xcu = Lis(chemin);
    const std::size_t fin = xcu.rfind("</oor:items>");
    if (fin == std::string::npos) return false;
    xcu.insert(fin,
               "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"ShowTipOfTheDay\" "
               "oor:op=\"fuse\"><value>false</value></prop></item>\n"
               "<item oor:path=\"/org.openoffice.Office.Linguistic/General\"><prop oor:name=\"DefaultLocale\" "
               "oor:op=\"fuse\"><value>fr-FR</value></prop></item>\n");
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << xcu;
    return true;
}

// A document the test made, stored as `nom` in the test's folder, closed,
// then opened again in a window on the display (the view's creation
// registers the connector's interceptor).
Reference<com::sun::star::frame::XModel> OuvreEnFenetre(const Reference<uno::XInterface>& document,
                                                        const std::string& nom)
{
    const std::string fichier = "file://" + gDossier + "/" + nom;
    Reference<com::sun::star::frame::XStorable>(document, UNO_QUERY)->storeAsURL(U8(fichier), {});
    essai::Ferme(document);
    Reference<com::sun::star::frame::XComponentLoader> chargeur(essai::SuiteEssai::Instance().Bureau(), UNO_QUERY);
    uno::Sequence<com::sun::star::beans::PropertyValue> proprietes(1);
    proprietes[0].Name = "Hidden";
    proprietes[0].Value <<= false;
    return Reference<com::sun::star::frame::XModel>(
        chargeur->loadComponentFromURL(U8(fichier), "_blank", 0, proprietes), UNO_QUERY);
}

// The document: the example text and a paragraph of ours, in French.
Reference<com::sun::star::frame::XModel> OuvreLeDocument()
{
    auto document = essai::SuiteEssai::Instance().NouveauDocument();
    essai::Redacteur(document).Paragraphe(gTexteExemple).Paragraphe(kSecondParagraphe);
    return OuvreEnFenetre(document, "texte.odt");
}

// Installed as the integrator installs it (ELVORIN_ESSAI_PAR_INTEGRATION).
bool ParIntegration()
{
    const char* v = std::getenv("ELVORIN_ESSAI_PAR_INTEGRATION");
    return v != nullptr && *v != 0;
}

// The package installed through the office suite's description of the
// catalogue, for Writer's desktop entry, into the home's user installation
// (made first, as a started suite leaves it): the data folder holds the package where
// the description looks for it. unopkg refuses root's own installation, so
// as root the description runs in a child process in a user namespace where
// this user is uid 1000. The user installation's folder; its outcome in
// `sortie` as «statut=» and the child's status, with the integration's
// error if any.
std::string InstalleParIntegration(const std::string& dossier, std::string& sortie)
{
    const std::string donnees = dossier + "/donnees-integration";
    const std::string paquet =
        donnees + "/Integration/Donnees/Installer dans LibreOffice/Installation.Elvorin.LibreOffice.oxt";
    std::filesystem::create_directories(std::filesystem::path(paquet).parent_path());
    std::filesystem::copy_file(ELVORIN_PAQUET_BUREAUTIQUE, paquet);
    plat::MetsDossierDonneesInstallees(donnees);
    const std::string profil = dossier + "/maison/.config/libreoffice/4";
    // unopkg makes the user installation as the suite's first start would
    // (the suite itself, started here as root for it, waits on the
    // display's accessibility bus).
    essai::DonneAuNonPrivilegie(dossier);
    essai::Unopkg("list", profil, dossier + "/maison");
    // Back to this user, whom the namespace below maps: a folder of the
    // unprivileged user's is not writable from it.
    if (::geteuid() == 0) {
        std::error_code e;
        if (::chown(dossier.c_str(), 0, 0) == 0)
            for (const auto& f : std::filesystem::recursive_directory_iterator(dossier, e))
                if (::lchown(f.path().c_str(), 0, 0) != 0) break;
    }
    const int statut = essai_integration::CommeUnUtilisateur([] {
        const integ::IAIntegration lo7 = integ::IntegrationLibreOffice7::Integration();
        integ::IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
        std::optional<integ::IAErreur> e;
        const bool fait = lo7.Script().EffectueScriptPourApplication(writer, writer.VariablesPourChemins(), &e);
        if (!fait && e) std::fprintf(stderr, "integration: error %d\n", e->No());
        return fait ? 0 : 1;
    });
    sortie = "integration LibreOffice 7, statut=" + std::to_string(statut);
    return profil;
}

// A spreadsheet: A1 the example text, B1 42. The right click goes to A1's
// place on the screen; the spreadsheet's texteur serves the text cells of
// what the suite selects there, A1 alone.
Reference<com::sun::star::frame::XModel> OuvreLeClasseur()
{
    Reference<com::sun::star::frame::XModel> modele = essai::SuiteEssai::Instance().NouveauDocumentDe("scalc");
    Reference<com::sun::star::sheet::XSpreadsheetDocument> classeur(modele, UNO_QUERY);
    if (!classeur.is()) return {};
    Reference<com::sun::star::container::XIndexAccess> feuilles(classeur->getSheets(), UNO_QUERY);
    Reference<com::sun::star::sheet::XSpreadsheet> feuille(feuilles->getByIndex(0), UNO_QUERY);
    Reference<com::sun::star::text::XText>(feuille->getCellByPosition(0, 0), UNO_QUERY)->setString(U8(gTexteExemple));
    feuille->getCellByPosition(1, 0)->setValue(42);
    return OuvreEnFenetre(modele, "calc.ods");
}

// A presentation's slide: a title shape «Réunion de lundi» and a shape of
// the example text; the right click on «carnet» selects the second shape.
Reference<com::sun::star::drawing::XDrawPage> PremierePage(const Reference<com::sun::star::frame::XModel>& modele)
{
    Reference<com::sun::star::drawing::XDrawPagesSupplier> pages(modele, UNO_QUERY);
    return Reference<com::sun::star::drawing::XDrawPage>(pages->getDrawPages()->getByIndex(0), UNO_QUERY);
}

Reference<com::sun::star::frame::XModel> OuvreLaPresentation()
{
    Reference<com::sun::star::frame::XModel> modele = essai::SuiteEssai::Instance().NouveauDocumentDe("simpress");
    if (!modele.is()) return {};
    Reference<com::sun::star::drawing::XDrawPage> page = PremierePage(modele);
    // The layout's empty placeholders out.
    while (page->getCount() > 0)
        page->remove(Reference<com::sun::star::drawing::XShape>(page->getByIndex(0), UNO_QUERY));
    Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(modele, UNO_QUERY);
    const std::pair<int, std::string> formes[] = {{1000, "Réunion de lundi"}, {4000, gTexteExemple}};
    for (const auto& [haut, texte] : formes) {
        Reference<com::sun::star::drawing::XShape> forme(fabrique->createInstance(U8("com.sun.star.drawing.TextShape")),
                                                         UNO_QUERY);
        forme->setSize(com::sun::star::awt::Size(22000, 3000));
        forme->setPosition(com::sun::star::awt::Point(2000, haut));
        page->add(forme);
        Reference<com::sun::star::text::XText>(forme, UNO_QUERY)->setString(U8(texte));
    }
    return OuvreEnFenetre(modele, "presentation.odp");
}

class EnvironnementEcran : public testing::Environment {
public:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-ecran-bureautique-XXXXXX";
        if (mkdtemp(modele) == nullptr) return;
        gDossier = modele;
        gTexteExemple = Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
        while (!gTexteExemple.empty() && gTexteExemple.back() == '\n') gTexteExemple.pop_back();
        setenv("HOME", (gDossier + "/maison").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (gDossier + "/maison/.config").c_str(), 1);
        std::filesystem::create_directories(gDossier + "/maison/.config");
        PaquetApplication(gDossier + "/Applications");
        setenv("ELVORIN_APPLICATIONS", (gDossier + "/Applications").c_str(), 1);
        setenv("ELVORIN_ESSAI_JOURNAL", (gDossier + "/journal").c_str(), 1);
        if (ApplicationReelle()) {
            DonneesApplication(gDossier + "/donnees");
            setenv("ELVORIN_DATA", (gDossier + "/donnees").c_str(), 1);
            setenv("XDG_DATA_HOME", (gDossier + "/maison").c_str(), 1);
        }
        std::string profil = gDossier + "/profil";
        if (ParIntegration()) {
            profil = InstalleParIntegration(gDossier, gSortieAjout);
            essai::DonneAuNonPrivilegie(gDossier);
        } else {
            essai::DonneAuNonPrivilegie(gDossier);
            gSortieAjout = essai::Unopkg(std::string("add --suppress-license '") + ELVORIN_PAQUET_BUREAUTIQUE + "'",
                                         profil, gDossier + "/maison");
        }
        if (!ReglagesDeLEssai(profil)) std::fprintf(stderr, "no settings file in the user installation\n");
        essai::SuiteEssai::Instance().Demarre(profil, true);
        if (!essai::SuiteEssai::Instance().Prete()) return;
        try {
            gDocument = OuvreLeDocument();
            // The end-to-end run's spreadsheet and presentation, each in a
            // window of its own beside the text document's.
            if (ApplicationReelle()) {
                gClasseur = OuvreLeClasseur();
                gPresentation = OuvreLaPresentation();
            }
        } catch (const uno::Exception& e) {
            std::fprintf(stderr, "document: %s\n", essai::EnUtf8(e.Message).c_str());
        }
    }
    void TearDown() override
    {
        gDocument.clear();
        gClasseur.clear();
        gPresentation.clear();
        essai::SuiteEssai::Instance().Arrete();
        // The fake application the connector started.
        const std::string programme = gDossier + "/Applications/Vantor.app/Contents/MacOS/elvorin";
        for (const auto& p : std::filesystem::directory_iterator("/proc")) {
            std::error_code e;
            if (std::filesystem::read_symlink(p.path() / "exe", e) == programme)
                kill(std::stoi(p.path().filename()), SIGTERM);
        }
        std::error_code e;
        if (!gDossier.empty()) std::filesystem::remove_all(gDossier, e);
    }
};

[[maybe_unused]] testing::Environment* const gEnvironnement = testing::AddGlobalTestEnvironment(new EnvironnementEcran);

// ---- The accessibility bus

std::string Nom(AtspiAccessible* a)
{
    gchar* nom = atspi_accessible_get_name(a, nullptr);
    std::string s = nom != nullptr ? nom : "";
    g_free(nom);
    return s;
}

bool Visible(AtspiAccessible* a)
{
    AtspiStateSet* etats = atspi_accessible_get_state_set(a);
    const bool visible = etats != nullptr && atspi_state_set_contains(etats, ATSPI_STATE_SHOWING);
    if (etats != nullptr) g_object_unref(etats);
    return visible;
}

// A reference held while in scope.
struct Acc {
    AtspiAccessible* a = nullptr;
    Acc() = default;
    explicit Acc(AtspiAccessible* x) : a(x) {}
    Acc(const Acc&) = delete;
    Acc& operator=(const Acc&) = delete;
    Acc(Acc&& o) noexcept : a(o.a) { o.a = nullptr; }
    Acc& operator=(Acc&& o) noexcept
    {
        std::swap(a, o.a);
        return *this;
    }
    ~Acc()
    {
        if (a != nullptr) g_object_unref(a);
    }
    explicit operator bool() const { return a != nullptr; }
};

// Depth first under `a`: every descendant for which `voir` is true goes
// to `trouves`; `descendre` false on a node leaves its children out.
void Parcours(AtspiAccessible* a, const std::function<bool(AtspiAccessible*)>& voir,
              const std::function<bool(AtspiAccessible*)>& descendre, std::vector<Acc>& trouves, int profondeur = 0)
{
    if (profondeur > 40) return;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc e(atspi_accessible_get_child_at_index(a, i, nullptr));
        if (!e) continue;
        const bool vu = voir(e.a);
        const bool plus = descendre(e.a);
        if (plus) Parcours(e.a, voir, descendre, trouves, profondeur + 1);
        if (vu) trouves.push_back(std::move(e));
    }
}

// The visible part of the tree under `a`, one line an accessible (its
// role and name, indented by depth): what a failure shows.
void Arbre(AtspiAccessible* a, std::string& sortie, int profondeur = 0)
{
    if (profondeur > 25 || sortie.size() > 200000) return;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc e(atspi_accessible_get_child_at_index(a, i, nullptr));
        if (!e) continue;
        gchar* role = atspi_accessible_get_role_name(e.a, nullptr);
        sortie += std::string(static_cast<std::size_t>(profondeur) * 2, ' ') + (role != nullptr ? role : "?") + " «" +
                  Nom(e.a) + "»" + (Visible(e.a) ? "" : " (caché)") + "\n";
        g_free(role);
        Arbre(e.a, sortie, profondeur + 1);
    }
}

std::string Arbre(AtspiAccessible* a)
{
    std::string sortie;
    Arbre(a, sortie);
    return sortie;
}

// The suite's application on the bus.
Acc Suite()
{
    Acc bureau(atspi_get_desktop(0));
    if (!bureau) return Acc();
    const gint n = atspi_accessible_get_child_count(bureau.a, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc appli(atspi_accessible_get_child_at_index(bureau.a, i, nullptr));
        if (appli && Nom(appli.a) == "soffice") return appli;
    }
    return Acc();
}

Acc Cadre(AtspiAccessible* suite, const std::string& nom)
{
    const gint n = atspi_accessible_get_child_count(suite, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc c(atspi_accessible_get_child_at_index(suite, i, nullptr));
        if (c && atspi_accessible_get_role(c.a, nullptr) == ATSPI_ROLE_FRAME && Nom(c.a) == nom) return c;
    }
    return Acc();
}

bool EstElementDeMenu(AtspiRole r)
{
    return r == ATSPI_ROLE_MENU_ITEM || r == ATSPI_ROLE_CHECK_MENU_ITEM || r == ATSPI_ROLE_RADIO_MENU_ITEM ||
           r == ATSPI_ROLE_MENU;
}

// The items of the menus open on screen (outside the document's frame and
// its menu bar), in order; «-» for a separator.
struct MenuOuvert {
    std::vector<std::string> textes;
    std::vector<Acc> elements;
};

// The items of a menu of the menu bar while it is open.
MenuOuvert ElementsOuverts(AtspiAccessible* menu)
{
    MenuOuvert m;
    const gint n = atspi_accessible_get_child_count(menu, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc e(atspi_accessible_get_child_at_index(menu, i, nullptr));
        if (!e || !Visible(e.a)) continue;
        m.textes.push_back(atspi_accessible_get_role(e.a, nullptr) == ATSPI_ROLE_SEPARATOR ? "-" : Nom(e.a));
        m.elements.push_back(std::move(e));
    }
    return m;
}

MenuOuvert MenusOuverts(AtspiAccessible* suite)
{
    MenuOuvert m;
    const gint n = atspi_accessible_get_child_count(suite, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc fenetre(atspi_accessible_get_child_at_index(suite, i, nullptr));
        if (!fenetre || atspi_accessible_get_role(fenetre.a, nullptr) == ATSPI_ROLE_FRAME) continue;
        std::vector<Acc> trouves;
        Parcours(
            fenetre.a,
            [](AtspiAccessible* e) {
                const AtspiRole r = atspi_accessible_get_role(e, nullptr);
                return Visible(e) && (EstElementDeMenu(r) || r == ATSPI_ROLE_SEPARATOR);
            },
            // A closed submenu's items are not showing.
            [](AtspiAccessible* e) { return Visible(e); }, trouves);
        for (auto& t : trouves) {
            const AtspiRole r = atspi_accessible_get_role(t.a, nullptr);
            if (r == ATSPI_ROLE_MENU && atspi_accessible_get_child_count(t.a, nullptr) > 0 && Nom(t.a).empty())
                continue;
            m.textes.push_back(r == ATSPI_ROLE_SEPARATOR ? "-" : Nom(t.a));
            m.elements.push_back(std::move(t));
        }
    }
    return m;
}

// The menus of the frame's menu bar on screen.
std::vector<Acc> MenusDeLaBarre(AtspiAccessible* cadre)
{
    std::vector<Acc> barres;
    Parcours(
        cadre, [](AtspiAccessible* e) { return atspi_accessible_get_role(e, nullptr) == ATSPI_ROLE_MENU_BAR; },
        [](AtspiAccessible* e) {
            const AtspiRole r = atspi_accessible_get_role(e, nullptr);
            return r != ATSPI_ROLE_MENU_BAR && r != ATSPI_ROLE_DOCUMENT_TEXT && r != ATSPI_ROLE_TOOL_BAR;
        },
        barres);
    std::vector<Acc> menus;
    for (auto& b : barres) {
        const gint n = atspi_accessible_get_child_count(b.a, nullptr);
        for (gint i = 0; i < n; ++i) {
            // The suite keeps a hidden copy of its menu bar.
            Acc m(atspi_accessible_get_child_at_index(b.a, i, nullptr));
            if (m && Visible(m.a)) menus.push_back(std::move(m));
        }
    }
    return menus;
}

// The centre of an accessible on the screen.
bool Centre(AtspiAccessible* a, int& x, int& y)
{
    AtspiComponent* c = atspi_accessible_get_component_iface(a);
    if (c == nullptr) return false;
    AtspiRect* r = atspi_component_get_extents(c, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(c);
    if (r == nullptr) return false;
    x = r->x + r->width / 2;
    y = r->y + r->height / 2;
    const bool ok = r->width > 0 && r->height > 0;
    g_free(r);
    return ok;
}

// Where a word of the document's text lies on the screen: the middle of
// its first letters.
bool PositionDuMot(AtspiAccessible* cadre, const std::string& mot, int& x, int& y)
{
    std::vector<Acc> paragraphes;
    Parcours(
        cadre, [](AtspiAccessible* e) { return atspi_accessible_get_role(e, nullptr) == ATSPI_ROLE_PARAGRAPH; },
        [](AtspiAccessible* e) {
            const AtspiRole r = atspi_accessible_get_role(e, nullptr);
            return r != ATSPI_ROLE_PARAGRAPH && r != ATSPI_ROLE_TOOL_BAR && r != ATSPI_ROLE_MENU_BAR;
        },
        paragraphes);
    for (auto& p : paragraphes) {
        AtspiText* t = atspi_accessible_get_text_iface(p.a);
        if (t == nullptr) continue;
        gchar* texte = atspi_text_get_text(t, 0, -1, nullptr);
        const std::string s = texte != nullptr ? texte : "";
        g_free(texte);
        const std::size_t o = s.find(mot);
        bool trouve = false;
        if (o != std::string::npos) {
            // A character offset: the letters before it counted, not bytes.
            const glong n = g_utf8_strlen(s.c_str(), static_cast<gssize>(o)) + 1;
            AtspiRect* r = atspi_text_get_character_extents(t, static_cast<gint>(n), ATSPI_COORD_TYPE_SCREEN, nullptr);
            if (r != nullptr) {
                x = r->x + r->width / 2;
                y = r->y + r->height / 2;
                trouve = r->width > 0 && r->height > 0;
                g_free(r);
            }
        }
        g_object_unref(t);
        if (trouve) return true;
    }
    return false;
}

// ---- The X server

void Clic(int x, int y, unsigned bouton)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return;
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XFlush(d);
    usleep(200000);
    XTestFakeButtonEvent(d, bouton, True, 0);
    XTestFakeButtonEvent(d, bouton, False, 0);
    XFlush(d);
    XCloseDisplay(d);
}

void Touche(KeySym touche)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return;
    essai_ecran::Tape(d, touche);
    XCloseDisplay(d);
}

// The document's window placed over the screen, raised and given the
// focus, as a window manager would (the display has none, and the suite
// opens a window it loads through the bridge at its smallest size).
bool MetsLaFenetreEnPlace(const std::string& nom)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    const Window w = essai_ecran::FenetreX(d, nom);
    if (w != 0) {
        XMoveResizeWindow(d, w, 0, 0, static_cast<unsigned>(DisplayWidth(d, DefaultScreen(d))),
                          static_cast<unsigned>(DisplayHeight(d, DefaultScreen(d))));
        XRaiseWindow(d, w);
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XFlush(d);
    }
    XCloseDisplay(d);
    return w != 0;
}

// The whole screen's picture, once what was just opened has been drawn
// (the suite tells the accessibility bus a menu is showing before it
// paints it).
bool CaptureEcran(const std::string& nom)
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    const bool fait = essai_ecran::CaptureX(d, DefaultRootWindow(d), std::string(ELVORIN_DOSSIER_ESSAI) + "/" + nom);
    XCloseDisplay(d);
    return fait;
}

// A key typed in the first window whose name begins with `debut`, given
// the focus first.
bool ToucheDansFenetre(const std::string& debut, KeySym touche, bool controle)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    Window w = 0;
    for (const auto& [f, nom] : essai_ecran::FenetresNommees(d))
        if (w == 0 && nom.rfind(debut, 0) == 0) w = f;
    if (w != 0) {
        XRaiseWindow(d, w);
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XFlush(d);
        usleep(300000);
        essai_ecran::Tape(d, touche, controle);
    }
    XCloseDisplay(d);
    return w != 0;
}

// Whether a window whose name begins with `debut` is on the display.
bool FenetreOuverte(const std::string& debut)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    bool ouverte = false;
    for (const auto& [f, nom] : essai_ecran::FenetresNommees(d)) ouverte = ouverte || nom.rfind(debut, 0) == 0;
    XCloseDisplay(d);
    return ouverte;
}

// Presses, through its accessible action, the push button `bouton` of the
// first frame on the bus whose name begins with `debut`.
bool PresseBouton(const std::string& debut, const std::string& bouton)
{
    Acc bureau(atspi_get_desktop(0));
    if (!bureau) return false;
    const gint n = atspi_accessible_get_child_count(bureau.a, nullptr);
    for (gint i = 0; i < n; ++i) {
        Acc appli(atspi_accessible_get_child_at_index(bureau.a, i, nullptr));
        if (!appli) continue;
        const gint m = atspi_accessible_get_child_count(appli.a, nullptr);
        for (gint j = 0; j < m; ++j) {
            Acc c(atspi_accessible_get_child_at_index(appli.a, j, nullptr));
            if (!c || Nom(c.a).rfind(debut, 0) != 0) continue;
            std::vector<Acc> boutons;
            Parcours(
                c.a,
                [&](AtspiAccessible* e) {
                    return atspi_accessible_get_role(e, nullptr) == ATSPI_ROLE_PUSH_BUTTON && Nom(e) == bouton;
                },
                [](AtspiAccessible*) { return true; }, boutons);
            for (auto& b : boutons) {
                AtspiAction* action = atspi_accessible_get_action_iface(b.a);
                const bool fait = action != nullptr && atspi_action_do_action(action, 0, nullptr);
                if (action != nullptr) g_object_unref(action);
                if (fait) return true;
            }
        }
    }
    return false;
}

// ---- The requests

// The journal line the application writes for a tool of the connector on
// the document.
std::string LigneRequete(const char* outil)
{
    const auto commande = RoutinesConnexionElvorin::DonneCommande(
        outil, ConnexionHote::Parametres(ConnexionHote::eHoteCourrielEtTexteur));
    return "requete objet=" + plat::TexteQuatreCar(commande.objet) +
           " ouvrage=" + plat::TexteQuatreCar(commande.ouvrage) +
           " titre=texte.odt version=400 texteur=OpenOfficeWriter\n";
}

std::size_t Compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t p = 0; (p = texte.find(motif, p)) != std::string::npos; p += motif.size()) ++n;
    return n;
}

class EcranBureautique : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(gSortieAjout.find("statut=0"), std::string::npos) << gSortieAjout;
        ASSERT_SUITE_PRETE();
        ASSERT_TRUE(gDocument.is()) << "the document did not open";
        ASSERT_TRUE(atspi_init() <= 1) << "no accessibility bus";
        ASSERT_TRUE(Attends(
            [&] {
                suite = Suite();
                if (suite) cadre = Cadre(suite.a, maFenetre);
                return static_cast<bool>(cadre);
            },
            90))
            << "no window «" << maFenetre << "» on the accessibility bus";
        ASSERT_TRUE(Attends([&] { return MetsLaFenetreEnPlace(maFenetre); }, 30)) << "no window on the display";
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }

    // Opens a menu by a click and waits for its items (those `lis` reads,
    // by default the open menus outside the frame): true once they hold
    // `attendu`.
    bool OuvreMenu(int x, int y, unsigned bouton, const std::string& attendu, MenuOuvert& menu,
                   const std::function<MenuOuvert()>& lis = nullptr)
    {
        for (int essai = 0; essai < 3; ++essai) {
            Clic(x, y, bouton);
            if (Attends(
                    [&] {
                        menu = lis ? lis() : MenusOuverts(suite.a);
                        return std::find(menu.textes.begin(), menu.textes.end(), attendu) != menu.textes.end();
                    },
                    15))
                return true;
            // What the screen showed instead.
            CaptureEcran("menu-non-ouvert.png");
            Touche(XK_Escape);
        }
        return false;
    }

    // Where the right click goes: on «carnet» of the document's text.
    virtual bool PointDuMenu(int& x, int& y) { return PositionDuMot(cadre.a, "carnet", x, y); }

    // A right click on the document (`PointDuMenu`): the context menu,
    // once it shows the corrector.
    void OuvreLeMenuContextuel(MenuOuvert& menu)
    {
        int x = 0, y = 0;
        const bool lu = Attends([&] { return PointDuMenu(x, y); }, 30);
        if (!lu) CaptureEcran("document-non-lu.png");
        ASSERT_TRUE(lu) << "no place to click found in the document on the accessibility bus:\n" << Arbre(suite.a);
        ASSERT_TRUE(OuvreMenu(x, y, 3, "Elvorin - Correcteur", menu))
            << "no context menu with the tools: " << testing::PrintToString(menu.textes) << "\n"
            << Arbre(suite.a);
    }

    // The suite's window of the document under test.
    std::string maFenetre = kFenetre;
    Acc suite, cadre;
};

TEST_F(EcranBureautique, LeMenuContextuelDUnMotFinitParLesOutilsEtLeCorrecteurYEstChoisi)
{
    MenuOuvert menu;
    ASSERT_NO_FATAL_FAILURE(OuvreLeMenuContextuel(menu));
    EXPECT_TRUE(CaptureEcran(ParIntegration() ? "writer-menu-apres-integration.png" : "writer-menu-contextuel.png"));
    const std::vector<std::string>& t = menu.textes;
    ASSERT_GE(t.size(), 5u) << testing::PrintToString(t);
    // The suite's own items first, then a separator and the tools.
    EXPECT_EQ(std::vector<std::string>(t.end() - 4, t.end()),
              (std::vector<std::string>{"-", "Elvorin - Correcteur", "Elvorin - Dictionnaires", "Elvorin - Guides"}))
        << testing::PrintToString(t);
    EXPECT_NE(std::find(t.begin(), t.end() - 4, "Paste"), t.end() - 4) << testing::PrintToString(t);

    const std::size_t avant = Compte(Journal(), "requete ");
    int cx = 0, cy = 0;
    ASSERT_TRUE(Centre(menu.elements[t.size() - 3].a, cx, cy));
    Clic(cx, cy, 1);
    ASSERT_TRUE(Attends([&] { return Compte(Journal(), "requete ") > avant; }, 60))
        << "no request reached the application; its journal:\n"
        << Journal();
    const std::string journal = Journal();
    EXPECT_NE(journal.find(LigneRequete("Correcteur")), std::string::npos) << journal;
    // The application reads the document through the suite's factory.
    ASSERT_TRUE(Attends([&] { return Journal().find("texte") != std::string::npos; }, 60)) << Journal();
    EXPECT_NE(Journal().find("texte=" + gTexteExemple + "\\n" + kSecondParagraphe), std::string::npos) << Journal();
}

TEST_F(EcranBureautique, LaBarreDeMenusTientElvorinEtSesOutilsSontDemandes)
{
    std::vector<Acc> menus = MenusDeLaBarre(cadre.a);
    std::vector<std::string> noms;
    for (auto& m : menus) noms.push_back(Nom(m.a));
    const auto elvorin = std::find(noms.begin(), noms.end(), "Elvorin");
    ASSERT_NE(elvorin, noms.end()) << testing::PrintToString(noms);
    // After the suite's own menus.
    EXPECT_LT(std::find(noms.begin(), noms.end(), "File"), elvorin) << testing::PrintToString(noms);

    int x = 0, y = 0;
    AtspiAccessible* menuElvorin = menus[static_cast<std::size_t>(elvorin - noms.begin())].a;
    ASSERT_TRUE(Centre(menuElvorin, x, y));
    MenuOuvert menu;
    ASSERT_TRUE(OuvreMenu(x, y, 1, "Guides", menu, [&] { return ElementsOuverts(menuElvorin); }))
        << testing::PrintToString(menu.textes) << "\n"
        << Arbre(suite.a);
    EXPECT_TRUE(CaptureEcran("writer-barre-de-menus.png"));
    EXPECT_EQ(menu.textes, (std::vector<std::string>{"Correcteur", "Dictionnaires", "Guides"}));

    const std::size_t avant = Compte(Journal(), "requete ");
    int cx = 0, cy = 0;
    ASSERT_TRUE(Centre(menu.elements.back().a, cx, cy));
    Clic(cx, cy, 1);
    ASSERT_TRUE(Attends([&] { return Compte(Journal(), "requete ") > avant; }, 60)) << Journal();
    EXPECT_NE(Journal().find(LigneRequete("GuideDernierChoisi")), std::string::npos) << Journal();
}

}  // namespace

namespace {

// The same window with the real application (its own test run): the
// corrector chosen in the context menu opens on the document, shows the
// example's detections, and corrects «19ème» in the document; then the
// same in a spreadsheet's cell and in a presentation's shape, each in a
// window of its own.

// The detections of the journal's last state line, as "start-end", when
// that line comes after `depuis`.
std::vector<std::string> Detections(std::size_t depuis = 0)
{
    const std::string j = Journal();
    const std::size_t p = j.rfind("detections=");
    std::vector<std::string> d;
    if (p == std::string::npos || p < depuis) return d;
    std::istringstream ligne(j.substr(p + 11, j.find('\n', p) - p - 11));
    for (std::string mot; ligne >> mot;) d.push_back(mot.substr(0, mot.find('/')));
    return d;
}

// What `lis` reads of a document through the bridge, or «(no answer)» when
// the suite has not answered in 20 s (the call is left to end with the
// suite).
std::string LuParLaSuite(std::function<std::string()> lis)
{
    auto reponse = std::make_shared<std::promise<std::string>>();
    std::future<std::string> texte = reponse->get_future();
    std::thread([reponse, lis = std::move(lis)] {
        try {
            reponse->set_value(lis());
        } catch (const uno::Exception& e) {
            reponse->set_value("(error: " + essai::EnUtf8(e.Message) + ")");
        }
    }).detach();
    if (texte.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return "(no answer)";
    return texte.get();
}

class BoutEnBoutBureautique : public EcranBureautique {
protected:
    // The corrector chosen in the document's context menu reaches the
    // application for a texteur of kind `txtr`; its detections are the
    // example's, the text the texteur serves being the example text alone;
    // from the first detection to «19ème», Corriger.
    // The corrector's window is closed afterwards, so that the next
    // document's corrector is the only one on the screen.
    void CorrigeLeDixNeuvieme(const std::string& txtr, const std::string& image)
    {
        ASSERT_TRUE(ApplicationReelle()) << "this run names no application (ELVORIN_APPLICATION_ESSAI)";
        const std::size_t depuis = Journal().size();
        MenuOuvert menu;
        ASSERT_NO_FATAL_FAILURE(OuvreLeMenuContextuel(menu));
        const auto correcteur = std::find(menu.textes.begin(), menu.textes.end(), "Elvorin - Correcteur");
        int x = 0, y = 0;
        ASSERT_TRUE(Centre(menu.elements[static_cast<std::size_t>(correcteur - menu.textes.begin())].a, x, y));
        Clic(x, y, 1);
        std::size_t demande = std::string::npos;
        ASSERT_TRUE(Attends(
            [&] {
                demande = Journal().find("txtr=" + txtr, depuis);
                return demande != std::string::npos;
            },
            90))
            << "the application received no request from " << txtr << "; its journal:\n"
            << Journal().substr(depuis);
        ASSERT_TRUE(Attends([&] { return Detections(demande).size() >= 3; }, 120)) << Journal().substr(depuis);
        EXPECT_TRUE(CaptureEcran(image));
        const std::vector<std::string> d = Detections(demande);
        const auto contient = [&](const std::string& i) { return std::find(d.begin(), d.end(), i) != d.end(); };
        for (const char* attendue : {"42-47", "57-62", "73-85"})
            EXPECT_TRUE(contient(attendue)) << attendue << " " << testing::PrintToString(d);
        const auto dixNeuvieme = std::find(d.begin(), d.end(), "57-62");
        ASSERT_NE(dixNeuvieme, d.end());
        for (auto i = d.begin(); i != dixNeuvieme; ++i) {
            ASSERT_TRUE(ToucheDansFenetre("Elvorin - Correcteur", XK_Right, true));
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        ASSERT_TRUE(Attends([] { return PresseBouton("Elvorin - Correcteur", "Corriger"); }, 20));
        // The application's own view of the text moved with the correction.
        EXPECT_TRUE(Attends([&] { return Journal().find(" 57-60/", demande) != std::string::npos; }, 30))
            << Journal().substr(demande);
    }

    // Closes the corrector's window as its close button does (the window
    // manager's request), and waits until it is gone from the display.
    void FermeLeCorrecteur()
    {
        Display* d = XOpenDisplay(nullptr);
        if (d == nullptr) return;
        for (const auto& [f, nom] : essai_ecran::FenetresNommees(d))
            if (nom.rfind("Elvorin - Correcteur", 0) == 0) essai_ecran::DemandeFermeture(d, f);
        XCloseDisplay(d);
        EXPECT_TRUE(Attends([] { return !FenetreOuverte("Elvorin - Correcteur"); }, 15))
            << "the corrector's window is still open";
    }

    // The text `lis` reads once the correction has reached the document.
    std::string TexteCorrige(const std::function<std::string()>& lis)
    {
        std::string texte;
        Attends(
            [&] {
                texte = LuParLaSuite(lis);
                return texte.find("son 19e carnet") != std::string::npos || texte == "(no answer)";
            },
            30);
        return texte;
    }
};

// The document's change recording as the suite answers it: «1», «0», or
// what went wrong.
std::string Enregistrement()
{
    return LuParLaSuite([] {
        bool actif = false;
        Reference<com::sun::star::beans::XPropertySet>(gDocument, UNO_QUERY)->getPropertyValue("RecordChanges") >>=
            actif;
        return std::string(actif ? "1" : "0");
    });
}

TEST_F(BoutEnBoutBureautique, LeCorrecteurChoisiDansLeMenuContextuelCorrigeLeDocument)
{
    // The writer records their changes: off while the corrector works on
    // the document, on again once it is closed.
    Reference<com::sun::star::beans::XPropertySet>(gDocument, UNO_QUERY)
        ->setPropertyValue("RecordChanges", uno::Any(true));
    ASSERT_NO_FATAL_FAILURE(CorrigeLeDixNeuvieme("OpenOfficeWriter", "writer-correcteur.png"));
    EXPECT_EQ(Enregistrement(), "0");
    const std::string texte = TexteCorrige([] {
        Reference<com::sun::star::text::XTextDocument> d(gDocument, UNO_QUERY);
        return d.is() ? essai::EnUtf8(d->getText()->getString()) : std::string();
    });
    EXPECT_NE(texte.find("son 19e carnet"), std::string::npos) << texte;
    EXPECT_NE(texte.find(kSecondParagraphe), std::string::npos) << texte;
    FermeLeCorrecteur();
    std::string enregistrement;
    EXPECT_TRUE(Attends(
        [&] {
            enregistrement = Enregistrement();
            return enregistrement != "0";
        },
        20));
    EXPECT_EQ(enregistrement, "1");

    // A copy saved, printed by the suite's own reader of documents (a user
    // installation of its own, beside the running suite's).
    const std::string copie = gDossier + "/copie-corrigee.odt";
    const std::string enregistre = LuParLaSuite([copie] {
        uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
        filtre[0].Name = "FilterName";
        filtre[0].Value <<= U8("writer8");
        Reference<com::sun::star::frame::XStorable>(gDocument, UNO_QUERY)->storeToURL(U8("file://" + copie), filtre);
        return std::string("ok");
    });
    ASSERT_EQ(enregistre, "ok");
    const std::string lu = essai::Sortie(std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) +
                                         "/soffice --headless --norestore -env:UserInstallation=file://" + gDossier +
                                         "/lecture --cat '" + copie + "' 2>/dev/null");
    EXPECT_NE(lu.find("son 19e carnet"), std::string::npos) << lu.substr(0, 300);
    EXPECT_EQ(lu.find("19ème"), std::string::npos) << lu.substr(0, 300);
}

std::string TexteDeA1()
{
    Reference<com::sun::star::sheet::XSpreadsheetDocument> classeur(gClasseur, UNO_QUERY);
    Reference<com::sun::star::container::XIndexAccess> feuilles(classeur->getSheets(), UNO_QUERY);
    Reference<com::sun::star::sheet::XSpreadsheet> feuille(feuilles->getByIndex(0), UNO_QUERY);
    return essai::EnUtf8(
        Reference<com::sun::star::text::XText>(feuille->getCellByPosition(0, 0), UNO_QUERY)->getString());
}

// The centre of the cell at (ligne, colonne) of the sheet's table, whose
// accessible name holds `nom`, on the screen (the table's cells are asked of its table interface: its children
// are the sheet's million rows).
bool CentreDeCellule(AtspiAccessible* cadre, int ligne, int colonne, const std::string& nom, int& x, int& y)
{
    std::vector<Acc> tables;
    Parcours(
        cadre, [](AtspiAccessible* e) { return atspi_accessible_get_role(e, nullptr) == ATSPI_ROLE_TABLE; },
        [](AtspiAccessible* e) {
            const AtspiRole r = atspi_accessible_get_role(e, nullptr);
            return r != ATSPI_ROLE_TABLE && r != ATSPI_ROLE_TOOL_BAR && r != ATSPI_ROLE_MENU_BAR;
        },
        tables);
    for (auto& t : tables) {
        AtspiTable* table = atspi_accessible_get_table_iface(t.a);
        if (table == nullptr) continue;
        Acc cellule(atspi_table_get_accessible_at(table, ligne, colonne, nullptr));
        g_object_unref(table);
        if (cellule && Nom(cellule.a).find(nom) != std::string::npos && Centre(cellule.a, x, y)) return true;
    }
    return false;
}

class BoutEnBoutClasseur : public BoutEnBoutBureautique {
protected:
    void SetUp() override
    {
        maFenetre = "calc.ods - LibreOffice Calc";
        ASSERT_SUITE_PRETE();
        ASSERT_TRUE(gClasseur.is()) << "the spreadsheet did not open";
        BoutEnBoutBureautique::SetUp();
    }
    bool PointDuMenu(int& x, int& y) override { return CentreDeCellule(cadre.a, 0, 0, "A1", x, y); }
};

TEST_F(BoutEnBoutClasseur, LeCorrecteurChoisiDansLeMenuDUneCelluleCorrigeLaCellule)
{
    ASSERT_NO_FATAL_FAILURE(CorrigeLeDixNeuvieme("OpenOfficeCalc", "calc-correcteur.png"));
    const std::string texte = TexteCorrige(TexteDeA1);
    EXPECT_NE(texte.find("son 19e carnet"), std::string::npos) << texte;
    FermeLeCorrecteur();
}

class BoutEnBoutPresentation : public BoutEnBoutBureautique {
protected:
    void SetUp() override
    {
        maFenetre = "presentation.odp - LibreOffice Impress";
        ASSERT_SUITE_PRETE();
        ASSERT_TRUE(gPresentation.is()) << "the presentation did not open";
        BoutEnBoutBureautique::SetUp();
    }
};

TEST_F(BoutEnBoutPresentation, LeCorrecteurChoisiDansLeMenuDUneFormeCorrigeLaForme)
{
    // The texteur serves the selected shape alone.
    ASSERT_NO_FATAL_FAILURE(CorrigeLeDixNeuvieme("OpenOfficeImpress", "impress-correcteur.png"));
    const std::string texte = TexteCorrige([] {
        Reference<com::sun::star::drawing::XDrawPage> page = PremierePage(gPresentation);
        return essai::EnUtf8(Reference<com::sun::star::text::XText>(page->getByIndex(1), UNO_QUERY)->getString());
    });
    EXPECT_NE(texte.find("son 19e carnet"), std::string::npos) << texte;
    FermeLeCorrecteur();
}

}  // namespace
