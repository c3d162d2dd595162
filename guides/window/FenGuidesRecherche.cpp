// The search side of the guides window: the search field and its sheet, a
// search at each change of the field, one results row per result of the
// controller with its styled context, the results table's values and sort,
// and a result opened as a highlighted article.
//
// Consecutive searches take each other's place in the history: a new search
// first steps back over a current results item, so that typing a word
// letter by letter leaves one results page behind the page shown before.

#include <algorithm>
#include <cmath>

#include "app/shell/DLevelIndicatorCell.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "controls/ChangementsAttributs.h"
#include "guides/window/FenGuides.h"
#include "guides/window/InterfaceGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/PressePapiers.h"
#include "platform/web/HistoriqueWeb.h"
#include "platform/web/URLDonneesUnique.h"
#include "settings/Prefs.h"

namespace {

// The highlight of the article generator, and the title line of a match in
// the title.
const plat::ui::Couleur kCouleurSurlignage{246.0 / 255, 246.0 / 255, 136.0 / 255, 1};
const plat::ui::Couleur kCouleurTitreTrouve{152.0 / 255, 10.0 / 255, 26.0 / 255, 1};

// Compares with literal characters instead of calling isspace: the bytes of a UTF-8 character can
// be negative in a char, and the locale must not change the result. A no-break space is not in the
// set, so it survives the reduction.
bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Every run of blanks and line ends made one space, from the end towards
// the start (the attributes of the run's first character stay).
void ReduisBlancs(plat::ui::TexteAttribue& t)
{
    // i is the end, excluded, of the part still to read, in bytes. Working backwards, a
    // replacement shifts only text already handled. With "a \n b", i goes from 5 to 4, the run
    // found is 1 to 4, the text becomes "a b" and i continues at 1.
    long i = t.Longueur();
    while (i > 0) {
        if (!EstBlanc(t.Texte()[static_cast<size_t>(i - 1)])) {
            --i;
            continue;
        }
        long debut = i - 1;
        while (debut > 0 && EstBlanc(t.Texte()[static_cast<size_t>(debut - 1)])) --debut;
        // A run that is already one plain space is left untouched; a lone tab or line end is still
        // replaced.
        if (i - debut > 1 || t.Texte()[static_cast<size_t>(debut)] != ' ') t.Remplace(debut, i - debut, " ");
        i = debut;
    }
}

// The background of each run that has one (the searched words), under the
// text drawn line by line from the rectangle's top, as the attributed
// text's drawing lays it out; clipped to the rectangle's width.
void DessineFondsSurlignes(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& texte, const plat::ui::Rect& r)
{
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const std::string& s = texte.Texte();
    const plat::ui::Police defaut;
    // The pen position and the line's height live outside the loop over the runs, since one line
    // can hold several runs and one run several lines.
    double x = 0, y = 0, hauteur = 0;
    for (const plat::ui::PlageAttributs& p : texte.Plages()) {
        const plat::ui::Police police = p.Attributs().police.value_or(defaut);
        long debut = p.debut;
        const long fin = p.debut + p.longueur;
        // A run ending in a newline comes round once more with debut equal to fin. The piece is
        // then empty, nothing is filled, and the test on bout ends the loop. At the end of the
        // text, find and substr both accept that position.
        while (debut <= fin) {
            const size_t nl = s.find('\n', static_cast<size_t>(debut));
            // A newline found at or past the run's end belongs to a later run, so the piece stops
            // at fin and the line stays open for the next run.
            const long bout = nl == std::string::npos || static_cast<long>(nl) >= fin ? fin : static_cast<long>(nl);
            const std::string piece = s.substr(static_cast<size_t>(debut), static_cast<size_t>(bout - debut));
            hauteur = std::max(hauteur, g.HauteurLigne(police));
            if (!piece.empty()) {
                const double largeur = g.TailleTexte(piece, police).largeur;
                // In a cell 200 wide, a word of width 40 starting at 180 gets a background of 20;
                // one starting at 200 or beyond gets none. x still advances by the full width, so
                // the runs after it stay in place.
                if (p.Attributs().arrierePlan && x < r.largeur)
                    c.Remplis(plat::ui::Chemin::Rectangle(plat::ui::Rect{
                                  r.x + x, r.y + y, std::min(largeur, r.largeur - x), g.HauteurLigne(police)}),
                              *p.Attributs().arrierePlan);
                x += largeur;
            }
            if (bout == fin) break;
            // The step down is the height of the tallest font met on the line, while each
            // background above has only its own run's height.
            y += hauteur;
            x = 0;
            hauteur = 0;
            debut = bout + 1;
        }
    }
}

std::string Localise(const std::string& cle)
{
    return plat::Paquet::Principal().ChaineLocalisee(cle, cle);
}

// The text cut at a byte bound without splitting a UTF-8 character.
std::string Borne(const std::string& texte, size_t octets)
{
    if (texte.size() <= octets) return texte;
    // texte[fin] is the first byte left out. While it is a UTF-8 continuation byte (top bits 10)
    // the cut moves back. With a bound of 10 and a two-byte character at 9 and 10, the cut falls
    // to 9 and the whole character goes, so the result never exceeds the bound.
    size_t fin = octets;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) >> 6) == 2) --fin;
    return texte.substr(0, fin);
}

}  // namespace

