#pragma once
// Prints a list of views as snapshots, two per page, each under its
// subtitle when subtitles are given, with the shared header, note and
// footer in each page's border. Also prints a window that has nothing to
// print (a short text instead).

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Imprimable.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/TexteAttribue.h"
#include "platform/ui/Vue.h"

namespace plat::ui {
class Fenetre;
}  // namespace plat::ui

class ImpressionView : public plat::ui::Vue, public plat::ui::Imprimable {
public:
    // The views to print (not kept: each is drawn once, now), their
    // subtitles, the job title and the snapshot size (zero: each view keeps
    // its size).
    ImpressionView(const std::vector<plat::ui::Vue*>& vues, std::optional<std::vector<std::string>> titres,
                   std::optional<std::string> titrePrincipal, plat::ui::Taille dimensionInit);
    ImpressionView(const std::vector<plat::ui::Vue*>& vues, std::optional<std::vector<std::string>> titres);
    explicit ImpressionView(plat::ui::Rect cadre);

    plat::ui::Fenetre* fenetre() const { return fenetre_; }
    void setFenetre(plat::ui::Fenetre* f) { fenetre_ = f; }
    // Prints the view as a sheet on its window (nothing without one), top
    // addition 20, the window's footer band at the bottom.
    void print();
    const std::string& printJobTitle() const;

    double margeHaut() const { return Info().margeHaut; }
    double margeBas() const { return Info().margeBas; }
    double margeGauche() const { return Info().margeGauche; }
    double margeDroite() const { return Info().margeDroite; }
    plat::ui::Taille tailleDuPapier() const { return Info().papier; }
    double hauteurDeLaZoneImprimable() const;
    double largeurDeLaZoneImprimable() const;

    plat::ui::Rect rectPourUneSousVue(long k) const;
    plat::ui::Rect rectPourUnSousTitre(long k) const;
    const std::vector<plat::ui::Vue*>& sousVues() const { return sousVues_; }
    const std::optional<plat::ui::TexteAttribue>& noteAImprimer() const { return noteAImprimer_; }

    bool ConnaitPages(int& premiere, int& derniere) override;
    plat::ui::Rect RectPourPage(int page) override;
    void DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille) override;
    std::optional<std::string> TitreTravail() const override { return printJobTitle(); }
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    // The print information of the operation running, else the shared one
    // with no additions.
    const plat::ui::InfoImpression& Info() const;

    plat::ui::Fenetre* fenetre_ = nullptr;
    std::vector<plat::ui::Vue*> sousVues_;
    std::optional<std::vector<std::string>> titres_;
    double printScale_ = 1;
    long nbVueParPage_ = 2;
    mutable std::optional<std::string> printJobTitle_;
    std::optional<plat::ui::TexteAttribue> noteAImprimer_;
};
