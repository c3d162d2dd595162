#pragma once
// The word-properties panel of the personal dictionary window: the options
// of each category (check boxes and radio rows), the four inflected forms
// with their buttons and pair boxes, the verb models with their note, the
// two categories of a Latin phrase, the "definition only" box and the two
// accept buttons. It converts between these controls and the editor
// logic's values and tells the logic of what the person changes; it keeps
// no word of its own.
//
// Check numbers (as the logic addresses them): 0 town, 1 island, 2 region,
// 3 language, 4 street (proper nouns); 5 animal, 6 thing, 7 person, 8
// uncountable, 9 social function (nouns); 10 inhabitant, 11 language spoken
// (adjectives); 12 place, 13 time, 14 manner (adverbs); 15 entity, 16 social
// function (acronyms); 17 definition only. Radio numbers: 0 to 6 the rows
// of the proper noun's types, 7 to 9 the interjection's, 10 to 12 the
// acronym's. Form codes: 0 MS, 1 MP, 2 FS, 3 FP (any other: 0); a form's
// button on stands for an absent form.
//
// The attribute set (AttributsChoisis) is read from and shown in the
// controls by one table per category; a dependent box (entity under thing,
// social function under person, language under inhabitant) is read only
// when its box is ticked, the place boxes only on the proper noun's place
// row, the language box only on its inhabitant row.
//
// The note of a verb model fades in over one second: one timer of 10 ms
// steps a counter from 0 to 100 (the note's opacity in hundredths); a note
// shown during a fade starts the count again on the same timer. The timer
// stops with the panel.
//
// Main thread only; lives as long as its window.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Controle.h"
#include "platform/ui/Minuteur.h"

class AjoutDico;
class DTextView;
class TextFieldNouveauMot;

class ProprietesMotsDicoU {
public:
    struct AttributsChoisis {
        std::uint8_t b0 = 0;
        std::uint8_t b1 = 0;
        bool operator==(const AttributsChoisis&) const = default;
    };
    // A set of radio rows of which one is chosen.
    struct Matrice {
        std::vector<plat::ui::Controle*> rangees;
        int choisie = 0;
    };

    static constexpr int kNbChecks = 18;

    // The panel's controls made inside `vue` (the layout's origin at its
    // top left), every option box of a category hidden.
    explicit ProprietesMotsDicoU(plat::ui::Vue& vue);
    ~ProprietesMotsDicoU();
    ProprietesMotsDicoU(const ProprietesMotsDicoU&) = delete;
    ProprietesMotsDicoU& operator=(const ProprietesMotsDicoU&) = delete;

    void MetsLogique(AjoutDico* logique) { maLogique = logique; }

    // Check boxes (an unknown number: nothing, false).
    void allumeCheck(int numero);
    void eteintCheck(int numero);
    void degriseCheck(int numero);
    void griseCheck(int numero);
    bool donneCheck(int numero) const;
    plat::ui::Controle* check(int numero) const;
    // Radio rows by radio number.
    void allumeRadio(int numero);
    bool donneRadio(int numero) const;
    void changeTypeNomPropre(int rangee);
    void changeTypeSigleAcron(int rangee);
    void changeTypeInterj(int rangee);
    // Row 4 shows the place boxes, 5 the language box, others neither.
    void afficheOptionNomPropre(int rangee);
    // Row 1 shows the entity box, 2 the social-function box.
    void afficheOptionSigleAcron(int rangee);
    const Matrice& typeNomPropre() const { return monType_NP; }
    const Matrice& typeSigleAcron() const { return monType_SA; }
    const Matrice& typeInterj() const { return monType_Interj; }
    const Matrice& modelesVerbe() const { return maListeRBVModele_Verbe; }

    // The options of a category shown, the others hidden (a category
    // outside 1 to 8 shows the proper noun's).
    void montreOptions(std::uint16_t categorie);

    // The four forms.
    TextFieldNouveauMot& champMorpho(int code) const;
    plat::ui::Controle& iconeMorpho(int code) const;
    plat::ui::Controle& checkMorpho(bool masculin) const;
    void afficheMorpho(int code, const std::string& texte, bool actif);
    void effaceMorpho(int code);
    void effaceLes4Morpho();
    void allumeIcone(bool masculin);
    void eteintIcone(bool masculin);
    bool iconeEteint(bool masculin) const;
    bool morphoEstNonVide(int code) const;
    // Without white space or line ends at either end.
    std::string donneMorphoFiltree(int code) const;