// The callbacks set here capture this without owning it, so the list and the sheet's controls must
// not call them once the window object is gone.
void FenGuides::ConstruisRecherche()
{
    // The results under their header band, in the tab «Recherche» of the
    // interface file.
    enTeteRecherche_->MetsSource(&sourceEnTeteRecherche_);
    listeRecherche_->MetsDessinCellule([this](plat::ui::ContexteDessin& c, long l, int colonne,
                                              const plat::ui::Rect& r) { DessineCelluleRecherche(c, l, colonne, r); });
    listeRecherche_->MetsSource([this] { return static_cast<long>(mesResultatsRecherche.size()); },
                                [this](long l, int colonne) {
                                    // These names are the ones valeurRecherche compares with, not
                                    // the sort keys used by the header. Their order must match the
                                    // column numbers in DessineCelluleRecherche.
                                    static const char* const kColonnes[] = {"Guide", "Article", "Pertinence"};
                                    return colonne >= 0 && colonne < 3 ? valeurRecherche(l, kColonnes[colonne])
                                                                       : std::string();
                                });
    // A result opens through the list's click callback, whatever the column clicked.
    listeRecherche_->MetsQuandClic([this](long ligne, int, unsigned) { doubleCliqueRecherche(ligne); });
    listeRecherche_->MetsSelectionParFrappe(false);
    MetsEnTetesRecherche();
    ConstruisFeuillet();
}

void FenGuides::DessineCelluleRecherche(plat::ui::ContexteDessin& c, long ligne, int colonne,
                                        const plat::ui::Rect& r) const
{
    if (ligne < 0 || ligne >= static_cast<long>(mesResultatsRecherche.size())) return;
    const ItemResultatRechercheGuide& item = *mesResultatsRecherche[static_cast<size_t>(ligne)];
    // A little room at the cell's left, as the header's titles have.
    const plat::ui::Rect interieur{r.x + 3, r.y, std::max(0.0, r.largeur - 6), r.hauteur};
    if (colonne == 0) {
        plat::ui::DessineTexteAttribue(c, item.guide(), interieur);
    } else if (colonne == 1) {
        // The backgrounds are filled before the text is drawn; the other way round they would
        // cover the words they mark.
        const plat::ui::TexteAttribue contexte = item.contexte();
        DessineFondsSurlignes(c, contexte, interieur);
        plat::ui::DessineTexteAttribue(c, contexte, interieur);
    } else if (colonne == 2 && !item.estInvalide()) {
        DLevelIndicatorCell jauge;
        jauge.setMinValue(0);
        // The scale ends at the best relevance that lanceNouvelleRecherche found, so a gauge ranks
        // a row against its own search and says nothing across two searches.
        jauge.setMaxValue(maPertinenceMaxRecherche);
        jauge.setDoubleValue(item.pertinence());
        jauge.drawInteriorWithFrame(interieur, c);
    }
}

