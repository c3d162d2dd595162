/*
 * Turns an array of control descriptions into a panel of small controls inside a framed box and
 * ties them to the window's settings. The constructor makes the box and its content view;
 * construirePanneau then walks the descriptions with a pen (x, y) and notes help texts and
 * settings in two maps keyed by control address. aide, reglageDe and actionSlider read those maps,
 * so they find nothing before the panel is built. The window is a raw pointer; a weak life flag,
 * taken when it receives a search field, tells the destructor whether it still exists.
 */
#include "app/corrector/window/TexoPanneauReglages.h"

#include <memory>

#include "app/corrector/window/ControleBorne.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TextesBulles.h"
#include "controls/QCRectangleArrierePlan.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/ui/Controle.h"
#include "platform/ui/GeometrieTexte.h"
#include "settings/ValeursPreferences.h"

using plat::ValeurPref;
using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;
using plat::ui::Vue;

namespace {

// The small control size's font.
constexpr double kPetitePolice = 11;
constexpr double kMarge = 8;

// Measures at size 11, the size Ajoute gives the controls, so that a frame cut to this width
// matches the text it shows.
double LargeurTexte(const std::string& texte)
{
    plat::ui::Police police;
    police.taille = kPetitePolice;
    return plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police).largeur;
}

// A missing key and a value that is not a string both give an empty string, which
// construirePanneau takes as "none": no kind, no help text, no setting.
std::string Chaine(const ValeurPref& d, const char* cle)
{
    const ValeurPref* v = d.Cherche(cle);
    return v != nullptr && v->EstChaine() ? v->DonneChaine() : std::string();
}

// A missing or non-numeric value falls back to `defaut`: a slider without bounds runs from 0 to 1,
// as its maximum is read with a default of 1.
double Nombre(const ValeurPref& d, const char* cle, double defaut = 0)
{
    const ValeurPref* v = d.Cherche(cle);
    return v != nullptr && v->EstNombre() ? v->DonneReel() : defaut;
}

// The text of a number as a field shows it ("100", "2.5").
std::string TexteNombre(const ValeurPref& d, const char* cle)
{
    const ValeurPref* v = d.Cherche(cle);
    if (v == nullptr) return {};
    if (v->EstChaine()) return v->DonneChaine();
    if (!v->EstNombre()) return {};
    const double x = v->DonneReel();
    // A whole value is written without decimals: 100.0 gives "100".
    if (x == static_cast<double>(static_cast<long long>(x))) return std::to_string(static_cast<long long>(x));
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and the loop strips it to
    // "2.5".
    std::string s = std::to_string(x);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

template <class T, class... A>
T& Ajoute(Vue& parent, A&&... a)
{
    T& v = parent.AjouteNouvelle<T>(std::forward<A>(a)...);
    // Tested at compile time, so that T may also be a view that is not a Controle and has no font
    // size to set.
    if constexpr (std::is_base_of_v<Controle, T>) v.MetsTaillePolice(kPetitePolice);
    return v;
}

}  // namespace

TexoPanneauReglages::TexoPanneauReglages(Rect cadre) : Vue(cadre, "panneau-reglages")
{
    maBoite = &AjouteNouvelle<QCRectangleArrierePlan>(Rect{0, 0, cadre.largeur, cadre.hauteur});
    // The content sits 8 inside the box on each side: a 200 × 100 panel leaves it 184 × 84.
    maBoite->AjouteNouvelle<Vue>(Rect{kMarge, kMarge, cadre.largeur - 2 * kMarge, cadre.hauteur - 2 * kMarge},
                                 "contenu");
}

Vue* TexoPanneauReglages::vueContenu() const
{
    // Relies on the content being the first view added to the box, as the constructor does.
    return maBoite->SousVues().empty() ? nullptr : maBoite->SousVues().front().get();
}

const std::map<std::string, std::string>& TexoPanneauReglages::aides()
{
    // Built at the first call, then shared by all panels; construirePanneau can keep looking texts
    // up without building it again.
    static const std::map<std::string, std::string> dictionnaire = DonneDictionnaireBullesFiltres();
    return dictionnaire;
}

std::string TexoPanneauReglages::aide(const Vue* vue) const
{
    // The address serves only as a key and is not followed, so a null or unknown view simply gives
    // an empty string.
    const auto it = mesAides.find(vue);
    return it != mesAides.end() ? it->second : std::string();
}

std::string TexoPanneauReglages::reglageDe(const Vue* vue) const
{
    const auto it = mesReglages.find(vue);
    return it != mesReglages.end() ? it->second : std::string();
}

