#pragma once
// A one-column matrix of text cells, as the tooltip's columns of spellings
// and messages: in the tooltip mouse mode a single press selects its row
// and acts at once (a double click runs the double action, a third click
// nothing); a disclosure triangle may end each row, and a case counter
// (`CelluleNbCas`) follows the text of a single row counting more than one
// case. Each row has its style (colour and font). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/corrector/window/CelluleNbCas.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/TexteAttribue.h"
#include "platform/ui/VueTable.h"

class TexoMatrix : public plat::ui::VueTable {
public:
    // The disclosure triangle's size.
    static constexpr double kCoteTriangle = 13;
    // The action of a click: the matrix, its row, the count and modifiers.
    using Action = std::function<void(TexoMatrix&, long ligne, int nbClics, unsigned modificateurs)>;
    // The target of the case counter's click.
    using CibleNbCas = std::function<void(TexoMatrix&)>;

    explicit TexoMatrix(plat::ui::Rect cadre = {});

    bool texoModeSouris() const { return texoModeSouris_; }
    void setTexoModeSouris(bool oui) { texoModeSouris_ = oui; }
    void setAction(Action a) { monAction = std::move(a); }
    void setDoubleAction(Action a) { maDoubleAction = std::move(a); }
    bool aDoubleAction() const { return static_cast<bool>(maDoubleAction); }
    void setIgnoresMultiClick(bool oui) { ignoreClicsMultiples = oui; }

    // The triangle made (once) or dropped.
    void setMontreTriangle(bool oui) { aTriangle = oui; }
    bool montreTriangle() const { return aTriangle; }
    void setIndexTriangleOuvrable(long ligne) { indexTriangleOuvrable = ligne; }
    long indexTriangleOuvrableCourant() const { return indexTriangleOuvrable; }
    void setTriangleState(int etat) { triangleState = etat; }
    int etatTriangle(long ligne) const { return ligne == indexTriangleOuvrable ? triangleState : 0; }
    double positionTriangle() const { return trianglePosition; }

    // The count of the counter, made on first use in the tooltip's
    // darkened yellow and aimed at `cible`.
    void setNbCas(std::uint32_t n);
    void setCibleNbCas(CibleNbCas cible) { maCibleNbCas = std::move(cible); }
    std::uint32_t nbCas() const { return monNbCas; }
    const CelluleNbCas* ovale() const { return monOvale.get(); }
    // Shown for a count above 1 on a matrix of exactly one row.
    bool montreOvale() const;
    plat::ui::Rect donneRectOvale() const;

    // The styled text of a row (null: its plain text in its style): drawn
    // and measured with each run's bold, italic and colour over the row's
    // font and colour, its cell text staying the plain one.
    using SourceAttribuee = std::function<const plat::ui::TexteAttribue*(long ligne)>;
    void MetsSourceAttribuee(SourceAttribuee s) { maSourceAttribuee = std::move(s); }
    // What a row shows: its text in its style, the styled runs over it.
    plat::ui::TexteAttribue TexteLigne(long ligne) const;

    // A row's style: its colour and font.
    void setStyleLigne(long ligne, plat::ui::Couleur couleur, plat::ui::Police police);
    plat::ui::Couleur couleurLigne(long ligne) const;
    plat::ui::Police policeLigne(long ligne) const;

    // The cell size from the widest text (empty first cell: 0 wide), with
    // room for the counter and the triangle, then sizeToCells.
    void sizeToFit();
    // The frame to the cells, keeping the zoom of the frame over the
    // bounds.
    void sizeToCells();
    plat::ui::Taille cellSize() const { return maTailleCellule; }
    void setCellSize(plat::ui::Taille t);

    // A press at a point of the bounds with its count and modifiers: inside
    // the shown counter it tracks it until the release.
    void mouseDown(plat::ui::Point p, int nbClics, unsigned modificateurs);
    void mouseUp(plat::ui::Point p);
    // Whether the cursor rectangle shows the pointing hand (none with a
    // double action).
    bool resetCursorRects();
    bool montreMainPointante() const { return mainPointante; }
    // The pointing hand over a row while the cursor rectangles give it.
    std::string Curseur(plat::ui::Point p) const override;

    bool CliqueEnPoint(plat::ui::Point p, int nbClics, unsigned modificateurs) override;
    bool SourisEnfoncee(plat::ui::Point p) override;
    bool SourisRelachee(plat::ui::Point p) override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string ValeurArbre() const override;

private:
    struct StyleLigne {
        plat::ui::Couleur couleur;
        plat::ui::Police police;
    };
    void Clic(long ligne, int nbClics, unsigned modificateurs);

    bool texoModeSouris_ = false;
    bool aTriangle = false;
    long indexTriangleOuvrable = -1;
    int triangleState = 0;
    double trianglePosition = 0;
    std::uint32_t monNbCas = 0;
    std::unique_ptr<CelluleNbCas> monOvale;
    double positionOvale = 0;
    bool ignoreClicsMultiples = false;
    bool mainPointante = false;
    bool suitOvale = false;
    plat::ui::Taille maTailleCellule{};
    std::vector<std::optional<StyleLigne>> mesStyles;
    Action monAction;
    Action maDoubleAction;
    CibleNbCas maCibleNbCas;
    SourceAttribuee maSourceAttribuee;
};