std::vector<plat::ui::ColonneEnTete> FenGuides::SourceEnTeteRecherche::ColonnesEnTete() const
{
    // The widths are read from the list at each call, so the header follows its columns instead of
    // keeping a second copy of them.
    const std::vector<double> largeurs = fen_.listeRecherche_->LargeursColonnes();
    static const char* const kCles[] = {"noGuide", "regle", "pertinence"};
    const std::string titres[] = {fen_.titreColonneGuide_, fen_.titreColonneArticle_, Localise("Pertinence")};
    std::vector<plat::ui::ColonneEnTete> colonnes;
    for (size_t i = 0; i < largeurs.size() && i < 3; ++i) {
        // 1 marks an ascending column, -1 a descending one and 0 no mark. Only the first sort key
        // is shown; the keys behind it merely break ties.
        int tri = 0;
        if (!fen_.mesTrisRecherche.empty() && fen_.mesTrisRecherche.front().cle == kCles[i])
            tri = fen_.mesTrisRecherche.front().ascendant ? 1 : -1;
        colonnes.push_back({titres[i], largeurs[i], tri});
    }
    return colonnes;
}

void FenGuides::SourceEnTeteRecherche::CliqueColonneEnTete(int colonne)
{
    static const char* const kCles[] = {"noGuide", "regle", "pertinence"};
    if (colonne < 0 || colonne >= 3) return;
    const std::string cle = kCles[colonne];
    // A column newly brought to the front starts ascending, except relevance, which starts with
    // the best results. Only a column already in front has its direction reversed.
    bool ascendant = cle != "pertinence";
    if (!fen_.mesTrisRecherche.empty() && fen_.mesTrisRecherche.front().cle == cle)
        ascendant = !fen_.mesTrisRecherche.front().ascendant;
    // The other keys stay behind it, in their order.
    std::vector<TriResultats> tris{{cle, ascendant}};
    // The clicked key's former entry is skipped, so no key is doubled. From relevance, noGuide,
    // regle, a click on the article column gives regle ascending, then relevance and noGuide with
    // their directions kept.
    for (const TriResultats& t : fen_.mesTrisRecherche)
        if (t.cle != cle) tris.push_back(t);
    fen_.tableViewSortDescriptorsDidChange(std::move(tris));
}

void FenGuides::controlTextDidChange(const std::string& texte)
{
    MetsTexteVedette(Borne(texte, kTailleVedetteMax));
    // An emptied field starts no search: the last results stay in the table.
    if (!vedette_.empty()) lanceNouvelleRecherche(vedette_);
}

void FenGuides::vedetteChangee(const std::string* texte)
{
    if (texte == nullptr) {
        // The toolbar item in its menu form: the sheet, on the field's text.
        commenceFeuilletRecherche();
        return;
    }
    // The bounded copy is needed because metsVedette passes the address of vedette_ itself; the
    // search then works on a text of its own. Unlike controlTextDidChange, this path does not
    // write the text back to the field.
    const std::string t = Borne(*texte, kTailleVedetteMax);
    if (!t.empty()) lanceNouvelleRecherche(t);
}

