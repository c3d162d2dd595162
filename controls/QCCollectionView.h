#pragma once
// A grid of equal item views in reading order, inside a scroll view, with
// one selected object, keyboard and mouse moves, a header and a footer the
// delegate draws, and printing with page furniture. Item views are made
// only for the rows that can be visible at once (from the item nib, kept
// in a circular pool) and recycled as the view scrolls: a view whose object
// stays visible keeps it and only moves. The view lays out top-down.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/ListeCirculaire.h"
#include "controls/QCCollectionItemView.h"
#include "controls/QCNibHelper.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Imprimable.h"
#include "platform/ui/Vue.h"

// The class of the item views: its name, the test of an instance, whether
// it follows QCCollectionItemView and the size of every item view.
struct QCClasseVueItem {
    QCNibHelper::ClasseVue classe;
    plat::ui::Taille taille;
    bool suitLeProtocole = false;
    template <class T>
    static QCClasseVueItem De(std::string nom)
    {
        return {QCNibHelper::ClasseVue::De<T>(std::move(nom)), T::taille(), std::is_base_of_v<QCCollectionItemView, T>};
    }
};

// Every message is optional: none (the default) means the delegate does not
// answer it.
class QCDelegueCollectionView {
public:
    virtual ~QCDelegueCollectionView() = default;
    virtual void collectionViewSelectionDidChange(QCCollectionView&) {}
    virtual void collectionViewDoubleCliqueSurObjet(QCCollectionView&, const std::shared_ptr<QCObjetCollection>&) {}
    virtual std::optional<double> collectionViewTailleEntete(QCCollectionView&) { return std::nullopt; }
    virtual std::optional<double> collectionViewTaillePiedDePage(QCCollectionView&) { return std::nullopt; }
    // Whether the delegate draws a header (a footer), and the drawing.
    virtual bool repondDrawEntete() const { return false; }
    virtual void collectionViewDrawEntete(QCCollectionView&, plat::ui::ContexteDessin&, const plat::ui::Rect&) {}
    virtual bool repondDrawPiedDePage() const { return false; }
    virtual void collectionViewDrawPiedDePage(QCCollectionView&, plat::ui::ContexteDessin&, const plat::ui::Rect&) {}
};

class QCCollectionView : public plat::ui::Vue, public plat::ui::Imprimable {
public:
    using Donnees = std::vector<std::shared_ptr<QCObjetCollection>>;
    // Told before (true) and after (false) a change of "aUnPrecedent" or
    // "aUnSuivant".
    using Observateur = std::function<void(const std::string& cle, bool avant)>;

    explicit QCCollectionView(plat::ui::Rect cadre = {});
    ~QCCollectionView() override;

    // Shows a new array; ignored without an item class following the
    // protocol.
    void setDonnees(Donnees d);
    const Donnees& donnees() const { return mesDonnees; }
    void setClasseVueItem(QCClasseVueItem c);
    const std::optional<QCClasseVueItem>& classeVueItem() const { return maClasseVueItem; }
    void setNomNib(std::string nom) { monNomNib = std::move(nom); }
    const std::string& nomNib() const { return monNomNib; }
    void setBundleNib(std::shared_ptr<const plat::Paquet> b) { monBundleNib = std::move(b); }
    const std::shared_ptr<const plat::Paquet>& bundleNib() const { return monBundleNib; }
    // The gaps between columns and between rows; only marks for display.
    void setEspacement(plat::ui::Taille e);
    plat::ui::Taille espacement() const { return monEspacement; }
    void setDelegate(QCDelegueCollectionView* d) { monDelegate = d; }
    QCDelegueCollectionView* delegate() const { return monDelegate; }
    void setObservateur(Observateur o) { monObservateur = std::move(o); }

    // Selection (−1 for none).
    void setSelection(std::int32_t i);
    std::int32_t selection() const { return maSelection; }
    void setSelectedIndex(std::int32_t i) { maSelection = i; }
    std::int32_t selectedIndex() const { return maSelection; }
    void setSelectedObject(const std::shared_ptr<QCObjetCollection>& o);
    std::shared_ptr<QCObjetCollection> selectedObject() const;
    void selectionnerSuivant() { moveRight(); }
    void selectionnerPrecedent() { moveLeft(); }
    bool aUnSuivant() const;
    bool aUnPrecedent() const;
    void itemAction(QCCollectionItemView& item);

    // Geometry.
    int nbObjetsEnLargeur() const;
    int nbObjetsEnHauteur(int colonnes) const;
    double hauteurEntete();
    double hauteurPiedDePage();
    double hauteurContenu();
    // Sizes the view to its content and lays it out.
    void resizeSubviewsWithOldSize(plat::ui::Taille ancienne = {});
    // Lays out the visible item views.
    void ajusteContenu();
    void setPositionDeLaVue(plat::ui::Vue& vue, int colonne, int rangee, double entete) const;
    void setElementVisible(long index);
    // The first index and the number of objects with a view.
    std::uint64_t premiereVignette() const { return mesVignettesAffichees[0]; }
    std::uint64_t nbVignettes() const { return mesVignettesAffichees[1]; }
    // The item view of an object index now laid out; null.
    plat::ui::Vue* vueDeLIndex(long index) const;
    // The item views made so far.
    size_t nbVuesCreees() const { return mesVues ? mesVues->NombreElements() : 0; }

    // Keys and mouse.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void scrollPageUp();
    void scrollPageDown();
    void scrollToBeginningOfDocument();
    void scrollToEndOfDocument();
    bool acceptsFirstResponder() const { return true; }
    bool Touche(const std::string& touche) override;
    // A click at a point of the bounds, with its click count.
    void mouseDown(plat::ui::Point p, int nbClics = 1);
    bool SourisEnfoncee(plat::ui::Point p) override;

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

    // Printing: a copy of the view as wide as the printable area.
    void print();
    bool ConnaitPages(int& premiere, int& derniere) override;
    double AjusteHauteurPage(double haut, double bas, double limite) override;
    void DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille) override;
    // The credit line printed at the foot of every page.
    static void MetsLigneEditeur(std::string ligne);
    // The clock of the printed date (milliseconds since 1970; null: now);
    // returns the previous one.
    static std::function<double()> MetsHorloge(std::function<double()> horloge);

    std::string ValeurArbre() const override;

private:
    struct ElementVue;
    void Notifie(bool avant);

    Donnees mesDonnees;
    std::optional<QCClasseVueItem> maClasseVueItem;
    std::string monNomNib;
    std::shared_ptr<const plat::Paquet> monBundleNib;
    plat::ui::Taille monEspacement{};
    std::int32_t maSelection = -1;
    QCDelegueCollectionView* monDelegate = nullptr;
    std::uint64_t mesVignettesAffichees[2] = {0, 0};
    std::unique_ptr<BassinCirculaire<ElementVue>> mesVues;
    Observateur monObservateur;
    bool enImpression_ = false;
};
