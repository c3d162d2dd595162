#pragma once
// A control: tag, state (off, on, mixed), enabled, highlighted, value,
// title, image name, key equivalent and an action. Input only through its
// operations (Clique, a key equivalent through the window).

#include <functional>
#include <string>

#include "platform/ui/Vue.h"

namespace plat::ui {

class Menu;

enum class EtatControle { Eteint = 0, Allume = 1, Mixte = -1 };

enum class GenreControle {
    Bouton,     // a push button
    Case,       // a check box: a click switches its state
    Champ,      // a text field
    Etiquette,  // a label (not clickable)
};

class Controle : public Vue {
public:
    using Action = std::function<void(Controle&)>;

    explicit Controle(GenreControle genre = GenreControle::Bouton, Rect cadre = {});

    GenreControle Genre() const { return genre_; }
    long Tag() const { return tag_; }
    void MetsTag(long tag) { tag_ = tag; }
    EtatControle Etat() const { return etat_; }
    void MetsEtat(EtatControle e);
    bool EstActif() const { return actif_; }
    // Virtual: a control may change its look with its state.
    virtual void MetsActif(bool oui);
    bool EstSurligne() const { return surligne_; }
    void MetsSurligne(bool oui);
    double Valeur() const { return valeur_; }
    void MetsValeur(double v);
    const std::string& Titre() const { return titre_; }
    void MetsTitre(std::string titre);
    const std::string& NomImage() const { return nomImage_; }
    void MetsNomImage(std::string nom);
    // The image a toggle shows while on (none: its image in both states).
    // A check box with an image is that image alone, without its box.
    const std::string& NomImageAlternative() const { return nomImageAlternative_; }
    void MetsNomImageAlternative(std::string nom);
    // The image drawn in the current state.
    const std::string& NomImageAffichee() const;
    // "\r" for Return, "\x1b" for Escape, or a character; empty for none.
    const std::string& EquivalentClavier() const { return equivalent_; }
    void MetsEquivalentClavier(std::string touche);
    void MetsAction(Action action) { action_ = std::move(action); }
    // The font size of the title (drawing and measures).
    double TaillePolice() const { return taillePolice_; }
    void MetsTaillePolice(double t) { taillePolice_ = t; }
    // A title in bold (drawing and measures); plain by default.
    bool TitreGras() const { return titreGras_; }
    void MetsTitreGras(bool oui);
    // A title that wraps: its lines laid out at the frame's width by the
    // installed text geometry, one below the other (a label's text of
    // several lines; otherwise the title is one run).
    bool RetourALaLigne() const { return retourALaLigne_; }
    void MetsRetourALaLigne(bool oui);
    // The title's size: laid out at `largeur` when it wraps, else one line.
    Taille TailleTitre(double largeur = 0) const;

    // A click: nothing when disabled or a label; a check box switches its
    // state (mixed goes on); then the action runs.
    void Clique();

    bool SourisEnfoncee(Point p) override;
    bool SourisRelachee(Point p) override;
    // The menu the control offers beside its click (a button held down or
    // clicked with the secondary button: its history); null for a control
    // that has none, which is most.
    virtual Menu* MenuAttache() const { return nullptr; }
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    std::string TitreArbre() const override { return titre_; }
    std::string ValeurArbre() const override;
    bool ActifArbre() const override { return actif_; }

protected:
    // A control of a kind of its own, under its own role in the tree dump.
    Controle(GenreControle genre, Rect cadre, std::string role);

private:
    GenreControle genre_;
    long tag_ = 0;
    EtatControle etat_ = EtatControle::Eteint;
    bool actif_ = true;
    bool surligne_ = false;
    double valeur_ = 0;
    std::string titre_;
    std::string nomImage_;
    std::string nomImageAlternative_;
    std::string equivalent_;
    double taillePolice_ = 13;
    bool titreGras_ = false;
    bool retourALaLigne_ = false;
    Action action_;
};

}  // namespace plat::ui
