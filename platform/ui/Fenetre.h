#pragma once
// A window or panel of the model: title, frame on the screen, level, alpha,
// visible, key and main, a content view, child windows, a first responder,
// modal runs (a nested loop through the run loop's modal driver) and sheets
// on a parent. Input: clicks and mouse events at a point, keys, close
// requests.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/ObjetUI.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

class BarreOutils;
class Controle;

// The base of a window's delegate (an object of the program's): those who
// send it a message find whether it answers it by its type.
class DelegueFenetre {
public:
    virtual ~DelegueFenetre();
};

// Window levels, lowest first.
enum NiveauFenetre : int {
    kNiveauNormal = 0,
    kNiveauFlottant = 3,
    kNiveauModal = 8,
    kNiveauEtat = 25,
};

class Fenetre : public ObjetUI {
public:
    // Posted to the default notification centre with the window as object:
    // a change of size, of key or main state, and the window's destruction.
    static constexpr const char* kNotificationRedimensionnee = "NSWindowDidResizeNotification";
    static constexpr const char* kNotificationDevientCle = "NSWindowDidBecomeKeyNotification";
    static constexpr const char* kNotificationQuitteCle = "NSWindowDidResignKeyNotification";
    static constexpr const char* kNotificationDevientPrincipale = "NSWindowDidBecomeMainNotification";
    static constexpr const char* kNotificationQuittePrincipale = "NSWindowDidResignMainNotification";
    static constexpr const char* kNotificationFenetreDetruite = "FenetreDetruite";
    explicit Fenetre(Rect cadre = {0, 0, 400, 300}, std::string role = "fenetre");
    ~Fenetre() override;

    const std::string& Titre() const { return titre_; }
    void MetsTitre(std::string titre);
    // The frame on the screen.
    const Rect& Cadre() const { return cadre_; }
    void MetsCadre(const Rect& r);
    int Niveau() const { return niveau_; }
    void MetsNiveau(int niveau);
    double Alpha() const { return alpha_; }
    void MetsAlpha(double a);
    bool IgnoreSouris() const { return ignoreSouris_; }
    void MetsIgnoreSouris(bool oui);
    // Stored for a back end that can show a window on every desktop space.
    bool EstCollante() const { return collante_; }
    void MetsCollante(bool oui);
    // A free-form property a back end may honour (opacity, shadow...).
    void MetsPropriete(const std::string& cle, const std::string& valeur);
    std::string Propriete(const std::string& cle) const;

    // The delegate, not owned; null when there is none.
    DelegueFenetre* Delegue() const { return delegue_; }
    void MetsDelegue(DelegueFenetre* d) { delegue_ = d; }

    Vue& VueContenu() { return *contenu_; }
    const Vue& VueContenu() const { return *contenu_; }
    // Replaces the content view (framed to the window's size).
    void MetsVueContenu(std::unique_ptr<Vue> vue);

    // On screen: shown windows are in the screen's list, front first.
    bool EstVisible() const { return visible_; }
    void OrdonneDevant();
    void Cache();
    // Hides the window and its children, leaves its parent.
    void Ferme();
    // A close request (the close box): asks the delegate, then closes.
    void DemandeFermeture();
    void MetsPeutFermer(std::function<bool()> peutFermer) { peutFermer_ = std::move(peutFermer); }
    void MetsQuandFerme(std::function<void()> quandFerme) { quandFerme_ = std::move(quandFerme); }
    // A number while on screen (above 0), 0 otherwise.
    int Numero() const { return visible_ ? numero_ : 0; }

    bool EstCle() const { return cle_; }
    bool EstPrincipale() const { return principale_; }
    void DevientCle();
    void DevientPrincipale();
    Vue* PremierRepondeur() const { return premierRepondeur_; }
    void PrendsPremierRepondeur(Vue* v);

    // Child windows move with their parent and are shown above it.
    void AjouteEnfant(Fenetre& enfant);
    void RetireEnfant(Fenetre& enfant);
    const std::vector<Fenetre*>& Enfants() const { return enfants_; }
    Fenetre* Parent() const { return parent_; }
    // The view of its parent a child window hangs under (a completion list
    // under its field; not owned: it outlives the window's showing), null
    // for none. The frame stays the model's; a back end may show the window
    // attached under that view.
    const Vue* VueAncre() const { return vueAncre_; }
    void MetsVueAncre(const Vue* v) { vueAncre_ = v; }

    // A modal run: shows the window at the modal level and runs the calling
    // thread's loop (through its modal driver) until ArreteModal; answers
    // the code given to ArreteModal.
    long LanceModal();
    void ArreteModal(long code);
    bool EstEnModal() const { return enModal_; }

    // A sheet: the window is attached to `parent` and shown over it; the
    // completion runs with the code given to TermineFeuille.
    void CommenceFeuille(Fenetre& parent, std::function<void(long)> completion);
    void TermineFeuille(long code);
    Fenetre* FeuilleAttachee() const { return feuille_; }

