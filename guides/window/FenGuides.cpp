/*
 * Runs the guides window: binds its views to the guide tree and the controller, and turns
 * selections, links and commands into article loads. A load goes from rule number to file name,
 * HTML, history item and web view; when the page is finished, ChargementTermine aligns the guide
 * list, the outline, the path band and the settings with the current history item. That alignment
 * selects rows itself, so monChgtGuideAuto and monChgtArticleAuto stop the selection callbacks
 * from loading again. monNoRegleCliquay carries the requested rule to the end of the load and is
 * -1 when there is none.
 */
#include "guides/window/FenGuides.h"

#include <filesystem>
#include <fstream>

#include "app/shell/ClientRechercheWeb.h"
#include "app/shell/DPanneauRecherche.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/TexoSliderZoom.h"
#include "controls/FonctionsExportees.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/InterfaceGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "guides/window/PlanGuides.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "guides/window/ResultatsRechercheWebHistoryItem.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueScindee.h"
#include "platform/web/HistoriqueWeb.h"
#include "settings/Prefs.h"

namespace {

using plat::ui::Rect;
using plat::web::TypeNavigation;

// One callback for the whole process, held in a function-local static so that it can be set before
// any window exists.
std::function<void(const std::string&)>& OuvreDictionnaires()
{
    static std::function<void(const std::string&)> f;
    return f;
}

// The cast is unchecked: it holds because the outline's source, set in Construis, gives only
// ItemGrammaire pointers or null.
const ItemGrammaire* ItemDe(plat::ui::VueArborescente::Item item)
{
    return static_cast<const ItemGrammaire*>(item);
}

bool LisArticle(const std::string& chemin, std::string& octets)
{
    std::error_code ec;
    // The size is asked for first, so a file over the limit is refused before a byte is read. The
    // error_code forms report a missing file without throwing.
    const auto taille = std::filesystem::file_size(chemin, ec);
    if (ec || taille > DonneesGuides::kTailleArticleMax || !std::filesystem::is_regular_file(chemin, ec)) return false;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

}  // namespace

std::unique_ptr<FenGuides> FenGuides::Cree(const std::string& dossierArticles, Prefs* prefs)
{
    std::error_code ec;
    if (dossierArticles.empty() || !std::filesystem::is_directory(dossierArticles, ec)) return nullptr;
    // The constructor only stores its arguments; Construis finds the views and may fail. The
    // destructor therefore tests each view pointer, since it also runs on a window that was never
    // completed.
    std::unique_ptr<FenGuides> fen(new FenGuides(dossierArticles, prefs));
    if (!fen->Construis()) return nullptr;
    return fen;
}

FenGuides::FenGuides(std::string dossierArticles, Prefs* prefs)
    : dossier_(std::move(dossierArticles)),
      prefs_(prefs != nullptr ? prefs : Prefs::DonneInstance()),
      ctrl_(nullptr, prefs_)
{}

FenGuides::~FenGuides()
{
    // The views' callbacks reach the window: they go before it.
    if (web_ != nullptr) {
        web_->MetsPolitiqueAction(nullptr);
        web_->MetsEcouteur(nullptr);
        web_->MetsDelegueInterface(nullptr);
    }
    if (listeGuides_ != nullptr) {
        listeGuides_->MetsQuandSelection(nullptr);
        listeGuides_->MetsDepotLignes(nullptr, nullptr);
    }
    if (outline_ != nullptr) {
        outline_->MetsQuandSelection(nullptr);
        outline_->MetsGlisser(nullptr);
        outline_->MetsDepot(nullptr, nullptr);
        outline_->setDataSource(nullptr);
    }
    for (auto id : observations_) plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    retireElementsMenus();
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    // The search panel is shared, so it is emptied only when its current client is this window's;
    // another client stays in place.
    if (rechercheArticle_ != nullptr && panneau.DonneClient() == rechercheArticle_.get())
        panneau.initialisePourClient(nullptr);
    // The header bands' sources are members that go before the window.
    if (titreGuideView_ != nullptr) titreGuideView_->MetsSource(nullptr);
    if (enTeteOutline_ != nullptr) enTeteOutline_->MetsSource(nullptr);
    if (fenetre_ != nullptr) {
        fenetre_->MetsFiltreTouches(nullptr);
        fenetre_->MetsBarreOutils(nullptr);
    }
    if (listeRecherche_ != nullptr) {
        listeRecherche_->MetsQuandClic(nullptr);
        listeRecherche_->MetsDessinCellule(nullptr);
    }
    if (enTeteRecherche_ != nullptr) enTeteRecherche_->MetsSource(nullptr);
    // The sheet's controls reach the window: it is taken off first.
    annuleFeuillet();
    if (monSliderZoom) monSliderZoom->SetAction({});
    // The toolbar may keep the search field past the window.
    if (vedetteVue_ != nullptr) {
        vedetteVue_->setDelegate(nullptr);
        vedetteVue_->MetsAction({});
    }
}

void FenGuides::Installe()
{
    FabriquesInstallees().fenGuides = []() -> FenModuleGuides* {
        // Ownership passes to whoever calls the factory, which gets null when the window cannot be
        // made. The folder is worked out at each call, not at installation.
        return Cree(DonneDossierLexique() + "/" + DonneesGuides::kNomDossierArticles).release();
    };
}

void FenGuides::MetsOuvreDictionnaires(std::function<void(const std::string&)> f)
{
    OuvreDictionnaires() = std::move(f);
}

bool FenGuides::Construis()
{
    ConstruisPlanGuides();
    // The views of the interface file, found by their identifiers.
    interface_guides::Enregistre();
    // A file without one of them gives no window.
    fenetre_ = plat::ui::RegistreInterfaces::Charge(interface_guides::kNom);
    if (fenetre_ == nullptr) return false;
    plat::ui::Vue& contenu = fenetre_->VueContenu();
    auto outlet = [&contenu]<class T>(const char* identifiant, T*& v) {
        // The dynamic_cast gives null both for a view that is absent and for one of another class,
        // so either case stops the construction.
        v = dynamic_cast<T*>(interface_guides::Trouve(contenu, identifiant));
        return v != nullptr;
    };
    if (!outlet("listeGuidesView", listeGuides_) || !outlet("enTeteArticles", enTeteOutline_) ||
        !outlet("arbreArticlesView", outline_) || !outlet("titreGuideView", titreGuideView_) ||
        !outlet("ongletView", onglets_) || !outlet("contentView", web_) || !outlet("listeRecherche", listeRecherche_) ||
        !outlet("enTeteRecherche", enTeteRecherche_)) {
        // These pointers lead into fenetre_ and would dangle after its reset. Once they are null,
        // the destructor skips them.
        listeGuides_ = nullptr;
        enTeteOutline_ = nullptr;
        outline_ = nullptr;
        titreGuideView_ = nullptr;
        onglets_ = nullptr;
        web_ = nullptr;
        listeRecherche_ = nullptr;
        enTeteRecherche_ = nullptr;
        fenetre_.reset();
        return false;
    }
    fenetre_->MetsTitre(ctrl_.DonneTitreFenetre());
    enTeteOutline_->MetsSource(&sourceArticles_);
    titreGuideView_->MetsSource(&sourceChemin_);

    const auto& racines = ItemGrammaire::Racines();
    // The roots are captured by reference, so the container that Racines returns has to outlive
    // the list's callbacks.
    listeGuides_->MetsSource([&racines] { return static_cast<long>(racines.size()); },
                             [&racines](long l, int) {
                                 return l >= 0 && l < static_cast<long>(racines.size())
                                            ? racines[static_cast<size_t>(l)]->mot()
                                            : std::string();
                             });
    listeGuides_->MetsQuandSelection([this] { SelectionGuideChangee(); });
    outline_->MetsSourceArbre(
        [this](plat::ui::VueArborescente::Item p) -> long {
            const auto& r = ItemGrammaire::Racines();
            if (monGuideActif < 0 || monGuideActif >= static_cast<int>(r.size())) return 0;
            // A null parent stands for the top level, which is the children of the active guide:
            // the guide itself has no row in the outline. Without a valid active guide the outline
            // is empty.
            return p == nullptr ? r[static_cast<size_t>(monGuideActif)]->numberOfChildren()
                                : ItemDe(p)->numberOfChildren();
        },
        [this](plat::ui::VueArborescente::Item p, long i) -> plat::ui::VueArborescente::Item {
            const auto& r = ItemGrammaire::Racines();
            if (monGuideActif < 0 || monGuideActif >= static_cast<int>(r.size())) return nullptr;
            return p == nullptr ? r[static_cast<size_t>(monGuideActif)]->childAtIndex(i) : ItemDe(p)->childAtIndex(i);
        },
        [](plat::ui::VueArborescente::Item p) { return p != nullptr && ItemDe(p)->numberOfChildren() > 0; },
        [this](plat::ui::VueArborescente::Item p, int) {
            const ItemGrammaire* item = ItemDe(p);
            const auto& r = ItemGrammaire::Racines();
            // The last root is taken as the favourites guide, whose rows show the title of the
            // article instead of the item's own word. Adding a root after it would break this
            // test.
            const bool favoris = !r.empty() && monGuideActif == static_cast<int>(r.size()) - 1;
            return favoris ? ctrl_.DonneTitreArticle(item->noRegle()) : item->mot();
        });
    outline_->MetsQuandSelection([this] { SelectionOutlineChangee(); });
    web_->MetsPolitiqueAction([this](const plat::web::ActionNavigation& a) { return PolitiqueLien(a); });
    web_->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
        if (e == plat::web::EvenementChargement::Termine) ChargementTermine();
    });
    web_->MetsDelegueInterface(&delegueArticle_);
    listeGuides_->Recharge();
    ConstruisBarreEtMenus();
    ConstruisRecherche();
    ConstruisFavoris();
    ConstruisZoom();
    return true;
}

