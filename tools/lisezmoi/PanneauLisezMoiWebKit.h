#pragma once
// The installer's read-me, a window of its own: a web view (`monWebView`)
// showing «Lisez-moi.html» of the pane's bundle resources, read as UTF-8
// and loaded with no base URL, its text at 0.75; nothing is shown when the
// file is missing. A link asking for a new window opens in the default
// browser (plat::OuvreURL), not in the pane. Its title is «TitrePanneau» of
// the bundle's strings (default table).
//
// The pane's bundle is «LisezMoi» of the installed data folder unless the
// caller gives one.

#include <memory>
#include <string>

#include "platform/foundation/Paquet.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"

namespace outils {

class PanneauLisezMoiWebKit {
public:
    explicit PanneauLisezMoiWebKit(std::string paquet = {});

    std::string title() const;
    // Loads the read-me; false when the bundle has none.
    bool didEnterPane();
    bool shouldExitPane() const { return true; }
    // A link's request for a new window: its URL opened in the browser.
    void decidePolicyForNewWindowAction(const std::string& url);

    plat::ui::Fenetre& Fenetre() { return *maFenetre; }
    plat::web::VueWeb& monWebView() { return *monWeb; }

private:
    plat::Paquet monPaquet;
    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    plat::web::VueWeb* monWeb = nullptr;
};

}  // namespace outils
