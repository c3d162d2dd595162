#pragma once
// A tooltip without a window: it keeps the explanation as plain text (the
// styled stream's text, its markers dropped), the links it was given and
// the number of partial-analysis icons. Links are kept, never written into
// the text.

#include <cstdint>
#include <string>
#include <vector>

#include "app/corrector/Tooltip.h"

class TooltipTexte : public Tooltip {
public:
    struct Lien {
        std::uint16_t numero;
        int sorte;
    };

    int AjouteIconeAnalysePartielle() override;
    int AjouteBoutonLien(std::uint16_t numero, int sorte) override;
    void RemplisBulle(oSTstream& flux, int choix) override;
    void MetsContenu(std::int16_t nombre, const sChoixAffiche* rows) override;
    void MontreChoixCourant(std::int16_t choix) override { monChoixCourant = choix; }
    void DefileTexte() override { ++monNbDefilements; }
    void Commence() override { Vide(); }
    UniChaine DonneMot() const override { return monMot; }
    void MetsMot(const UniChaine& mot) { monMot = mot; }
    // The summary rows last given (their labels, UTF-8), the choice shown,
    // the scrolls asked.
    const std::vector<std::string>& DonneContenu() const { return monContenu; }
    std::int16_t DonneChoixCourant() const { return monChoixCourant; }
    int DonneNbDefilements() const { return monNbDefilements; }

    // Forgets the text, the links and the icons.
    void Vide();

    // The explanation in the engine's 8-bit text (Mac OS Roman).
    const std::string& DonneTexte() const { return monTexte; }
    // The same in UTF-8, every line break as '\n'.
    std::string DonneTexteUTF8() const;
    const std::vector<Lien>& DonneLiens() const { return mesLiens; }
    int DonneNbIcones() const { return monNbIcones; }
    int DonneNbIconesPartielles() const { return monNbIconesPartielles; }
    // The choice shown with the last explanation (-1 none).
    int DonneChoix() const { return monChoix; }

private:
    std::string monTexte;
    std::vector<Lien> mesLiens;
    int monNbIcones = 0;
    int monNbIconesPartielles = 0;
    int monChoix = -1;
    std::vector<std::string> monContenu;
    std::int16_t monChoixCourant = -1;
    int monNbDefilements = 0;
    UniChaine monMot;
};
