#pragma once
// The printing of an article tab (definitions, synonyms, encyclopedia): the
// article's web view is printed with its visible origin kept, and scrolled
// back to it once the print ran (a print of another caller, or one whose
// view went, scrolls nothing); a work without results prints only its title
// and the pointer to the note on a page of its own. The print commands are
// enabled for a tab in a window whose work has something to print: results,
// a consulted word (its title) or the window's note.

#include <memory>
#include <string>

#include "app/shell/ContratImpression.h"
#include "platform/ui/Geometrie.h"

class CtrlDictionnaires;
class EnTeteOuvrage;
class IFenDictionnaires;

namespace plat::ui {
class Fenetre;
class Vue;
}  // namespace plat::ui

namespace plat::web {
class VueWeb;
}  // namespace plat::web

class ImpressionArticle : public RappelImpression {
public:
    // The tab's article view and the header that holds its title (neither
    // owned; the header outlives the helper, the view may go first).
    ImpressionArticle(plat::web::VueWeb& article, const EnTeteOuvrage& titre);
    ImpressionArticle(const ImpressionArticle&) = delete;
    ImpressionArticle& operator=(const ImpressionArticle&) = delete;

    // The work's article, or its title alone when it has no results;
    // nothing outside a window or without a work.
    void imprime(const plat::ui::Vue& onglet, CtrlDictionnaires* ouvrage);
    // The article whatever the work holds.
    void imprimeArticle(plat::ui::Fenetre& fenetre);
    void printOperationDidRun(plat::ui::OperationImpression& op, bool succes, void* contexte) override;

    // Whether the print command is enabled.
    static bool peutImprimer(const plat::ui::Vue& onglet, CtrlDictionnaires* ouvrage, IFenDictionnaires* fenetre);
    // The toolbar's print item among the items a tab validates.
    static constexpr const char* kOutilImpression = "Impr";

    // The vertical origin of the article's visible area (0 when the page
    // does not say), and a scroll to one.
    static double PositionDefilement(plat::web::VueWeb& vue);
    static void DefileVers(plat::web::VueWeb& vue, double y);

private:
    plat::web::VueWeb& monArticle;
    std::weak_ptr<bool> monJetonArticle;
    const EnTeteOuvrage& monTitre;
    // The visible origin kept while a print runs (its address is the
    // print's context).
    std::unique_ptr<plat::ui::Point> maPositionImpression;
};
