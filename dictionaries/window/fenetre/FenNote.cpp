/*
 * Shows a word's usage note in a web view it does not own and keeps that view just tall enough for
 * it. Each way in, whether a new document, a new text factor or the end of a page load, leads to
 * verticalSizeToFit, which measures through hauteurDocument and tells the listener when the height
 * moved. Selected text goes out as a notification.
 */
#include "dictionaries/window/fenetre/FenNote.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "dictionaries/window/CtrlNote.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"

namespace {

FenNote::AfficheurXML& Afficheur()
{
    static FenNote::AfficheurXML afficheur;
    return afficheur;
}

// A line of the note's text at the view's width: 7 points a character, 15
// points a line.
constexpr double kLargeurCaractere = 7;
constexpr double kHauteurLigne = 15;

}  // namespace

void FenNote::InstalleAfficheurXML(AfficheurXML afficheur)
{
    Afficheur() = std::move(afficheur);
}

FenNote::~FenNote() = default;

void FenNote::awakeFromNib(plat::web::VueWeb* vue)
{
    noteView = vue;
    if (noteView != nullptr)
        noteView->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
            if (e == plat::web::EvenementChargement::Termine) verticalSizeToFit();
        });
}

void FenNote::afficheDocument(const std::string& xml)
{
    // Set before the view is tested, so estVide answers for the last document even without a view.
    jeSuisVide = xml.empty();
    if (noteView == nullptr) return;
    if (Afficheur())
        Afficheur()(*noteView, xml);
    else
        noteView->ChargeHTML(xml, {});
    verticalSizeToFit();
}

void FenNote::rafraichisToi(const CtrlNote& note)
{
    if (note.DonneNombreNotes() == 0)
        afficheDocument({});
    else
        afficheDocument(note.DonneNote().PreteCString(UniChaine::kCodageUTF8));
}

void FenNote::setTextSizeMultiplier(double facteur)
{
    if (noteView == nullptr || noteView->MultiplicateurTexte() == facteur) return;
    noteView->MetsMultiplicateurTexte(facteur);
    verticalSizeToFit();
}

void FenNote::webViewAChangeSelection()
{
    if (noteView == nullptr || noteView->Selection().empty()) return;
    plat::CentreNotifications::ParDefaut().Poste(
        plat::Notification{kNotificationMotsRemplacement, this, std::string(noteView->Selection())});
}

double FenNote::hauteurDocument() const
{
    if (noteView == nullptr) return 0;
    const std::string reponse = noteView->EvalueScript("document.documentElement.scrollHeight");
    double h = 0;
    const auto [fin, erreur] = std::from_chars(reponse.data(), reponse.data() + reponse.size(), h);
    // The number must fill the whole answer: "120" is taken, "120px" or an empty answer falls
    // through to the estimate.
    if (erreur == std::errc() && fin == reponse.data() + reponse.size() && h >= 0) return h;
    // Without a layout: the text's lines, long ones wrapped at the width.
    const std::string texte = noteView->Moteur().Texte();
    if (texte.empty()) return 0;
    // At least one character a line, so a very narrow view never divides by zero. A width of 679
    // gives 97 a line; a line of 200 then counts as 3, or 45 points at factor 1.
    const double parLigne = std::max(1.0, std::floor(noteView->Cadre().largeur / kLargeurCaractere));
    double lignes = 0;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin2 = texte.find('\n', debut);
        if (fin2 == std::string::npos) fin2 = texte.size();
        lignes += std::max(1.0, std::ceil(static_cast<double>(fin2 - debut) / parLigne));
        debut = fin2 + 1;
    }
    return lignes * kHauteurLigne * noteView->MultiplicateurTexte();
}

void FenNote::verticalSizeToFit()
{
    // Changing the frame may lead back here; the flag makes such a nested call return at once.
    if (calculHauteurEnCours || noteView == nullptr) return;
    calculHauteurEnCours = true;
    plat::ui::Rect cadre = noteView->Cadre();
    const double ancienne = cadre.hauteur;
    // A page's scrollHeight is never less than its viewport, so measuring at the old height would
    // keep the note from shrinking.
    cadre.hauteur = 0;
    noteView->MetsCadre(cadre);
    if (!jeSuisVide) {
        double contenu = 0;
        if (plat::ui::Fenetre* f = noteView->FenetreDeVue(); f != nullptr) contenu = f->VueContenu().Cadre().hauteur;
        // With a content 600 high the limit is 120: a document of 200 gets 120, one of 80 keeps
        // 80. Without a window the limit is 0 and the default height applies.
        double h = std::min(hauteurDocument(), 0.2 * contenu);
        if (h <= 0) h = kHauteurParDefaut;
        cadre.hauteur = h;
        noteView->MetsCadre(cadre);
    }
    calculHauteurEnCours = false;
    if (cadre.hauteur != ancienne && quandHauteurChange) quandHauteurChange();
}
