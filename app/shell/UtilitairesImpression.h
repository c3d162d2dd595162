#pragma once
// The printing services every window prints through: the shared print
// information with the application's margins (40 points more on the left,
// 10 on the right, the callers' top and bottom additions), the print
// operation run as a sheet on a window with the printed view called before
// and after, and the page furniture the printed views draw in their page
// border: a header with the title and the page number over a rule, the
// window's note, and a footer with the copyright mention, its holder and
// the print date. Drawing goes into the given context; `enInversantCoord`
// tells that the drawing view is flipped (top-down).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/ContratImpression.h"
#include "platform/ui/AttributsTexte.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/TexteAttribue.h"

namespace plat::ui {
class Fenetre;
class OperationImpression;
class Vue;
}  // namespace plat::ui
namespace plat::web {
class VueWeb;
}  // namespace plat::web

class UtilitairesImpression {
public:
    // The footer band: with a note shown, and without.
    static constexpr double kBandeAvecNote = 44;
    static constexpr double kBandeSansNote = 20;

    // The shared print information, changed in place: fitted to the page
    // width, not centred, the imageable area kept inside the paper, and the
    // margins of the printer's edges with the additions.
    static plat::ui::InfoImpression& printInfoAvecMargeSup(double margeSup, double margeInf);

    // The core operation: the print information, `initImpression` for a view
    // that answers it, an operation with the panel's paper-size, orientation
    // and scaling controls, run as a sheet on the window; `finImpression`
    // reaches the view before the delegate's callback, cancelled or not.
    static void imprimeUneVue(plat::ui::Vue& vue, plat::ui::Fenetre& fenetre, RappelImpression* delegue, void* contexte,
                              double margeSup, double margeInf);
    static void imprimeUneVue(plat::ui::Vue& vue, plat::ui::Fenetre& fenetre, double margeSup, double margeInf);
    static void imprimeLeWebView(plat::web::VueWeb& vue, plat::ui::Fenetre& fenetre, RappelImpression* delegue,
                                 void* contexte);
    static void imprimeLeWebView(plat::web::VueWeb& vue, plat::ui::Fenetre& fenetre);
    // Top addition 40, bottom the footer band of the window.
    static void imprimeLeTableView(plat::ui::Vue& table, plat::ui::Fenetre& fenetre);
    // Additions 25 and 20.
    static void imprimeLeTextView(plat::ui::Vue& texte, plat::ui::Fenetre& fenetre, RappelImpression* delegue,
                                  void* contexte);
    static void imprimeLeTextView(plat::ui::Vue& texte, plat::ui::Fenetre& fenetre);
    // A short page made of the text (and the pointer to the note when one is
    // shown), for a window with nothing to print.
    static void imprimeFenetreSansContenu(plat::ui::Fenetre& fenetre, const plat::ui::TexteAttribue& chaine,
                                          bool noteAffichee);

    // What a print with `finImpression` keeps until its end.
    struct ContexteFin {
        RecoitFinImpression* targetFinImpression = nullptr;
        // The caller's callback, its success still to give.
        std::function<void(bool succes)> invocation;
    };
    // The end-of-print relay: `finImpression`, then the caller's callback;
    // frees the context.
    static void _finImpression(plat::ui::OperationImpression& op, bool succes, ContexteFin* contexte);

    // The header: the title (none: the job title of the view being printed)
    // at the left, "Page N" at the right, a dark grey rule under them.
    static void dessineEnTeteDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                        const std::optional<std::string>& titre, bool enInversantCoord);
    static void dessineEnTeteDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool enInversantCoord);
    static void dessineEnTeteDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r);
    // The note inset by 2 points, a light grey line 2 points inside its top.
    static void dessineNote(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& note, const plat::ui::Rect& r,
                            bool enInversantCoord);
    static void dessineNote(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& note, const plat::ui::Rect& r);
    // The footer: the mention at the left, the holder centred (unless
    // hidden), "Imprimé le" and the date at the right, on the bottom edge.
    static void dessinePiedDePageDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool enInversantCoord,
                                            bool enCachantCopyright);
    static void dessinePiedDePageDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                            bool enInversantCoord);
    static void dessinePiedDePageDansLeRect(plat::ui::ContexteDessin& c, const plat::ui::Rect& r);

    // Helvetica at 10 points, black (a new value each call).
    static plat::ui::AttributsTexte donneAttributsDuTexteParDefaut();
    // An image of the string (its width, the given height), sized so that
    // its pixels print at the resolution.
    static std::unique_ptr<plat::ui::ImageDessinee> donneImgDeLaChaine(const plat::ui::TexteAttribue& chaine,
                                                                       double hauteur, double dpi);
    static std::unique_ptr<plat::ui::ImageDessinee> donneImgDeLaChaine(const plat::ui::TexteAttribue& chaine,
                                                                       double dpi);
    // A hook called with the printed view's frame before the page furniture;
    // draws nothing.
    static void traceRect(const plat::ui::Rect& r);

    // The window's delegate's answers: whether a note is shown, the note to
    // print (shown and given), the footer band (44 with a note, else 20).
    static bool uneNoteEstAffichee(const plat::ui::Fenetre* fenetre);
    static std::optional<plat::ui::TexteAttribue> noteAImprimer(const plat::ui::Fenetre* fenetre);
    static double bandePiedDePage(const plat::ui::Fenetre* fenetre);

    // Today's date as the footer prints it (ICU, "fr", long style, no time).
    static std::string dateDImpression();
    // The clock of the print date, in milliseconds since 1970 (null: now);
    // returns the previous one.
    static std::function<double()> MetsHorloge(std::function<double()> horloge);
};
