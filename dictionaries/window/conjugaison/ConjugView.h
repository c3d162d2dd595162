#pragma once
// A panel of tenses of the conjugation tab (the interface file
// "Conjugueur", loaded three times: simple tenses, compound tenses with
// «avoir», with «être»): a grid of tense tables, each a title, a column of
// pronouns and a column of forms; the participles in their box, the
// infinitive, the euphonic forms with their labels, the note of the panel
// in a web view and, in the compound panels, the pop-up of the
// past-participle agreement cases above the note. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "dictionaries/window/conjugaison/PanneauConjugaison.h"

namespace plat::ui {
class BoutonDeroulant;
class Menu;
}  // namespace plat::ui
namespace plat::web {
class VueWeb;
}  // namespace plat::web

class ConjugView : public PanneauConjugaison {
public:
    // The rule whose guide entry is the article «Temps composés» in our
    // guides' rule table.
    static constexpr long kRegleTempsComposes = 414;
    // What the participle box loses in a compound panel.
    static constexpr double kRetraitParticipe = 78;

    ConjugView();

    // ---- Outlets (set by the interface file's builder).
    RolloverLabelCell *indicatif1Titre = nullptr, *indicatif2Titre = nullptr, *indicatif3Titre = nullptr,
                      *indicatif4Titre = nullptr, *subjonctif1Titre = nullptr, *subjonctif2Titre = nullptr,
                      *conditionnelTitre = nullptr, *imperatifTitre = nullptr, *participe1Titre = nullptr,
                      *participe2Titre = nullptr, *infinitifTitre = nullptr, *euphonieTitre = nullptr;
    ConjugueurMatrix *indicatif1Pron = nullptr, *indicatif2Pron = nullptr, *indicatif3Pron = nullptr,
                     *indicatif4Pron = nullptr, *subjonctif1Pron = nullptr, *subjonctif2Pron = nullptr,
                     *conditionnelPron = nullptr;
    ConjugueurMatrix *indicatif1Conj = nullptr, *indicatif2Conj = nullptr, *indicatif3Conj = nullptr,
                     *indicatif4Conj = nullptr, *subjonctif1Conj = nullptr, *subjonctif2Conj = nullptr,
                     *conditionnelConj = nullptr, *imperatifConj = nullptr, *participe1Conj = nullptr,
                     *participe2Conj = nullptr, *infinitifConj = nullptr, *euphonieConj = nullptr;
    ConjugueurMatrix* euphonieEtiquettes = nullptr;
    plat::ui::Vue* bordureNotes = nullptr;
    plat::ui::Vue* bordureParticipe = nullptr;
    plat::web::VueWeb* notesWebView = nullptr;
    plat::ui::BoutonDeroulant* sujetSelect = nullptr;

    // Once the outlets are set: the arrays, the factor of the note, the
    // grey dash of the empty pronouns, imperatives and participles.
    void awakeFromNib();

    // The note (an article XML) shown, hidden when empty.
    void afficheNote(const std::string& xml);
    // The note prints its backgrounds.
    void setNotesColor();
    bool notesImprimentFonds() const { return notesImprimentFonds_; }
    plat::web::VueWeb* getWebView() const { return notesWebView; }

    // Turns the panel into a compound-tense one: the compound titles (from
    // the strings table), the compound tenses' rule on every title but the euphonic one, the
    // pop-up shown above the note, no second participle column and a
    // participle box 78 points shorter whose room goes to the note.
    void setTempsComposes();
    bool tempsComposes() const { return tempsComposes_; }

    // ---- The agreement cases.
    using CibleAccord = std::function<void(ConjugView&)>;
    void setCibleAccordPP(CibleAccord cible);
    void ajouterItemAvecTitre(const std::string& titre, long tag);
    // A menu of the same tags in the same order keeps the chosen case;
    // otherwise the pop-up takes it, shows its first item and is enabled
    // only with more than one case.
    void setMenuAccordPP(const plat::ui::Menu& menu);
    long accordPP() const;
    void setAccordPP(long tag);
    int accordPPSelectedIndex() const;
    long donneGenreEtNombreAccordPP() const { return accordPP() & 3; }
    bool donneVerbeAccordayEnNbAvecLeSujet() const { return (accordPP() & 0x40) != 0; }
    // 0 the object before, 1 after, 2 none.
    int donnePositionCOD() const;

    std::uint8_t auxiliaire() const { return monAuxiliaire; }
    void setAuxiliaire(std::uint8_t a) { monAuxiliaire = a; }

    void setTextSizeMultiplier(float facteur) override;

private:
    void RemplaceMenu(const std::vector<std::pair<std::string, long>>& elements);

    std::uint8_t monAuxiliaire = 0;
    bool notesImprimentFonds_ = false;
    bool tempsComposes_ = false;
    CibleAccord maCible;
};
