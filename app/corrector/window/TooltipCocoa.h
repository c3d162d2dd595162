#pragma once
// The correction tooltip of a corrector window as the window places it: the
// controller's tooltip with its rows of spellings and messages (the checked
// row carries the check mark), its explanation bubble (the styled text with
// headings, the icons before the paragraphs' tabs, the titles linked to
// their guide article or dictionary in orange) and the buttons the keyboard
// goes through, shown at a point of the window through the window side
// `TexoTooltip` and hidden through it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/TooltipTexte.h"
#include "app/corrector/window/StyleParagrapheTT.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"

class CtrlCorrecteur;
class TexoTextAttachmentCell;
class TexoTooltip;

// One row of the tooltip.
struct sDonneesTT {
    // The message as shown: its markup read (the plain text here, its bold
    // words and colours in `messageAttribue`).
    std::string message;
    plat::ui::TexteAttribue messageAttribue;
    std::string graphie;
    std::uint8_t styleGraphie = 0;
    std::uint8_t styleMessage = 0;
    std::uint32_t nbCas = 0;
    // The spellings' tab stops (with more than one row).
    std::optional<StyleParagrapheTT> paragrapheGraphie;
};

// Every font of a bubble's text multiplied by `facteur` (a run without a
// font takes the small system font first).
void MultipliePolicesBulle(plat::ui::TexteAttribue& bulle, double facteur);

class TooltipCocoa : public TooltipTexte {
public:
    // The record the controller gives for each row.
    struct Item {
        std::string graphie;
        std::string message;
        std::uint8_t styleGraphie = 0;
        std::uint8_t styleMessage = 0;
        bool coche = false;
        bool analysePartielle = false;
        std::int32_t nbCas = 0;
    };
    // The check mark, and the hair space after a partial analysis' icon.
    static constexpr const char* kCrochet = "\u2713";
    static constexpr const char* kIconeAnalysePartielle = "!AnalysePartielle";
    static constexpr const char* kEspaceFine = "\u200a";
    // The character an icon stands on, and the link of a heading (a link
    // without a number: it follows nothing).
    static constexpr const char* kCaractereIcone = "\uFFFC";
    static constexpr const char* kLienSansNumero = "#";
    // The markers of the icons, in the order they were added.
    enum Marqueur : std::uint8_t { kGuide = 0, kInactif = 1, kAnalysePartielle = 2, kDictionnaire = 3 };
    static constexpr int kMaxIcones = 16;
    // The colour of an active button's title, and of an inactive one's.
    static constexpr plat::ui::Couleur kOrangeLien{0.83, 0.5, 0, 1};
    static constexpr plat::ui::Couleur kGrisLien{0.5, 0.5, 0.5, 1};
    // An icon of the bubble: the byte it stands on and its cell.
    struct IconeBulle {
        long position;
        std::shared_ptr<TexoTextAttachmentCell> cellule;
    };

    TooltipCocoa() = default;
    ~TooltipCocoa() override;

    // The window side (not owned: it may go first, or this tooltip may).
    void MetsTexoTooltip(std::weak_ptr<TexoTooltip> texo);
    std::shared_ptr<TexoTooltip> DonneTexoTooltip() const { return monTexoTooltip.lock(); }

    // Sets the rows; answers their count.
    int MetsItems(int n, const Item* items);
    // Moves the check mark to the row, then refreshes.
    void MetsCrochet(int ligne);
    // Lays the rows out (request bit 0) or only the bubble, and sizes the
    // panel; nothing without a request flag.
    void Rafraichis();
    // The panel is visible.
    bool EstVisible() const;
    // Its panel's visibility; before the panel exists, the controller's state.
    bool EstAfficheeDansSaFenetre() const override;

    // ---- The icons and the bubble
    int AjouteIconeAnalysePartielle() override;
    int AjouteBoutonLien(std::uint16_t numero, int sorte) override;
    // The pools rewound, no icon, no button to go through.
    void Vide();
    void Commence() override { Vide(); }
    // Both kinds of explanation paragraphs begin with one tab.
    void DonneNbTabulations(std::int16_t& premiere, std::int16_t& autres) const override;
    // The bubble's selected text: false without a selection, else whether
    // it is not empty.
    bool DonneSelection(std::string& selection) const;
    UniChaine DonneMot() const override;
    void RemplisExplication(oSTstream& flux, int choix) { RemplisBulle(flux, choix); }
    void RemplisBulle(oSTstream& flux, int choix) override;
    // Whether some button may be reached from the keyboard.
    bool ALiens() const { return !maNavigation.empty(); }
    // Clicks the next button (after the last, the first again) and follows
    // its number: false when there is none.
    bool ActiveLienSuivant();

