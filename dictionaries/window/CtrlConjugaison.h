#pragma once
// The conjugation work: the consulted verb in every mood and tense, the
// simple tenses, the compound tenses with «avoir» and with «être» and the
// periphrastic tenses, through the query interface's conjugation tables.
// It keeps the past-participle agreement case the user picks for each
// auxiliary, the pronominal choice and the panel shown (0 simple tenses,
// 1 compound with «avoir», 2 compound with «être», 3 periphrastic).
//
// The tab reads the forms through mesConjugaisons [auxiliary][mood][tense]:
// each cell points to the slot of one owned result list, or to the empty
// slot (always null) for a tense the work does not conjugate. The lists are
// emptied and refilled at each computation; the forms they hold are valid
// until the next one.

#include <array>
#include <cstdint>
#include <vector>

#include "dictionaries/LigneConjugaison.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/OptionAccordDuParticipePassay.h"

class CtrlConjugaison : public CtrlDictionnaires {
public:
    using OptionAccordDuParticipePassay = ::OptionAccordDuParticipePassay;
    using ePositionCOD = OptionAccordDuParticipePassay::ePositionCOD;
    using Options = std::vector<OptionAccordDuParticipePassay>;

    enum eAuxiliaire : std::uint8_t { kSimple = 0, kAvoir = 1, kEtre = 2 };
    enum ePanneau : std::uint8_t {
        kPanneauSimple = 0,
        kPanneauAvoir = 1,
        kPanneauEtre = 2,
        kPanneauPeriphrastique = 3
    };
    static constexpr int kNbAuxiliaires = 3;
    static constexpr int kNbModes = 7;
    static constexpr int kNbTemps = 16;
    static constexpr int kNbListes = 40;
    // A record flagged so is shown as given, not completed from the lexicon.
    static constexpr std::uint32_t kMasqueSansCompletion = 0x10;

    explicit CtrlConjugaison(CtrlOuvrages* ctrlOuvrages);
    ~CtrlConjugaison() override;

    // ---- Overrides

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    UniChaine DonneTexteComplementaire(int mode) override;
    void MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier) override;
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    bool CalculeResultats() override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    // For a verb its canonical form alone (bold when asked).
    UniChaine DonneTexteLigneResultat(bool gras) override;
    // The selection's text with «ns »/«vs » written out (SansContraction).
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    // A personal-dictionary link adds its word; any other goes to the base.
    bool TraiteLien(const UniChaine& lien) override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // ---- For the conjugation tab

    UniChaine DonneTitreEuphonie() const;
    // The number of auxiliary panels (0 without a verb) and their codes
    // (1 «avoir», 2 «être»; the first always 0); a pronominal verb has the
    // simple panel and «être» only.
    std::int32_t DonneAuxiliaires(std::uint8_t& sorte0, std::uint8_t& sorte1, std::uint8_t& sorte2);
    void MetsPronominal(bool pronominal);
    void MetsPanneau(std::uint8_t panneau);
    // Takes the option as the agreement case of that auxiliary; true when a
    // computation is required afterwards.
    bool ChoisisOptionAccord(eAuxiliaire auxiliaire, const OptionAccordDuParticipePassay& option);
    // The options offered for «avoir» or «être», built when empty.
    const Options& DonneOptionsAccord(eAuxiliaire auxiliaire);
    // The option of that auxiliary matching the current agreement, else the
    // first offered, else the empty one.
    const OptionAccordDuParticipePassay& DonneOptionCourante(eAuxiliaire auxiliaire);
    // The title of a state: the word, " - ", the work, then the panel's and
    // the voice's names.
    UniChaine DonneTitreEtat(bool pronominal, std::uint8_t panneau);
    // The verb's conjugation notes as an article of the conjugation tab;
    // empty without a word or a note.
    UniChaine DonneNotes(bool, bool, int, int);
    // Where `forme` stands in `texte` from *debut as a whole piece (ending
    // the text or followed by " ", "-" or "/"): *debut its position; else
    // *debut and *longueur 0 and false. *longueur is the form's length.
    static bool ChercheForme(int* debut, int* longueur, const UniChaine& texte, const UniChaine& forme);
    // «ns »/«vs » at the start or after a space written «nous »/«vous ».
    static UniChaine SansContraction(const UniChaine& texte);

    std::uint8_t DonnePanneau() const { return monPanneau; }
    bool EstVerbe() const { return estVerbe; }
    bool EstPronominal() const { return estPronominal; }
    bool AEuphonieGrave() const { return aEuphonieGrave; }
    bool EstAccordAvecSujet() const { return estAccordAvecSujet; }
    std::int32_t DonneAccordAvoir() const { return monAccordAvoir; }
    std::int32_t DonneAccordEtre() const { return monAccordEtre; }
    ePositionCOD DonnePositionCODAvoir() const { return maPositionCODAvoir; }
    ePositionCOD DonnePositionCODEtre() const { return maPositionCODEtre; }
    const OptionAccordDuParticipePassay& DonneOptionChoisie() const { return monOptionCourante; }
    // The forms of (auxiliary, mood, tense) as the tab reads them; null for
    // a cell the work does not fill.
    const ListeConjugaison* DonneConjugaison(int auxiliaire, int mode, int temps) const;

    using Cellule = ListeConjugaison* const*;
    Cellule mesConjugaisons[kNbAuxiliaires][kNbModes][kNbTemps];

protected:
    // The option lists rebuilt; on a compound panel the current option kept
    // when the new list has one of the same flags, else its first taken.
    void AjusteOptions();
    void VideConjugaisons();
    // The key of the current agreement of «avoir» or «être»: 0x1 feminine,
    // 0x2 plural, 0x40 with the subject, 0x80 the object before, 0x100 after.
    unsigned DonneCleCourante(eAuxiliaire auxiliaire) const;

    ePositionCOD maPositionCODAvoir = OptionAccordDuParticipePassay::kSansCOD;
    ePositionCOD maPositionCODEtre = OptionAccordDuParticipePassay::kSansCOD;
    OptionAccordDuParticipePassay monOptionCourante;
    bool estVerbe = false;
    bool aEuphonieGrave = false;
    bool estPronominal = false;
    bool estAccordAvecSujet = true;
    std::int32_t monAccordAvoir = 0;
    std::int32_t monAccordEtre = 0;
    Options mesOptionsAvoir;
    Options mesOptionsEtre;
    std::uint8_t monPanneau = kPanneauSimple;
    std::array<ListeConjugaison*, kNbListes> mesListes{};
    ListeConjugaison* monEmplacementVide = nullptr;
};
