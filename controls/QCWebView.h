#pragma once
// A web view that loads an HTML page of the main bundle's resources, with
// the page's folder as base so its links and images resolve next to it;
// its resource name is archived under "ressource" and the page loads when
// the view is unarchived, without background.
#include <memory>
#include <string>

#include "platform/foundation/ArchiveCles.h"
#include "platform/web/VueWeb.h"

// Whether a page is loading in the view (the model's loads finish within
// the call that starts them).
bool fv_isLoading(const plat::web::VueWeb& vue);

class QCWebView : public plat::web::VueWeb {
public:
    explicit QCWebView(plat::ui::Rect cadre = {}, std::unique_ptr<plat::web::MoteurWeb> moteur = nullptr)
        : VueWeb(cadre, std::move(moteur))
    {}
    const std::string& ressource() const { return maRessource; }
    void setRessource(std::string nom) { maRessource = std::move(nom); }
    // Loads the resource into the page (an empty page when it does not
    // exist).
    void loadDefaultDocument();
    bool dessineFond() const { return dessineFond_; }
    void encodeWithCoder(plat::ArchiveCles& archive) const;
    // A view made from an archive: its resource loaded, no background.
    static std::unique_ptr<QCWebView> initWithCoder(const plat::ArchiveCles& archive);

private:
    std::string maRessource;
    bool dessineFond_ = true;
};
