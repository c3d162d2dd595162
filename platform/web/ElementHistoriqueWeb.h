#pragma once
// One item of a web view's history: a URL, a title and the time of its last
// visit (seconds since 1970). A window keeps its own state in a subclass
// (scroll position, what the page was opened from); Copie gives an item of
// the same class with the same state.

#include <memory>
#include <string>

namespace plat::web {

class ElementHistoriqueWeb {
public:
    ElementHistoriqueWeb() = default;
    // The URL, the title and the current time as last visit.
    ElementHistoriqueWeb(std::string url, std::string titre);
    virtual ~ElementHistoriqueWeb();

    const std::string& URL() const { return url_; }
    const std::string& Titre() const { return titre_; }
    void MetsTitre(std::string titre) { titre_ = std::move(titre); }
    double DerniereVisite() const { return derniereVisite_; }
    void MetsDerniereVisite(double secondes) { derniereVisite_ = secondes; }
    virtual std::unique_ptr<ElementHistoriqueWeb> Copie() const;

    // The current time in seconds since 1970.
    static double Maintenant();

protected:
    void MetsURL(std::string url) { url_ = std::move(url); }

private:
    std::string url_;
    std::string titre_;
    double derniereVisite_ = 0;
};

}  // namespace plat::web