void FenGuides::ConstruisFeuillet()
{
    using plat::ui::Controle;
    feuilletRecherche_ = interface_guides::ConstruisFeuilletRecherche();
    plat::ui::Vue& contenu = feuilletRecherche_->VueContenu();
    feuilletRecherche_->MetsTitre(Localise("Recherche"));
    // The sheet's controls are found by identifier and checked by type. Without this field
    // commenceFeuilletRecherche refuses to open the sheet; a missing button is simply not wired.
    vedetteFeuillet_ = dynamic_cast<TexoSearchField*>(interface_guides::Trouve(contenu, "vedetteFeuillet"));
    if (vedetteFeuillet_ != nullptr)
        vedetteFeuillet_->MetsAction([this](Controle&) { finFeuillet(vedetteFeuillet_->stringValue()); });
    if (auto* annule = dynamic_cast<Controle*>(interface_guides::Trouve(contenu, "annuleFeuillet"))) {
        annule->MetsTitre(Localise("Annuler"));
        annule->MetsAction([this](Controle&) { annuleFeuillet(); });
    }
    if (auto* fin = dynamic_cast<Controle*>(interface_guides::Trouve(contenu, "finFeuillet"))) {
        fin->MetsTitre(Localise("Chercher"));
        fin->MetsAction([this](Controle&) {
            if (vedetteFeuillet_ != nullptr) finFeuillet(vedetteFeuillet_->stringValue());
        });
    }
}

bool FenGuides::feuilletOuvert() const
{
    return fenetre_ != nullptr && feuilletRecherche_ != nullptr &&
           fenetre_->FeuilleAttachee() == feuilletRecherche_.get();
}

const std::string& FenGuides::texteFeuillet() const
{
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string kVide;
    return vedetteFeuillet_ != nullptr ? vedetteFeuillet_->stringValue() : kVide;
}

bool FenGuides::commenceFeuilletRecherche()
{
    if (fenetre_ == nullptr || feuilletRecherche_ == nullptr || vedetteFeuillet_ == nullptr) return false;
    // A sheet already open counts as success and is left alone, which keeps the text being typed
    // in it.
    if (feuilletOuvert()) return true;
    // Another window's sheet on this one is not ours to end.
    if (fenetre_->FeuilleAttachee() != nullptr) return false;
    vedetteFeuillet_->setStringValue(vedette_);
    // The whole text is selected, so typing replaces the former search and confirming repeats it.
    vedetteFeuillet_->setSelection(PlageTexte{0, vedette_.size()});
    // The closing callback does nothing: annuleFeuillet and finFeuillet carry the whole outcome,
    // and the code given to TermineFeuille is not read here.
    feuilletRecherche_->CommenceFeuille(*fenetre_, [](long) {});
    feuilletRecherche_->PrendsPremierRepondeur(vedetteFeuillet_);
    return true;
}

void FenGuides::annuleFeuillet()
{
    if (feuilletOuvert()) feuilletRecherche_->TermineFeuille(0);
}

void FenGuides::finFeuillet(const std::string& texteDonne)
{
    // The text is copied first: it may be the sheet field's own.
    const std::string texte = texteDonne;
    // The sheet closes before the text is tested, so confirming an empty field dismisses it
    // without a search and leaves vedette_ as it was.
    if (feuilletOuvert()) feuilletRecherche_->TermineFeuille(1);
    const std::string t = Borne(texte, kTailleVedetteMax);
    if (t.empty()) return;
    MetsTexteVedette(t);
    lanceNouvelleRecherche(t);
}

void FenGuides::collerDansVedette()
{
    const std::optional<std::string> texte = plat::ui::PressePapiers::General().Chaine();
    // An empty pasteboard, or one without text, leaves the field and the results unchanged.
    if (!texte || texte->empty()) return;
    metsVedette(*texte);
}

void FenGuides::metsVedette(const std::string& texte)
{
    MetsTexteVedette(Borne(texte, kTailleVedetteMax));
    // An empty text thus clears the field but launches nothing, since vedetteChangee ignores it.
    vedetteChangee(&vedette_);
}

