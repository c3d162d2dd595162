#pragma once
// One row of the standard details panel: a prism and, when it has
// sub-prisms, a box with their choices (radio buttons, or check boxes for a
// multiple choice) and their counts, an optional all choice ("Tous" or
// "Toutes") set apart by a separator, an optional "Réglages…" button and a
// settings sub-panel described by the "ReglPrismes" resource. The choices
// are kept in the settings by unique identifier.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometrie.h"

class IndicateurProgres;
class MatriceCellules;
class PanneauDetailsStandard;
class QCRectangleArrierePlan;
class TexoPanneauReglages;

namespace plat {
class ValeurPref;
}

namespace plat::ui {
class Controle;
class Vue;
}  // namespace plat::ui

class LignePrisme {
public:
    LignePrisme(std::uint16_t prisme, LignePrisme* parent, PanneauDetailsStandard* panneau);
    ~LignePrisme();
    LignePrisme(const LignePrisme&) = delete;
    LignePrisme& operator=(const LignePrisme&) = delete;

    // ---- Building, in this order
    void creeBoite();
    // Takes the sub-row (owned from now on).
    void ajouteLigne(std::unique_ptr<LignePrisme> sousLigne);
    void finalise();

    // ---- Choosing
    // The action of the choice matrices.
    void choixPrisme(MatriceCellules* expediteur);
    void selectionne();
    void deselectionne();
    void montre();
    void cache();
    // The deepest chosen prism along single-choice rows.
    std::uint16_t prismeSelectionne() const;
    // Tells the controller which prism is active.
    void panneauEstAffichay();

    // ---- Counts
    void ajusteStatsPrisme();
    void metsValeur(std::int32_t valeur, MatriceCellules* matrice, long rangee, LignePrisme* ligne);
    void afficheProgressIndicator(const plat::ui::Rect& cadre);
    void cacheProgressIndicator();

    std::string donneTitre() const;
    std::string donneExplication() const;
    // The "Réglages…" button's action: the settings of the prism's group on
    // the next turn of the loop; nothing for group 0.
    void reglages();

    // ---- Accessors
    std::uint16_t prisme() const { return monPrisme; }
    LignePrisme* parent() const { return monParent; }
    QCRectangleArrierePlan* boite() const { return maBoite; }
    MatriceCellules* matricePrismes() const { return maMatricePrismes; }
    MatriceCellules* matriceComptes() const { return maMatriceComptes; }
    MatriceCellules* matriceTous() const { return maMatriceTous; }
    MatriceCellules* matriceTotal() const { return maMatriceTotal; }
    plat::ui::Vue* separateur() const { return monSeparateur; }
    plat::ui::Controle* boutonReglages() const { return monBoutonReglages; }
    TexoPanneauReglages* panneauReglages() const { return mesReglages; }
    IndicateurProgres* progressIndicator() const { return monProgressIndicator; }
    bool spinnerEnMarche() const { return monSpinnerEnMarche; }
    const std::vector<std::unique_ptr<LignePrisme>>& enfants() const { return mesEnfants; }
    std::int64_t rangeeSelectionnee() const { return maRangeeSelectionnee; }
    bool estChoixMultiple() const { return choixMultiple; }

    // The settings descriptions of the "ReglPrismes" resource, read once
    // (an empty dictionary when it is missing or unreadable); the first
    // call also gives the settings the prisms' unique identifiers.
    static const plat::ValeurPref& DescriptionsReglages();

private:
    void initReglages();
    void finaliseEnfants();
    std::unique_ptr<MatriceCellules> creeMatricePrismes();
    std::unique_ptr<MatriceCellules> creeMatriceComptes(const MatriceCellules& m);
    std::unique_ptr<plat::ui::Controle> creeBoutonReglages();
    void ajustePosBoite(plat::ui::Vue& v);
    long IndexDe(const LignePrisme* l) const;

    std::uint16_t monPrisme;
    LignePrisme* monParent;
    PanneauDetailsStandard* monPanneau;
    // The views are the box's (and the box and the settings sub-panel the
    // panel's once placed); the row takes them away when it goes.
    std::unique_ptr<QCRectangleArrierePlan> maBoiteTenue;
    QCRectangleArrierePlan* maBoite = nullptr;
    MatriceCellules* maMatricePrismes = nullptr;
    MatriceCellules* maMatriceComptes = nullptr;
    MatriceCellules* maMatriceTous = nullptr;
    MatriceCellules* maMatriceTotal = nullptr;
    plat::ui::Vue* monSeparateur = nullptr;
    plat::ui::Controle* monBoutonReglages = nullptr;
    std::vector<std::unique_ptr<LignePrisme>> mesEnfants;
    std::int64_t maRangeeSelectionnee = -2;
    std::unique_ptr<TexoPanneauReglages> mesReglagesTenus;
    TexoPanneauReglages* mesReglages = nullptr;
    bool choixMultiple = false;
    IndicateurProgres* monProgressIndicator = nullptr;
    bool monSpinnerEnMarche = false;
    std::uint64_t monMinuteurReglages = 0;
};