    const plat::ui::TexteAttribue& DonneBulle() const { return maBulle; }
    plat::ui::TexteAttribue& Bulle() { return maBulle; }
    const StyleParagrapheTT& DonneStyleBulle() const { return monStyleBulle; }
    void MetsStyleBulle(const StyleParagrapheTT& style) { monStyleBulle = style; }
    const std::vector<IconeBulle>& DonneIconesBulle() const { return mesIconesBulle; }
    // The icon standing on a byte of the bubble (null: none).
    TexoTextAttachmentCell* IconeA(long position) const;
    const std::vector<std::uint8_t> DonneMarqueurs() const
    {
        return std::vector<std::uint8_t>(mesMarqueurs.begin(), mesMarqueurs.begin() + monNbMarqueurs);
    }
    const std::vector<TexoTextAttachmentCell*>& DonneNavigation() const { return maNavigation; }
    std::int32_t DonneIndexNavigation() const { return monIndexNavigation; }
    // The short icon of a single row's partial analysis (null until used).
    TexoTextAttachmentCell* DonneIconeBreve() const { return monIconeBreve.get(); }
    // The bubble's selection, as its view sets it (bytes).
    void MetsSelectionBulle(long debut, long longueur);

    // ---- What the window side forwards to the controller
    void DoubleClicBulle();
    void SuisLien(std::uint16_t numero);
    void ClicLigne(bool graphie, int ligne, int nbClics, unsigned masqueModificateurs);
    // The rows from the controller's summary of a word: its labels, the
    // current one checked.
    void MetsContenu(std::int16_t nombre, const sChoixAffiche* rows) override;

    std::int16_t DonneIndexCoche() const { return monIndexCoche; }
    std::int16_t DonneNbItems() const { return monNbItems; }
    const sDonneesTT* DonneItem(int ligne) const
    {
        return ligne >= 0 && ligne < monNbItems ? mesItems[static_cast<std::size_t>(ligne)].get() : nullptr;
    }

    // Shown at a point of the window, and hidden.
    void Montre(plat::ui::Point point);
    void Cache() override;
    plat::ui::Point DonnePoint() const { return monPoint; }
    int DonneNbAffichages() const { return monNbAffichages; }

private:
    struct Reserve {
        std::vector<std::shared_ptr<TexoTextAttachmentCell>> cellules;
        std::size_t prochaine = 0;
    };
    // The cell of a kind: the window side's when there is one.
    std::shared_ptr<TexoTextAttachmentCell> NouvelleCellule(int sorte) const;
    std::shared_ptr<TexoTextAttachmentCell> CelluleAnalysePartielle(bool bulle) const;
    CtrlCorrecteur* Controleur() const;

    std::vector<std::unique_ptr<sDonneesTT>> mesItems;
    Reserve mesBoutonsGuide;
    Reserve mesBoutonsDico;
    Reserve mesBoutonsInactifs;
    std::vector<TexoTextAttachmentCell*> maNavigation;
    std::array<std::uint8_t, kMaxIcones> mesMarqueurs{};
    std::uint16_t monNbMarqueurs = 0;
    std::int32_t monIndexNavigation = 1;
    std::shared_ptr<TexoTextAttachmentCell> monIconeBreve;
    std::shared_ptr<TexoTextAttachmentCell> monIconeBulle;
    plat::ui::TexteAttribue maBulle;
    StyleParagrapheTT monStyleBulle;
    std::vector<IconeBulle> mesIconesBulle;
    long maSelectionDebut = 0;
    long maSelectionLongueur = -1;
    std::int16_t monIndexCoche = -1;
    std::int16_t monNbItems = 0;
    std::weak_ptr<TexoTooltip> monTexoTooltip;
    plat::ui::Point monPoint{};
    int monNbAffichages = 0;
};