plat::ui::TexteAttribue FenGuides::ContexteStyle(const RechercheGuidesPropositions::Resultat& resultat)
{
    plat::ui::TexteAttribue contexte;
    plat::ui::AttributsTexte surligne;
    surligne.arrierePlan = kCouleurSurlignage;
    auto attributsSurligne = std::make_shared<const plat::ui::AttributsTexte>(surligne);
    for (const auto& morceau : resultat.mesMorceauxContexte) {
        // The dots separate two extracts: they come only when something precedes them and the new
        // piece has text before its word. A piece that begins directly with its word is joined
        // without them.
        if (contexte.Longueur() > 0 && !morceau.monAvant.empty()) contexte.Ajoute(plat::ui::TexteAttribue("..."));
        contexte.Ajoute(plat::ui::TexteAttribue(morceau.monAvant));
        if (!morceau.monMotSurligne.empty()) contexte.Ajoute(morceau.monMotSurligne, attributsSurligne);
        contexte.Ajoute(plat::ui::TexteAttribue(morceau.monApres));
    }
    // The blanks are reduced before the title goes in: done later, this would turn the line end
    // after the title into a space and merge the two lines.
    ReduisBlancs(contexte);
    // The plain font is also applied before the title is inserted, so that the title keeps its
    // bold.
    changeFontFace(contexte, kNomPoliceSysteme, kTaillePetitePoliceSysteme);
    plat::ui::AttributsTexte titre;
    titre.police = plat::ui::Police{kNomPoliceSysteme, kTaillePetitePoliceSysteme, true, false};
    titre.premierPlan = resultat.estDansTitre ? kCouleurTitreTrouve : plat::ui::Couleur::Noir();
    contexte.Remplace(0, 0, plat::ui::TexteAttribue(resultat.monTitreArticle + "\n", titre));
    plat::ui::AttributsTexte fin;
    fin.coupure = plat::ui::ModeCoupure::TronqueFin;
    // The truncation is laid on last, over the assembled text, so that it covers both the title
    // line and the context.
    contexte.AjouteAttributs(0, contexte.Longueur(), fin, plat::ui::AttributCoupure);
    return contexte;
}

int FenGuides::CompareTextesResultats(const std::string& a, const std::string& b)
{
    const int c =
        CompareCollationUni(UniChaine(a.c_str(), UniChaine::kCodageUTF8), UniChaine(b.c_str(), UniChaine::kCodageUTF8));
    // Texts that the collation holds equal are separated by their bytes, so 0 comes back only for
    // identical strings and the order does not depend on the input.
    return c != 0 ? c : a.compare(b);
}

void FenGuides::TrieResultats(Resultats& resultats, const std::vector<TriResultats>& tris)
{
    const auto compare = [&tris](const std::shared_ptr<ItemResultatRechercheGuide>& a,
                                 const std::shared_ptr<ItemResultatRechercheGuide>& b) {
        // The first key that separates two rows decides. With relevance descending then noGuide
        // ascending, two rows at 5 in guides 2 and 1 tie on the first key, and guide 1 comes
        // first. An unknown key leaves c at 0 and is passed over.
        for (const TriResultats& tri : tris) {
            int c = 0;
            if (tri.cle == "pertinence") {
                c = a->pertinence() < b->pertinence() ? -1 : a->pertinence() > b->pertinence() ? 1 : 0;
            } else if (tri.cle == "noGuide") {
                c = a->noGuide() < b->noGuide() ? -1 : a->noGuide() > b->noGuide() ? 1 : 0;
            } else if (tri.cle == "regle") {
                c = CompareTextesResultats(a->regle(), b->regle());
            } else if (tri.cle == "guide") {
                c = CompareTextesResultats(a->guide().Texte(), b->guide().Texte());
            } else if (tri.cle == "contexte") {
                c = CompareTextesResultats(a->contexteTrie(), b->contexteTrie());
            }
            // Descending tests c > 0 instead of negating the ascending answer: a negation would
            // make equal rows each precede the other, which std::stable_sort does not allow.
            if (c != 0) return tri.ascendant ? c < 0 : c > 0;
        }
        return false;
    };
    std::stable_sort(resultats.begin(), resultats.end(), compare);
}

