#pragma once
// The recording corrector window with its module part, as the application
// benches hand it to the application object, and the example text those
// benches correct (empty when the file is missing).

#include <fstream>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/FenModule.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"

class FenCorrecteurBanc : public fen_essai::FenCorrecteurEnregistreuse, public FenModule {
public:
    explicit FenCorrecteurBanc(CtrlCorrecteur& ctrl) : FenModule(kCorrecteur), monCtrl(ctrl) {}
    plat::ui::Fenetre* DonneFenetre() const override { return &DonneEtat()->fenetre; }
    void Montre() override {}
    void Ferme() override { monCtrl.FermeCorrecteur(false); }
    bool EstPrincipale() override { return principale; }
    bool principale = false;
    CtrlCorrecteur& monCtrl;
};

inline std::string TexteExemple()
{
    std::ifstream f(std::string(ELVORIN_SOURCE_BANC) + "/../exemples/texte.txt", std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}
