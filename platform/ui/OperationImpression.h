#pragma once
// A print operation of the model: one view printed with a print
// information, run as a sheet on a window (the print panel) with an end
// callback, or at once. The pagination is the system's (pages cut at the
// printable size, the bottom of each adjusted by the view) unless the view
// knows its own pages; each page is drawn into a recording context of its
// own (paper coordinates, top-down: the view's content inside the margins,
// then the view's page border), which writes one SVG page. No printer is
// reached: a back end hands the pages to the desktop's print dialogue; the
// panel's answer is a hook (tests cancel through it).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/InfoImpression.h"

namespace plat::ui {

class Fenetre;
class Vue;

// The controls the panel may add to its options.
enum OptionPanneauImpression : unsigned {
    kOptionTaillePapier = 1u << 0,
    kOptionOrientation = 1u << 1,
    kOptionEchelle = 1u << 2,
};

class OperationImpression {
public:
    using Fin = std::function<void(OperationImpression&, bool succes)>;
    // The panel's answer: true prints, false cancels.
    using Panneau = std::function<bool(const OperationImpression&)>;
    // What receives the pages of a print that went through (a back end
    // hands them to the desktop's print dialogue).
    using Imprimante = std::function<void(const OperationImpression&)>;

    OperationImpression(Vue& vue, const InfoImpression& info);
    ~OperationImpression();
    OperationImpression(const OperationImpression&) = delete;
    OperationImpression& operator=(const OperationImpression&) = delete;

    // The operation that is paginating or drawing on this thread; null.
    static OperationImpression* Courante();

    Vue& VueImprimee() const { return vue_; }
    const InfoImpression& Info() const { return info_; }
    InfoImpression& Info() { return info_; }
    // The page being drawn (from 1), 0 outside drawing.
    int PageCourante() const { return pageCourante_; }
    // The view's job title, else its window's title, else empty.
    std::string TitreTravail() const;
    unsigned OptionsPanneau() const { return options_; }
    void AjouteOptionsPanneau(unsigned options) { options_ |= options; }

    // Runs as a sheet on the window: the panel answers, the pages are made
    // when it prints, the sheet closes and the callback runs with the
    // success (false when cancelled or when paginating or drawing failed).
    // Nothing is thrown; the callback always runs.
    void LanceFeuille(Fenetre& fenetre, Fin fin);
    // Runs at once, without panel: answers the success.
    bool Execute();

    const std::vector<ContexteDessin>& Pages() const { return pages_; }
    // The rectangle of the view each page shows.
    const std::vector<Rect>& RectsPages() const { return rectsPages_; }
    std::string PageSVG(size_t index) const;

    // Installs the panel's answer (null: every print goes on); returns the
    // previous one.
    static Panneau InstallePanneau(Panneau p);
    // Installs the receiver of the pages (null: none); returns the previous
    // one.
    static Imprimante InstalleImprimante(Imprimante i);

private:
    bool Pagine();
    void PagineSysteme();
    void DessinePage(int numero, const Rect& rect, double echelle);

    Vue& vue_;
    InfoImpression info_;
    unsigned options_ = 0;
    int pageCourante_ = 0;
    std::vector<ContexteDessin> pages_;
    std::vector<Rect> rectsPages_;
    std::unique_ptr<Fenetre> feuille_;
};

}  // namespace plat::ui