void FenGuides::Montre()
{
    fenetre_->OrdonneDevant();
    fenetre_->DevientCle();
}

bool FenGuides::EstUtilisable()
{
    return DonneGuides() != nullptr;
}

void FenGuides::MetsTexteRecherche(const UniChaine& texte)
{
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    metsVedette(utf8 != nullptr ? utf8 : "");
}

void FenGuides::MontreGuide(int guide, const UniChaine& texte)
{
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    ChercheDansOuvrage(utf8 != nullptr ? utf8 : "", guide);
}

void FenGuides::MontreArticle(int article, const UniChaine& surlignage)
{
    const char* utf8 = surlignage.PreteCString(UniChaine::kCodageUTF8);
    AfficheArticle(article, utf8 != nullptr ? utf8 : "");
}

void FenGuides::AfficheArticle(int noRegle, const std::string& surligne)
{
    if (noRegle == 0) noRegle = PremiereRegleArticles();
    MetsTexteVedette("");
    // The controller gives no file name for the rule already on show. A highlight has to reload
    // even that article, so its memory is cleared first.
    if (!surligne.empty()) ctrl_.monNoRegleCourante = 0;
    // The rule asked for is what the load's synchronisation shows; kept
    // only when a page was loaded.
    const int avant = monNoRegleCliquay;
    // chargeFichier can return without loading, on an empty name, an unreadable file or a page
    // already displayed. Comparing the counter reveals this, and the former rule is then put back
    // so that a later load does not select the wrong row.
    const int chargements = nbChargements_;
    monNoRegleCliquay = noRegle;
    chargeFichier(ctrl_.DonneNomFichierArticle(noRegle), surligne);
    if (nbChargements_ == chargements) monNoRegleCliquay = avant;
}

