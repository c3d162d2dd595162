/*
 * Shows HTML documentation files in web-view windows, with one controller per path string held in
 * a process-wide map. A show request finds or makes the controller, asks it for its window and
 * brings that window to the front. The window is built on the first request that finds the file on
 * disk, through a constructor registered by name, then wired to its web view and loaded. An absent
 * file gives no window.
 */
#include "app/shell/FenNouveautes.h"

#include <sys/stat.h>
#include <map>

#include "app/shell/DAlerte.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/web/VueWeb.h"

namespace {

constexpr const char* kInterface = "Nouveautes";

// Main thread only, like the windows; entries are never removed.
std::map<std::string, FenNouveautes*>& Registre()
{
    // The map lives on the heap and is not destroyed at exit, so the controller references handed
    // out stay valid until the process ends.
    static auto* registre = new std::map<std::string, FenNouveautes*>();
    return *registre;
}

// The window of the interface file: a web view over the whole content.
std::unique_ptr<plat::ui::Fenetre> ConstruisFenetre()
{
    auto f = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{200, 120, 760, 620}, "fenetre");
    f->MetsIdentifiant("nouveautes");
    auto& web = f->VueContenu().AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{0, 0, 760, 620});
    web.MetsIdentifiant("monWebView");
    return f;
}

bool FichierExiste(const std::string& chemin)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes, while a folder or an empty
    // path fails.
    return !chemin.empty() && stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

}  // namespace

std::string FenNouveautes::CheminNouveautes()
{
    return plat::DossierDonneesInstallees() + "/Documentation/Nouveautés d'Elvorin Vantor.html";
}

FenNouveautes& FenNouveautes::DocumentationAvecChemin(const std::string& chemin)
{
    auto& registre = Registre();
    auto it = registre.find(chemin);
    // The key is the exact string: two spellings of the same file's path give two controllers and
    // two windows.
    if (it != registre.end()) return *it->second;
    auto* f = new FenNouveautes(chemin);
    registre.emplace(chemin, f);
    return *f;
}

void FenNouveautes::MontreDocumentation(const std::string& chemin)
{
    DocumentationAvecChemin(chemin).ShowWindow();
}

bool FenNouveautes::DocumentationEstVisible(const std::string& chemin)
{
    auto& registre = Registre();
    auto it = registre.find(chemin);
    if (it == registre.end()) return false;
    // A controller may have no window yet, when its file was absent at each request so far.
    return it->second->maFenetre != nullptr && it->second->maFenetre->EstVisible();
}

FenNouveautes::FenNouveautes(std::string chemin) : maDocumentation(std::move(chemin)) {}

FenNouveautes::~FenNouveautes() = default;

plat::ui::Fenetre* FenNouveautes::Fenetre()
{
    // The file is tested on each call, so once it is gone null is returned even if the window was
    // built earlier; maFenetre still holds that window.
    if (FichierExiste(maDocumentation)) {
        if (!maFenetre) {
            // The constructor is registered once under the shared name, and controllers made later
            // for other paths find it there.
            if (!plat::ui::RegistreInterfaces::Existe(kInterface)) {
                plat::ui::RegistreInterfaces::Enregistre(kInterface, ConstruisFenetre);
            }
            maFenetre = plat::ui::RegistreInterfaces::Charge(kInterface);
            AwakeFromNib();
        }
        return maFenetre.get();
    }
    if (maDocumentation != CheminNouveautes()) {
        const std::string message = plat::Paquet::Principal().ChaineLocalisee(
            "DocumentationIntrouvable",
            "Le fichier de documentation que vous souhaitiez consulter est introuvable. Veuillez réinstaller "
            "Elvorin afin de remédier à ce problème.");
        MessageAlerteChaines(nullptr, DDialogue::kNiveauAvertissement, U("Le fichier est introuvable"), U(message),
                             DDialogue::kSorteOK);
    }
    return nullptr;
}

void FenNouveautes::AwakeFromNib()
{
    if (!maFenetre) return;
    maFenetre->MetsPropriete("texture", "metal");
    // The web view is found by its type among the direct subviews, not by its identifier; should
    // there be several, the last one is kept.
    for (const auto& v : maFenetre->VueContenu().SousVues()) {
        if (auto* web = dynamic_cast<plat::web::VueWeb*>(v.get())) monWebView = web;
    }
    if (monWebView == nullptr) return;
    plat::ui::Fenetre* fenetre = maFenetre.get();
    plat::web::VueWeb* web = monWebView;
    // The listener and the new-window policy are set before ChargeURL, so that no event of the
    // first load is missed. The window takes the page's title only when loading has ended.
    monWebView->MetsEcouteur([fenetre, web](plat::web::EvenementChargement e, const std::string&) {
        if (e == plat::web::EvenementChargement::Termine) fenetre->MetsTitre(web->TitrePage());
    });
    // A link that asks for a new window opens in the user's browser.
    monWebView->MetsPolitiqueNouvelleFenetre([](const std::string& url) { plat::OuvreURL(url); });
    monWebView->ChargeURL("file://" + maDocumentation);
}

void FenNouveautes::ShowWindow()
{
    if (plat::ui::Fenetre* f = Fenetre()) {
        f->OrdonneDevant();
        f->DevientCle();
    }
}

void FenNouveautes::Imprime(plat::ui::ContexteDessin& c)
{
    // Until Fenetre() has built the window there is no web view, and nothing is drawn.
    if (monWebView != nullptr) monWebView->Imprime(c);
}
