#pragma once
// The base of the corrector's detection lists under the text: a view whose
// rows the window fills on the controller's behalf, the calls it received
// for the parts of the list not built yet (search bar, sorting) kept by
// name in order.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Vue.h"

class CtrlCorrecteur;
class FenCorrecteurCocoa;

class DetectionsView : public plat::ui::Vue {
public:
    explicit DetectionsView(plat::ui::Rect cadre = {}, std::string role = "liste-detections")
        : plat::ui::Vue(cadre, std::move(role))
    {}

    void setFenCorrecteur(FenCorrecteurCocoa* fenetre) { maFenCorrecteur = fenetre; }
    void setCtrlCorrecteur(CtrlCorrecteur* ctrl) { monCtrlCorrecteur = ctrl; }
    FenCorrecteurCocoa* fenCorrecteur() const { return maFenCorrecteur; }
    CtrlCorrecteur* ctrlCorrecteur() const { return monCtrlCorrecteur; }

    // The rows changed since the table last received them.
    bool detectionsModifiees() const { return mesDetectionsModifiees; }
    // The table gets the rows again.
    virtual void rafraichisListeDetections()
    {
        Note("rafraichisListeDetections");
        mesDetectionsModifiees = false;
    }
    void initScroll() { Note("initScroll"); }
    void centreSelectionDansListe() { Note("centreSelectionDansListe"); }

    const std::vector<std::string>& Appels() const { return mesAppels; }
    int Compte(const std::string& nom) const
    {
        int n = 0;
        for (const std::string& a : mesAppels) n += a == nom ? 1 : 0;
        return n;
    }

protected:
    void Note(const char* nom) { mesAppels.emplace_back(nom); }

    CtrlCorrecteur* monCtrlCorrecteur = nullptr;
    FenCorrecteurCocoa* maFenCorrecteur = nullptr;
    bool mesDetectionsModifiees = false;

private:
    std::vector<std::string> mesAppels;
};