    // Input at a point of the window's content view (bottom-left origin of
    // the model: the content view's coordinates).
    bool Clique(Point p);
    bool SourisEnfoncee(Point p) { return SourisEnfoncee(p, 1, 0); }
    bool SourisRelachee(Point p) { return SourisRelachee(p, 1, 0); }
    // With the click count and the modifiers held (ModificateurClavier),
    // which the views that take the event read from EvenementCourant.
    bool SourisEnfoncee(Point p, int nbClics, unsigned modificateurs);
    bool SourisRelachee(Point p, int nbClics, unsigned modificateurs);
    // The press or release being handed to a view: its point in the
    // window's content, its click count and modifiers.
    struct EvenementClic {
        bool enfoncee = true;  // a press, else a release
        Point point{};
        int nbClics = 1;
        unsigned modificateurs = 0;
        bool AvecMajuscule() const { return (modificateurs & kModMajuscule) != 0; }
        bool AvecOption() const { return (modificateurs & kModOption) != 0; }
        bool AvecCommande() const { return (modificateurs & kModCommande) != 0; }
    };
    // Null outside the handing of a press or a release.
    const EvenementClic* EvenementCourant() const { return evenementEnCours_ ? &evenementCourant_ : nullptr; }
    // The pointer moved to a point of the content: the view under it is
    // told (Vue::SourisDeplacee), then the window's cursor becomes the one the view under it asks for, or the first of
    // its superviews that asks for one (the arrow when none does).
    void SourisDeplacee(Point p);
    // The pointer left the window: the view last under it is told
    // (Vue::SourisSortie).
    void SourisSortie();
    const std::string& Curseur() const { return curseur_; }
    // A key: Return and Escape press the control of that key equivalent; an
    // other key goes to the first responder.
    virtual bool Touche(const std::string& touche);
    // A key with its modifiers: the window's owner sees it first (true when
    // it took it), else it goes to Touche.
    using FiltreTouches = std::function<bool(const EvenementClavier&)>;
    void MetsFiltreTouches(FiltreTouches filtre) { filtreTouches_ = std::move(filtre); }
    bool ToucheEvenement(const EvenementClavier& e);

    // The toolbar a back end shows above the content (not owned); null for
    // none.
    BarreOutils* BarreOutilsFenetre() const { return barreOutils_; }
    void MetsBarreOutils(BarreOutils* barre) { barreOutils_ = barre; }

    // The control of a tag, the first control of a title; null.
    Controle* ControleDeTag(long tag);
    Controle* ControleDeTitre(const std::string& titre);

    // The background: an image by name repeated across the window every
    // `largeur` points, under the content (empty: none).
    void MetsMotifFond(std::string nomImage);
    void MetsLargeurMotifFond(double largeur) { largeurMotifFond_ = largeur; }
    const std::string& MotifFond() const { return motifFond_; }
    // Draws the background pattern and the content view into the context.
    void Dessine(ContexteDessin& c);

    // The windows on screen, front first (the screen's own list).
    static std::vector<Fenetre*> FenetresVisibles();
    // A click on the screen at a point: the first window from the front
    // that holds it and does not ignore the mouse gets it; answers it.
    static Fenetre* CliqueEcran(Point p);
    // The main screen's frame (settable for tests and back ends).
    static Rect CadreEcran();
    static void MetsCadreEcran(const Rect& r);

private:
    void EnleveDeLEcran();
    // Sets the flag on this window and clears it on every other on screen.
    void DevientSeule(bool Fenetre::*drapeau, const char* cle);

    std::string titre_;
    Rect cadre_;
    int niveau_ = kNiveauNormal;
    double alpha_ = 1;
    bool ignoreSouris_ = false;
    bool collante_ = false;
    bool visible_ = false;
    bool cle_ = false;
    bool principale_ = false;
    bool enModal_ = false;
    bool finModal_ = false;
    long codeModal_ = 0;
    int numero_ = 0;
    std::map<std::string, std::string> proprietes_;
    std::unique_ptr<Vue> contenu_;
    Vue* premierRepondeur_ = nullptr;
    std::vector<Fenetre*> enfants_;
    Fenetre* parent_ = nullptr;
    const Vue* vueAncre_ = nullptr;
    Fenetre* feuille_ = nullptr;
    Fenetre* parentFeuille_ = nullptr;
    std::function<void(long)> completionFeuille_;
    std::function<bool()> peutFermer_;
    std::function<void()> quandFerme_;
    Vue* vueEnfoncee_ = nullptr;
    // The view last told of a move; told it was left when it is still in
    // the content (it may have gone meanwhile).
    Vue* vueSurvolee_ = nullptr;
    EvenementClic evenementCourant_{};
    bool evenementEnCours_ = false;
    std::string curseur_ = Vue::kCurseurFleche;
    DelegueFenetre* delegue_ = nullptr;
    FiltreTouches filtreTouches_;
    BarreOutils* barreOutils_ = nullptr;
    std::string motifFond_;
    double largeurMotifFond_ = 4;
};

}  // namespace plat::ui
