#pragma once
// A correction controller without window and without host: it checks a
// plain text (a C string of the engine's 8-bit text, or a whole file) and
// leaves the results in its sentence cells until the next check.
//
// Every operation blocks its caller until the analysis workers are done.
// One controller must not be used from two threads at once.

#include <cstdint>
#include <functional>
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
    // them); the text's quotes and brackets are paired first. A sentence too
    // long for the analyser (LongueurMorceauPhrase) becomes several cells and
    // its start is recorded (DonnePhrasesCoupees).
    void DecoupePhrases(const char* texte, Liste& liste);
    // The same on the `longueur` bytes at `texte` (a 0 byte is one of them).
    void DecoupePhrases(const char* texte, std::int32_t longueur, Liste& liste);
    // Cuts and analyses the text by batches of sentences (16, then twice as
    // many each time up to `parLot`), in text order, so that a long text is
    // reported as it goes and in bounded memory: after each batch,
    // `rapporte` gets its underline records in text order, its number of
    // sentences and the offset of the text reached, then the batch's cells
    // go (with their readings and trees) as the next batch comes in. A
    // batch's first sentence still knows how the previous one ended, not its
    // readings. The number of sentences.
    using RapportLot =
        std::function<void(const std::vector<Souligne*>& detections, std::int32_t nbPhrases, std::int32_t position)>;
    std::int32_t CorrigeParLots(const char* texte, std::int32_t longueur, std::int32_t parLot,
                                const RapportLot& rapporte);
    // The start offsets of the sentences of the last cut that were too long
    // for the analyser, in text order.
    const std::vector<std::int32_t>& DonnePhrasesCoupees() const { return mesPhrasesCoupees; }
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
    std::int32_t CorrigeTexte(const char* texte, std::int32_t longueur);
    // CorrigeTexte, then each cell's underline records, in text order, are
    // appended to `detections`; the number of sentence cells.
    std::int32_t CorrigeEtCollecte(const char* texte, std::vector<Souligne*>& detections);
    std::int32_t CorrigeEtCollecte(const char* texte, std::int32_t longueur, std::vector<Souligne*>& detections);
    // CorrigeTexte on the bytes of a file, taken as the engine's text (a 0
    // byte read as a blank). The
    // file's exception passes on when it cannot be opened or read.
    std::int32_t CorrigeFichier(const std::string& chemin);

    Analex* DonneAnalex();

private:
    // Cuts sentences of texte[0, n) from `position` (in/out) into `liste`,
    // at most `nombre` of them (no limit when 0), chained after `precedente`
    // (in/out: the last cell made). The text's marks must be paired first.
    void DecoupeSuite(const char* texte, std::int32_t n, std::int32_t& position, CellulePhrase*& precedente,
                      std::int32_t nombre, Liste& liste);
    // Appends the underline records of the controller's cells, in text order.
    void CollecteSoulignes(std::vector<Souligne*>& detections);
    // Gives each shown sentence, in text order, its position in the
    // corrector's text.
    void PlaceAffichages();

    std::unique_ptr<InterfaceAnalex> monInterfaceAnalex;
    std::vector<std::int32_t> mesPhrasesCoupees;
};