    // The 28 controls of the options enabled or disabled.
    void onActiveLesControles(bool actif);
    bool controlesActifs() const { return mesControlesActifs; }

    // The accept buttons: both enabled (true) or both hidden (false).
    void afficherBoutonAccepter(bool oui);
    bool utilisateurAAccepte() const;
    // The forms' panel (the four forms with their buttons and the pair
    // boxes), which the window shows for a word of inflected forms; the
    // ground under the four forms.
    plat::ui::Vue& panneauMorpho() const { return *monPanneauMorpho; }
    plat::ui::Vue& fondMorpho() const { return *monFondMorpho; }
    plat::ui::Controle& boutonAccepterMorpho() const { return *monBoutonAccepterMorpho; }
    plat::ui::Controle& boutonAccepterGraphie() const { return *monBoutonAccepterGraphie; }

    AttributsChoisis donneAttributs(std::uint16_t categorie) const;
    // The attribute bits (B0 the low byte, B1 the high one) a category's
    // options can give, every row and box taken: what donneAttributs
    // answers for and afficheAttributs reads; 0 for a category of no
    // options.
    static std::uint16_t bitsMontres(std::uint16_t categorie);
    // Nothing without a set or for a category outside 1 to 6; boxes a
    // category's table does not name keep their state.
    void afficheAttributs(const AttributsChoisis* attributs, std::uint16_t categorie);

    // Row + column × rows of the chosen cell; the cell of a number shown.
    std::uint8_t donneTypeModeleVerbeU() const;
    void afficheModeleVerbeU(std::uint8_t n);
    std::uint8_t donneCategorieLocLatine() const;
    void afficheCategorieLocLatine(std::uint8_t n);
    // The note (Mac Roman, emphasis marks 0x0B 'G' and 0x0B 'g') shown as
    // a styled text, its emphasis in bold, invisible, then faded in: the
    // whole note black at the counter's opacity. The note's view is read
    // only.
    void afficheNoteModeleVerbeU(const char* note);
    const std::string& texteNote() const;
    DTextView& vueNote() const { return *maNoteModeleVerbe; }
    int alphaNote() const { return monAlphaNote; }
    bool fonduEnCours() const { return monMinuteurNote != 0; }
    // The fade ended at once, the note fully visible (the window closes).
    void termineFondu();

    // A form's button or pair box clicked (its state already switched for
    // a box).
    void CliqueSurIconeMorpho(plat::ui::Controle& emetteur);

private:
    plat::ui::Controle& Case(plat::ui::Vue& vue, plat::ui::Rect cadre, const char* titre, const char* identifiant);
    Matrice Rangees(plat::ui::Vue& vue, plat::ui::Point origine, double largeur, const std::vector<std::string>& titres,
                    const char* identifiant);
    void Choisis(Matrice& m, int rangee);
    void ChangementDansProprietes(const Matrice* emetteur);
    void changeAlphaNote();
    void ColoreNote();

    AjoutDico* maLogique = nullptr;
    Matrice maListeRBVModele_Verbe;
    std::array<plat::ui::Controle*, kNbChecks> mesChecks{};
    Matrice monType_Interj;
    Matrice monType_NP;
    Matrice monType_SA;
    std::array<TextFieldNouveauMot*, 4> mesMorphos{};
    std::array<plat::ui::Controle*, 4> mesIconesMorpho{};
    plat::ui::Vue* monPanneauMorpho = nullptr;
    plat::ui::Vue* monFondMorpho = nullptr;
    plat::ui::Controle* monCheckMorphoMasculin = nullptr;
    plat::ui::Controle* monCheckMorphoFeminin = nullptr;
    plat::ui::Controle* monBoutonAccepterMorpho = nullptr;
    plat::ui::Controle* monBoutonAccepterGraphie = nullptr;
    Matrice maListeCategorieLocLatine;
    DTextView* maNoteModeleVerbe = nullptr;
    // The options of categories 1 to 8, and the two option boxes.
    std::array<plat::ui::Vue*, 8> mesVuesCategorie{};
    plat::ui::Vue* maVueOptionNomPropre_NomLieu = nullptr;
    plat::ui::Vue* maVueOptionNomPropre_Gentille = nullptr;
    plat::ui::Vue* maVueOptionSigleAcron_Chose = nullptr;
    plat::ui::Vue* maVueOptionSigleAcron_Personne = nullptr;
    bool mesControlesActifs = true;
    int monAlphaNote = 100;
    plat::ui::Minuteur::Id monMinuteurNote = 0;
};