void FenGuides::MetsEnTetesRecherche()
{
    const plat::Paquet& paquet = plat::Paquet::Principal();
    const std::string guide = paquet.ChaineLocalisee("Guide", "Guide");
    const std::string article = paquet.ChaineLocalisee("Article", "Article");
    // An invalid first row is treated as no result: the titles stay singular and without a count.
    if (mesResultatsRecherche.empty() || mesResultatsRecherche.front()->estInvalide()) {
        titreColonneGuide_ = guide;
        titreColonneArticle_ = article;
        if (enTeteRecherche_ != nullptr) enTeteRecherche_->MetsBesoinAffichage();
        return;
    }
    // With the default strings, 12 rows give "Guides" and "Articles (12)", and a single row gives
    // "Guide" and "Article (1)".
    const size_t nb = mesResultatsRecherche.size();
    const std::string s = nb >= 2 ? paquet.ChaineLocalisee("s", "s") : std::string();
    titreColonneGuide_ = guide + s;
    titreColonneArticle_ = article + s + " (" + std::to_string(nb) + ")";
    if (enTeteRecherche_ != nullptr) enTeteRecherche_->MetsBesoinAffichage();
}

void FenGuides::AjouteALHistorique(std::shared_ptr<plat::web::ElementHistoriqueWeb> element)
{
    // The same element goes into the window's own list and into the shared history, so a change
    // made to it shows through both. The move comes last because the first call still needs the
    // pointer.
    web_->ListeElements().Ajoute(element);
    plat::web::HistoriqueWeb::Partage().Ajoute(std::move(element));
}

void FenGuides::lanceNouvelleRecherche(const std::string& texte)
{
    ctrl_.LanceRecherche(texte);
    ctrl_.monNoRegleCourante = 0;
    // This comes before the rows, the tab and the current history item change, while they still
    // belong to the page being left.
    enregistreEtatPourHistorique();
    maPertinenceMaxRecherche = 0;
    mesResultatsRecherche.clear();
    for (const RechercheGuidesPropositions::Resultat* r : ctrl_.DonneResultats()) {
        if (r == nullptr) continue;
        // Each row owns a copy of its result. The history keeps rows after the controller has run
        // other searches, and doubleCliqueRecherche still needs the result to build the article.
        auto copie = std::make_unique<RechercheGuidesPropositions::Resultat>(*r);
        plat::ui::TexteAttribue contexte = ContexteStyle(*r);
        auto ligne = ItemResultatRechercheGuide::itemAvecRegle(r->monTitreArticle, r->monTitreGuide,
                                                               std::move(contexte), texte, std::move(copie), this);
        maPertinenceMaxRecherche = std::max(maPertinenceMaxRecherche, ligne->pertinence());
        mesResultatsRecherche.push_back(std::move(ligne));
    }
    // Each search returns to this order; a sort chosen by a header click is not carried over to
    // the next one.
    mesTrisRecherche = {{"pertinence", false}, {"noGuide", true}, {"regle", true}};
    TrieResultats(mesResultatsRecherche, mesTrisRecherche);
    // The type test comes first in the condition, so Recule is called only when a results item is
    // current. An empty list gives a null pointer, fails the cast and is left as it is.
    auto& liste = web_->ListeElements();
    // A current results item gives its place: the list steps back over it
    // (the new item then drops it); when it is the first, nothing is behind
    // it and the list starts again from the new item.
    if (dynamic_cast<ResultatsRechercheWebHistoryItem*>(liste.Courant().get()) != nullptr && !liste.Recule())
        liste.Vide();
    AjouteALHistorique(
        std::make_shared<ResultatsRechercheWebHistoryItem>(mesResultatsRecherche, mesTrisRecherche, texte));
    // The titles depend on the number of rows and on the first one, so they are set only after the
    // rows are filled and sorted.
    MetsEnTetesRecherche();
    reconstruireMenuHistorique();
    listeRecherche_->Recharge();
    onglets_->ChoisisOnglet(kOngletRecherche);
    // The flag is up only around the deselection, which marks that change of article as made by
    // the program and not by the user.
    monChgtArticleAuto = true;
    outline_->DeselectionneTout();
    monChgtArticleAuto = false;
    if (prefs_ != nullptr) prefs_->estSurRecherche = 1;
}

