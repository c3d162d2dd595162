#pragma once
// A correction controller without window and without host: it checks a
// plain text (a C string of the engine's 8-bit text, or a whole file) and
// leaves the results in its sentence cells until the next check.
//
// Every operation blocks its caller until the analysis workers are done.
// One controller must not be used from two threads at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorr.h"

class Analex;
class InterfaceAnalex;
class Liste;
class Souligne;

class CtrlCorrSimple : public CtrlCorr {
public:
    // A sentence is cut into a buffer of this size; no sentence is longer.
    static constexpr std::int32_t kTamponPhrase = 65400;

    // The base controller, then its engine interface and the engine itself:
    // without a lexicon the construction fails (std::runtime_error) before
    // any worker is asked for anything.
    CtrlCorrSimple();
    // The pool is never left serving a destroyed controller.
    ~CtrlCorrSimple() override;

    // Cuts the text into sentence cells appended to `liste` (the caller owns
    // them); the text's quotes and brackets are paired first.
    void DecoupePhrases(const char* texte, Liste& liste);
    // The cells of `liste` become the controller's (the list gives them up)
    // and are analysed; returns once every one is done. Without a window,
    // the corrector's text is the shown sentences laid end to end, each with
    // its separator: each display record's position is then where its text
    // starts there, so that absolute offsets (quoted passages over two
    // sentences among them) point into one text.
    void CorrigeListe(Liste& liste);
    // Cuts and analyses the text, replacing the sentences of the last check;
    // the number of sentences.
    std::int32_t CorrigeTexte(const char* texte);
    // CorrigeTexte, then each cell's underline records, in text order, are
    // appended to `detections`. Always 0.
    std::int32_t CorrigeEtCollecte(const char* texte, std::vector<Souligne*>& detections);
    // CorrigeTexte on the bytes of a file, taken as the engine's text. The
    // file's exception passes on when it cannot be opened or read.
    std::int32_t CorrigeFichier(const std::string& chemin);

    Analex* DonneAnalex();

private:
    // Gives each shown sentence, in text order, its position in the
    // corrector's text.
    void PlaceAffichages();

    std::unique_ptr<InterfaceAnalex> monInterfaceAnalex;
};
