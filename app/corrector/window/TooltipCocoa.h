#pragma once
// The correction tooltip of a corrector window as the window places it: the
// controller's tooltip with its rows of spellings and messages (the checked
// row carries the check mark), shown at a point of the window through the
// window side `TexoTooltip` and hidden through it (the bubble itself comes
// with the tooltip's window).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/TooltipTexte.h"
#include "platform/ui/Geometrie.h"

class TexoTooltip;

// One row of the tooltip.
struct sDonneesTT {
    std::string message;
    std::string graphie;
    std::uint8_t styleGraphie = 0;
    std::uint8_t styleMessage = 0;
    std::uint32_t nbCas = 0;
};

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
    std::vector<std::unique_ptr<sDonneesTT>> mesItems;
    std::int16_t monIndexCoche = -1;
    std::int16_t monNbItems = 0;
    std::weak_ptr<TexoTooltip> monTexoTooltip;
    plat::ui::Point monPoint{};
    int monNbAffichages = 0;
};