TexoPanneauReglages::~TexoPanneauReglages()
{
    const std::shared_ptr<bool> vivante = maFenVivante.lock();
    // The flag is read before the raw pointer is followed. The field is withdrawn only if it is
    // still this panel's own, since another panel may have given the window a newer one.
    if (vivante && *vivante && maFen != nullptr && maFen->champRech() == monChampRech) maFen->setChampRech(nullptr);
}

void TexoPanneauReglages::construirePanneau(const ValeurPref& descriptions, FenCorrecteurCocoa* fen)
{
    maFen = fen;
    Vue& contenu = *vueContenu();
    // The width is read once, before any control is placed: controls that fill the rest of their
    // line are cut to it.
    const double W = contenu.Limites().largeur;
    double x = 0;
    double y = 0;
    double hauteurLigne = 0;
    bool memeLigne = false;
    const ValeurPref::Tableau vide;
    // Anything but an array counts as an empty list: no control is made and the panel closes to
    // its two margins, 16 high.
    const ValeurPref::Tableau& d = descriptions.EstTableau() ? descriptions.DonneTableau() : vide;
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        const ValeurPref& desc = *it;
        // An entry that is not a dictionary is passed over before the pen moves, so it leaves no
        // gap.
        if (!desc.EstDictionnaire()) continue;
        if (!memeLigne) y += 2;
        const std::string genre = Chaine(desc, "Interface");
        Controle* controle = nullptr;
        ControleBorne* pasAPas = nullptr;
        if (genre == "NSSwitchButton") {
            auto& b = Ajoute<Controle>(contenu, GenreControle::Case, Rect{x, y, W - x, 16});
            b.MetsTitre(Chaine(desc, "Texte"));
            x = b.Cadre().x + b.Cadre().largeur + 4;
            hauteurLigne = 16;
            controle = &b;
        } else if (genre == "NSToggleButton") {
            auto& b = Ajoute<Controle>(contenu, GenreControle::Case, Rect{x, y, 22, 22});
            b.MetsNomImage(Chaine(desc, "Image"));
            b.MetsNomImageAlternative(Chaine(desc, "AlternateImage"));
            x = b.Cadre().x + b.Cadre().largeur;
            hauteurLigne = 22;
            controle = &b;
        } else if (genre == "NSSlider") {
            const int graduations = static_cast<int>(Nombre(desc, "Ticks"));
            const double h = graduations > 0 ? 18 : 15;
            hauteurLigne = h;
            auto& label = Ajoute<Controle>(contenu, GenreControle::Etiquette, Rect{x, y + (h - 12) * 0.5, W - x, h});
            label.MetsTitre(Chaine(desc, "Texte"));
            // The title is set first, then the frame is cut to its measured width, because the
            // slider starts where the label ends: a label 40 wide at x 0 puts the slider at 44.
            label.MetsCadre(Rect{x, y + (h - 12) * 0.5, LargeurTexte(label.Titre()), h});
            const double debut = label.Cadre().x + label.Cadre().largeur + 4;
            auto& s = Ajoute<ControleBorne>(contenu, ControleBorne::Sorte::Curseur, Rect{debut, y, W - debut, h});
            s.setMinValue(Nombre(desc, "Minimum"));
            s.setMaxValue(Nombre(desc, "Maximum", 1));
            s.setNumberOfTickMarks(graduations);
            // With graduations the slider stops only on them; with none it slides freely.
            s.setAllowsTickMarkValuesOnly(graduations > 0);
            ControleBorne* curseur = &s;
            // Both gestures end in actionSlider, which tells them apart by the count: 1 for the
            // plain action, 2 for the double click.
            s.MetsAction([this, curseur](Controle&) { actionSlider(*curseur, 1); });
            s.setActionDoubleClic([this](ControleBorne& c) { actionSlider(c, 2); });
            x = s.Cadre().x + s.Cadre().largeur + 4;
            controle = &s;
        } else if (genre == "NSTextField") {
            auto& champ = Ajoute<Controle>(contenu, GenreControle::Champ, Rect{x, y, W - x, 19});
            // As wide as the largest value, then empty.
            champ.MetsCadre(Rect{x, y, LargeurTexte(TexteNombre(desc, "Maximum")), 19});
            // The largest value's text served only for the measure above.
            champ.MetsTitre({});
            double suivant = champ.Cadre().x + champ.Cadre().largeur + 4;
            if (Chaine(desc, "Interface2") == "NSStepper") {
                // The stepper takes back the gap of 4 and touches its field: a field ending at 20
                // gives suivant 24, the stepper from 20 to 31 and the label at 35.
                auto& p =
                    Ajoute<ControleBorne>(contenu, ControleBorne::Sorte::PasAPas, Rect{suivant - 4, y - 2, 11, 22});
                p.setMinValue(Nombre(desc, "Minimum"));
                p.setMaxValue(Nombre(desc, "Maximum", 1));
                p.setValueWraps(false);
                suivant = p.Cadre().x + p.Cadre().largeur + 4;
                pasAPas = &p;
            }
            auto& label = Ajoute<Controle>(contenu, GenreControle::Etiquette, Rect{suivant, y + 3.5, W - suivant, 19});
            label.MetsTitre(Chaine(desc, "Texte"));
            label.MetsCadre(Rect{suivant, y + 3.5, LargeurTexte(label.Titre()), 19});
            x = label.Cadre().x + label.Cadre().largeur + 4;
            hauteurLigne = 19;
            controle = &champ;
        } else if (genre == "NSSearchField") {
            auto& champ = contenu.AjouteNouvelle<TexoSearchField>(Rect{x, y, W - x, 19});
            champ.MetsTaillePolice(kPetitePolice);
            champ.MetsTitre({});
            // Without a window the field is still laid out, but it has no target or action and the
            // destructor has nothing to withdraw.
            if (fen != nullptr) {
                champ.setTarget(fen);
                // The whole string at once, to the window's free search.
                TexoSearchField* c = &champ;
                champ.MetsAction([fen, c](Controle&) { fen->prismeRechercheLibre(c->stringValue()); });
                fen->setChampRech(&champ);
                monChampRech = &champ;
                maFenVivante = fen->vivant();
            }
            x = champ.Cadre().x + champ.Cadre().largeur + 4;
            hauteurLigne = 19;
        } else {
            // An unknown kind adds nothing.
            continue;
        }
        if (controle != nullptr) {
            const std::string idAide = Chaine(desc, "Aide");
            // An identifier absent from the dictionary leaves the control without a tool tip
            // rather than with an empty entry.
            if (const auto a = aides().find(idAide); !idAide.empty() && a != aides().end())
                mesAides[controle] = a->second;
            const std::string variable = Chaine(desc, "Variable");
            if (!variable.empty()) {
                mesReglages[controle] = variable;
                if (fen != nullptr) fen->bindControle(controle, variable, true);
                // The stepper is bound to the same setting as its field, so that both act on one
                // value.
                if (pasAPas != nullptr) {
                    mesReglages[pasAPas] = variable;
                    if (fen != nullptr) fen->bindControle(pasAPas, variable, false);
                }
            }
        }
        const ValeurPref* nouvelle = desc.Cherche("NouvelleLigne");
        if (nouvelle != nullptr && nouvelle->DonneBooleen()) {
            y += hauteurLigne + 2;
            x = 0;
        } else {
            memeLigne = true;
        }
    }
    // The box fits its controls.
    double largeur = 0;
    // Starting from 0, the largest right and bottom edges of the controls give the extent to
    // enclose.
    double hauteur = 0;
    for (const auto& v : contenu.SousVues()) {
        largeur = std::max(largeur, v->Cadre().x + v->Cadre().largeur);
        hauteur = std::max(hauteur, v->Cadre().y + v->Cadre().hauteur);
    }
    // The width never drops below the starting W, whereas the height follows the controls alone.
    contenu.MetsCadre(Rect{kMarge, kMarge, std::max(largeur, W), hauteur});
    // The sizes are carried outwards, content, then box, then panel, each from the one before: a
    // content of 200 × 60 gives a panel of 216 × 76, its origin unchanged.
    const Rect b{Cadre().x, Cadre().y, contenu.Cadre().largeur + 2 * kMarge, hauteur + 2 * kMarge};
    maBoite->MetsCadre(Rect{0, 0, b.largeur, b.hauteur});
    MetsCadre(b);
}

void TexoPanneauReglages::actionSlider(ControleBorne& slider, int nbClics)
{
    // The slider's plain action passes 1 and leaves here; its value is then not touched by this
    // method.
    if (nbClics != 2) return;
    const std::string cle = reglageDe(&slider);
    const double milieu = (slider.maxValue() - slider.minValue()) * 0.5;
    ValeursPreferences* valeurs = maFen != nullptr ? maFen->ctrlPrefs() : nullptr;
    if (!cle.empty() && valeurs != nullptr) {
        // A whole number is stored as an integer and any other as a real: 12.0 goes in as 12, 12.5
        // as it is.
        if (milieu == static_cast<double>(static_cast<long long>(milieu)))
            valeurs->Mets(cle, ValeurPref::Entier(static_cast<long long>(milieu)));
        else
            valeurs->Mets(cle, ValeurPref::Reel(milieu));
    }
    // The slider moves even when it has no setting or there is no window to store one.
    slider.MetsValeur(milieu);
}
