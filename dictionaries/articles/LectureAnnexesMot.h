#pragma once
// The annexes' reading over an engine reading: its category, traits,
// lexeme form and number, its inflected forms from its lexeme, its past
// participle from its conjugation, its trait texts, its etymology keys and
// its lexeme's cooccurrence dictionary with the alerts of its lists, its
// guide entries and its notes (from the diagnostics' note writers).
//
// What the engine's readings do not give yet answers nothing, each listed
// in docs/seams.md with what it waits for: the abbreviation links, the
// affixes' conditions, the display option, the personal dictionary's
// readings, the valued traits' dictionaries and the alerts' explanations.

#include "dictionaries/articles/LectureAnnexes.h"

class LectureAnnexesMot : public LectureAnnexes {
public:
    explicit LectureAnnexesMot(Mot* mot) : monMot(mot) {}

    Mot* DonneMot() override { return monMot; }
    uint16_t DonneCategorie() const override;
    bool ATrait(uint16_t code) const override;
    int32_t DonneNoLexie() const override;
    std::string DonneFormeLexie() const override;
    bool EstDuDicoPerso() const override;
    bool SansFormesFlechies() const override;
    // A lexeme that gives a form of some gender and number, not a
    // conjugable verb (whose forms are those of its participle).
    bool AFlexionNominale() const override;
    bool EstVerbeConjugable() const override;
    int DonneOptionAffichage() const override;
    std::string Flechis(int genre, int nombre, int option, uint16_t* code) override;
    std::string Conjugue(int code, int option) override;
    // The reading's displayed form (its canonical form).
    UniChaine DonneFormeAffichee(int option, int genre) override;
    std::string DonneTexteTrait(uint16_t code, int mode) override;
    // The entry's, the inflection's and the forms to avoid's notes as
    // styled text (how the note writers are shared out: the .cpp).
    std::string EcrisNotesEntree(bool indicateurCode) override;
    std::string EcrisNotesFlexion() override;
    std::string EcrisNotesProscrites(bool indicateurCode) override;
    std::vector<std::pair<uint16_t, int32_t>> DonneAbreviations() override;
    std::optional<LectureLiee> DonneMotLie(int32_t numero, int option) override;
    std::optional<LectureVoir> DonneLectureVoir() override;
    std::vector<int32_t> DonneValeursConditions(uint16_t trait) override;
    // The reading's guide entries, asked in the dictionaries' mode.
    std::vector<int> DonneReglesGuides(uint8_t sorteVerbe, bool drapeau) override;
    // The title of the installed guides' article of the entry; none when the
    // guides hold no article for it (or none are installed).
    std::optional<UniChaine> DonneArticleGuide(int regle) override;
    // The lexeme's class (the query interface's frequency); -1 without a
    // lexeme.
    int DonneIndiceFrequence() override;
    Analex* DonneAnalex() override;
    int32_t DonneNoLexieHistorique() override;
    CoocDico* DonneCoocDico() override;
    std::pair<const uint8_t*, std::size_t> DonneZoneConditions() override;
    uint32_t DonneValeurTrait(uint16_t code) override;
    CoocDico* CreeCoocDicoRelation(uint32_t decalage, uint16_t sorte, uint16_t trait, uint32_t valeur) override;
    std::vector<Alerte> DonneAlertes(CoocDico* dico, uint32_t liste, uint8_t sorte) override;

private:
    Mot* monMot;
};
