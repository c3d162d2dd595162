/*
 * Carries a control from input to action: setters store a property and report it, a press raises
 * the highlight, and a release inside the bounds goes on to Clique. Clique reports the click,
 * switches a check box, then runs the action. The highlight is the only memory of a press between
 * the two mouse calls. Drawing reads the same fields as the setters write, and measures titles
 * with the same font and installed text geometry as TailleTitre.
 */
#include "platform/ui/Controle.h"

#include <algorithm>

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/NombreSVG.h"

namespace plat::ui {

namespace {

// The role given to the view. A control with a role of its own, such as the segmented one, uses
// the protected constructor and skips this table.
const char* RoleDe(GenreControle g)
{
    switch (g) {
        case GenreControle::Bouton: return "bouton";
        case GenreControle::Case: return "case";
        case GenreControle::Champ: return "champ";
        case GenreControle::Etiquette: return "etiquette";
    }
    return "controle";
}

}  // namespace

Controle::Controle(GenreControle genre, Rect cadre) : Vue(cadre, RoleDe(genre)), genre_(genre) {}

Controle::Controle(GenreControle genre, Rect cadre, std::string role) : Vue(cadre, std::move(role)), genre_(genre) {}

void Controle::MetsEtat(EtatControle e)
{
    if (e == etat_) return;
    etat_ = e;
    // The state is reported as its number, so Mixte goes out as "-1".
    SignaleProprieteCalculee("etat", [&] { return std::to_string(static_cast<int>(e)); });
}

void Controle::MetsActif(bool oui)
{
    if (oui == actif_) return;
    actif_ = oui;
    SignalePropriete("actif", oui ? "1" : "0");
}

void Controle::MetsSurligne(bool oui)
{
    if (oui == surligne_) return;
    surligne_ = oui;
    SignalePropriete("surligne", oui ? "1" : "0");
}

void Controle::MetsValeur(double v)
{
    if (v == valeur_) return;
    valeur_ = v;
    SignaleProprieteCalculee("valeur", [&] { return NombreSVG(v); });
}

void Controle::MetsTitre(std::string titre)
{
    if (titre == titre_) return;
    titre_ = std::move(titre);
    SignalePropriete("titre", titre_);
}

void Controle::MetsNomImage(std::string nom)
{
    // Unlike the title, an image name is not compared first: setting the same name again still
    // signals.
    nomImage_ = std::move(nom);
    SignalePropriete("image", nomImage_);
}

void Controle::MetsNomImageAlternative(std::string nom)
{
    nomImageAlternative_ = std::move(nom);
    SignalePropriete("imageAlternative", nomImageAlternative_);
}

const std::string& Controle::NomImageAffichee() const
{
    // Only Allume shows the alternative image; Mixte keeps the ordinary one, as does an empty
    // alternative name.
    if (etat_ == EtatControle::Allume && !nomImageAlternative_.empty()) return nomImageAlternative_;
    return nomImage_;
}

void Controle::MetsEquivalentClavier(std::string touche)
{
    equivalent_ = std::move(touche);
    SignalePropriete("equivalent", equivalent_);
}

void Controle::Clique()
{
    if (!actif_ || genre_ == GenreControle::Etiquette) return;
    // Reported before the switch and the action, so "clique" comes before the "etat" signal of a
    // check box.
    Signale(EvenementPair{GenreEvenement::Propriete, "clique", titre_});
    if (genre_ == GenreControle::Case)
        MetsEtat(etat_ == EtatControle::Allume ? EtatControle::Eteint : EtatControle::Allume);
    if (action_) {
        auto action = action_;  // the action may replace itself
        action(*this);
    }
}

bool Controle::SourisEnfoncee(Point)
{
    if (!actif_ || genre_ == GenreControle::Etiquette) return false;
    MetsSurligne(true);
    return true;
}

bool Controle::SourisRelachee(Point p)
{
    // No highlight means the press was refused or never came here, so the release is left to
    // others.
    if (!surligne_) return false;
    // Lowered before the click, so the action finds the control no longer highlighted. A release
    // outside the bounds is still consumed, but clicks nothing.
    MetsSurligne(false);
    if (Limites().Contient(p)) Clique();
    return true;
}

void Controle::Dessine(ContexteDessin& c, const Rect& rect)
{
    if (genre_ == GenreControle::Bouton) {
        c.Remplis(Chemin::RectangleArrondi(rect, 4), surligne_ ? Couleur{0.6, 0.6, 0.6, 1} : Couleur{0.9, 0.9, 0.9, 1});
        c.Trace(Chemin::RectangleArrondi(rect, 4), Couleur{0.5, 0.5, 0.5, 1});
    } else if (genre_ == GenreControle::Case && nomImage_.empty()) {
        // The box has a side of 14 and is centred in height: in a frame 20 high it starts 3 below
        // rect.y.
        Rect boite{rect.x, rect.y + (rect.hauteur - 14) / 2, 14, 14};
        c.Trace(Chemin::Rectangle(boite), Couleur::Noir());
        if (etat_ == EtatControle::Allume) {
            Chemin coche;
            coche.DeplaceVers({boite.x + 3, boite.y + 7})
                .LigneVers({boite.x + 6, boite.y + 11})
                .LigneVers({boite.x + 11, boite.y + 3});
            c.Trace(coche, Couleur::Noir(), 2);
        }
    }
    if (!NomImageAffichee().empty()) c.DessineImage(NomImageAffichee(), rect);
    if (!titre_.empty()) {
        Police p;
        p.taille = taillePolice_;
        p.gras = titreGras_;
        // A push button centres its title; a box's title is right of the
        // box, a label's at its left edge.
        double x = genre_ == GenreControle::Case ? rect.x + 18 : rect.x + 4;
        // The margin of 4 is the least offset. In a button 100 wide, a title of 60 starts at 20,
        // while one of 98 would start at 1 and is held at 4.
        if (genre_ == GenreControle::Bouton && !retourALaLigne_ && NomImageAffichee().empty())
            x = std::max(x, rect.x + (rect.largeur - GeometrieTexte::Installee().TailleTexte(titre_, p).largeur) / 2);
        const Couleur couleur = actif_ ? Couleur::Noir() : Couleur{0.5, 0.5, 0.5, 1};
        if (!retourALaLigne_) {
            c.DessineTexte(titre_, Rect{x, rect.y + 2, rect.largeur, rect.hauteur}, p, couleur);
            return;
        }
        // The width left of the frame after the offset: a check box 100 wide leaves 82. It is kept
        // at 1 or more for frames narrower than the offset.
        const double largeur = std::max(1.0, rect.x + rect.largeur - x);
        for (const FragmentLigne& l : GeometrieTexte::Installee().FragmentsLignes(titre_, p, largeur)) {
            // An empty line draws nothing, and the lines after it keep their places because each
            // fragment brings its own y.
            if (l.longueur <= 0) continue;
            // debut and longueur count bytes of titre_, not characters, since they go straight to
            // substr.
            c.DessineTexte(titre_.substr(static_cast<size_t>(l.debut), static_cast<size_t>(l.longueur)),
                           Rect{x, rect.y + 2 + l.rect.y, largeur, l.rect.hauteur}, p, couleur);
        }
    }
}

void Controle::MetsRetourALaLigne(bool oui)
{
    if (retourALaLigne_ == oui) return;
    retourALaLigne_ = oui;
    MetsBesoinAffichage(Limites());
}

void Controle::MetsTitreGras(bool oui)
{
    if (titreGras_ == oui) return;
    titreGras_ = oui;
    MetsBesoinAffichage(Limites());
}

Taille Controle::TailleTitre(double largeur) const
{
    Police p;
    p.taille = taillePolice_;
    p.gras = titreGras_;
    // The width is taken as given, without the drawing offset: a label 100 wide wraps at 96 when
    // drawn, so pass 96 to measure the same lines. A title that does not wrap passes 0, whatever
    // the caller gave.
    return GeometrieTexte::Installee().TailleTexte(titre_, p, retourALaLigne_ ? largeur : 0);
}

std::string Controle::ValeurArbre() const
{
    if (genre_ == GenreControle::Case) return std::to_string(static_cast<int>(etat_));
    // A value of 0 reads as no value and gives an empty string.
    if (valeur_ != 0) return NombreSVG(valeur_);
    return {};
}

}  // namespace plat::ui
