#pragma once
// The English dictionary agent of a lexical analyser: finds the English
// words that start a text with the word tree of DonneesZaduzoduA, exactly or
// tolerantly, and hands the analyser an English lexeme (LexieAnglais) and an
// English reading (MotAnglais) for each, through the same services as the
// main dictionary's readings. Its language number is 1 (the main
// dictionary's is 0).
//
// A missing or damaged "ZaduzoduA" leaves the data empty: Ouvre still makes
// the reader and every search finds nothing.

#include <memory>

#include "engine/lexicon/DicoAgent.h"

class DonneesZaduzoduA;
class LecteurTRIE;
class ServicesAnalexLexie;
struct MotTrouveTRIE;

class DicoAnglais : public DicoAgent {
public:
    static constexpr int kLangue = 1;

    // For an analyser; the data default to the process's English lexicon.
    explicit DicoAnglais(ServicesAnalexLexie* analex, const DonneesZaduzoduA* donnees = nullptr);
    ~DicoAnglais() override;

    int DonneLangue() const { return kLangue; }
    bool EstOuvert() const override { return monLecteur != nullptr; }
    // Makes the word-tree reader over the data's tree (the argument is not
    // used: the tree holds its root).
    void Ouvre(int racine) override;

    // The exact search of the words that start [debut, fin): nothing when
    // the agent is not open or the text holds the byte 255; the analyser's
    // skipped-space flag is cleared around the walk. With `avecDicoUsager`,
    // the same text is then looked up in the main dictionary's first
    // personal level.
    void Cherche(const char* debut, const char* fin, bool avecDicoUsager);
    // The tolerant search, then the personal level (tolerant) when the main
    // dictionary has one.
    void ChercheApproximatif(const char* debut, const char* fin);
    // The reader's kind of the last search: 4 after a tolerant one, 0 before
    // any and after an exact one.
    int DonneModeRecherche() const;

    // The reader's callback for each terminal reached (contexte: the agent).
    static void RecoisMot(void* contexte, const MotTrouveTRIE& mot);

private:
    void Recois(const MotTrouveTRIE& mot);

    ServicesAnalexLexie* monAnalexLexie;
    const DonneesZaduzoduA* mesDonnees;
    std::unique_ptr<LecteurTRIE> monLecteur;
};