void FenGuides::AfficheOuvrage(int commande)
{
    AfficheArticle(DonnePremiereRegleGuide(commande), {});
}

void FenGuides::ChercheDansOuvrage(const std::string& texte, int commande)
{
    // Unlike AfficheOuvrage, this selects the guide without opening an article, then puts the text
    // in the search.
    montreOuvragePourNoRegle(DonnePremiereRegleGuide(commande));
    metsVedette(texte);
}

void FenGuides::montreOuvragePourNoRegle(int noRegle)
{
    int guide = monGuideActif;
    // The search writes the index of the guide that holds the rule into guide. An unknown rule, or
    // one of the guide already active, changes nothing.
    if (ItemGrammaire::trouveNoRegle(noRegle, &guide) == nullptr || guide == monGuideActif) return;
    // With the flag up, SelectionGuideChangee reloads the outline but neither switches tab nor
    // opens the guide's first article.
    monChgtGuideAuto = true;
    listeGuides_->SelectionneLigne(guide);
    monChgtGuideAuto = false;
}

std::string FenGuides::NomDeURL(const std::string& url)
{
    std::string chemin = url.substr(0, url.find_first_of("#?"));
    const size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool FenGuides::LisFichierArticle(const std::string& fichier, std::string& octets) const
{
    return NomFichierSur(fichier) && LisArticle(dossier_ + "/" + fichier, octets);
}

std::string FenGuides::HTMLSurligne(int noRegle, const std::string& texte)
{
    uint32_t article = 0;
    const EntreeGuide& e = DonneEntreeGuide(noRegle);
    // The empty result tells chargeFichier to keep the plain article.
    if (DonneGuides() == nullptr || !DonneGuides()->DonneArticlePourIdentifiant(e.idUnique, article)) return {};
    return ctrl_.DonneArticleSurlignePourTexte(texte, article);
}

bool FenGuides::NomFichierSur(const std::string& fichier)
{
    // Only a bare file name passes, because it is appended to the articles folder: a slash or ".."
    // could lead elsewhere, and a NUL would cut the path short in a C call. Names such as
    // a..b.html are refused too. The empty name that DonneNomFichierArticle gives for nothing to
    // load also stops here.
    return !fichier.empty() && fichier.find('/') == std::string::npos && fichier.find('\0') == std::string::npos &&
           fichier.find("..") == std::string::npos;
}

std::string FenGuides::URLFichier(const std::string& fichier) const
{
    return "file://" + dossier_ + "/" + fichier;
}

void FenGuides::chargeFichier(const std::string& fichier, const std::string& chaineASurligner)
{
    if (!NomFichierSur(fichier)) return;
    const std::string& courante = web_->URLCourante();
    const bool surAfficheur = onglets_->IndexChoisi() == onglets_->IndexDIdentifiant(kOngletAfficheur);
    // The page already displayed is not loaded again unless a highlight is asked for. The slash is
    // part of the comparison so that RT.html does not match a URL ending in /ART.html.
    if (surAfficheur && chaineASurligner.empty() && courante.size() >= fichier.size() + 1 &&
        courante.compare(courante.size() - fichier.size() - 1, std::string::npos, "/" + fichier) == 0)
        return;
    std::string html;
    if (!LisFichierArticle(fichier, html)) return;
    // The extension is removed because the article keys have none. Where several rules share a
    // file this gives the first; synchroniseArbre later corrects the item with the rule requested.
    const int noRegle = ctrl_.DonneRegleDeFichier(fichier.substr(0, fichier.rfind('.')));
    auto item =
        std::make_shared<ArticleGuideWebHistoryItem>(URLFichier(fichier), ctrl_.DonneTitreArticle(noRegle), noRegle);
    if (!chaineASurligner.empty()) {
        const std::string surligne = HTMLSurligne(noRegle, chaineASurligner);
        // When no highlighted version can be made, the plain HTML is loaded, yet the text is still
        // recorded in the history item.
        if (!surligne.empty()) html = surligne;
        item->metsChaineASurligner(chaineASurligner);
    }
    enregistreEtatPourHistorique();
    // The item is added before the page is loaded, because ChargementTermine takes the current
    // item of the list as the description of the finished page.
    AjouteALHistorique(item);
    onglets_->ChoisisOnglet(kOngletAfficheur);
    // Counted before the load is requested; AfficheArticle relies on this to know that a page was
    // really asked for.
    ++nbChargements_;
    chargeHTML(html, fichier);
}

void FenGuides::chargeHTML(const std::string& html, const std::string& fichier)
{
    web_->ChargeHTML(html, URLFichier(fichier));
}

void FenGuides::ChargementTermine()
{
    auto courant = web_->ListeElements().Courant();
    if (auto* article = dynamic_cast<ArticleGuideWebHistoryItem*>(courant.get())) {
        // A search rule item scrolls to the first highlight even when its text is empty; an
        // ordinary article does so only when it has a text.
        if (!article->chaineASurligner().empty() || dynamic_cast<RegleRechercheWebHistoryItem*>(article) != nullptr)
            web_->EvalueScript(FonctionJSPourDefilerAAncre("PremierSurlignement"));
        // This comes before the settings and the path below, since it returns the rule really
        // selected, 0 when none was found, and leaves its row chosen in the outline. A search rule
        // item keeps its own number, while an ordinary one takes this result.
        const int regle = synchroniseArbre();
        if (dynamic_cast<RegleRechercheWebHistoryItem*>(article) == nullptr) article->metsNoRegle(regle);
        if (prefs_ != nullptr) {
            // The two values are only set in memory here; nothing in this method writes the
            // settings out.
            prefs_->numeroDeLArticle = regle;
            prefs_->estSurRecherche = 0;
        }
    } else if (dynamic_cast<ResultatsRechercheWebHistoryItem*>(courant.get()) != nullptr && prefs_ != nullptr) {
        prefs_->estSurRecherche = 1;
    }
    const long ligne = outline_->LigneChoisie();
    const ItemGrammaire* choisi = ligne >= 0 ? ItemDe(outline_->ItemDeLigne(ligne)) : nullptr;
    // The path is read from the row chosen after the synchronisation, so it is empty when the page
    // matches no row.
    chemin_ = choisi != nullptr ? choisi->donneCheminComplet() : std::string();
    titreGuideView_->MetsBesoinAffichage();
    metsEtatsHistorique();
    reconstruireMenuHistorique();
}

int FenGuides::synchroniseArbre()
{
    int r = 0;
    // The requested rule comes first because a file can belong to several rules, and its name
    // alone would give only the first. Next comes the number in the history item, and last the
    // file name of the current URL, for an item whose number is 0.
    if (monNoRegleCliquay >= 0) {
        r = monNoRegleCliquay;
    } else if (auto* article = dynamic_cast<ArticleGuideWebHistoryItem*>(web_->ListeElements().Courant().get())) {
        r = article->noRegle();
        if (r == 0) {
            const std::string nom = NomDeURL(web_->URLCourante());
            r = ctrl_.DonneRegleDeFichier(nom.substr(0, nom.rfind('.')));
        }
    }
    int guide = monGuideActif;
    ItemGrammaire* item = r > 0 ? ItemGrammaire::trouveNoRegle(r, &guide) : nullptr;
    monChgtArticleAuto = true;
    // An unknown rule clears the outline's selection instead of leaving the previous article
    // chosen, and 0 is returned.
    if (item == nullptr) {
        outline_->DeselectionneTout();
        r = 0;
    } else {
        // The guide is changed before the item is selected, because the outline holds only the
        // rows of the active guide.
        if (guide != monGuideActif) {
            monChgtGuideAuto = true;
            listeGuides_->SelectionneLigne(guide);
            monChgtGuideAuto = false;
        }
        item->selectionneDansView(outline_);
    }
    monChgtArticleAuto = false;
    // The request is used up here. A later load that no click or command prepared then relies on
    // its history item.
    monNoRegleCliquay = -1;
    // Recording the rule shown keeps the controller in step after moves through the history; 0
    // lets every article be asked for again.
    ctrl_.monNoRegleCourante = r;
    return r;
}

void FenGuides::SelectionGuideChangee()
{
    if (listeGuides_->LignesChoisies().size() != 1) return;
    if (!monChgtGuideAuto) onglets_->ChoisisOnglet(kOngletAfficheur);
    // The active guide is set before the outline reloads, since the outline's source reads it for
    // its top level.
    monGuideActif = static_cast<int>(listeGuides_->LigneChoisie());
    rafraichirNombreArticles();
    // A change made while an automatic selection is under way keeps it so.
    const bool auto_ = monChgtArticleAuto;
    monChgtArticleAuto = true;
    outline_->DeselectionneTout();
    outline_->RechargeArbre();
    monChgtArticleAuto = auto_;
    if (!monChgtGuideAuto && outline_->NombreLignes() > 0)
        outline_->expandItemEtSelectionne(ItemDe(outline_->ItemDeLigne(0)));
}

void FenGuides::SelectionOutlineChangee()
{
    if (outline_->LignesChoisies().size() != 1) return;
    const ItemGrammaire* item = ItemDe(outline_->ItemDeLigne(outline_->LigneChoisie()));
    if (item == nullptr) return;
    // The rule is noted even for an automatic selection; synchroniseArbre, which makes such
    // selections, resets it to -1 when it ends.
    monNoRegleCliquay = item->noRegle();
    if (monNoRegleCliquay < 1 || monChgtArticleAuto) return;
    onglets_->ChoisisOnglet(kOngletAfficheur);
    // For an entry without an article, or the one already on show, the name is empty and
    // chargeFichier does nothing.
    chargeFichier(ctrl_.DonneNomFichierArticle(monNoRegleCliquay), {});
}

void FenGuides::rafraichirNombreArticles()
{
    const auto& r = ItemGrammaire::Racines();
    if (monGuideActif < 0 || monGuideActif >= static_cast<int>(r.size())) return;
    const int nb = ctrl_.NombreArticles(r[static_cast<size_t>(monGuideActif)]->noRegle());
    const plat::Paquet& paquet = plat::Paquet::Principal();
    // Counts of 0 and 1 take no plural ending, as in French; 12 adds the localised "s" before "
    // (12)".
    enTeteArticles_ = paquet.ChaineLocalisee("Article", "Article") + (nb >= 2 ? paquet.ChaineLocalisee("s", "s") : "") +
                      " (" + std::to_string(nb) + ")";
    enTeteOutline_->MetsBesoinAffichage();
}

void FenGuides::cmdChangeOuvrage(int tag)
{
    const int n = static_cast<int>(ItemGrammaire::Racines().size());
    if (n == 0) return;
    // Tag 0 goes forward and any other tag back, both wrapping round. With 12 guides, forward from
    // 11 gives 0, and back from 0 gives (0 + 12 - 1) % 12 = 11; adding n keeps the remainder from
    // being negative. The selection is not marked automatic, so the new guide opens its first
    // article.
    const int ligne = monGuideActif < 0 ? 0 : (tag == 0 ? (monGuideActif + 1) % n : (monGuideActif + n - 1) % n);
    listeGuides_->SelectionneLigne(ligne);
}

bool FenGuides::PolitiqueLien(const plat::web::ActionNavigation& action)
{
    if (action.type == TypeNavigation::FormulaireSoumis || action.type == TypeNavigation::FormulaireResoumis)
        return false;
    if (action.type != TypeNavigation::LienClique) return true;
    // A clicked link that is not a file goes to the system's browser, and the page stays as it is.
    if (action.url.rfind("file:", 0) != 0) {
        plat::OuvreURL(action.url);
        return false;
    }
    // An anchor of the page itself is the view's to follow; the same anchor
    // in another file loads that file through the window (never a file
    // outside the articles folder).
    const size_t diese = action.url.find('#');
    const std::string& courante = web_->URLCourante();
    if (diese != std::string::npos && action.url.compare(diese + 1, 5, "Ancr_") == 0 &&
        action.url.compare(0, diese, courante, 0, courante.find('#')) == 0)
        return true;
    // Only the last part of the link's path is used, so the file is looked for in the articles
    // folder whatever folder the link names. Refusing the navigation leaves the load to the
    // window, which also records the history item.
    chargeFichier(NomDeURL(action.url), {});
    return false;
}

void FenGuides::DelegueArticle::webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb&,
                                                               unsigned)
{
    const plat::web::EvenementWeb& e = vue.EvenementCourant();
    // An event is handled once its word is there: the engine on screen
    // tells the same event again once its selection is made.
    if (!e.EstRelachementGauche(2) || e.numero == dernierEvenement_ || vue.Selection().empty()) return;
    // The number is stored only once the event is handled, so a release whose selection is still
    // empty gets another chance when it is told again.
    dernierEvenement_ = e.numero;
    fen_.DoubleCliqueArticle((e.modificateurs & plat::ui::kModOption) != 0);
}

void FenGuides::DoubleCliqueArticle(bool alt)
{
    const std::string mot = web_->Selection();
    if (mot.empty()) return;
    if (alt) {
        // The option key sends the word to the dictionaries and does nothing when no callback was
        // set; a plain double click puts the word in this window's own search.
        if (OuvreDictionnaires()) OuvreDictionnaires()(mot);
    } else {
        metsVedette(mot);
    }
}