std::string FenGuides::valeurRecherche(long ligne, const std::string& colonne) const
{
    if (ligne < 0 || ligne >= static_cast<long>(mesResultatsRecherche.size())) return {};
    const ItemResultatRechercheGuide& r = *mesResultatsRecherche[static_cast<size_t>(ligne)];
    if (colonne == "Guide") return r.guide().Texte();
    if (colonne == "Article") return r.contexte().Texte();
    // The relevance is rounded to the nearest whole number, halves away from zero: 12.5 reads
    // "13". The gauge uses the unrounded value.
    if (colonne == "Pertinence") return std::to_string(static_cast<long>(std::lround(r.pertinence())));
    return {};
}

void FenGuides::tableViewSortDescriptorsDidChange(std::vector<TriResultats> tris)
{
    // The current results item receives the new sort too, so that it does not keep the old one.
    // This must precede the std::move below, after which tris can no longer be relied on.
    if (auto* item = dynamic_cast<ResultatsRechercheWebHistoryItem*>(web_->ListeElements().Courant().get()))
        item->metsTris(tris);
    mesTrisRecherche = std::move(tris);
    TrieResultats(mesResultatsRecherche, mesTrisRecherche);
    listeRecherche_->Recharge();
    if (enTeteRecherche_ != nullptr) enTeteRecherche_->MetsBesoinAffichage();
}

void FenGuides::doubleCliqueRecherche(long ligne)
{
    if (ligne < 0 || ligne >= static_cast<long>(mesResultatsRecherche.size())) return;
    // The pointer is copied, not referenced: the calls below change tabs and selections, and the
    // row must stay alive even if the results vector is replaced meanwhile.
    const std::shared_ptr<ItemResultatRechercheGuide> r = mesResultatsRecherche[static_cast<size_t>(ligne)];
    if (r->estInvalide()) return;
    enregistreEtatPourHistorique();
    onglets_->ChoisisOnglet(kOngletAfficheur);
    r->metsEstConsultay(true);
    // guide goes in as the active guide and may come back changed by the lookup; the guide list is
    // touched only when it differs.
    int guide = monGuideActif;
    ItemGrammaire* item = ItemGrammaire::trouveNoRegle(r->noRegle(), &guide);
    monChgtArticleAuto = true;
    if (item != nullptr) {
        if (guide != monGuideActif) {
            monChgtGuideAuto = true;
            listeGuides_->SelectionneLigne(guide);
            monChgtGuideAuto = false;
        }
        item->selectionneDansView(outline_);
    } else {
        // When no item matches, the selection is cleared so that the outline does not point at
        // another article; the result is still opened below.
        outline_->DeselectionneTout();
    }
    monChgtArticleAuto = false;
    monNoRegleCliquay = -1;
    // A new unique URL is made at each opening, so opening the same result twice gives two
    // distinct history items.
    auto element = std::make_shared<RegleRechercheWebHistoryItem>(plat::web::URLDonneesUnique::Nouvelle()->URL(), r);
    AjouteALHistorique(element);
    ++nbChargements_;
    // The article is built from the row's own copy of the result, not from the controller's latest
    // search. The pointer is dereferenced unchecked: a valid row must carry its result, as those
    // built by lanceNouvelleRecherche do.
    chargeHTML(ctrl_.DonneArticleSurligne(*r->resultat()), r->fichier());
}
