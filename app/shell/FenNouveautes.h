#pragma once
// The window that shows an HTML documentation file of the installation
// (above all the what's-new document) in a web view: one controller per file
// path, kept for the whole process and reused by every later request.

#include <memory>
#include <string>

namespace plat::ui {
class ContexteDessin;
class ElementMenu;
class Fenetre;
}  // namespace plat::ui
namespace plat::web {
class VueWeb;
}  // namespace plat::web

class FenNouveautes {
public:
    // The controller of the path (made on the first request).
    static FenNouveautes& DocumentationAvecChemin(const std::string& chemin);
    // Shows the path's window.
    static void MontreDocumentation(const std::string& chemin);
    // False when no controller was made for the path (none is made);
    // otherwise whether its window is on screen.
    static bool DocumentationEstVisible(const std::string& chemin);
    // The built-in what's-new document of the installed data folder.
    static std::string CheminNouveautes();

    explicit FenNouveautes(std::string chemin);
    ~FenNouveautes();

    const std::string& Documentation() const { return maDocumentation; }
    // The window when the file exists (built and loaded on the first call);
    // otherwise null, after the alert "Le fichier est introuvable" for a
    // path other than the built-in one.
    plat::ui::Fenetre* Fenetre();
    void ShowWindow();
    // Draws the page as printed.
    void Imprime(plat::ui::ContexteDessin& c);
    bool ValidateMenuItem(const plat::ui::ElementMenu&) const { return true; }
    plat::web::VueWeb* VueWeb() const { return monWebView; }

private:
    void AwakeFromNib();

    std::string maDocumentation;
    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    plat::web::VueWeb* monWebView = nullptr;
};
